#include "ExitBackup.h"

#include "BooksBackup.h"
#include "Clock.h"
#include "Connection.h"
#include "ProgramState.h"

#include <QDir>
#include <QFileInfo>

QString ExitBackup::stem(const QDate &day)
{
    return QStringLiteral("%1-%2-%3").arg(day.day()).arg(day.month()).arg(day.year(), 4, 10, QLatin1Char('0'));
}

QString ExitBackup::chooseName(const QString &folder, const QDate &day)
{
    const QString base = stem(day);
    const QDir dir(folder);
    const QString plain = base + QStringLiteral("-KTW.bak");
    if (!QFileInfo::exists(dir.filePath(plain)))
        return plain;
    for (int n = 1; n <= 100; ++n) {
        const QString name = base + QString::number(n) + QStringLiteral("-KTW.bak");
        if (!QFileInfo::exists(dir.filePath(name)))
            return name;
    }
    return base + QStringLiteral("101-KTW.bak");
}

ExitBackup::Result ExitBackup::run(const QString &programFolder, const QString &dataFolder,
                                   const QString &extraFolder, const QDate &today, const QByteArray &key)
{
    Result result;
    const QString backupFolder = QDir(programFolder).filePath(QStringLiteral("Backup"));
    if (!QFileInfo::exists(backupFolder) && !QDir().mkpath(backupFolder))
        return result;

    result.name = chooseName(backupFolder, today);
    const QString programCopy = QDir(backupFolder).filePath(result.name);
    {
        Connection books;
        if (!books.open(QDir(dataFolder).filePath(QStringLiteral("ab/Vasks.sam")), key))
            return result;
        BooksBackup snapshot(books);
        result.programCopy = snapshot.writeTo(programCopy).ok;
    }
    if (!result.programCopy)
        return result;

    // No extra folder chosen yet: there is nowhere sensible for a second copy.
    if (extraFolder.isEmpty() || extraFolder == QLatin1String("0"))
        return result;
    // The books are let go at once: the second copy is the first one's bytes.
    result.extraCopy = BooksBackup::copyFinished(programCopy, extraFolder + QLatin1Char('/') + result.name).ok;
    return result;
}

ExitBackup::Result BackupOnExit()
{
    const ProgramState &p = Program();
    return ExitBackup::run(p.ProgramFolder, p.DataFolder, p.BackupFolder, Clock::today(), p.DatabaseKey);
}
