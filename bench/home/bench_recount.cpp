// Counting the journal's kept totals again from the lines, as the installer
// does once for books whose totals are of an earlier form: on the large books
// of the home benchmark (1,200,000 lines), in a transaction rolled back after.
// A books file named on the command line is kept for the next run.

#include "BenchBooks.h"
#include "BenchTiming.h"
#include "Connection.h"
#include "ProgramStart.h"
#include "Schema.h"
#include "Transaction.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char **argv)
{
    PrepareProcess();
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = argc > 1 ? QString::fromLocal8Bit(argv[1]) : dir.filePath(QStringLiteral("Vasks.sam"));
    Connection db;
    if (!BenchBooks::open(path, db)) {
        std::fprintf(stderr, "books not made or opened\n");
        return 1;
    }
    std::vector<double> runs;
    for (int i = 0; i < 3; ++i) {
        runs.push_back(BenchTiming::elapsedMs([&] {
            Transaction t(db);
            if (!Schema::recountJournalTotals(db))
                std::fprintf(stderr, "the recount failed\n");
        }));
    }
    std::printf("kept totals counted again from %lld lines: %.0f ms (median of %zu)\n",
                db.scalar(QStringLiteral("SELECT COUNT(*) FROM moneylst")).toLongLong(), BenchTiming::medianOf(runs),
                runs.size());
    return 0;
}
