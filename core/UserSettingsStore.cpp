#include "UserSettingsStore.h"

#include "IniFile.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace {
QString rootFolder;

QString fileOf(const QString &application)
{
    return QDir(UserSettingsStore::root()).filePath(application + QStringLiteral(".ini"));
}
} // namespace

namespace UserSettingsStore {

QString root()
{
    if (!rootFolder.isEmpty())
        return rootFolder;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)).filePath(QStringLiteral("daftar"));
}

void setRoot(const QString &folder)
{
    rootFolder = folder;
}

QString read(const QString &application, const QString &section, const QString &key)
{
    // Read as written, so an entry made by hand such as
    // "/home/user/tools, v2" or ";" keeps its text.
    return IniFile::read(fileOf(application)).value(section, key);
}

void write(const QString &application, const QString &section, const QString &key, const QString &value)
{
    QDir().mkpath(root());
    QSettings settings(fileOf(application), QSettings::IniFormat);
    settings.beginGroup(section);
    settings.setValue(key, value);
}

} // namespace UserSettingsStore
