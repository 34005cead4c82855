// The final accounts and the users report on large books: 10,000 accounts
// and 1,200,000 journal lines stored by three users (the busiest holds half)
// in a fresh keyed books file. Prints the query plans, then the times of the
// bare queries and of the statements and the users report on screen, all on
// the same connection. The statements and the bare sums are timed before
// the users report and again after two clicks on its busiest user, each in a
// window then closed, with the memory those clicks took at their peak and
// left behind.

#include "BalanceSheet.h"
#include "BenchMemory.h"
#include "BenchTiming.h"
#include "Connection.h"
#include "IncomeStatement.h"
#include "ProgramStart.h"
#include "ProgramState.h"
#include "RecordSet.h"
#include "Schema.h"
#include "Transaction.h"
#include "UsersReport.h"
#include "UsersReportModel.h"
#include "UsersReportWindow.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTableView>
#include <QTemporaryDir>

#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// A raw key of 32 bytes, as the installer writes: the books open without a key derivation.
const QByteArray key = QByteArrayLiteral("x'3A1C2A0B9E8D7C6B5A4938271605F4E3D2C1B0A99887766554433221100FFEED'");
constexpr int Accounts = 10000;
constexpr int Lines = 1200000;
constexpr int Runs = 9;

bool fill(Connection &db)
{
    QRandomGenerator random(20261216);
    std::vector<qint64> numbers;
    Transaction t(db);
    if (!db.exec(QStringLiteral("DELETE FROM hesabat")))
        return false;
    const QString addAccount = QStringLiteral(
        "INSERT INTO hesabat (no_hesabat, nam_hesabat, type_hesabat, tel_hesabat, code_hesabat) VALUES (?, ?, ?, '', '')");
    for (int i = 0; i < Accounts; ++i) {
        const int type = 1 + i % 30;
        const qint64 number = type * 10000LL + 1 + i / 30;
        numbers.push_back(number);
        if (!db.exec(addAccount, {number, QStringLiteral("حساب رقم %1").arg(i), type}))
            return false;
    }
    const QString addLine = QStringLiteral(
        "INSERT INTO moneylst (date1_money, no_money, type_money, hesab_money, maden_money, daen_money, "
        "maden2_money, daen2_money, umlah_money, sarf_money, hoaleh_money, notes_money, user_money) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, 1, 1, 0, ?, ?)");
    // Two-line documents; one in a thousand is left a little off balance.
    for (int i = 0; i < Lines; i += 2) {
        const int document = i / 2 + 1;
        const int type = 1 + document % 3;
        const int user = document % 4 < 2 ? 1 : 2 + document % 2;
        const double amount = random.bounded(10000000) / 10000.0;
        const double off = document % 1000 == 0 ? 0.01 : 0.0;
        const QString date = QStringLiteral("2026/%1/%2").arg(1 + document % 12, 2, 10, QLatin1Char('0'))
                                 .arg(1 + document % 28, 2, 10, QLatin1Char('0'));
        const QString notes = QStringLiteral("بيان القيد");
        if (!db.exec(addLine, {date, document, type, numbers[random.bounded(Accounts)], amount, 0.0, amount, 0.0, notes, user})
            || !db.exec(addLine, {date, document, type, numbers[random.bounded(Accounts)], 0.0, amount + off, 0.0, amount + off, notes, user}))
            return false;
    }
    return t.commit().ok;
}

using BenchTiming::Figures;

long minorFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

template<typename F>
Figures timeIt(F f)
{
    return BenchTiming::timeRuns(Runs, f);
}

void printPlan(Connection &db, const char *what, const QString &sql, const QVariantList &params = {})
{
    RecordSet plan;
    db.query(QStringLiteral("EXPLAIN QUERY PLAN ") + sql, params, plan);
    std::printf("query plan of %s:\n", what);
    for (int i = 0; i < plan.recordCount(); ++i)
        std::printf("  %s\n", qPrintable(plan.text(i, QStringLiteral("detail"))));
}

void print(const char *what, const Figures &f)
{
    std::printf("%-52s min %7.1f ms, median %7.1f ms\n", what, f.min, f.median);
}

struct Sums
{
    Figures bare, income, balance, both;
};

Sums timeSums(Connection &db, const QString &bare)
{
    RecordSet rows;
    Sums s;
    s.bare = timeIt([&] { db.query(bare, {}, rows); });
    s.income = timeIt([&] { IncomeStatement::build(db); });
    s.balance = timeIt([&] { BalanceSheet::build(db); });
    s.both = timeIt([&] { IncomeStatement::build(db); BalanceSheet::build(db); });
    return s;
}

void printBeside(const char *what, const Figures &before, const Figures &after)
{
    std::printf("%-34s before min %6.1f median %6.1f ms, after min %6.1f median %6.1f ms, ratio %4.2f / %4.2f\n",
                what, before.min, before.median, after.min, after.median, after.min / before.min,
                after.median / before.median);
}

// A click on the user (none for 0) in a window of its own, painted, then the
// window closed as the program closes it.
void clickAndClose(int userNo)
{
    auto *window = new UsersReportWindow;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    QApplication::processEvents();
    QPushButton *buttons[] = {window->Command1, window->Command2, window->Command3};
    if (userNo > 0)
        buttons[userNo - 1]->click();
    window->MSFlexGrid1->viewport()->repaint();
    window->MSFlexGrid2->viewport()->repaint();
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

} // namespace

int main(int argc, char **argv)
{
    PrepareProcess();
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QTemporaryDir dir;
    // A file named on the command line is kept, and filled only when absent.
    const QString named = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const bool reuse = !named.isEmpty() && QFile::exists(named);
    const QString path = !named.isEmpty() ? named : dir.filePath(QStringLiteral("Vasks.sam"));
    if (!reuse) {
        if (!Schema::createMainDatabase(path, key)) {
            std::fprintf(stderr, "books file not made\n");
            return 1;
        }
        Connection filler;
        if (!filler.open(path, key) || !filler.exec(QStringLiteral("PRAGMA cache_size = -1000000")) || !fill(filler)) {
            std::fprintf(stderr, "books file not filled\n");
            return 1;
        }
    }
    Connection &db = Program().DbConnection;
    if (!db.open(path, key)) {
        std::fprintf(stderr, "books file not opened\n");
        return 1;
    }
    std::printf("%d accounts, %d journal lines\n", Accounts, Lines);
    printPlan(db, "the income statement", IncomeStatement::querySql());
    printPlan(db, "the balance sheet", BalanceSheet::querySql());
    printPlan(db, "the user's lines counted and totalled", UsersReport::userLinesSql(), {1});
    std::fflush(stdout);

    RecordSet rows;
    const QString bare = QStringLiteral("SELECT hesab_money, SUM(maden_money), SUM(daen_money) FROM moneylst GROUP BY hesab_money");
    const QString bareUser = QStringLiteral(
        "SELECT type_money, no_money, date1_money, maden_money, daen_money FROM moneylst WHERE user_money = ? ORDER BY id_money DESC");
    const QString bareDocuments = QStringLiteral(
        "SELECT type_money, no_money, date1_money FROM moneylst WHERE user_money = ? "
        "GROUP BY type_money, no_money, date1_money HAVING SUM(maden_money - daen_money) <> 0");
    // One warm-up of each bare query and statement, so all find the pages in
    // the cache alike, and the report's clicks add none.
    db.query(bare, {}, rows);
    IncomeStatement::build(db);
    BalanceSheet::build(db);
    db.query(bareUser, {1}, rows);
    db.query(bareDocuments, {1}, rows);
    rows = RecordSet();
    db.forEachRow(UsersReport::userLinesSql(), {1}, [](const RowReader &) { return true; });

    // The fonts and the like a window loads the first time it is painted.
    clickAndClose(0);

    const Sums before = timeSums(db, bare);
    // Counted from a heap whose free pages are back with the system.
    malloc_trim(0);
    const BenchMemory::Resident ahead = BenchMemory::resident();
    const bool peakReset = BenchMemory::resetPeak();
    clickAndClose(1);
    clickAndClose(1);
    const BenchMemory::Resident behind = BenchMemory::resident();
    const Sums after = timeSums(db, bare);
    const Figures both = after.both;

    const Figures bareLines = timeIt([&] { db.query(bareUser, {1}, rows); });
    const int userLines = rows.recordCount();
    const Figures lines = timeIt([&] {
        const UsersReport::Lines listing = UsersReport::userLines(db, 1);
        const RecordSet page = UsersReport::linesPage(listing, 0, UsersReportModel::PageSize);
    });
    const Figures bareUnbalanced = timeIt([&] { db.query(bareDocuments, {1}, rows); });
    const UsersReport::Lines read = UsersReport::userLines(db, 1);
    const Figures documents = timeIt([&] { UsersReport::unbalancedDocuments(read); });

    UsersReportWindow window;
    window.show();
    QApplication::processEvents();
    const long faultsBefore = minorFaults();
    const Figures clicked = timeIt([&] { window.Command1->click(); });
    const long clickFaults = (minorFaults() - faultsBefore) / Runs;
    const Figures painted = timeIt([&] {
        window.MSFlexGrid1->viewport()->repaint();
        window.MSFlexGrid2->viewport()->repaint();
    });
    const Figures onScreen = timeIt([&] {
        window.Command1->click();
        window.MSFlexGrid1->viewport()->repaint();
        window.MSFlexGrid2->viewport()->repaint();
    });

    std::printf("resident before the users report: %.1f MiB\n", ahead.now);
    std::printf("two clicks on the busiest user, each window closed: peak %s%.1f MiB, left behind %+.1f MiB\n",
                peakReset ? "+" : "(not reset) +", behind.peak - ahead.now, behind.now - ahead.now);
    printBeside("bare sums per account:", before.bare, after.bare);
    printBeside("income statement built:", before.income, after.income);
    printBeside("balance sheet built:", before.balance, after.balance);
    printBeside("both statements built:", before.both, after.both);
    std::printf("busiest user: %d lines, %d unbalanced documents\n", userLines, window.documentsModel()->listedCount());
    print("bare query of the busiest user's lines:", bareLines);
    print("the user's lines counted, totalled, first page read:", lines);
    print("bare query of the user's unbalanced documents:", bareUnbalanced);
    print("the user's unbalanced documents from its lines read:", documents);
    print("  of which the button's listing:", clicked);
    std::printf("  page faults a click on the same window: %ld\n", clickFaults);
    print("  and the two grids painted:", painted);
    print("users report of the busiest user on screen:", onScreen);
    const bool handedBack = behind.now - ahead.now < 4;
    const bool ok = both.median < 300 && onScreen.median < 500 && handedBack;
    std::printf("both statements under 300 ms: %s; users report under 500 ms: %s; its clicks leave under 4 MiB: %s\n",
                both.median < 300 ? "yes" : "no", onScreen.median < 500 ? "yes" : "no", handedBack ? "yes" : "no");
    return ok ? 0 : 2;
}
