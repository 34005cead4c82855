#pragma once

#include <QByteArray>
#include <QString>

// Prepares a program folder. A new folder gets install.ini with fresh
// secrets and the books file ab/Vasks.sam, made together by one run. A used
// folder is never given new ones: when one of the two is missing the run is
// refused and writes nothing, since books without their key, or a key
// without its books, can only be mended by the owner (a backup and the
// recovery key).
struct InstallReport
{
    bool ok = true;
    bool wroteSettings = false;   // install.ini was made now
    bool madeDatabase = false;    // ab/Vasks.sam was made now
    // Another program held the books past the wait, so totals of an earlier
    // form were not counted again; the program reads from the lines until
    // the next run counts them.
    bool totalsNotRecounted = false;
    QString error;
};

InstallReport InstallProgramFolder(const QString &programFolder);
// What the run tells its user of `report` besides its own lines; empty for nothing.
QString InstallNotice(const InstallReport &report);

// Gives books restored into ab/Vasks.sam of a folder without install.ini
// their key: install.ini is written only when `recoveryKey` opens them.
InstallReport RestoreBooksKey(const QString &programFolder, const QString &recoveryKey);

// The books key as the owner keeps it (hex digits in groups), and back.
// An empty result means the text is no books key.
QString RecoveryKeyText(const QByteArray &databaseKey);
QByteArray DatabaseKeyFromRecoveryKey(const QString &recoveryKey);
