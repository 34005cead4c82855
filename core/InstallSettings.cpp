#include "InstallSettings.h"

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
    QSettings ini(path, QSettings::IniFormat);
    out.databasePassword = ini.value(QStringLiteral("database/password")).toString().toUtf8();
    out.initialUserPassword = ini.value(QStringLiteral("first-sign-in/user1-password")).toString();
    out.initialSettingsPassword = ini.value(QStringLiteral("first-sign-in/settings-password")).toString();
    out.calculator = ini.value(QStringLiteral("programs/calculator")).toString();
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
