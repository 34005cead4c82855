#include "BooksBackup.h"
#include "Clock.h"
#include "Connection.h"
#include "ExitBackup.h"
#include "ProgramState.h"
#include "StagedFile.h"
#include "TestBooks.h"
#include "Transaction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Every row of every table, read with the books' key after the file passed
// the integrity check; empty (with the reason in the log) when it does not.
QString booksContents(const QString &path)
{
    Connection db;
    if (const DbResult opened = db.open(path, TestBooks::key()); !opened) {
        qWarning("%s does not open: %s", qPrintable(path), qPrintable(opened.message));
        return {};
    }
    RecordSet check;
    if (const DbResult checked = db.query("PRAGMA integrity_check", check); !checked) {
        qWarning("%s cannot be checked: %s", qPrintable(path), qPrintable(checked.message));
        return {};
    }
    if (check.recordCount() != 1 || check.row(0).value(0).toString() != "ok") {
        qWarning("%s is damaged: %s", qPrintable(path), qPrintable(check.row(0).value(0).toString()));
        return {};
    }
    RecordSet tables;
    db.query("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name", tables);
    QString text;
    for (int t = 0; t < tables.recordCount(); ++t) {
        const QString table = tables.text(t, "name");
        RecordSet rows;
        db.query(QString("SELECT * FROM \"%1\"").arg(table), rows);
        text += table + '\n';
        for (int i = 0; i < rows.recordCount(); ++i) {
            for (const QVariant &value : rows.row(i))
                text += value.toString() + '|';
            text += '\n';
        }
    }
    return text;
}

// The journal lines of a copy that opens with the key and passes the
// integrity check; -1 otherwise.
qint64 wholeLines(const QString &path)
{
    Connection db;
    if (!db.open(path, TestBooks::key()) || db.scalar("PRAGMA integrity_check").toString() != "ok")
        return -1;
    return db.scalar("SELECT COUNT(*) FROM moneylst").toLongLong();
}

QByteArray fileBytes(const QString &path)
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

// The temporaries being built, or left, in a folder.
QStringList partials(const QString &folder)
{
    return QDir(folder).entryList({"*.part"}, QDir::Files | QDir::Hidden);
}

// The books file closed, as the exit leaves it, and an extra folder.
struct Exit
{
    TestBooks books;
    QString extra;
    QString data;

    explicit Exit(const QDate &day)
    {
        Program().DbConnection.close();
        extra = books.path("extra");
        QDir().mkpath(extra);
        Program().BackupFolder = extra;
        Clock::setFixed(QDateTime(day, QTime(23, 59)));
        data = booksContents(books.dbPath());
    }
    QString backup(const QString &name) const { return books.path("Backup/" + name); }
};

// A second copy of the program saving documents of a hundred lines, one
// after the other, until it is stopped.
class SecondCopySaving
{
public:
    explicit SecondCopySaving(const QString &books)
        : m_thread([this, books] { save(books); })
    {
        QTRY_VERIFY(m_commits > 2);
    }
    ~SecondCopySaving() { stop(); }
    int stop()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        return m_commits;
    }
    int commits() const { return m_commits; }

private:
    void save(const QString &path)
    {
        Connection db;
        if (!db.open(path, TestBooks::key()))
            return;
        for (int document = 1; !m_stop; ++document) {
            Transaction t(db);
            for (int line = 0; line < 100; ++line)
                db.exec("INSERT INTO moneylst (date1_money, no_money, type_money, hesab_money, maden_money, notes_money) "
                        "VALUES ('2024/03/05', ?, 3, ?, ?, ?)",
                        {document, 1000 + line, line * 1.25, QString(120, QChar(0x0628 + line % 20))});
            // Earlier documents go as well, so pages are freed and taken again all over the file.
            db.exec("DELETE FROM moneylst WHERE no_money = ?", {document - 10});
            if (t.commit())
                ++m_commits;
        }
    }

    std::atomic<bool> m_stop{false};
    std::atomic<int> m_commits{0};
    std::thread m_thread;
};

// A stand-in for one of the kernel's copy calls into the files of one
// folder: it copies for real, at most `step` bytes a call, until `budget`
// bytes are copied, then fails with `refusal` (0: copies nothing). A budget
// below 0 has no end. Copies into other folders are the kernel's own.
struct KernelWay
{
    qint64 budget = -1;
    int refusal = 0;
    qint64 step = 0;
};

QString standInFolder;
KernelWay rangeWay, sendWay;
qint64 rangeBytes = 0, sendBytes = 0;

template<typename Call>
ssize_t standIn(int to, const KernelWay &way, qint64 &done, size_t count, Call call)
{
    if (!QFile::symLinkTarget(QString("/proc/self/fd/%1").arg(to)).startsWith(standInFolder + '/'))
        return call(count);
    if (way.budget >= 0 && done >= way.budget) {
        errno = way.refusal;
        return way.refusal ? -1 : 0;
    }
    size_t n = count;
    if (way.step > 0)
        n = std::min<size_t>(n, size_t(way.step));
    if (way.budget >= 0)
        n = std::min<size_t>(n, size_t(way.budget - done));
    const ssize_t copied = call(n);
    if (copied > 0)
        done += copied;
    return copied;
}

ssize_t rangeStandIn(int from, off_t *at, int to, size_t count)
{
    return standIn(to, rangeWay, rangeBytes, count, [&](size_t n) { return copy_file_range(from, at, to, nullptr, n, 0); });
}

ssize_t sendStandIn(int to, int from, off_t *at, size_t count)
{
    return standIn(to, sendWay, sendBytes, count, [&](size_t n) { return sendfile(to, from, at, n); });
}

} // namespace

Q_DECLARE_METATYPE(KernelWay)

class TestExitBackup : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        Clock::clearFixed();
        StagedFile::setKernelCopy({});
    }

    void firstExitsOfADay()
    {
        Exit exit(QDate(2024, 3, 5));
        const QStringList expected = {"5-3-2024-KTW.bak", "5-3-20241-KTW.bak", "5-3-20242-KTW.bak"};
        for (const QString &name : expected) {
            const ExitBackup::Result r = BackupOnExit();
            QCOMPARE(r.name, name);
            QVERIFY(r.programCopy);
            QVERIFY(r.extraCopy);
            QCOMPARE(booksContents(exit.backup(name)), exit.data);
            QCOMPARE(booksContents(exit.extra + "/" + name), exit.data);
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
        QCOMPARE(booksContents(exit.backup(r.name)), exit.data);

        // ...and every later one replaces it, in both folders.
        touch(exit.backup(r.name));
        touch(exit.extra + "/" + r.name);
        r = BackupOnExit();
        QCOMPARE(r.name, QString("25-12-2024101-KTW.bak"));
        QCOMPARE(booksContents(exit.backup(r.name)), exit.data);
        QCOMPARE(booksContents(exit.extra + "/" + r.name), exit.data);
        QCOMPARE(QDir(exit.books.path("Backup")).entryList(QDir::Files).size(), 102);
    }

    void missingBackupFolderIsCreated()
    {
        Exit exit(QDate(2024, 3, 5));
        QVERIFY(!QFile::exists(exit.books.path("Backup")));
        QVERIFY(BackupOnExit().programCopy);
        QCOMPARE(booksContents(exit.backup("5-3-2024-KTW.bak")), exit.data);
    }

    void copyOnlyInTheExtraFolderIsReplacedWithoutMovingTheCounter()
    {
        Exit exit(QDate(2024, 3, 5));
        touch(exit.extra + "/5-3-2024-KTW.bak");
        const ExitBackup::Result r = BackupOnExit();
        QCOMPARE(r.name, QString("5-3-2024-KTW.bak"));
        QCOMPARE(booksContents(exit.extra + "/5-3-2024-KTW.bak"), exit.data);
    }

    void deletedExtraFolderStillLeavesTheFirstCopy()
    {
        Exit exit(QDate(2024, 3, 5));
        QVERIFY(QDir(exit.extra).removeRecursively());
        const ExitBackup::Result r = BackupOnExit();
        QVERIFY(r.programCopy);
        QVERIFY(!r.extraCopy);
        QVERIFY(!QFile::exists(exit.extra));
        QCOMPARE(booksContents(exit.backup("5-3-2024-KTW.bak")), exit.data);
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

        {
            Connection books;
            QVERIFY(books.open(exit.books.dbPath(), TestBooks::key()).ok);
            BooksBackup snapshot(books);
            QVERIFY(snapshot.writeTo(target).ok);
        }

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
        QCOMPARE(booksContents(target), exit.data);
        QCOMPARE(partials(exit.books.path("Backup")), QStringList());
    }

    // Nothing keeps a second copy of the program from saving while this one
    // ends: each backup still holds one state of the books, the same in both
    // folders, and opens with the key as a whole, undamaged database.
    void backupsWhileASecondCopySavesAreWholeBooks()
    {
        Exit exit(QDate(2024, 3, 5));
        SecondCopySaving second(exit.books.dbPath());
        const int runs = 40;
        QStringList damaged;
        for (int run = 0; run < runs; ++run) {
            const int before = second.commits();
            const ExitBackup::Result r = BackupOnExit();
            QVERIFY(r.programCopy);
            QVERIFY(r.extraCopy);
            const QString copy = booksContents(exit.backup(r.name));
            if (copy.isEmpty() || booksContents(exit.extra + "/" + r.name) != copy)
                damaged << r.name;
            // Let the second copy save between two backups.
            QTRY_VERIFY(second.commits() > before);
        }
        QVERIFY(second.stop() > runs);
        QVERIFY2(damaged.isEmpty(), qPrintable(QString("%1 of %2 backups damaged: %3")
                                                   .arg(damaged.size()).arg(runs).arg(damaged.join(", "))));
        QCOMPARE(QDir(exit.books.path("Backup")).entryList(QDir::Files).size(), runs);
        QCOMPARE(QDir(exit.extra).entryList(QDir::Files).size(), runs);
    }

    // What an exit killed part way left (a whole copy in size) goes with the
    // next backup in either folder; the temporary of an exit still at work
    // stays, and so does a file of another program.
    void aKilledExitsTemporaryIsCleared()
    {
        Exit exit(QDate(2024, 3, 5));
        const QString backup = exit.books.path("Backup");
        QDir().mkpath(backup);
        const QByteArray whole = fileBytes(exit.books.dbPath());
        const QStringList left = {backup + "/4-3-2024-KTW.bak.Ab3dEf.part", backup + "/5-3-2024-KTW.bak.part",
                                  exit.extra + "/5-3-2024-KTW.bak.x1y2z3.part"};
        for (const QString &path : left)
            touch(path, whole);
        const QString atWork = backup + "/5-3-2024-KTW.bak.AtWork.part";
        const QString another = exit.extra + "/download.part";
        touch(atWork, whole);
        touch(another);
        const int held = open(QFile::encodeName(atWork).constData(), O_RDONLY);
        QVERIFY(held >= 0);
        QCOMPARE(flock(held, LOCK_EX | LOCK_NB), 0);

        const ExitBackup::Result r = BackupOnExit();
        QVERIFY(r.programCopy);
        QVERIFY(r.extraCopy);
        QCOMPARE(r.name, QString("5-3-2024-KTW.bak"));
        close(held);
        QCOMPARE(partials(backup), QStringList{"5-3-2024-KTW.bak.AtWork.part"});
        QCOMPARE(partials(exit.extra), QStringList{"download.part"});
        QCOMPARE(booksContents(exit.backup(r.name)), exit.data);
    }

    // Two copies of the program confirming their exit at the same moment, or
    // a few milliseconds apart, on books in memory where nothing slows the
    // copies down: each leaves its two copies under a name of its own, and
    // each copy opens whole.
    void twoExitsAtOnceLeaveFourWholeCopies()
    {
        const QByteArray tmp = qgetenv("TMPDIR");
        if (QFileInfo(QStringLiteral("/dev/shm")).isWritable())
            qputenv("TMPDIR", "/dev/shm");
        Exit exit(QDate(2024, 3, 5));
        if (tmp.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", tmp);
        {
            Connection db;
            QVERIFY(db.open(exit.books.dbPath(), TestBooks::key()).ok);
            Transaction t(db);
            for (int line = 0; line < 20000; ++line)
                db.exec("INSERT INTO moneylst (no_money, type_money, hesab_money, maden_money, notes_money) VALUES (1, 3, 1, ?, ?)",
                        {line, QString(200, QChar(0x0644))});
            QVERIFY(t.commit().ok);
        }
        QCOMPARE(wholeLines(exit.books.dbPath()), 20000);
        // Nothing changes the books meanwhile: a whole copy is their bytes.
        const QByteArray books = fileBytes(exit.books.dbPath());
        const auto whole = [&](const QString &copy) {
            Connection db;
            return fileBytes(copy) == books && db.open(copy, TestBooks::key()).ok;
        };
        const QString backup = exit.books.path("Backup");
        const int rounds = 16;
        QStringList failures;
        for (int round = 0; round < rounds; ++round) {
            const QStringList before = QDir(backup).entryList(QDir::Files);
            int start[2];
            QVERIFY(pipe(start) == 0);
            pid_t children[2];
            for (int c = 0; c < 2; ++c) {
                children[c] = fork();
                QVERIFY(children[c] >= 0);
                if (children[c] == 0) {
                    close(start[1]);
                    char go;
                    const bool released = read(start[0], &go, 1) == 0;
                    // The second exit follows the first by 0 to 15 ms.
                    if (c == 1)
                        usleep(useconds_t(round % 4) * 5000);
                    const ExitBackup::Result r = BackupOnExit();
                    _exit(released && r.programCopy && r.extraCopy ? 0 : 1);
                }
            }
            close(start[0]);
            close(start[1]);   // both children go at once
            for (const pid_t child : children) {
                int status = 0;
                QCOMPARE(waitpid(child, &status, 0), child);
                if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
                    failures << QString("round %1: an exit reported no copy").arg(round);
            }
            QStringList made = QDir(backup).entryList(QDir::Files);
            for (const QString &name : before)
                made.removeOne(name);
            if (made.size() != 2)
                failures << QString("round %1: new names in Backup: %2").arg(round).arg(made.join(", "));
            for (const QString &name : made) {
                if (!whole(exit.backup(name)) || !whole(exit.extra + "/" + name))
                    failures << QString("round %1: %2 is not whole in both folders").arg(round).arg(name);
            }
            if (!partials(backup).isEmpty() || !partials(exit.extra).isEmpty())
                failures << QString("round %1: temporaries left").arg(round);
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join("\n")));
        QCOMPARE(QDir(backup).entryList(QDir::Files).size(), 2 * rounds);
        QCOMPARE(QDir(exit.extra).entryList(QDir::Files), QDir(backup).entryList(QDir::Files));
    }

    // Both copies are the kernel's to make: the first from the books' own
    // descriptor, the second from the first. Within one file system by
    // copy_file_range, across two by sendfile, and through a buffer where a
    // file system takes neither; each way goes on from where the one before
    // stopped. A failure of the disk is no refusal: that copy is not made,
    // and a failed first copy means no second one.
    void eachCopyFallsBackWhereTheKernelRefusesToCopy_data()
    {
        const KernelWay kernels;
        const auto refuses = [](int refusal) { return KernelWay{0, refusal, 0}; };
        const auto copiesFirst = [](qint64 bytes, int refusal) { return KernelWay{bytes, refusal, 0}; };
        QTest::addColumn<QString>("into");
        QTest::addColumn<KernelWay>("range");
        QTest::addColumn<KernelWay>("send");
        QTest::addColumn<int>("copies");
        QTest::addColumn<QString>("carriedBy");   // the ways that carried the bytes into that folder
        QTest::newRow("first: the kernel's own") << "Backup" << kernels << kernels << 2 << "range";
        QTest::newRow("first: a page at a time") << "Backup" << KernelWay{-1, 0, 4096} << kernels << 2 << "range";
        QTest::newRow("first: across two file systems") << "Backup" << refuses(EXDEV) << kernels << 2 << "send";
        QTest::newRow("first: refused part way") << "Backup" << copiesFirst(65536 + 512, EXDEV) << kernels << 2 << "range send";
        QTest::newRow("first: neither call") << "Backup" << refuses(EXDEV) << refuses(EINVAL) << 2 << "buffer";
        QTest::newRow("first: the disk fails") << "Backup" << refuses(EIO) << kernels << 0 << "";
        QTest::newRow("first: the disk is full") << "Backup" << refuses(EXDEV) << copiesFirst(8192, ENOSPC) << 0 << "send";
        QTest::newRow("second: the kernel's own") << "extra" << kernels << kernels << 2 << "range";
        QTest::newRow("second: a page at a time") << "extra" << KernelWay{-1, 0, 4096} << kernels << 2 << "range";
        QTest::newRow("second: across two file systems") << "extra" << refuses(EXDEV) << kernels << 2 << "send";
        QTest::newRow("second: not for these files") << "extra" << refuses(EINVAL) << kernels << 2 << "send";
        QTest::newRow("second: an old kernel") << "extra" << refuses(ENOSYS) << kernels << 2 << "send";
        QTest::newRow("second: not supported") << "extra" << refuses(EOPNOTSUPP) << kernels << 2 << "send";
        QTest::newRow("second: copies nothing") << "extra" << refuses(0) << kernels << 2 << "send";
        QTest::newRow("second: refused part way") << "extra" << copiesFirst(65536 + 512, EXDEV) << kernels << 2 << "range send";
        QTest::newRow("second: neither call") << "extra" << refuses(EXDEV) << refuses(EINVAL) << 2 << "buffer";
        QTest::newRow("second: both stop part way") << "extra" << copiesFirst(8192, EXDEV) << copiesFirst(100000, ENOSYS) << 2
                                                    << "range send buffer";
        QTest::newRow("second: the disk fails") << "extra" << refuses(EIO) << kernels << 1 << "";
        QTest::newRow("second: the disk is full") << "extra" << copiesFirst(8192, ENOSPC) << kernels << 1 << "range";
    }
    void eachCopyFallsBackWhereTheKernelRefusesToCopy()
    {
        QFETCH(QString, into);
        QFETCH(KernelWay, range);
        QFETCH(KernelWay, send);
        QFETCH(int, copies);
        QFETCH(QString, carriedBy);
        Exit exit(QDate(2024, 3, 5));
        QVERIFY(QFile::setPermissions(exit.books.dbPath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        const QByteArray books = fileBytes(exit.books.dbPath());
        QVERIFY(books.size() > 65536);
        const QString backup = exit.books.path("Backup");
        QDir().mkpath(backup);
        const QString name = "5-3-2024-KTW.bak";
        touch(exit.extra + "/" + name);
        standInFolder = QFileInfo(into == "Backup" ? backup : exit.extra).canonicalFilePath();
        rangeWay = range;
        sendWay = send;
        rangeBytes = sendBytes = 0;
        StagedFile::setKernelCopy({rangeStandIn, sendStandIn});

        const ExitBackup::Result r = BackupOnExit();
        QCOMPARE(r.programCopy, copies >= 1);
        QCOMPARE(r.extraCopy, copies == 2);
        QCOMPARE(fileBytes(backup + "/" + name), copies >= 1 ? books : QByteArray());
        QCOMPARE(fileBytes(exit.extra + "/" + name), copies == 2 ? books : QByteArray("old"));
        for (int c = 0; c < copies; ++c)
            QCOMPARE(QFileInfo((c == 0 ? backup : exit.extra) + "/" + name).permissions(),
                     QFileInfo(exit.books.dbPath()).permissions());
        QCOMPARE(partials(backup), QStringList());
        QCOMPARE(partials(exit.extra), QStringList());
        QStringList ways;
        if (rangeBytes > 0)
            ways << "range";
        if (sendBytes > 0)
            ways << "send";
        if (rangeBytes + sendBytes < books.size() && (into == "Backup" ? copies >= 1 : copies == 2))
            ways << "buffer";
        QCOMPARE(ways.join(' '), carriedBy);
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
