#include "Installer.h"

#include "Connection.h"
#include "InstallSettings.h"
#include "Passwords.h"
#include "Schema.h"
#include "Transaction.h"
#include "UserSettingsStore.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString findCalculator()
{
    const QStringList candidates = {QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),
                                    QStringLiteral("galculator"), QStringLiteral("qalculate-gtk"),
                                    QStringLiteral("mate-calc"), QStringLiteral("xcalc")};
    for (const QString &program : candidates) {
        const QString path = QStandardPaths::findExecutable(program);
        if (!path.isEmpty())
            return path;
    }
    return candidates.first();
}

// A raw 256-bit key: random enough that no passphrase stretching is needed.
QByteArray newDatabaseKey()
{
    const QByteArray bytes = Passwords::randomBytes(32);
    return QByteArrayLiteral("x'") + bytes.toHex().toUpper() + QByteArrayLiteral("'");
}

bool setPasswords(Connection &db, const InstallSettings &settings, QString &error)
{
    const QString userPassword = Passwords::hash(settings.initialUserPassword);
    const QString settingsPassword = Passwords::hash(settings.initialSettingsPassword);
    if (userPassword.isEmpty() || settingsPassword.isEmpty()) {
        error = QStringLiteral("could not hash the first passwords");
        return false;
    }
    const QString sql = QStringLiteral("UPDATE stng SET name_stng = ? WHERE no_stng = ?");
    for (const auto &[code, value] : {std::pair{1101, userPassword}, {4001, userPassword}, {9009, settingsPassword}}) {
        const DbResult r = db.exec(sql, {value, code});
        if (!r) {
            error = r.message;
            return false;
        }
    }
    return true;
}

} // namespace

InstallReport InstallProgramFolder(const QString &programFolder)
{
    InstallReport report;
    QDir folder(programFolder);
    if (!folder.mkpath(QStringLiteral(".")) || !folder.mkpath(QStringLiteral("ab"))) {
        return {false, false, false, QStringLiteral("cannot make the folder %1").arg(programFolder)};
    }
    for (const char *sub : {"Backup", "PIC", "Net/S/N"})
        folder.mkpath(QString::fromLatin1(sub));

    InstallSettings settings;
    if (!InstallSettings::load(programFolder, settings)) {
        if (QFileInfo::exists(InstallSettings::fileIn(programFolder)))
            return {false, false, false, QStringLiteral("install.ini holds no database password")};
        settings.databasePassword = newDatabaseKey();
        settings.initialUserPassword = Passwords::randomSecret(10);
        settings.initialSettingsPassword = Passwords::randomSecret(10);
        settings.calculator = findCalculator();
        if (!settings.save(programFolder))
            return {false, false, false, QStringLiteral("cannot write install.ini")};
        report.wroteSettings = true;
    }

    const QString dbPath = folder.filePath(QStringLiteral("ab/Vasks.sam"));
    if (!QFileInfo::exists(dbPath)) {
        const QString partial = dbPath + QStringLiteral(".new");
        QFile::remove(partial);
        DbResult made = Schema::createMainDatabase(partial, settings.databasePassword);
        if (made) {
            Connection db;
            made = db.open(partial, settings.databasePassword);
            if (made) {
                Transaction transaction(db);
                if (!setPasswords(db, settings, report.error))
                    return {false, report.wroteSettings, false, report.error};
                made = transaction.commit();
            }
        }
        // Only a complete file takes the real name.
        if (!made || !QFile::rename(partial, dbPath)) {
            QFile::remove(partial);
            return {false, report.wroteSettings, false, made ? QStringLiteral("cannot place the books file") : made.message};
        }
        report.madeDatabase = true;
    }

    const QString titleApp = QStringLiteral("Quenbarix101");
    const QString titleSection = QStringLiteral("Quenbarix102");
    if (UserSettingsStore::read(titleApp, titleSection, QStringLiteral("1")).isEmpty())
        UserSettingsStore::write(titleApp, titleSection, QStringLiteral("1"), QStringLiteral("دفتر الحسابات"));
    return report;
}
