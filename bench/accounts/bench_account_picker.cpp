// The account picker's list and search on a large chart of accounts:
// 10,000 accounts and 1,000,000 journal lines in a fresh keyed books file.
// Prints the query plan, then the times of the bare aggregate over the
// journal and of the picker's list (query and rows) on the same connection.

#include "AccountSearch.h"
#include "Connection.h"
#include "RecordSet.h"
#include "Schema.h"
#include "Transaction.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const QByteArray key = QByteArrayLiteral("x'6F1C2A0B9E8D7C6B5A4938271605F4E3D2C1B0A99887766554433221100FFEEDD'");
constexpr int Accounts = 10000;
constexpr int Lines = 1000000;
constexpr int Runs = 15;

bool fill(Connection &db)
{
    QRandomGenerator random(20261216);
    std::vector<qint64> numbers;
    Transaction t(db);
    const QString addAccount = QStringLiteral(
        "INSERT INTO hesabat (no_hesabat, nam_hesabat, type_hesabat, tel_hesabat, code_hesabat) VALUES (?, ?, ?, ?, ?)");
    for (int i = 0; i < Accounts; ++i) {
        const int type = 1 + i % 30;
        const qint64 number = type * 10000LL + 1 + i / 30;
        numbers.push_back(number);
        const QString name = QStringLiteral("حساب رقم %1 عميل").arg(i);
        if (!db.exec(addAccount, {number, name, type, QStringLiteral("05%1").arg(10000000 + i), QStringLiteral("C%1").arg(i)}))
            return false;
    }
    const QString addLine = QStringLiteral(
        "INSERT INTO moneylst (date1_money, no_money, type_money, hesab_money, maden_money, daen_money, "
        "maden2_money, daen2_money, umlah_money, sarf_money, hoaleh_money, notes_money, user_money) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, 1, 1, 0, ?, 1)");
    for (int i = 0; i < Lines; ++i) {
        const qint64 account = numbers[random.bounded(Accounts)];
        const double amount = random.bounded(100000) / 100.0;
        const bool debit = i % 2 == 0;
        if (!db.exec(addLine, {QStringLiteral("2026/%1/%2").arg(1 + i % 12, 2, 10, QLatin1Char('0')).arg(1 + i % 28, 2, 10, QLatin1Char('0')),
                               i / 2 + 1, 1 + i % 3, account, debit ? amount : 0.0, debit ? 0.0 : amount,
                               debit ? amount : 0.0, debit ? 0.0 : amount, QStringLiteral("بيان القيد")}))
            return false;
    }
    return t.commit().ok;
}

struct Figures
{
    double min = 0, median = 0;
};

template<typename F>
Figures timeIt(F f)
{
    std::vector<double> ms;
    for (int i = 0; i < Runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        f();
        ms.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return {ms.front(), ms[ms.size() / 2]};
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    // A file named on the command line is kept, and filled only when absent.
    const QString named = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const bool reuse = !named.isEmpty() && QFile::exists(named);
    const QString path = !named.isEmpty() ? named : dir.filePath(QStringLiteral("Vasks.sam"));
    if (!reuse && !Schema::createMainDatabase(path, key)) {
        std::fprintf(stderr, "books file not made\n");
        return 1;
    }
    if (!reuse) {
        // A large cache only while filling: the journal's indexes take their
        // keys in random order.
        Connection filler;
        if (!filler.open(path, key) || !filler.exec(QStringLiteral("PRAGMA cache_size = -1000000")) || !fill(filler)) {
            std::fprintf(stderr, "books file not filled\n");
            return 1;
        }
    }
    Connection db;
    if (!db.open(path, key)) {
        std::fprintf(stderr, "books file not opened\n");
        return 1;
    }
    std::printf("%d accounts, %d journal lines, %d cores\n", Accounts, Lines, QThread::idealThreadCount());
    std::fflush(stdout);

    RecordSet plan;
    db.query(QStringLiteral("EXPLAIN QUERY PLAN ") + AccountSearch::listQuery(), {}, plan);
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
    std::printf("ratio of medians: %.2f (at most 1.5); list under 300 ms: %s\n", list.median / aggregate.median,
                list.median < 300 ? "yes" : "no");
    std::printf("search by name part: median %.2f ms; by mobile: median %.2f ms\n", byName.median, byNumber.median);
    const bool ok = list.median <= 1.5 * aggregate.median && list.median < 300;
    return ok ? 0 : 2;
}
