// Balances on books with amounts the kept totals leave to the program: the
// large books of the home benchmark (10,000 accounts, 1,200,000 lines) plain,
// and with 1% and with 10% of their documents odd (two lines of an unrounded
// quotient past 2^19). The overview of all accounts, the wrong-side lists and
// the picker's list on each, and each figure's ratio to the plain books'.
// The overview should stay within 1.3 times the plain books'.
//
// bench_odd_lines [plain.sam [odd-1.sam [odd-10.sam]]]
// Books files named on the command line are kept for the next run.

#include "AccountBalances.h"
#include "AccountSearch.h"
#include "BenchBooks.h"
#include "BenchTiming.h"
#include "Connection.h"
#include "ProgramStart.h"
#include "RecordSet.h"
#include "WrongSideBalances.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int Runs = 7;
constexpr double OverviewLimit = 1.3;

struct Figure
{
    double median = 0, fastest = 0, cpu = 0;
    int rows = 0;
};

struct Books
{
    const char *what;
    int oddPercent;
    Figure overview, wrongSide, picker, refresh;
};

double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// The median and the fastest of the runs after one warm-up, and the least
// processor time, which other work on the machine leaves alone.
// `before` runs ahead of each run, untimed.
template<typename F, typename B = void (*)()>
Figure measure(F &&f, B &&before = [] {})
{
    Figure figure;
    figure.rows = f();
    double cpu = 0;
    std::vector<double> runs;
    for (int i = 0; i < Runs; ++i) {
        before();
        const double cpuBefore = threadCpuMs();
        QElapsedTimer timer;
        timer.start();
        f();
        runs.push_back(timer.nsecsElapsed() / 1e6);
        const double used = threadCpuMs() - cpuBefore;
        cpu = cpu == 0 ? used : std::min(cpu, used);
    }
    std::sort(runs.begin(), runs.end());
    BenchTiming::Figures wall;
    wall.min = runs.front();
    wall.median = runs[runs.size() / 2];
    figure.median = wall.median;
    figure.fastest = wall.min;
    figure.cpu = cpu;
    return figure;
}

void row(const char *what, Figure Books::*figure, const Books (&books)[3])
{
    const auto line = [&](const char *kind, double Figure::*value) {
        std::printf("%-26s %-9s", what, kind);
        const double plain = books[0].*figure.*value;
        for (const Books &b : books)
            std::printf("  %8.1f ms x%5.2f", b.*figure.*value, b.*figure.*value / plain);
        std::printf("\n");
    };
    line("median", &Figure::median);
    line("fastest", &Figure::fastest);
    line("cpu", &Figure::cpu);
}

} // namespace

int main(int argc, char **argv)
{
    PrepareProcess();
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    Books books[] = {{"plain", 0, {}, {}, {}, {}}, {"1% odd", 1, {}, {}, {}, {}}, {"10% odd", 10, {}, {}, {}, {}}};
    for (int i = 0; i < 3; ++i) {
        Books &b = books[i];
        const QString path = argc > 1 + i ? QString::fromLocal8Bit(argv[1 + i])
                                          : dir.filePath(QStringLiteral("Vasks-%1.sam").arg(b.oddPercent));
        Connection db;
        if (!BenchBooks::open(path, db, BenchBooks::Lines, b.oddPercent)) {
            std::fprintf(stderr, "books not made or opened: %s\n", qPrintable(path));
            return 1;
        }
        const qint64 odd = BenchBooks::oddLines(db);
        std::printf("%-8s books: %lld journal lines, %lld of them odd\n", b.what,
                    db.scalar(QStringLiteral("SELECT COUNT(*) FROM moneylst")).toLongLong(), odd);
        std::fflush(stdout);
        if ((odd == 0) != (b.oddPercent == 0)) {
            std::fprintf(stderr, "%s is not the %s books\n", qPrintable(path), b.what);
            return 1;
        }
        QVector<BalanceRow> balances;
        ExactSum journal;
        // As the home screen lists it: the balances, then the journal's total for the warning.
        b.overview = measure([&] {
            AccountBalances::list(db, {}, balances);
            AccountBalances::journalTotal(db, journal);
            return int(balances.size());
        });
        QVector<WrongSideRow> wrong;
        b.wrongSide = measure([&] {
            WrongSideBalances::list(db, wrong);
            return int(wrong.size());
        });
        RecordSet rows;
        b.picker = measure([&] {
            AccountSearch::loadList(db, rows);
            return rows.recordCount();
        });
        // The whole home screen after a save: the lines the totals leave are
        // read afresh once, for the three lists.
        b.refresh = measure(
            [&] {
                AccountBalances::list(db, {}, balances);
                AccountBalances::journalTotal(db, journal);
                WrongSideBalances::list(db, wrong);
                return int(balances.size());
            },
            [&] {
                db.exec(QStringLiteral("UPDATE hesabat SET nam_hesabat = nam_hesabat "
                                       "WHERE id_hesabat = (SELECT MIN(id_hesabat) FROM hesabat)"));
            });
        std::printf("  rows: overview %d, wrong-side %d, picker %d\n", b.overview.rows, b.wrongSide.rows,
                    b.picker.rows);
        std::fflush(stdout);
    }
    std::printf("\nmedian of %d runs, fastest, least processor time; x: to the plain books'\n", Runs);
    std::printf("%-36s  %-17s  %-17s  %s\n", "", "plain", "1% odd", "10% odd");
    row("overview of all accounts", &Books::overview, books);
    row("wrong-side lists", &Books::wrongSide, books);
    row("picker's list", &Books::picker, books);
    row("home screen after a save", &Books::refresh, books);
    bool ok = true;
    for (int i = 1; i < 3; ++i) {
        for (const auto &[what, figure] : {std::pair{"overview", &Books::overview}, {"home screen after a save", &Books::refresh}}) {
            const double ratio = (books[i].*figure).median / (books[0].*figure).median;
            const bool met = ratio <= OverviewLimit;
            std::printf("%s on the %s books within %.1f times the plain books': x%.2f, %s\n", what, books[i].what,
                        OverviewLimit, ratio, met ? "met" : "MISSED");
            ok &= met;
        }
    }
    return ok ? 0 : 2;
}
