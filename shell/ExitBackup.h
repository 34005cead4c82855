#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

// The two dated copies of the books file made on every confirmed exit: one
// in the program's Backup folder, one under the same name in the extra
// backup folder chosen in the settings.
class ExitBackup
{
public:
    struct Result
    {
        QString name;            // the file name chosen; empty when none was
        bool programCopy = false;
        bool extraCopy = false;
    };

    // "<d>-<m>-<yyyy>" without leading zeros.
    static QString stem(const QDate &day);
    // The names of the day in the order they are taken: the plain name, then
    // the counters 1 to 101.
    static QStringList names(const QDate &day);

    // Copies <DataFolder>/ab/Vasks.sam, opened with `key`, as one state of the
    // books into both folders (a second copy of the program may be saving or
    // exiting too); stops at the first step that fails. The copy takes the
    // first name of the day free in the program's folder at the moment it is
    // put there, so two exits at once never take the same one; from the
    // counter 101 on, that name is replaced.
    static Result run(const QString &programFolder, const QString &dataFolder,
                      const QString &extraFolder, const QDate &today, const QByteArray &key);
};

// The exit backup with the program's folders, BackupFolder, the books' key
// and today's date. The program's own books connection is closed first.
ExitBackup::Result BackupOnExit();
