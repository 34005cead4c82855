#include "Clock.h"
#include "ExitBackup.h"
#include "ProgramState.h"
#include "TestBooks.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <sys/inotify.h>
#include <unistd.h>

namespace {

QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void touch(const QString &path, const QByteArray &data = "old")
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    f.write(data);
}

// The books file closed, as the exit leaves it, and an extra folder.
struct Exit
{
    TestBooks books;
    QString extra;
    QByteArray data;

    explicit Exit(const QDate &day)
    {
        Program().DbConnection.close();
        extra = books.path("extra");
        QDir().mkpath(extra);
        Program().BackupFolder = extra;
        Clock::setFixed(QDateTime(day, QTime(23, 59)));
        data = contents(books.dbPath());
    }
    QString backup(const QString &name) const { return books.path("Backup/" + name); }
};

} // namespace

class TestExitBackup : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { Clock::clearFixed(); }

    void firstExitsOfADay()
    {
        Exit exit(QDate(2024, 3, 5));
        const QStringList expected = {"5-3-2024-KTW.bak", "5-3-20241-KTW.bak", "5-3-20242-KTW.bak"};
        for (const QString &name : expected) {
            const ExitBackup::Result r = BackupOnExit();
            QCOMPARE(r.name, name);
            QVERIFY(r.programCopy);
            QVERIFY(r.extraCopy);
            QCOMPARE(contents(exit.backup(name)), exit.data);
            QCOMPARE(contents(exit.extra + "/" + name), exit.data);
        }
        QCOMPARE(QDir(exit.books.path("Backup")).entryList(QDir::Files).size(), 3);
    }

    void stemHasNoLeadingZeros_data()
    {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QString>("stem");
        QTest::newRow("5 March") << QDate(2024, 3, 5) << "5-3-2024";
        QTest::newRow("25 December") << QDate(2024, 12, 25) << "25-12-2024";
        QTest::newRow("1 January") << QDate(2030, 1, 1) << "1-1-2030";
    }
    void stemHasNoLeadingZeros()
    {
        QFETCH(QDate, day);
        QFETCH(QString, stem);
        QCOMPARE(ExitBackup::stem(day), stem);
    }

    void counterStopsAt101()
    {
        Exit exit(QDate(2024, 12, 25));
        QDir().mkpath(exit.books.path("Backup"));
        touch(exit.backup("25-12-2024-KTW.bak"));
        for (int n = 1; n <= 100; ++n)
            touch(exit.backup(QString("25-12-2024%1-KTW.bak").arg(n)));

        // The 102nd exit of the day takes the last name...
        ExitBackup::Result r = BackupOnExit();
        QCOMPARE(r.name, QString("25-12-2024101-KTW.bak"));
        QCOMPARE(contents(exit.backup(r.name)), exit.data);

        // ...and every later one replaces it, in both folders.
        touch(exit.backup(r.name));
        touch(exit.extra + "/" + r.name);
        r = BackupOnExit();
        QCOMPARE(r.name, QString("25-12-2024101-KTW.bak"));
        QCOMPARE(contents(exit.backup(r.name)), exit.data);
        QCOMPARE(contents(exit.extra + "/" + r.name), exit.data);
        QCOMPARE(QDir(exit.books.path("Backup")).entryList(QDir::Files).size(), 102);
    }

    void missingBackupFolderIsCreated()
    {
        Exit exit(QDate(2024, 3, 5));
        QVERIFY(!QFile::exists(exit.books.path("Backup")));
        QVERIFY(BackupOnExit().programCopy);
        QCOMPARE(contents(exit.backup("5-3-2024-KTW.bak")), exit.data);
    }

    void copyOnlyInTheExtraFolderIsReplacedWithoutMovingTheCounter()
    {
        Exit exit(QDate(2024, 3, 5));
        touch(exit.extra + "/5-3-2024-KTW.bak");
        const ExitBackup::Result r = BackupOnExit();
        QCOMPARE(r.name, QString("5-3-2024-KTW.bak"));
        QCOMPARE(contents(exit.extra + "/5-3-2024-KTW.bak"), exit.data);
    }

    void deletedExtraFolderStillLeavesTheFirstCopy()
    {
        Exit exit(QDate(2024, 3, 5));
        QVERIFY(QDir(exit.extra).removeRecursively());
        const ExitBackup::Result r = BackupOnExit();
        QVERIFY(r.programCopy);
        QVERIFY(!r.extraCopy);
        QVERIFY(!QFile::exists(exit.extra));
        QCOMPARE(contents(exit.backup("5-3-2024-KTW.bak")), exit.data);
    }

    void noExtraFolderChosenSkipsTheSecondCopy_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::newRow("empty") << "";
        QTest::newRow("zero") << "0";
    }
    void noExtraFolderChosenSkipsTheSecondCopy()
    {
        QFETCH(QString, setting);
        Exit exit(QDate(2024, 3, 5));
        Program().BackupFolder = setting;
        const QString cwd = QDir::currentPath();
        QDir::setCurrent(exit.books.folder());
        const ExitBackup::Result r = BackupOnExit();
        QDir::setCurrent(cwd);
        QVERIFY(r.programCopy);
        QVERIFY(!r.extraCopy);
        QVERIFY(!QFile::exists(exit.books.path("0")));
        QVERIFY(!QFile::exists("/5-3-2024-KTW.bak"));
    }

    void unreadableBooksMakeNoCopies()
    {
        Exit exit(QDate(2024, 3, 5));
        QVERIFY(QFile::remove(exit.books.dbPath()));
        const ExitBackup::Result r = BackupOnExit();
        QVERIFY(!r.programCopy);
        QVERIFY(!r.extraCopy);
        QVERIFY(QDir(exit.extra).entryList(QDir::Files).isEmpty());
        QVERIFY(QDir(exit.books.path("Backup")).entryList(QDir::Files).isEmpty());
    }

    // The earlier copy of a name is never deleted first: it is replaced by
    // one rename, so no moment exists at which neither copy is there.
    void anEarlierCopyIsReplacedByOneRename()
    {
        Exit exit(QDate(2024, 3, 5));
        const QString target = exit.backup("5-3-2024-KTW.bak");
        QDir().mkpath(exit.books.path("Backup"));
        touch(target);
        const int watch = inotify_init1(IN_NONBLOCK);
        QVERIFY(watch >= 0);
        QVERIFY(inotify_add_watch(watch, QFile::encodeName(exit.books.path("Backup")).constData(), IN_DELETE) >= 0);

        QVERIFY(ExitBackup::copyReplacing(exit.books.dbPath(), target));

        QStringList deleted;
        alignas(inotify_event) char buffer[4096];
        for (ssize_t n; (n = read(watch, buffer, sizeof buffer)) > 0;) {
            for (char *p = buffer; p < buffer + n;) {
                const auto *event = reinterpret_cast<const inotify_event *>(p);
                if (event->len)
                    deleted << QString::fromUtf8(event->name);
                p += sizeof(inotify_event) + event->len;
            }
        }
        close(watch);
        QVERIFY2(!deleted.contains("5-3-2024-KTW.bak"), qPrintable(deleted.join(", ")));
        QCOMPARE(contents(target), exit.data);
        QVERIFY(!QFile::exists(target + ".part"));
    }

    void backupPathTakenByAFileStopsQuietly()
    {
        Exit exit(QDate(2024, 3, 5));
        touch(exit.books.path("Backup"));
        const ExitBackup::Result r = BackupOnExit();
        QVERIFY(!r.programCopy);
        QVERIFY(!r.extraCopy);
    }
};

QTEST_GUILESS_MAIN(TestExitBackup)
#include "test_exitbackup.moc"
