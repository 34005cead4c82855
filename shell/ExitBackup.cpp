#include "ExitBackup.h"

#include "BooksBackup.h"
#include "Clock.h"
#include "Connection.h"
#include "ProgramState.h"
#include "StagedFile.h"

#include <QDir>
#include <QFileInfo>

#include <optional>

QString ExitBackup::stem(const QDate &day)
{
    return QStringLiteral("%1-%2-%3").arg(day.day()).arg(day.month()).arg(day.year(), 4, 10, QLatin1Char('0'));
}

QStringList ExitBackup::names(const QDate &day)
{
    const QString base = stem(day);
    QStringList names = {base + QStringLiteral("-KTW.bak")};
    for (int n = 1; n <= 101; ++n)
        names.append(base + QString::number(n) + QStringLiteral("-KTW.bak"));
    return names;
}

ExitBackup::Result ExitBackup::run(const QString &programFolder, const QString &dataFolder,
                                   const QString &extraFolder, const QDate &today, const QByteArray &key)
{
    Result result;
    const QString backupFolder = QDir(programFolder).filePath(QStringLiteral("Backup"));
    if (!QFileInfo::exists(backupFolder) && !QDir().mkpath(backupFolder))
        return result;

    // What exits killed part way left behind; the copies of a living exit stay.
    const QString anyDay = QStringLiteral("*-KTW.bak");
    const QStringList dayNames = names(today);
    StagedFile::clearAbandoned(backupFolder, anyDay);
    StagedFile programCopy(backupFolder, dayNames.first());
    {
        Connection books;
        if (!books.open(QDir(dataFolder).filePath(QStringLiteral("ab/Vasks.sam")), key))
            return result;
        BooksBackup snapshot(books);
        if (!snapshot.writeInto(programCopy))
            return result;
    }
    // The books are let go at once: the second copy is the first one's bytes,
    // copied while the disk takes the first. It goes in place only after the
    // first has.
    std::optional<StagedFile> extraCopy;
    // No extra folder chosen yet: there is nowhere sensible for a second copy.
    if (!extraFolder.isEmpty() && extraFolder != QLatin1String("0")) {
        StagedFile::clearAbandoned(extraFolder, anyDay);
        extraCopy.emplace(extraFolder, dayNames.first());
        if (extraCopy->writeCopyOf(programCopy))
            extraCopy->beginFlush();
        else
            extraCopy.reset();
    }
    if (!programCopy.flush())
        return result;

    // The name is taken as the whole copy goes in place, by a rename that
    // fails on a name already there: another exit at the same moment takes
    // another one, and nobody's copy is put over another's.
    for (qsizetype i = 0; i < dayNames.size() && !result.programCopy; ++i) {
        const bool last = i == dayNames.size() - 1;
        bool taken = false;
        result.programCopy = bool(programCopy.putInPlace(dayNames[i], last ? StagedFile::Replace : StagedFile::OnlyIfFree, &taken));
        if (result.programCopy)
            result.name = dayNames[i];
        else if (!taken)
            return result;
    }
    if (!result.programCopy || !extraCopy)
        return result;
    result.extraCopy = extraCopy->flush() && extraCopy->putInPlace(result.name, StagedFile::Replace);
    return result;
}

ExitBackup::Result BackupOnExit()
{
    const ProgramState &p = Program();
    return ExitBackup::run(p.ProgramFolder, p.DataFolder, p.BackupFolder, Clock::today(), p.DatabaseKey);
}
