#include "Connection.h"
#include "BooksDatabase.h"
#include "HeldLock.h"
#include "Passwords.h"
#include "ProgramState.h"
#include "Schema.h"
#include "TestBooks.h"
#include "Transaction.h"

#include <QFile>
#include <QTest>

#include <optional>

class TestDatabase : public QObject
{
    Q_OBJECT

private slots:
    // Text that holds no statement fails, the second time too (it crashed
    // there once a statement of nothing had been kept for reuse).
    void textWithoutAStatementFails()
    {
        TestBooks books;
        for (int i = 0; i < 2; ++i) {
            QVERIFY(!books.db().exec(QString()).ok);
            QVERIFY(!books.db().exec(QStringLiteral("-- nothing")).ok);
        }
        QVERIFY(books.db().exec(QStringLiteral("SELECT 1")).ok);
    }

    void fileIsEncryptedAndOpensOnlyWithItsKey()
    {
        TestBooks books(false);
        QFile file(books.dbPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(!file.read(16).startsWith("SQLite format 3"));
        file.close();

        Connection right;
        QVERIFY(right.open(books.dbPath(), TestBooks::key()).ok);
        QCOMPARE(right.scalar("SELECT COUNT(*) FROM moneyType").toInt(), 3);

        Connection wrong;
        const DbResult r = wrong.open(books.dbPath(), "another key");
        QVERIFY(!r.ok);
        QVERIFY(!wrong.isOpen());
    }

    void passphraseKeysWorkToo()
    {
        TestBooks books(false);
        const QString path = books.path("ab/phrase.sam");
        const QByteArray phrase = QByteArrayLiteral("kalimat-\xd8\xb3\xd8\xb1 %'\"");
        QVERIFY(Schema::createMainDatabase(path, phrase).ok);
        Connection c;
        QVERIFY(c.open(path, phrase).ok);
        QVERIFY(!Connection().open(path, TestBooks::key()).ok);
    }

    void missingDamagedAndForeignFilesFailWithoutCreatingAnything()
    {
        TestBooks books(false);
        const QString missing = books.path("ab/none.sam");
        Connection c;
        QVERIFY(!c.open(missing, TestBooks::key()).ok);
        QVERIFY(!QFile::exists(missing));

        const QString damaged = books.path("ab/damaged.sam");
        QFile::copy(books.dbPath(), damaged);
        QFile f(damaged);
        QVERIFY(f.open(QIODevice::ReadWrite));
        f.seek(0);
        f.write(QByteArray(4096, 'x'));
        f.close();
        QVERIFY(!c.open(damaged, TestBooks::key()).ok);

        const QString text = books.path("ab/text.sam");
        QFile t(text);
        QVERIFY(t.open(QIODevice::WriteOnly));
        t.write("this is not a database at all, just some words\n");
        t.close();
        QVERIFY(!c.open(text, TestBooks::key()).ok);
    }

    void referenceRowsAreThere()
    {
        TestBooks books;
        Connection &db = books.db();
        QCOMPARE(db.scalar("SELECT COUNT(*) FROM umlaat WHERE sarf_umlat = 1").toInt(), 1);
        for (int code : {2, 3, 6, 7, 8, 15, 26, 30})
            QVERIFY2(db.scalar("SELECT COUNT(*) FROM HesabatType WHERE no_HesabatType = ?", {code}).toInt() == 1,
                     qPrintable(QString::number(code)));
        for (int code : {1001, 1002, 1003, 1101, 1102, 1103, 2001, 2002, 2003, 2004, 2005, 3001, 4001, 9002, 9003, 9009})
            QVERIFY2(books.count("stng", "no_stng = ?", {code}) == 1, qPrintable(QString::number(code)));
        // Row 3001 names a real account and the name of document type 3.
        QCOMPARE(db.scalar("SELECT COUNT(*) FROM stng s JOIN hesabat h ON h.no_hesabat = s.s1 "
                           "JOIN moneyType t ON t.name_moneyType = s.name_stng AND t.id_moneyType = 3 "
                           "WHERE s.no_stng = 3001").toInt(), 1);
    }

    void valuesTravelOnlyAsParameters()
    {
        TestBooks books;
        const QString tricky = QStringLiteral("O'Brien \"100%\" _x_ ; DROP TABLE hesabat; -- حساب");
        books.addAccount(20001, tricky, 2);
        RecordSet rows;
        QVERIFY(books.db().query("SELECT nam_hesabat FROM hesabat WHERE nam_hesabat = ?", {tricky}, rows).ok);
        QCOMPARE(rows.recordCount(), 1);
        QCOMPARE(rows.text("nam_hesabat"), tricky);
        QVERIFY(books.db().query("SELECT nam_hesabat FROM hesabat WHERE nam_hesabat LIKE ?", {"%100\\%%"}, rows).ok);
    }

    void failedQueryReportsTheStatement()
    {
        TestBooks books;
        RecordSet rows;
        const DbResult r = books.db().query("SELECT nothing FROM nowhere", rows);
        QVERIFY(!r.ok);
        QCOMPARE(r.statement, QStringLiteral("SELECT nothing FROM nowhere"));
        QVERIFY(!r.message.isEmpty());
        QVERIFY(rows.isEmpty());
    }

    void openRecordset()
    {
        TestBooks books;
        QVERIFY(!OpenRecordset(books.db(), QString()).has_value());
        QVERIFY(!OpenRecordset(books.db(), "SELECT nothing FROM nowhere").has_value());
        const auto rows = OpenRecordset(books.db(), "SELECT no_hesabat FROM hesabat ORDER BY no_hesabat");
        QVERIFY(rows.has_value());
        QCOMPARE(rows->recordCount(), 2);
        QCOMPARE(rows->value("no_hesabat").toInt(), 60001);
    }

    void uncommittedTransactionLeavesNothing()
    {
        TestBooks books;
        const int before = books.count("hesabat");
        {
            Transaction t(books.db());
            QVERIFY(t.begun().ok);
            books.addAccount(20001, "a", 2);
        }
        QCOMPARE(books.count("hesabat"), before);
        {
            Transaction t(books.db());
            books.addAccount(20001, "a", 2);
            QVERIFY(t.commit().ok);
        }
        QCOMPARE(books.count("hesabat"), before + 1);
    }

    void failureHookFailsTheChosenStatement()
    {
        TestBooks books;
        books.db().setFailureHook([](const QString &sql) { return sql.startsWith("INSERT INTO hesabat"); });
        const DbResult r = books.db().exec("INSERT INTO hesabat (no_hesabat) VALUES (?)", {1});
        QVERIFY(!r.ok);
        books.db().setFailureHook({});
        QVERIFY(books.db().exec("INSERT INTO hesabat (no_hesabat) VALUES (?)", {1}).ok);
    }

    // A statement that waits for another connection's lock is told once when
    // its wait begins and once when it has finished, let in or refused; a
    // statement that finds the books free is not told at all.
    void aWaitIsToldWhenItBeginsAndWhenItsStatementEnds_data()
    {
        QTest::addColumn<int>("holdMs");   // 0: nobody holds the books
        QTest::addColumn<bool>("letIn");
        QTest::addColumn<QList<bool>>("told");
        QTest::newRow("books free") << 0 << true << QList<bool>{};
        QTest::newRow("let go within the wait") << 300 << true << QList<bool>{true, false};
        QTest::newRow("held past the wait") << 1500 << false << QList<bool>{true, false};
    }
    void aWaitIsToldWhenItBeginsAndWhenItsStatementEnds()
    {
        QFETCH(int, holdMs);
        QFETCH(bool, letIn);
        QFETCH(QList<bool>, told);
        TestBooks books;
        books.db().setBusyTimeout(800);
        QList<bool> notices;
        bool toldWhileRunning = false;
        bool running = false;
        Connection::setWaitNotice([&](bool waiting) {
            notices << waiting;
            toldWhileRunning = toldWhileRunning || running;
        });
        std::optional<HeldLock> held;
        if (holdMs)
            held.emplace(books.dbPath(), TestBooks::key(), std::chrono::milliseconds(holdMs));
        running = true;
        const DbResult r = books.db().exec("UPDATE stng SET s1 = 1 WHERE no_stng = 1101");
        running = false;
        held.reset();
        Connection::setWaitNotice({});
        books.db().setBusyTimeout(Connection::BusyTimeoutMs);
        QCOMPARE(r.ok, letIn);
        QCOMPARE(r.lockedOut(), !letIn);
        QCOMPARE(notices, told);
        QCOMPARE(toldWhileRunning, !told.isEmpty());
    }

    // What another call of the same connection may not do while a statement
    // is under way: run anything inside its busy wait, or run that same
    // statement again while its rows are read. Both fail, and the statement
    // under way reads its own rows; another statement between two rows is fine.
    void aStatementInsideAnotherFailsAndLeavesItsRows_data()
    {
        QTest::addColumn<QString>("inner");   // where the inner statement runs
        QTest::addColumn<QString>("sql");
        QTest::addColumn<bool>("innerOk");
        const QString same = QStringLiteral("SELECT no_hesabat FROM hesabat WHERE no_hesabat BETWEEN ? AND 29999 ORDER BY no_hesabat");
        QTest::newRow("in the busy wait, the same statement") << "wait" << same << false;
        QTest::newRow("in the busy wait, another one") << "wait" << "SELECT count(*) FROM stng" << false;
        QTest::newRow("between rows, the same statement") << "row" << same << false;
        QTest::newRow("between rows, another one") << "row" << "SELECT count(*) FROM stng" << true;
    }
    void aStatementInsideAnotherFailsAndLeavesItsRows()
    {
        QFETCH(QString, inner);
        QFETCH(QString, sql);
        QFETCH(bool, innerOk);
        TestBooks books;
        for (int n = 1; n <= 5; ++n)
            QVERIFY(books.db().exec("INSERT INTO hesabat (no_hesabat) VALUES (?)", {20000 + n}).ok);
        Connection::setMisuseIsFatal(false);
        QList<DbResult> innerResults;
        const auto runInner = [&] {
            if (!innerResults.isEmpty())
                return;
            DbResult r;
            books.db().scalar(sql, sql.contains('?') ? QVariantList{20004} : QVariantList{}, &r);
            innerResults << r;
        };
        QList<bool> notices;
        if (inner == "wait") {
            Connection::setWaitNotice([&](bool waiting) {
                notices << waiting;
                if (waiting)
                    runInner();
            });
        }
        std::optional<HeldLock> held;
        if (inner == "wait")
            held.emplace(books.dbPath(), TestBooks::key(), std::chrono::milliseconds(300));
        QList<qint64> read;
        const DbResult outer = books.db().forEachRow(
            "SELECT no_hesabat FROM hesabat WHERE no_hesabat BETWEEN ? AND 29999 ORDER BY no_hesabat", {20001},
            [&](const RowReader &row) {
                read << row.integer(0);
                if (inner == "row")
                    runInner();
                return true;
            });
        held.reset();
        Connection::setWaitNotice({});
        Connection::setMisuseIsFatal(true);
        QVERIFY2(outer.ok, qPrintable(outer.message));
        QCOMPARE(read, (QList<qint64>{20001, 20002, 20003, 20004, 20005}));
        // The refused call leaves the wait of the statement under way told once.
        QCOMPARE(notices, inner == "wait" ? (QList<bool>{true, false}) : QList<bool>());
        QCOMPARE(innerResults.size(), 1);
        QCOMPARE(innerResults[0].ok, innerOk);
        if (!innerOk)
            QCOMPARE(innerResults[0].code, 21);   // SQLITE_MISUSE
    }

    void recordSetFilterAndCursor()
    {
        RecordSet rs({"no_stng", "name_stng"});
        rs.appendRow({1001, "a"});
        rs.appendRow({1101, "b"});
        rs.appendRow({11010, "c"});
        QCOMPARE(rs.recordCount(), 3);
        rs.filterEquals("no_stng", 1101);
        QCOMPARE(rs.recordCount(), 1);
        QCOMPARE(rs.text("name_stng"), QStringLiteral("b"));
        rs.filterEquals("NO_STNG", 9999);
        QVERIFY(rs.eof());
        QVERIFY(!rs.value("name_stng").isValid());
        rs.clearFilter();
        rs.moveNext();
        rs.moveNext();
        QCOMPARE(rs.text("name_stng"), QStringLiteral("c"));
        rs.moveNext();
        QVERIFY(rs.eof());
    }

    void exportDatabaseHasTheQueueTable()
    {
        TestBooks books(false);
        const QString path = books.path("export.sam");
        QVERIFY(Schema::createExportDatabase(path, TestBooks::key()).ok);
        Connection c;
        QVERIFY(c.open(path, TestBooks::key()).ok);
        QVERIFY(c.exec("INSERT INTO TblDataS (ProNo_TblData, name_TblData, Chck_TblData) VALUES (?, ?, 0)", {101, "x"}).ok);
    }

    void passwordsHashedAndPlainCompareExactly()
    {
        const QString stored = Passwords::hash("Secret 1");
        QVERIFY(Passwords::isHashed(stored));
        QVERIFY(!stored.contains("Secret"));
        QVERIFY(Passwords::matches(stored, "Secret 1"));
        QVERIFY(!Passwords::matches(stored, "secret 1"));
        QVERIFY(!Passwords::matches(stored, "Secret 1 "));
        QVERIFY(Passwords::matches("plain", "plain"));
        QVERIFY(!Passwords::matches("plain", "Plain"));
        QVERIFY(Passwords::matches("", ""));
    }
};

QTEST_GUILESS_MAIN(TestDatabase)
#include "test_database.moc"
