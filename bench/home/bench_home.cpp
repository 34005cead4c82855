// The home screen on large books (10,000 accounts, 1,200,000 lines, one
// account of about 176,000): the overview, the wrong-side lists, the
// statement of the busiest account built and painted, the picker's list and
// a voucher's save, each beside the bare SQL of the same result; then the
// statement again on books of twice the lines, whose cost should double.
// Books files named on the command line (the large, then the twice as
// large) are kept for the next run.

#include "AccountBalances.h"
#include "AccountSearch.h"
#include "AccountStatement.h"
#include "BenchBooks.h"
#include "BenchReceipt.h"
#include "BenchTiming.h"
#include "Connection.h"
#include "HomeScreenWindow.h"
#include "ProgramStart.h"
#include "ProgramState.h"
#include "RecordSet.h"
#include "Transaction.h"
#include "VoucherSave.h"
#include "WrongSideBalances.h"

#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QThread>

#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using BenchTiming::medianMs;

void plan(Connection &db, const char *what, const QString &sql, const QVariantList &params = {})
{
    RecordSet rows;
    db.query(QStringLiteral("EXPLAIN QUERY PLAN ") + sql, params, rows);
    std::printf("plan of %s:\n", what);
    for (int i = 0; i < rows.recordCount(); ++i)
        std::printf("  %s\n", qPrintable(rows.text(i, QStringLiteral("detail"))));
}

long minorFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// The least processor time of this thread over `runs` calls.
template<typename F>
double leastCpuMs(int runs, F &&f)
{
    double least = 0;
    for (int i = 0; i < runs; ++i) {
        timespec begin{}, end{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &begin);
        f();
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &end);
        const double ms = (end.tv_sec - begin.tv_sec) * 1e3 + (end.tv_nsec - begin.tv_nsec) / 1e6;
        least = i == 0 ? ms : std::min(least, ms);
    }
    return least;
}

bool report(const char *what, double ours, double bare, double limit)
{
    std::printf("%-34s %8.1f ms   bare SQL %8.1f ms   ratio %5.2f   limit %5.0f ms: %s\n", what, ours, bare,
                ours / bare, limit, ours <= limit ? "met" : "MISSED");
    std::fflush(stdout);
    return ours <= limit;
}

} // namespace

int main(int argc, char **argv)
{
    PrepareProcess();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = argc > 1 ? QString::fromLocal8Bit(argv[1]) : dir.filePath(QStringLiteral("Vasks.sam"));
    Connection &db = Program().DbConnection;
    if (!BenchBooks::open(path, db)) {
        std::fprintf(stderr, "books not made or opened\n");
        return 1;
    }
    const qint64 busiest = db.scalar(QStringLiteral("SELECT COUNT(*) FROM moneylst WHERE hesab_money = ?"),
                                     {BenchBooks::BusiestAccount}).toLongLong();
    std::printf("%d accounts, %lld journal lines, %lld on the busiest account, %d cores\n", BenchBooks::Accounts,
                db.scalar(QStringLiteral("SELECT COUNT(*) FROM moneylst")).toLongLong(), busiest,
                QThread::idealThreadCount());
    const int runs = 7;
    bool ok = true;
    RecordSet rows;

    // The overview as the lines give it: grouped over the whole journal.
    const QString bareOverview = QStringLiteral(
        "SELECT hesabat.id_hesabat, hesabat.no_hesabat, hesabat.nam_hesabat, HesabatType.name_HesabatType, "
        "SUM(maden_money - daen_money) AS tttoottl, hesabat.type_hesabat, hesabat.tel_hesabat, hesabat.code_hesabat, "
        "umlaat.rmz_umlat FROM ((moneylst INNER JOIN hesabat ON moneylst.hesab_money = hesabat.no_hesabat) "
        "INNER JOIN HesabatType ON hesabat.type_hesabat = HesabatType.no_HesabatType) "
        "INNER JOIN umlaat ON moneylst.umlah_money = umlaat.id_umlat "
        "GROUP BY hesabat.id_hesabat, hesabat.no_hesabat, hesabat.nam_hesabat, HesabatType.name_HesabatType, "
        "hesabat.type_hesabat, hesabat.tel_hesabat, hesabat.code_hesabat, umlaat.rmz_umlat "
        "ORDER BY hesabat.nam_hesabat, umlaat.rmz_umlat");
    QVariantList params;
    plan(db, "the overview", AccountBalances::query(db, {}, &params));
    QVector<BalanceRow> balances;
    ExactSum journal;
    db.query(bareOverview, {}, rows);
    const double overview = medianMs(runs, [&] {
        AccountBalances::list(db, {}, balances);
        AccountBalances::journalTotal(db, journal);
    });
    const double overviewBare = medianMs(3, [&] { db.query(bareOverview, {}, rows); });
    std::printf("overview rows: %lld (bare %d)\n", qint64(balances.size()), rows.recordCount());
    ok &= report("overview of all accounts", overview, overviewBare, 150);
    // The journal's total alone (the warning), beside one bare SUM of the kept counts.
    const double journalMs = medianMs(runs, [&] { AccountBalances::journalTotal(db, journal); });
    const double journalBare = medianMs(runs, [&] {
        db.scalar(QStringLiteral("SELECT SUM(whole) + SUM(fraction) FROM moneylst_totals"));
    });
    std::printf("  of which the journal's total: %.2f ms, one bare SUM of the kept counts %.2f ms\n", journalMs,
                journalBare);

    const QString bareWrongSide = QStringLiteral(
        "SELECT hesabat.no_hesabat, hesabat.nam_hesabat, HesabatType.name_HesabatType, HesabatType.no01_HesabatType, "
        "SUM(maden_money - daen_money) AS tttoottl, hesabat.type_hesabat, hesabat.tel_hesabat, hesabat.code_hesabat "
        "FROM (hesabat INNER JOIN HesabatType ON hesabat.type_hesabat = HesabatType.no_HesabatType) "
        "INNER JOIN moneylst ON hesabat.no_hesabat = moneylst.hesab_money "
        "GROUP BY hesabat.no_hesabat, hesabat.nam_hesabat, HesabatType.name_HesabatType, HesabatType.no01_HesabatType, "
        "hesabat.type_hesabat, hesabat.tel_hesabat, hesabat.code_hesabat "
        "HAVING HesabatType.no01_HesabatType = ? AND SUM(maden_money - daen_money) * ? > 0");
    QVector<WrongSideRow> wrong;
    const double wrongSide = medianMs(runs, [&] { WrongSideBalances::list(db, wrong); });
    int bareCount = 0;
    const double wrongSideBare = medianMs(3, [&] {
        db.query(bareWrongSide, {2, 1}, rows);
        bareCount = rows.recordCount();
        db.query(bareWrongSide, {1, -1}, rows);
        bareCount += rows.recordCount();
    });
    std::printf("wrong-side rows: %lld (bare %d)\n", qint64(wrong.size()), bareCount);
    ok &= report("wrong-side lists", wrongSide, wrongSideBare, 150);

    // The statement of the busiest account, built, totalled and painted.
    HomeScreenWindow window;
    window.resize(1600, 900);
    window.show();
    QCoreApplication::processEvents();
    const StatementRequest request{double(BenchBooks::BusiestAccount), QString(), 0};
    plan(db, "the statement", AccountStatement::query(request, &params), params);
    const auto showBusiest = [&] {
        window.Text1->clear();
        window.Text1->setText(QString::number(BenchBooks::BusiestAccount));
        window.MSFlexGrid2->viewport()->repaint();
        window.Text11->repaint();
    };
    showBusiest();
    const long statementFaultsBefore = minorFaults();
    const BenchTiming::Figures statementRuns = BenchTiming::timeRuns(runs, showBusiest);
    const long statementFaults = (minorFaults() - statementFaultsBefore) / runs;
    const double statement = statementRuns.median;
    qint64 stepped = 0;
    const QString statementSql = AccountStatement::query(request, &params);
    const auto stepStatement = [&] {
        stepped = 0;
        db.forEachRow(statementSql, params, [&](const RowReader &row) {
            stepped += row.integer(0) != 0;
            return true;
        });
    };
    const BenchTiming::Figures statementBareRuns = BenchTiming::timeRuns(runs, stepStatement);
    const double statementBare = statementBareRuns.median;
    const qint64 statementLines = window.statement().lines.size();
    std::printf("statement lines: %lld (bare %lld), balance %s\n", statementLines, stepped,
                qPrintable(window.Text11->text()));
    ok &= report("statement of the busiest account", statement, statementBare, 300);
    std::printf("  %ld page faults a build\n", statementFaults);
    // Other work on the machine only adds time: the fastest runs, and the
    // time on the processor, judge a change best when it is busy.
    std::printf("  fastest of %d runs: %.1f ms, bare SQL %.1f ms, ratio %.2f\n", runs, statementRuns.min,
                statementBareRuns.min, statementRuns.min / statementBareRuns.min);
    const double statementCpu = leastCpuMs(15, showBusiest);
    const double statementBareCpu = leastCpuMs(15, stepStatement);
    std::printf("  processor time, least of 15 runs: %.1f ms, bare SQL %.1f ms, ratio %.2f\n", statementCpu,
                statementBareCpu, statementCpu / statementBareCpu);
    // Built again into the same statement, as the window does.
    Statement rebuilt;
    const double built = medianMs(runs, [&] { AccountStatement::build(db, request, rebuilt); });
    double sink = 0;
    const double bareAll = medianMs(runs, [&] {
        db.forEachRow(statementSql, params, [&](const RowReader &row) {
            for (int c = 0; c < 13; ++c)
                sink += row.isNull(c) ? 0 : (c == 1 || c == 12 ? double(row.bytes(c).size()) : row.real(c));
            return true;
        });
    });
    std::printf("  of which the statement read and totalled: %.1f ms (bare SQL reading every column %.1f ms)\n", built,
                bareAll);
    // Built afresh, as a home screen opened anew or another account's longer
    // statement builds it: its storage taken from the heap each time.
    const long afreshFaultsBefore = minorFaults();
    const double afresh = medianMs(runs, [&] {
        Statement fresh;
        AccountStatement::build(db, request, fresh);
    });
    const long afreshFaults = (minorFaults() - afreshFaultsBefore) / runs;
    std::printf("  built afresh: %.1f ms, %.2f times the bare SQL, %ld page faults a build\n", afresh,
                afresh / statementBare, afreshFaults);
    // Printing and the HTML export take the statement's rows as texts, made when they are asked for.
    RecordSet exportRows;
    const double exported = medianMs(runs, [&] { AccountStatement::fillExportRows(window.statement(), exportRows); });
    std::printf("  the rows for printing and export, made on demand: %.1f ms (%d rows)\n", exported,
                exportRows.recordCount());

    const QString bareSums = QStringLiteral("SELECT hesab_money, SUM(maden_money - daen_money) FROM moneylst GROUP BY hesab_money");
    const double picker = medianMs(runs, [&] { AccountSearch::loadList(db, rows); });
    const int listed = rows.recordCount();
    const double pickerBare = medianMs(3, [&] { db.query(bareSums, {}, rows); });
    std::printf("picker rows: %d\n", listed);
    ok &= report("picker's list", picker, pickerBare, 100);

    // A voucher's save (two lines, the kept totals and every index) on these
    // books, then the same without the statement's index and the totals' triggers.
    qint64 number = db.scalar(QStringLiteral("SELECT MAX(no_money) FROM moneylst WHERE type_money = 1")).toLongLong();
    // Beside each save, the bare SQL of its two lines in one transaction on the same accounts.
    const QString insertLine = QStringLiteral(
        "INSERT INTO moneylst (date1_money, no_money, type_money, hesab_money, maden_money, daen_money, "
        "maden2_money, daen2_money, umlah_money, sarf_money, hoaleh_money, notes_money, user_money, "
        "hoaleh2_money, hoaleh3_money) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0)");
    std::vector<double> bare;
    const auto bareSave = [&](qint64 n) {
        bare.push_back(BenchTiming::elapsedMs([&] {
            Transaction t(db);
            db.exec(insertLine, {QStringLiteral("2026/12/30"), n, 1, 20002, 0.0, 100.0, 0.0, 100.0, 1, 1.0, 0,
                                 QStringLiteral("_"), 1});
            db.exec(insertLine, {QStringLiteral("2026/12/30"), n, 1, BenchBooks::BusiestAccount, 100.0, 0.0, 100.0,
                                 0.0, 1, 1.0, 0, QStringLiteral("_"), 1});
            t.commit();
        }));
    };
    const auto saveP50 = [&](double *p90) {
        std::vector<double> saves;
        bare.clear();
        VoucherBoxes b = BenchReceipt(20002, BenchBooks::BusiestAccount, QStringLiteral("2026/12/30"));
        for (int i = 0; i < 101; ++i) {
            b.number = QString::number(++number);
            saves.push_back(BenchTiming::elapsedMs([&] { VoucherSave(db, 1).save(b, {}); }));
            bareSave(++number);
        }
        db.exec(QStringLiteral("DELETE FROM moneylst WHERE date1_money = '2026/12/30'"));
        std::sort(saves.begin(), saves.end());
        *p90 = saves[90];
        return saves[50];
    };
    double p90 = 0, p90Without = 0;
    const double p50 = saveP50(&p90);
    const double bareWith = BenchTiming::medianOf(bare);
    const QStringList added{QStringLiteral("moneylst_by_statement"), QStringLiteral("moneylst_totals_add"),
                            QStringLiteral("moneylst_totals_remove"), QStringLiteral("moneylst_totals_change_from"),
                            QStringLiteral("moneylst_totals_change_to")};
    QStringList definitions;
    for (const QString &name : added)
        definitions.append(db.scalar(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = ?"), {name}).toString());
    for (const QString &name : added)
        db.exec((name == added[0] ? QStringLiteral("DROP INDEX ") : QStringLiteral("DROP TRIGGER ")) + name);
    const double p50Without = saveP50(&p90Without);
    const double bareWithout = BenchTiming::medianOf(bare);
    for (const QString &definition : definitions)
        db.exec(definition);
    std::printf("%-34s %8.2f ms p50, %.2f ms p90; without the statement index and the totals %.2f ms p50, %.2f ms p90"
                " (limit 2 ms p50): %s\n", "voucher save", p50, p90, p50Without, p90Without, p50 <= 2 ? "met" : "MISSED");
    std::printf("  bare SQL of its two lines in one transaction: %.2f ms p50; without the index and the totals %.2f ms p50\n",
                bareWith, bareWithout);
    ok &= p50 <= 2;

    // The statement on books of twice the lines, built and painted in the same window.
    db.close();
    const QString twicePath = argc > 2 ? QString::fromLocal8Bit(argv[2]) : dir.filePath(QStringLiteral("Vasks2.sam"));
    if (!BenchBooks::open(twicePath, db, 2 * BenchBooks::Lines)) {
        std::fprintf(stderr, "books of twice the lines not made or opened\n");
        return 1;
    }
    showBusiest();
    // Memory handed back to the system between builds comes back as page faults.
    const long faultsBefore = minorFaults();
    const double twice = medianMs(runs, showBusiest);
    const long faultsPerBuild = (minorFaults() - faultsBefore) / runs;
    const double twiceBare = medianMs(runs, stepStatement);
    const qint64 twiceLines = window.statement().lines.size();
    std::printf("statement lines at twice the books: %lld (bare %lld), balance %s\n", twiceLines, stepped,
                qPrintable(window.Text11->text()));
    ok &= report("statement at twice the lines", twice, twiceBare, 600);
    std::printf("  per line: %.2f us at %lld lines, %.2f us at %lld lines; %ld page faults a build\n",
                statement * 1000 / double(statementLines), statementLines, twice * 1000 / double(twiceLines), twiceLines,
                faultsPerBuild);
    return ok ? 0 : 2;
}
