#pragma once

#include <QByteArray>
#include <QString>

// install.ini beside the executable: written once by the installer (mode
// 0600), read by the program. Secrets in it are never shown or logged.
struct InstallSettings
{
    QByteArray databasePassword;   // key of the books file and the export queue file
    QString initialUserPassword;   // user 1's first password, as the installer made it
    QString initialSettingsPassword;
    QString calculator;            // program started by the calculator button

    static QString fileIn(const QString &programFolder);
    // False when the file is missing or holds no database password.
    static bool load(const QString &programFolder, InstallSettings &out);
    bool save(const QString &programFolder) const;
};
