#include "AddressSanitizer.h"
#include "Connection.h"
#include "ExportQueue.h"
#include "ProgramState.h"
#include "RecordSet.h"
#include "TestBooks.h"
#include "UserSettingsStore.h"
#include "VoucherSave.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>

#include <csignal>
#include <cstdio>
#include <unistd.h>

// A save killed at any moment leaves the books and the export tool's file
// agreeing: every stored line has its notice, in order, once the notices
// still pending have moved.

namespace {

VoucherBoxes voucher(qint64 number)
{
    VoucherBoxes b;
    b.number = QString::number(number);
    b.date = QStringLiteral("2026/03/14");
    b.partyAccount = QStringLiteral("20001");
    b.cashAccount = QStringLiteral("60001");
    b.currencyId = QStringLiteral("1");
    b.currencySymbol = QStringLiteral("x");
    b.rate = QStringLiteral("1");
    b.amount = b.baseAmount = QStringLiteral("100");
    return b;
}

// The receipts' party, stored as the accounts window stores it, before any child runs.
void addParty(const TestBooks &books)
{
    Connection db;
    if (!db.open(books.dbPath(), TestBooks::key())
        || !db.exec(QStringLiteral("INSERT INTO hesabat (no_hesabat, nam_hesabat, type_hesabat) VALUES (20001, 'محمد علي', 2)")))
        qFatal("the party was not stored");
}

// The child: saves receipts from DAFTAR_CRASH_FIRST on (forever when
// DAFTAR_CRASH_COUNT is 0) and kills itself at the n-th statement that
// begins with DAFTAR_CRASH_AT, before it runs.
int runChild()
{
    ProgramState &p = Program();
    const QString folder = qEnvironmentVariable("DAFTAR_CRASH_BOOKS");
    UserSettingsStore::setRoot(folder + QStringLiteral("/settings-store"));
    p.DbFilePath = folder + QStringLiteral("/ab/Vasks.sam");
    p.DatabaseKey = TestBooks::key();
    p.ProgramNo = 101;
    p.CurrentUserNo = 1;
    if (!p.DbConnection.open(p.DbFilePath, p.DatabaseKey))
        return 3;
    std::fputs("open\n", stdout);
    std::fflush(stdout);
    const QString at = qEnvironmentVariable("DAFTAR_CRASH_AT");
    const int nth = qEnvironmentVariableIntValue("DAFTAR_CRASH_NTH");
    int seen = 0;
    if (!at.isEmpty()) {
        p.DbConnection.setFailureHook([&](const QString &sql) {
            if (sql.startsWith(at) && ++seen == nth)
                ::kill(::getpid(), SIGKILL);
            return false;
        });
    }
    // Each save's notices move from the event loop, as in the program, right after it.
    ExportNotices::setMoveDelay(0);
    const qint64 first = qEnvironmentVariableIntValue("DAFTAR_CRASH_FIRST");
    const qint64 count = qEnvironmentVariableIntValue("DAFTAR_CRASH_COUNT");
    for (qint64 n = first; count == 0 || n < first + count; ++n) {
        if (VoucherSave(p.DbConnection, ReceiptVoucher).save(voucher(n), {}).outcome != VoucherSaveResult::Stored)
            return 4;
        QCoreApplication::processEvents();
    }
    return 0;
}

QProcess *startChild(const TestBooks &books, qint64 first, qint64 count, const QString &at = {}, int nth = 1)
{
    auto *child = new QProcess;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DAFTAR_CRASH_CHILD"), QStringLiteral("1"));
    env.insert(QStringLiteral("DAFTAR_CRASH_BOOKS"), books.folder());
    env.insert(QStringLiteral("DAFTAR_CRASH_FIRST"), QString::number(first));
    env.insert(QStringLiteral("DAFTAR_CRASH_COUNT"), QString::number(count));
    env.insert(QStringLiteral("DAFTAR_CRASH_AT"), at);
    env.insert(QStringLiteral("DAFTAR_CRASH_NTH"), QString::number(nth));
    child->setProcessEnvironment(env);
    child->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child->start(QCoreApplication::applicationFilePath(), {});
    return child;
}

// How long a child saves before it is killed, at most: a sanitizer's build
// saves several times more slowly, and would be killed before its first.
#if DAFTAR_ASAN
constexpr int SavesWindowMs = 1000;
#else
constexpr int SavesWindowMs = 200;
#endif

// The voucher numbers of the stored lines, in insertion order, and those of
// the notices in the export tool's file, in queue order.
QStringList storedLines(Connection &db)
{
    RecordSet rows;
    db.query(QStringLiteral("SELECT no_money FROM moneylst ORDER BY id_money"), rows);
    QStringList out;
    for (rows.moveFirst(); !rows.eof(); rows.moveNext())
        out << rows.text(QStringLiteral("no_money"));
    return out;
}

QStringList noticeNumbers(const TestBooks &books)
{
    QStringList out;
    for (const QString &record : books.exportedRecords())
        out << record.section(QLatin1Char('*'), 3, 3);
    return out;
}

} // namespace

class TestVoucherCrash : public QObject
{
    Q_OBJECT

private slots:
    // Where the child dies, and what is in each place afterwards, before the
    // start-up's move: stored lines, pending notices, notices in the file.
    void killedAtAChosenPoint_data()
    {
        QTest::addColumn<QString>("at");
        QTest::addColumn<int>("nth");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("pending");
        QTest::addColumn<int>("exported");
        QTest::newRow("second line") << "INSERT INTO moneylst" << 2 << 0 << 0 << 0;
        QTest::newRow("second notice") << "INSERT INTO export_pending" << 2 << 0 << 0 << 0;
        QTest::newRow("voucher's commit") << "COMMIT" << 1 << 0 << 0 << 0;
        QTest::newRow("start of the move") << "INSERT INTO export.TblDataS" << 1 << 2 << 2 << 0;
        QTest::newRow("middle of the move") << "DELETE FROM main.export_pending" << 1 << 2 << 2 << 0;
        QTest::newRow("move's commit") << "COMMIT" << 2 << 2 << 2 << 0;
        QTest::newRow("next voucher") << "BEGIN" << 3 << 2 << 0 << 2;
    }
    void killedAtAChosenPoint()
    {
        QFETCH(QString, at);
        QFETCH(int, nth);
        QFETCH(int, lines);
        QFETCH(int, pending);
        QFETCH(int, exported);
        TestBooks books(false);
        books.useExportTool();
        addParty(books);

        std::unique_ptr<QProcess> child(startChild(books, 1, 2, at, nth));
        QVERIFY(child->waitForFinished(30000));
        QCOMPARE(child->exitStatus(), QProcess::CrashExit);

        Connection &db = Program().DbConnection;
        QVERIFY(db.open(books.dbPath(), TestBooks::key()));
        QCOMPARE(storedLines(db).size(), lines);
        QCOMPARE(books.count(QStringLiteral("export_pending")), pending);
        QCOMPARE(noticeNumbers(books).size(), exported);

        MovePendingNotices(db);
        QCOMPARE(books.count(QStringLiteral("export_pending")), 0);
        QCOMPARE(noticeNumbers(books), storedLines(db));
    }

    // Killed from outside at random moments of a loop of saves: after each
    // kill the books and the file hold the same documents.
    void killedAtRandomMoments()
    {
        TestBooks books(false);
        books.useExportTool();
        addParty(books);
        Connection &db = Program().DbConnection;
        qint64 next = 1;
        for (int round = 0; round < 12; ++round) {
            std::unique_ptr<QProcess> child(startChild(books, next, 0));
            QVERIFY(child->waitForReadyRead(30000));
            QTest::qWait(1 + QRandomGenerator::global()->bounded(SavesWindowMs));
            ::kill(pid_t(child->processId()), SIGKILL);
            QVERIFY(child->waitForFinished(30000));

            QVERIFY(db.open(books.dbPath(), TestBooks::key()));
            MovePendingNotices(db);
            const QStringList stored = storedLines(db);
            QCOMPARE(stored.size() % 2, 0);
            QCOMPARE(noticeNumbers(books), stored);
            next = stored.isEmpty() ? 1 : stored.last().toLongLong() + 1;
            db.close();
        }
        QVERIFY2(next > 3, "the children stored too few vouchers to mean anything");
    }
};

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsSet("DAFTAR_CRASH_CHILD"))
        return runChild();
    TestVoucherCrash test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_voucher_crash.moc"
