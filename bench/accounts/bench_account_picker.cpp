// The account picker's list and search on a large chart of accounts:
// 10,000 accounts and 1,200,000 journal lines in a fresh keyed books file.
// Prints the query plan, then the times of the bare aggregate over the
// journal and of the picker's list (query and rows) on the same connection.

#include "AccountSearch.h"
#include "BenchBooks.h"
#include "BenchTiming.h"
#include "Connection.h"
#include "ProgramStart.h"
#include "RecordSet.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int Runs = 15;

using BenchTiming::Figures;

template<typename F>
Figures timeIt(F f)
{
    return BenchTiming::timeRuns(Runs, f);
}

} // namespace

int main(int argc, char **argv)
{
    PrepareProcess();
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    // A file named on the command line is kept, and filled only when absent.
    const QString path = argc > 1 ? QString::fromLocal8Bit(argv[1]) : dir.filePath(QStringLiteral("Vasks.sam"));
    Connection db;
    if (!BenchBooks::open(path, db)) {
        std::fprintf(stderr, "books file not made or opened\n");
        return 1;
    }
    std::printf("%d accounts, %d journal lines, %d cores\n", BenchBooks::Accounts, BenchBooks::Lines, QThread::idealThreadCount());
    std::fflush(stdout);

    RecordSet plan;
    db.query(QStringLiteral("EXPLAIN QUERY PLAN ") + AccountSearch::listQuery(db), {}, plan);
    std::printf("query plan of the picker's list:\n");
    for (int i = 0; i < plan.recordCount(); ++i)
        std::printf("  %s\n", qPrintable(plan.text(i, QStringLiteral("detail"))));
    std::fflush(stdout);

    const QString bare = QStringLiteral(
        "SELECT hesab_money, SUM(maden_money - daen_money) FROM moneylst GROUP BY hesab_money");
    RecordSet rows;
    // One warm-up of each, so both find the pages in the cache alike.
    db.query(bare, {}, rows);
    AccountSearch::loadList(db, rows);

    const Figures aggregate = timeIt([&] { db.query(bare, {}, rows); });
    const Figures list = timeIt([&] { AccountSearch::loadList(db, rows); });
    const int listed = rows.recordCount();

    const Figures byName = timeIt([&] {
        rows.clearFilter();
        AccountSearch::searchOnChange(rows, QStringLiteral("عميل 99"));
    });
    const Figures byNumber = timeIt([&] {
        rows.clearFilter();
        AccountSearch::searchOnChange(rows, QStringLiteral("0510009999"));
    });

    std::printf("bare aggregate over the journal: min %.1f ms, median %.1f ms\n", aggregate.min, aggregate.median);
    std::printf("picker list, query and %d rows: min %.1f ms, median %.1f ms\n", listed, list.min, list.median);
    std::printf("ratio of medians: %.2f; list under 100 ms: %s\n", list.median / aggregate.median,
                list.median < 100 ? "yes" : "no");
    std::printf("search by name part: median %.2f ms; by mobile: median %.2f ms\n", byName.median, byNumber.median);
    const bool ok = list.median < 100;
    return ok ? 0 : 2;
}
