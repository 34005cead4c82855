#include "InstallSettings.h"

#include "IniFile.h"

#include <QDir>
#include <QFile>
#include <QSettings>

QString InstallSettings::fileIn(const QString &programFolder)
{
    return QDir(programFolder).filePath(QStringLiteral("install.ini"));
}

bool InstallSettings::load(const QString &programFolder, InstallSettings &out)
{
    const QString path = fileIn(programFolder);
    if (!QFile::exists(path))
        return false;
    // Read as written: the file may be edited by hand, and QSettings would
    // read "ab,cd" as a list and ";" as a comment.
    const IniFile ini = IniFile::read(path);
    out.databasePassword = ini.value(QStringLiteral("database"), QStringLiteral("password")).toUtf8();
    out.initialUserPassword = ini.value(QStringLiteral("first-sign-in"), QStringLiteral("user1-password"));
    out.initialSettingsPassword = ini.value(QStringLiteral("first-sign-in"), QStringLiteral("settings-password"));
    out.calculator = ini.value(QStringLiteral("programs"), QStringLiteral("calculator"));
    return !out.databasePassword.isEmpty();
}

bool InstallSettings::save(const QString &programFolder) const
{
    const QString path = fileIn(programFolder);
    // Create the file private before any secret goes into it.
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    QSettings ini(path, QSettings::IniFormat);
    ini.setValue(QStringLiteral("database/password"), QString::fromUtf8(databasePassword));
    ini.setValue(QStringLiteral("first-sign-in/user1-password"), initialUserPassword);
    ini.setValue(QStringLiteral("first-sign-in/settings-password"), initialSettingsPassword);
    ini.setValue(QStringLiteral("programs/calculator"), calculator);
    ini.sync();
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return ini.status() == QSettings::NoError;
}
