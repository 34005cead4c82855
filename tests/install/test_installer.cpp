#include "Connection.h"
#include "EarlierJournalTotals.h"
#include "ExitBackup.h"
#include "HeldLock.h"
#include "InstallSettings.h"
#include "Installer.h"
#include "JournalTotals.h"
#include "Passwords.h"
#include "RecordSet.h"
#include "UserSettingsStore.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

namespace {
QByteArray digest(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// Every file and folder under `folder`, to show that a refused run wrote nothing.
QStringList everything(const QString &folder)
{
    QStringList out;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << it.next();
    out.sort();
    return out;
}
// An installation and a second folder that holds only a copy of its books,
// as a backup copied onto a fresh machine.
struct BooksCopy
{
    QTemporaryDir first;
    QTemporaryDir second;
    InstallSettings settings;
    bool ok = false;

    BooksCopy()
    {
        ok = InstallProgramFolder(first.path()).ok && InstallSettings::load(first.path(), settings)
            && QDir(second.path()).mkpath("ab")
            && QFile::copy(first.filePath("ab/Vasks.sam"), second.filePath("ab/Vasks.sam"));
    }
    QString recoveryKey() const { return RecoveryKeyText(settings.databasePassword); }
};
} // namespace

class TestInstaller : public QObject
{
    Q_OBJECT

    QTemporaryDir m_store;

private slots:
    void init() { UserSettingsStore::setRoot(m_store.path()); }

    void freshFolderGetsSecretsAndAnEncryptedBooksFile()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath("program");
        const InstallReport report = InstallProgramFolder(folder);
        QVERIFY2(report.ok, qPrintable(report.error));
        QVERIFY(report.wroteSettings);
        QVERIFY(report.madeDatabase);

        const QString ini = InstallSettings::fileIn(folder);
        QCOMPARE(QFile::permissions(ini) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        InstallSettings settings;
        QVERIFY(InstallSettings::load(folder, settings));
        QVERIFY(settings.databasePassword.size() >= 32);
        QVERIFY(!settings.initialUserPassword.isEmpty());
        QVERIFY(settings.initialUserPassword != settings.initialSettingsPassword);

        const QString db = QDir(folder).filePath("ab/Vasks.sam");
        QFile file(db);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(!file.read(16).startsWith("SQLite format 3"));
        QVERIFY(!QFile::exists(db + ".new"));
        QVERIFY(!QFile::exists(db + ".new-journal"));

        Connection books;
        QVERIFY(books.open(db, settings.databasePassword).ok);
        const QString user1 = books.scalar("SELECT name_stng FROM stng WHERE no_stng = 1101").toString();
        const QString gate = books.scalar("SELECT name_stng FROM stng WHERE no_stng = 9009").toString();
        QVERIFY(Passwords::isHashed(user1));
        QVERIFY(Passwords::matches(user1, settings.initialUserPassword));
        QVERIFY(Passwords::matches(gate, settings.initialSettingsPassword));
        QVERIFY(!Passwords::matches(user1, settings.initialSettingsPassword));
        QVERIFY(!Connection().open(db, "another password").ok);

        for (const char *sub : {"Backup", "PIC", "Net/S/N"})
            QVERIFY(QDir(folder).exists(sub));
        QVERIFY(!UserSettingsStore::read("Quenbarix101", "Quenbarix102", "1").isEmpty());
    }

    void secondRunKeepsEverything()
    {
        QTemporaryDir dir;
        QVERIFY(InstallProgramFolder(dir.path()).ok);
        InstallSettings settings;
        QVERIFY(InstallSettings::load(dir.path(), settings));
        const QString db = dir.filePath("ab/Vasks.sam");
        {
            Connection books;
            QVERIFY(books.open(db, settings.databasePassword).ok);
            QVERIFY(books.exec("INSERT INTO hesabat (no_hesabat, nam_hesabat, type_hesabat) VALUES (20001, 'kept', 2)").ok);
        }
        const QByteArray iniBefore = digest(InstallSettings::fileIn(dir.path()));
        const QByteArray dbBefore = digest(db);
        UserSettingsStore::write("Quenbarix101", "Quenbarix102", "1", "my title");

        const InstallReport again = InstallProgramFolder(dir.path());
        QVERIFY(again.ok);
        QVERIFY(!again.wroteSettings);
        QVERIFY(!again.madeDatabase);
        QCOMPARE(digest(InstallSettings::fileIn(dir.path())), iniBefore);
        QCOMPARE(digest(db), dbBefore);
        QCOMPARE(UserSettingsStore::read("Quenbarix101", "Quenbarix102", "1"), QStringLiteral("my title"));
    }

    void lostBooksFileIsRefusedAndNothingIsWritten()
    {
        QTemporaryDir dir;
        QVERIFY(InstallProgramFolder(dir.path()).ok);
        const QByteArray iniBefore = digest(InstallSettings::fileIn(dir.path()));
        QVERIFY(QFile::remove(dir.filePath("ab/Vasks.sam")));
        const QStringList before = everything(dir.path());

        const InstallReport report = InstallProgramFolder(dir.path());
        QVERIFY(!report.ok);
        QVERIFY(!report.madeDatabase && !report.wroteSettings);
        QVERIFY2(report.error.contains("missing") && report.error.contains("Backup"), qPrintable(report.error));
        QCOMPARE(everything(dir.path()), before);
        QCOMPARE(digest(InstallSettings::fileIn(dir.path())), iniBefore);
    }

    void booksWithoutTheirKeyAreRefusedAndNothingIsWritten_data()
    {
        QTest::addColumn<bool>("iniLeft");
        QTest::newRow("install.ini missing") << false;
        QTest::newRow("install.ini without the key") << true;
    }
    void booksWithoutTheirKeyAreRefusedAndNothingIsWritten()
    {
        QFETCH(bool, iniLeft);
        QTemporaryDir dir;
        QVERIFY(InstallProgramFolder(dir.path()).ok);
        const QString ini = InstallSettings::fileIn(dir.path());
        QVERIFY(QFile::remove(ini));
        if (iniLeft) {
            QFile file(ini);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[programs]\ncalculator=x\n");
        }
        QDir(dir.path()).rmdir("Backup");
        UserSettingsStore::write("Quenbarix101", "Quenbarix102", "1", "");
        const QByteArray books = digest(dir.filePath("ab/Vasks.sam"));
        const QStringList before = everything(dir.path());

        const InstallReport report = InstallProgramFolder(dir.path());
        QVERIFY(!report.ok);
        QVERIFY2(report.error.contains("key is missing"), qPrintable(report.error));
        QCOMPARE(everything(dir.path()), before);
        QCOMPARE(digest(dir.filePath("ab/Vasks.sam")), books);
        QCOMPARE(QFile::exists(ini), iniLeft);
        QVERIFY(UserSettingsStore::read("Quenbarix101", "Quenbarix102", "1").isEmpty());
    }

    void recoveryKeyTextRoundTrips()
    {
        const QByteArray key = "x'2DD29CA851E7B56E4697B0E1F08507293D761A05CE4D1B628663F411A8086D99'";
        const QString text = RecoveryKeyText(key);
        QCOMPARE(text, QString("2DD29CA8-51E7B56E-4697B0E1-F0850729-3D761A05-CE4D1B62-8663F411-A8086D99"));
        QCOMPARE(DatabaseKeyFromRecoveryKey(text), key);
        QCOMPARE(DatabaseKeyFromRecoveryKey(text.toLower().remove('-')), key);
        QCOMPARE(DatabaseKeyFromRecoveryKey(" " + QString::fromLatin1(key) + "\n"), key);
        QVERIFY(DatabaseKeyFromRecoveryKey(text.left(70)).isEmpty());
        QVERIFY(DatabaseKeyFromRecoveryKey(QString(text).replace('D', 'G')).isEmpty());
        QVERIFY(DatabaseKeyFromRecoveryKey("").isEmpty());
    }

    // The exit backup of one installation, with its recovery key, is the
    // books of another.
    void aBackupIsRestoredIntoAnotherInstallation()
    {
        QTemporaryDir first;
        QVERIFY(InstallProgramFolder(first.path()).ok);
        InstallSettings firstSettings;
        QVERIFY(InstallSettings::load(first.path(), firstSettings));
        {
            Connection books;
            QVERIFY(books.open(first.filePath("ab/Vasks.sam"), firstSettings.databasePassword).ok);
            QVERIFY(books.exec("INSERT INTO hesabat (no_hesabat, nam_hesabat, type_hesabat) VALUES (20001, 'kept', 2)").ok);
        }
        const ExitBackup::Result backup = ExitBackup::run(first.path(), first.path(), QString(), QDate(2026, 12, 16),
                                                          firstSettings.databasePassword);
        QVERIFY(backup.programCopy);
        QCOMPARE(backup.name, QString("16-12-2026-KTW.bak"));

        QTemporaryDir second;
        QVERIFY(QDir(second.path()).mkpath("ab"));
        QVERIFY(QFile::copy(first.filePath("Backup/16-12-2026-KTW.bak"), second.filePath("ab/Vasks.sam")));
        const InstallReport restored = RestoreBooksKey(second.path(), RecoveryKeyText(firstSettings.databasePassword));
        QVERIFY2(restored.ok, qPrintable(restored.error));

        InstallSettings settings;
        QVERIFY(InstallSettings::load(second.path(), settings));
        QCOMPARE(settings.databasePassword, firstSettings.databasePassword);
        QVERIFY(settings.initialUserPassword.isEmpty());
        Connection books;
        QVERIFY(books.open(second.filePath("ab/Vasks.sam"), settings.databasePassword).ok);
        QCOMPARE(books.scalar("SELECT nam_hesabat FROM hesabat WHERE no_hesabat = 20001").toString(), QString("kept"));
        books.close();
        // and from then on the folder is a used one like any other
        const InstallReport again = InstallProgramFolder(second.path());
        QVERIFY2(again.ok, qPrintable(again.error));
        QVERIFY(!again.wroteSettings && !again.madeDatabase);
        QVERIFY(QDir(second.path()).exists("Backup"));
    }

    void aWrongRecoveryKeyIsRefusedAndNothingIsWritten_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("iniThere");
        QTest::newRow("another installation's key")
            << "00D29CA8-51E7B56E-4697B0E1-F0850729-3D761A05-CE4D1B62-8663F411-A8086D99" << false;
        QTest::newRow("no key at all") << "my password" << false;
        QTest::newRow("install.ini already there") << "" << true;
    }
    void aWrongRecoveryKeyIsRefusedAndNothingIsWritten()
    {
        QFETCH(QString, key);
        QFETCH(bool, iniThere);
        BooksCopy copy;
        QVERIFY(copy.ok);
        if (key.isEmpty())
            key = copy.recoveryKey();
        if (iniThere)
            QVERIFY(QFile::copy(InstallSettings::fileIn(copy.first.path()), InstallSettings::fileIn(copy.second.path())));
        const QByteArray books = digest(copy.second.filePath("ab/Vasks.sam"));
        const QStringList before = everything(copy.second.path());

        const InstallReport report = RestoreBooksKey(copy.second.path(), key);
        QVERIFY(!report.ok);
        QVERIFY(!report.error.isEmpty());
        QCOMPARE(everything(copy.second.path()), before);
        QCOMPARE(digest(copy.second.filePath("ab/Vasks.sam")), books);
    }

    void booksMadeBeforeThePendingTableGetIt()
    {
        QTemporaryDir dir;
        QVERIFY(InstallProgramFolder(dir.path()).ok);
        InstallSettings settings;
        QVERIFY(InstallSettings::load(dir.path(), settings));
        {
            Connection books;
            QVERIFY(books.open(dir.filePath("ab/Vasks.sam"), settings.databasePassword).ok);
            QVERIFY(books.exec("DROP TABLE export_pending").ok);
        }
        QVERIFY(InstallProgramFolder(dir.path()).ok);
        Connection books;
        QVERIFY(books.open(dir.filePath("ab/Vasks.sam"), settings.databasePassword).ok);
        QCOMPARE(books.scalar("SELECT COUNT(*) FROM export_pending", {}).toInt(), 0);
        QVERIFY(books.exec("INSERT INTO export_pending (program_no, record) VALUES (101, 'x')").ok);
    }

    // Books whose kept totals are of an earlier form (one that left out a
    // line with an empty side, and the one that read each amount at four
    // decimals of its bits) get them counted anew from their lines, each
    // amount as the decimal it stands for.
    void booksWithEarlierKeptTotalsAreRecounted_data()
    {
        QTest::addColumn<int>("form");
        QTest::newRow("one 64-bit count") << 0;
        QTest::newRow("amounts read by their bits") << 1;
        QTest::newRow("amounts rounded to four decimals each") << 2;
        QTest::newRow("lines SQL cannot read counted but not kept") << 3;
        QTest::newRow("an earlier form under this form's row") << 4;
    }
    void booksWithEarlierKeptTotalsAreRecounted()
    {
        QFETCH(int, form);
        QTemporaryDir dir;
        QVERIFY(InstallProgramFolder(dir.path()).ok);
        InstallSettings settings;
        QVERIFY(InstallSettings::load(dir.path(), settings));
        const QString insert = QStringLiteral("INSERT INTO moneylst (hesab_money, maden_money, daen_money, umlah_money) VALUES (?, ?, ?, 1)");
        {
            Connection books;
            QVERIFY(books.open(dir.filePath("ab/Vasks.sam"), settings.databasePassword).ok);
            QVERIFY(books.exec(insert, {60001, 999999999999999.0, 0}).ok);
            QVERIFY(books.exec(insert, {20001, QVariant(), 987654.32}).ok);
            QVERIFY(books.exec(insert, {20001, 0.5, QVariant()}).ok);
            QVERIFY(books.exec(insert, {20002, 1500000000000.01, 0}).ok);
            QVERIFY(books.exec(insert, {20002, 1500000000000.02, 0}).ok);
            QVERIFY(books.exec(insert, {20003, 0, 3000000000000.03}).ok);
            QVERIFY(books.exec(insert, {20004, 26.6666666666667, 0}).ok);
            QVERIFY(books.exec(insert, {20005, 5000000 / 3.76, 0}).ok);
            RecordSet row;
            QVERIFY(books.query("SELECT version, signature FROM moneylst_totals_form", {}, row).ok);
            const DbResult earlier = form == 0 ? UseEarlierJournalTotals(books)
                : form == 1                    ? UseBinaryReadJournalTotals(books)
                : form == 3                    ? UseUnsignedJournalTotals(books)
                                               : UseFourDecimalJournalTotals(books);
            QVERIFY2(earlier.ok, qPrintable(earlier.message));
            if (form == 4) {
                // As that release's installer leaves books of this form: its
                // own totals, and this form's row it does not know.
                QVERIFY(books.execScript("CREATE TABLE moneylst_totals_form (version INTEGER NOT NULL, signature TEXT)").ok);
                QVERIFY(books.exec("INSERT INTO moneylst_totals_form VALUES (?, ?)",
                                   {row.value(0, "version"), row.value(0, "signature")}).ok);
            }
            QVERIFY(!JournalTotals::areCurrent(books));
        }
        QVERIFY(InstallProgramFolder(dir.path()).ok);
        Connection books;
        QVERIFY(books.open(dir.filePath("ab/Vasks.sam"), settings.databasePassword).ok);
        QVERIFY(JournalTotals::areCurrent(books));
        const auto kept = [&] {
            RecordSet rows;
            books.query("SELECT hesab_money, lines, whole, fraction FROM moneylst_totals ORDER BY 1", {}, rows);
            QStringList out;
            for (int i = 0; i < rows.recordCount(); ++i) {
                QStringList cells;
                for (const QVariant &v : rows.row(i))
                    cells.append(v.toString());
                out.append(cells.join('|'));
            }
            return out;
        };
        QCOMPARE(kept(), (QStringList{"20001|2|-987654|1800000000", "20002|2|3000000000000|300000000",
                                      "20003|1|-3000000000000|-300000000", "20004|1|26|6666666667",
                                      "20005|1|0|0", "60001|1|999999999999999|0"}));
        QCOMPARE(books.scalar("SELECT id_money FROM moneylst_odd WHERE hesab_money = 20005").toLongLong(),
                 books.scalar("SELECT id_money FROM moneylst WHERE hesab_money = 20005").toLongLong());
        QVERIFY(books.exec(insert, {20001, QVariant(), 3}).ok);
        QCOMPARE(kept(), (QStringList{"20001|3|-987657|1800000000", "20002|2|3000000000000|300000000",
                                      "20003|1|-3000000000000|-300000000", "20004|1|26|6666666667",
                                      "20005|1|0|0", "60001|1|999999999999999|0"}));
    }

    // Totals a later version made are left to it: the installer neither
    // counts them again nor takes them away.
    void booksWithLaterKeptTotalsAreLeftAsTheyAre()
    {
        QTemporaryDir dir;
        QVERIFY(InstallProgramFolder(dir.path()).ok);
        InstallSettings settings;
        QVERIFY(InstallSettings::load(dir.path(), settings));
        {
            Connection books;
            QVERIFY(books.open(dir.filePath("ab/Vasks.sam"), settings.databasePassword).ok);
            QVERIFY(UseLaterJournalTotals(books).ok);
        }
        QVERIFY(InstallProgramFolder(dir.path()).ok);
        Connection books;
        QVERIFY(books.open(dir.filePath("ab/Vasks.sam"), settings.databasePassword).ok);
        QVERIFY(JournalTotals::form(books) == JournalTotals::Form::Unknown);
        QCOMPARE(books.scalar("SELECT figure FROM moneylst_totals", {}).toString(),
                 QStringLiteral("not a figure this version reads"));
    }

    // Books held by another program past the wait keep their earlier totals
    // for now: the command says so, and that the next start counts them,
    // and still succeeds, since the program reads from the lines meanwhile.
    void heldBooksAreToldTheirTotalsWaitForTheNextStart_data()
    {
        QTest::addColumn<QString>("hold");
        QTest::newRow("another program saving") << "BEGIN IMMEDIATE";
        QTest::newRow("another program reading") << "BEGIN";
    }
    void heldBooksAreToldTheirTotalsWaitForTheNextStart()
    {
        QFETCH(QString, hold);
        QTemporaryDir dir;
        QVERIFY(InstallProgramFolder(dir.path()).ok);
        InstallSettings settings;
        QVERIFY(InstallSettings::load(dir.path(), settings));
        Connection other;
        QVERIFY(other.open(dir.filePath("ab/Vasks.sam"), settings.databasePassword).ok);
        QVERIFY(UseEarlierJournalTotals(other).ok);
        QVERIFY(other.exec(hold).ok);
        QVERIFY(other.scalar("SELECT count(*) FROM stng").isValid());

        QProcess run;
        run.start(DAFTAR_INSTALL, {dir.path()});
        QVERIFY(run.waitForFinished(60000));
        QCOMPARE(run.exitCode(), 0);
        const QString told = QString::fromUtf8(run.readAllStandardOutput());
        QVERIFY2(told.contains("were not counted again: another program"), qPrintable(told));
        QVERIFY2(told.contains("the next start counts them again"), qPrintable(told));
        QVERIFY(other.exec("ROLLBACK").ok);
        QVERIFY(!JournalTotals::areCurrent(other));

        run.start(DAFTAR_INSTALL, {dir.path()});
        QVERIFY(run.waitForFinished(60000));
        QCOMPARE(run.exitCode(), 0);
        QVERIFY(!QString::fromUtf8(run.readAllStandardOutput()).contains("not counted again"));
        QVERIFY(JournalTotals::areCurrent(other));
    }

    // The command itself: its exit status and what it tells, once.
    void theCommandTellsTheRecoveryKeyOnceAndFailsLoudly()
    {
        QTemporaryDir dir;
        QProcess run;
        run.start(DAFTAR_INSTALL, {dir.path()});
        QVERIFY(run.waitForFinished(60000));
        QCOMPARE(run.exitCode(), 0);
        const QString told = QString::fromUtf8(run.readAllStandardOutput());
        InstallSettings settings;
        QVERIFY(InstallSettings::load(dir.path(), settings));
        QVERIFY2(told.contains("Recovery key of the books: " + RecoveryKeyText(settings.databasePassword)), qPrintable(told));
        QVERIFY(told.contains(settings.initialUserPassword));

        run.start(DAFTAR_INSTALL, {dir.path()});
        QVERIFY(run.waitForFinished(60000));
        QCOMPARE(run.exitCode(), 0);
        QVERIFY(!QString::fromUtf8(run.readAllStandardOutput()).contains(RecoveryKeyText(settings.databasePassword)));

        QVERIFY(QFile::remove(InstallSettings::fileIn(dir.path())));
        run.start(DAFTAR_INSTALL, {dir.path()});
        QVERIFY(run.waitForFinished(60000));
        QVERIFY(run.exitCode() != 0);
        QVERIFY(QString::fromUtf8(run.readAllStandardError()).contains("key is missing"));
        QVERIFY(!QFile::exists(InstallSettings::fileIn(dir.path())));

        run.start(DAFTAR_INSTALL, {"--books-key", dir.path()});
        run.write(RecoveryKeyText(settings.databasePassword).toLatin1() + "\n");
        run.closeWriteChannel();
        QVERIFY(run.waitForFinished(60000));
        QCOMPARE(run.exitCode(), 0);
        InstallSettings restored;
        QVERIFY(InstallSettings::load(dir.path(), restored));
        QCOMPARE(restored.databasePassword, settings.databasePassword);
    }

    // Only the installer's own words reach the terminal, not the library's log.
    void aWrongRecoveryKeyTellsOnlyThePlainMessage()
    {
        BooksCopy copy;
        QVERIFY(copy.ok);
        QProcess run;
        run.start(DAFTAR_INSTALL, {"--books-key", copy.second.path()});
        run.write("00D29CA8-51E7B56E-4697B0E1-F0850729-3D761A05-CE4D1B62-8663F411-A8086D99\n");
        run.closeWriteChannel();
        QVERIFY(run.waitForFinished(60000));
        QVERIFY(run.exitCode() != 0);
        const QString told = QString::fromUtf8(run.readAllStandardError());
        QVERIFY2(told.contains("the recovery key does not open"), qPrintable(told));
        QVERIFY2(!told.contains("ERROR") && !told.contains("hmac") && !told.contains("sqlcipher"), qPrintable(told));
        QCOMPARE(told.count('\n'), 1);
    }

    // The recovery key comes on standard input, never on the command line,
    // where other users see it in the process list and the shell keeps it.
    void theCommandTakesTheRecoveryKeyOnlyFromStandardInput_data()
    {
        QTest::addColumn<QString>("given");   // how the key is given
        QTest::addColumn<bool>("right");      // the books' own key, or another one
        QTest::addColumn<bool>("restored");
        QTest::newRow("right key from a pipe") << "pipe" << true << true;
        QTest::newRow("right key from a pipe, as the books key text") << "pipe raw" << true << true;
        QTest::newRow("wrong key from a pipe") << "pipe" << false << false;
        QTest::newRow("nothing from a pipe") << "nothing" << true << false;
        QTest::newRow("right key on the command line") << "argument" << true << false;
        QTest::newRow("right key on the command line, no folder") << "argument alone" << true << false;
    }
    void theCommandTakesTheRecoveryKeyOnlyFromStandardInput()
    {
        QFETCH(QString, given);
        QFETCH(bool, right);
        QFETCH(bool, restored);
        BooksCopy copy;
        QVERIFY(copy.ok);
        const InstallSettings &settings = copy.settings;
        const QTemporaryDir &second = copy.second;
        const QString key = right ? copy.recoveryKey()
                                  : "00D29CA8-51E7B56E-4697B0E1-F0850729-3D761A05-CE4D1B62-8663F411-A8086D99";
        const QByteArray books = digest(second.filePath("ab/Vasks.sam"));
        const QStringList before = everything(second.path());

        QProcess run;
        QStringList arguments{"--books-key"};
        if (given.startsWith("argument"))
            arguments << key;
        if (given != "argument alone")
            arguments << second.path();
        run.start(DAFTAR_INSTALL, arguments);
        QVERIFY(run.waitForStarted());
        if (given == "pipe")
            run.write(key.toLatin1() + "\n");
        else if (given == "pipe raw")
            run.write(settings.databasePassword + "\n");
        run.closeWriteChannel();
        QVERIFY(run.waitForFinished(60000));
        const QString told = QString::fromUtf8(run.readAllStandardError());
        QCOMPARE(run.exitCode() == 0, restored);
        QVERIFY2(!QString::fromUtf8(run.readAllStandardOutput()).contains(key), "the key is repeated");
        if (!restored) {
            QCOMPARE(everything(second.path()), before);
            QCOMPARE(digest(second.filePath("ab/Vasks.sam")), books);
        } else {
            InstallSettings made;
            QVERIFY(InstallSettings::load(second.path(), made));
            QCOMPARE(made.databasePassword, settings.databasePassword);
        }
        if (given.startsWith("argument")) {
            QVERIFY2(told.contains("not taken on the command line") && told.contains("printf")
                         && told.contains("daftar-install --books-key FOLDER"), qPrintable(told));
            QVERIFY2(!told.contains(key), qPrintable(told));
        }
    }

    // On a terminal the key is asked for and not echoed as it is typed.
    void theCommandAsksForTheKeyOnATerminalWithoutEcho()
    {
        const int master = posix_openpt(O_RDWR | O_NOCTTY);
        if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0)
            QSKIP("no pseudo-terminal here");
        const QByteArray slaveName = ptsname(master);
        const int slave = open(slaveName.constData(), O_RDWR | O_NOCTTY);
        QVERIFY(slave >= 0);
        termios mode;
        QVERIFY(tcgetattr(slave, &mode) == 0);
        QVERIFY(mode.c_lflag & ECHO);

        BooksCopy copy;
        QVERIFY(copy.ok);
        QProcess run;
        run.setChildProcessModifier([slave] { dup2(slave, STDIN_FILENO); });
        run.start(DAFTAR_INSTALL, {"--books-key", copy.second.path()});
        QVERIFY(run.waitForStarted());
        QString asked;
        QTRY_VERIFY_WITH_TIMEOUT((asked += QString::fromUtf8(run.readAllStandardError())).contains("Recovery key"), 30000);
        const QByteArray key = copy.recoveryKey().toLatin1();
        QCOMPARE(write(master, key.constData(), size_t(key.size())), ssize_t(key.size()));
        QCOMPARE(write(master, "\n", 1), ssize_t(1));
        QVERIFY(run.waitForFinished(60000));
        QCOMPARE(run.exitCode(), 0);

        QByteArray echoed(4096, '\0');
        fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
        const ssize_t got = read(master, echoed.data(), size_t(echoed.size()));
        echoed.truncate(got > 0 ? got : 0);
        QVERIFY2(!echoed.contains(key.left(8)), echoed.constData());
        // and the terminal echoes again afterwards
        QVERIFY(tcgetattr(slave, &mode) == 0);
        QVERIFY(mode.c_lflag & ECHO);
        close(slave);
        close(master);
        InstallSettings made;
        QVERIFY(InstallSettings::load(copy.second.path(), made));
        QCOMPARE(made.databasePassword, copy.settings.databasePassword);
    }

    // An empty file under the books' name is no books: nothing is written into it.
    void emptyBooksAreRefusedAndNothingIsWritten_data()
    {
        QTest::addColumn<bool>("restoring");
        QTest::newRow("a used folder") << false;
        QTest::newRow("restored books") << true;
    }
    void emptyBooksAreRefusedAndNothingIsWritten()
    {
        QFETCH(bool, restoring);
        BooksCopy copy;
        QVERIFY(copy.ok);
        const QString folder = restoring ? copy.second.path() : copy.first.path();
        const QString books = QDir(folder).filePath("ab/Vasks.sam");
        QFile::remove(books + "-journal");
        QFile file(books);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.close();
        const QStringList before = everything(folder);

        const InstallReport report = restoring ? RestoreBooksKey(folder, copy.recoveryKey()) : InstallProgramFolder(folder);
        QVERIFY(!report.ok);
        QVERIFY(!report.wroteSettings && !report.madeDatabase);
        QCOMPARE(everything(folder), before);
        QCOMPARE(QFileInfo(books).size(), 0);
    }

    // Another copy of the program saving holds the books for a moment.
    void busyBooksAreWaitedFor_data()
    {
        QTest::addColumn<bool>("restoring");
        QTest::newRow("a used folder") << false;
        QTest::newRow("restored books") << true;
    }
    void busyBooksAreWaitedFor()
    {
        QFETCH(bool, restoring);
        BooksCopy copy;
        QVERIFY(copy.ok);
        const QString folder = restoring ? copy.second.path() : copy.first.path();
        HeldLock lock(QDir(folder).filePath("ab/Vasks.sam"), copy.settings.databasePassword, std::chrono::milliseconds(300));
        QVERIFY(lock.taken());
        const InstallReport report = restoring ? RestoreBooksKey(folder, copy.recoveryKey()) : InstallProgramFolder(folder);
        QVERIFY2(report.ok, qPrintable(report.error));
        QCOMPARE(report.wroteSettings, restoring);
    }

    void iniWithoutAKeyIsRefused()
    {
        QTemporaryDir dir;
        QFile ini(InstallSettings::fileIn(dir.path()));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[programs]\ncalculator=x\n");
        ini.close();
        const InstallReport report = InstallProgramFolder(dir.path());
        QVERIFY(!report.ok);
        QVERIFY(!QFile::exists(dir.filePath("ab/Vasks.sam")));
    }
};

QTEST_GUILESS_MAIN(TestInstaller)
#include "test_installer.moc"
