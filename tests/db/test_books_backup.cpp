#include "BooksBackup.h"
#include "Connection.h"
#include "TestBooks.h"
#include "Transaction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QByteArray bytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Lines enough for a copy of many batches.
void addLines(Connection &db, int count, int document)
{
    Transaction t(db);
    for (int i = 0; i < count; ++i)
        db.exec("INSERT INTO moneylst (no_money, type_money, hesab_money, maden_money, notes_money) VALUES (?, 3, 1, ?, ?)",
                {document, i, QString(200, QChar(0x0644))});
    QVERIFY(t.commit().ok);
}

// The temporaries being built, or left, beside a copy.
QStringList partials(const QString &target)
{
    const QFileInfo info(target);
    return info.dir().entryList({info.fileName() + ".*part"}, QDir::Files | QDir::Hidden);
}

qint64 lines(const QString &path)
{
    Connection db;
    if (!db.open(path, TestBooks::key()))
        return -1;
    if (db.scalar("PRAGMA integrity_check").toString() != "ok")
        return -1;
    return db.scalar("SELECT COUNT(*) FROM moneylst").toLongLong();
}

} // namespace

class TestBooksBackup : public QObject
{
    Q_OBJECT

private slots:
    void copyOpensWithTheBooksKeyAndHoldsTheirRows()
    {
        TestBooks books;
        addLines(books.db(), 500, 1);
        const QString target = books.path("copy.bak");
        {
            BooksBackup backup(books.db());
            QVERIFY(backup.begun().ok);
            QVERIFY(backup.writeTo(target).ok);
        }
        QCOMPARE(lines(target), 500);
        QCOMPARE(partials(target), QStringList());
        Connection wrong;
        QVERIFY(!wrong.open(target, "another key").ok);
        // The copy leaves the books free for the next save.
        QVERIFY(!books.db().inTransaction());
        addLines(books.db(), 1, 2);
    }

    // A kill part way through a copy leaves the earlier file of that name as
    // it was; the next copy clears what the killed one left.
    void aKillDuringACopyLeavesTheEarlierCopy()
    {
        TestBooks books(false);
        const QString target = books.path("copy.bak");
        {
            Connection db;
            QVERIFY(db.open(books.dbPath(), TestBooks::key()).ok);
            addLines(db, 200, 1);
            BooksBackup backup(db);
            QVERIFY(backup.writeTo(target).ok);
        }
        const QByteArray earlier = bytes(target);
        {
            Connection db;
            QVERIFY(db.open(books.dbPath(), TestBooks::key()).ok);
            addLines(db, 2000, 2);
        }

        // No connection is open across the fork: the child makes its own.
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            Connection db;
            if (db.open(books.dbPath(), TestBooks::key())) {
                BooksBackup backup(db);
                backup.setStepHook(8, [](int copied) {
                    if (copied >= 64)
                        raise(SIGKILL);
                });
                backup.writeTo(target);
            }
            _exit(0);
        }
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY(WIFSIGNALED(status));
        const QStringList left = partials(target);
        QCOMPARE(left.size(), 1);
        QVERIFY(QFileInfo(books.path(left.first())).size() >= 64 * BooksBackup::PageBytes);
        QCOMPARE(bytes(target), earlier);
        QCOMPARE(lines(target), 200);

        Connection db;
        QVERIFY(db.open(books.dbPath(), TestBooks::key()).ok);
        BooksBackup backup(db);
        QVERIFY(backup.writeTo(target).ok);
        QCOMPARE(lines(target), 2200);
        QCOMPARE(partials(target), QStringList());
    }

    void unreadableBooksWriteNothing()
    {
        TestBooks books;
        const QString target = books.path("copy.bak");
        books.db().close();
        BooksBackup backup(books.db());
        QVERIFY(!backup.begun().ok);
        QVERIFY(!backup.writeTo(target).ok);
        QVERIFY(!QFile::exists(target));
        QCOMPARE(partials(target), QStringList());
    }

    // The byte copy holds one state only while the read lock keeps writers
    // out of the file, as it does with a rollback journal: books in another
    // mode are not copied, and an earlier copy stays as it was.
    void onlyBooksWithARollbackJournalAreCopied_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("copied");
        QTest::newRow("persist, as the program keeps them") << "persist" << true;
        QTest::newRow("delete") << "delete" << true;
        QTest::newRow("truncate") << "truncate" << true;
        QTest::newRow("wal") << "wal" << false;
        QTest::newRow("memory") << "memory" << false;
        QTest::newRow("off") << "off" << false;
    }
    void onlyBooksWithARollbackJournalAreCopied()
    {
        QFETCH(QString, mode);
        QFETCH(bool, copied);
        TestBooks books;
        addLines(books.db(), 50, 1);
        const QString target = books.path("copy.bak");
        QFile earlier(target);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier");
        earlier.close();
        QCOMPARE(books.db().scalar("PRAGMA journal_mode = " + mode).toString(), mode);
        addLines(books.db(), 50, 2);
        {
            BooksBackup backup(books.db());
            QCOMPARE(backup.begun().ok, copied);
            QCOMPARE(backup.writeTo(target).ok, copied);
        }
        if (copied)
            QCOMPARE(lines(target), 100);
        else
            QCOMPARE(bytes(target), QByteArray("earlier"));
        QCOMPARE(partials(target), QStringList());
        QVERIFY(!books.db().inTransaction());
    }
};

QTEST_GUILESS_MAIN(TestBooksBackup)
#include "test_books_backup.moc"
