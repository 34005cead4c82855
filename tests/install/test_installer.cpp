#include "Connection.h"
#include "InstallSettings.h"
#include "Installer.h"
#include "Passwords.h"
#include "UserSettingsStore.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
QByteArray digest(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}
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

    void lostBooksFileIsMadeAgainWithTheSameKey()
    {
        QTemporaryDir dir;
        QVERIFY(InstallProgramFolder(dir.path()).ok);
        InstallSettings settings;
        InstallSettings::load(dir.path(), settings);
        QVERIFY(QFile::remove(dir.filePath("ab/Vasks.sam")));
        const InstallReport report = InstallProgramFolder(dir.path());
        QVERIFY(report.madeDatabase && !report.wroteSettings);
        QVERIFY(Connection().open(dir.filePath("ab/Vasks.sam"), settings.databasePassword).ok);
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
