// The exit backup of the large books (10,000 accounts, 1,200,000 lines):
// the two copies the exit makes, each a snapshot of the books written under
// a temporary name, flushed and renamed into place, beside two plain copies
// of the same file by the kernel, flushed too (what `cp`, `cp` and `sync`
// cost).
//
// bench_exit_backup [books file]: the benchmarks' large books (a named file
// is kept for the next run); the program folder and the extra backup folder
// are made beside it. The disk's speed is most of each figure: name a file
// on the disk the books will live on.

#include "BenchBooks.h"
#include "BenchTiming.h"
#include "Connection.h"
#include "ExitBackup.h"
#include "ProgramStart.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

int main(int argc, char **argv)
{
    PrepareProcess();
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = argc > 1 ? QString::fromLocal8Bit(argv[1]) : dir.filePath(QStringLiteral("Vasks.sam"));
    {
        Connection db;
        if (!BenchBooks::open(path, db)) {
            std::fprintf(stderr, "books not made or opened\n");
            return 1;
        }
    }
    // The exit reads <DataFolder>/ab/Vasks.sam: a program folder whose books are a link to the file.
    QTemporaryDir program(QFileInfo(path).absolutePath() + QStringLiteral("/bench-exit-XXXXXX"));
    const QString extra = QDir(program.path()).filePath(QStringLiteral("extra"));
    QDir().mkpath(QDir(program.path()).filePath(QStringLiteral("ab")));
    QDir().mkpath(extra);
    if (!QFile::link(QFileInfo(path).absoluteFilePath(), QDir(program.path()).filePath(QStringLiteral("ab/Vasks.sam")))) {
        std::fprintf(stderr, "program folder not made\n");
        return 1;
    }
    std::printf("books of %.1f MB\n", QFileInfo(path).size() / 1e6);

    const int runs = 7;
    const QDate day(2026, 12, 16);
    const QString name = ExitBackup::stem(day) + QStringLiteral("-KTW.bak");
    const QStringList folders = {QDir(program.path()).filePath(QStringLiteral("Backup")), extra};
    const auto removeCopies = [&] {
        for (const QString &folder : folders) {
            QFile::remove(QDir(folder).filePath(name));
            QFile::remove(QDir(folder).filePath(QStringLiteral("plain.bak")));
        }
    };
    bool ok = true;
    // The two are timed in turns, so that both meet the same load on the
    // machine, each after the copies of the last run are gone.
    std::vector<double> backups, plains;
    for (int run = 0; run < runs; ++run) {
        removeCopies();
        backups.push_back(BenchTiming::elapsedMs([&] {
            const ExitBackup::Result r = ExitBackup::run(program.path(), program.path(), extra, day, BenchBooks::key());
            ok = ok && r.programCopy && r.extraCopy;
        }));
        removeCopies();
        plains.push_back(BenchTiming::elapsedMs([&] {
            // What two plain copies and a sync cost: the kernel copies, then both are flushed.
            for (const QString &folder : folders)
                ok = ok && QFile::copy(path, QDir(folder).filePath(QStringLiteral("plain.bak")));
            for (const QString &folder : folders) {
                const int fd = ::open(QFile::encodeName(QDir(folder).filePath(QStringLiteral("plain.bak"))).constData(), O_RDONLY);
                ok = ok && fd >= 0 && ::fsync(fd) == 0;
                if (fd >= 0)
                    ::close(fd);
            }
        }));
    }
    removeCopies();
    const BenchTiming::Figures backup{*std::min_element(backups.begin(), backups.end()), BenchTiming::medianOf(backups)};
    const BenchTiming::Figures plain{*std::min_element(plains.begin(), plains.end()), BenchTiming::medianOf(plains)};
    std::printf("%-40s %8.1f ms   fastest %8.1f ms\n", "exit backup, both copies (snapshot)", backup.median, backup.min);
    std::printf("%-40s %8.1f ms   fastest %8.1f ms\n", "two plain copies, flushed", plain.median, plain.min);
    std::printf("ratio %.2f\n", backup.median / plain.median);
    if (!ok)
        std::fprintf(stderr, "a copy failed\n");
    return ok ? 0 : 1;
}
