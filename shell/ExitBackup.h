#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>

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
    // The first free name of the day in `folder`: the plain name, then the
    // counters 1 to 100; the counter 101 once all of those are taken.
    static QString chooseName(const QString &folder, const QDate &day);

    // Copies <DataFolder>/ab/Vasks.sam, opened with `key`, as one state of the
    // books into both folders (a second copy of the program may be saving);
    // stops at the first step that fails.
    static Result run(const QString &programFolder, const QString &dataFolder,
                      const QString &extraFolder, const QDate &today, const QByteArray &key);
};

// The exit backup with the program's folders, BackupFolder, the books' key
// and today's date. The program's own books connection is closed first.
ExitBackup::Result BackupOnExit();
