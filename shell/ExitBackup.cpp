#include "ExitBackup.h"

#include "Clock.h"
#include "ProgramState.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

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

bool ExitBackup::copyReplacing(const QString &source, const QString &target)
{
    const QFileInfo info(target);
    if (!info.dir().exists() || info.isDir())
        return false;
    const QString partial = target + QStringLiteral(".part");
    QFile::remove(partial);
    if (!QFile::copy(source, partial))
        return false;
    // One rename over the earlier copy: whatever fails, one of the two stays.
    if (std::rename(QFile::encodeName(partial).constData(), QFile::encodeName(target).constData()) != 0) {
        QFile::remove(partial);
        return false;
    }
    return true;
}

ExitBackup::Result ExitBackup::run(const QString &programFolder, const QString &dataFolder,
                                   const QString &extraFolder, const QDate &today)
{
    Result result;
    const QString backupFolder = QDir(programFolder).filePath(QStringLiteral("Backup"));
    if (!QFileInfo::exists(backupFolder) && !QDir().mkpath(backupFolder))
        return result;

    result.name = chooseName(backupFolder, today);
    const QString books = QDir(dataFolder).filePath(QStringLiteral("ab/Vasks.sam"));
    result.programCopy = copyReplacing(books, QDir(backupFolder).filePath(result.name));
    if (!result.programCopy)
        return result;

    // No extra folder chosen yet: there is nowhere sensible for a second copy.
    if (extraFolder.isEmpty() || extraFolder == QLatin1String("0"))
        return result;
    result.extraCopy = copyReplacing(books, extraFolder + QLatin1Char('/') + result.name);
    return result;
}

ExitBackup::Result BackupOnExit()
{
    const ProgramState &p = Program();
    return ExitBackup::run(p.ProgramFolder, p.DataFolder, p.BackupFolder, Clock::today());
}
