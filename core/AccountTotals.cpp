#include "AccountTotals.h"

#include "Connection.h"
#include "JournalTotals.h"
#include "Transaction.h"

#include <utility>

QString AccountTotals::columns(const QString &alias)
{
    return QStringLiteral("%1.hesab_money, %1.umlah_money, %1.whole, %1.fraction, %1.odd, %1.lost, %1.exact")
        .arg(alias);
}

namespace {

// The lines the totals leave to the program, as the last reading found
// them, kept for the next reading of the same books unchanged: the home
// screen's lists and the picker read them one after another.
struct OddReading
{
    Connection::ChangeStamp stamp;
    std::optional<qint64> account;
    QHash<std::pair<qint64, qint64>, AccountTotals::OddLines> lines;
};

OddReading &lastReading()
{
    static OddReading reading;
    return reading;
}

} // namespace

DbResult AccountTotals::prepare(std::optional<qint64> account)
{
    m_odd.clear();
    const std::optional<Connection::ChangeStamp> stamp = m_db.changeStamp();
    OddReading &last = lastReading();
    if (stamp && last.stamp == *stamp && (!last.account || last.account == account)) {
        m_odd = last.lines;
        return DbResult::success();
    }
    if (!m_db.hasTable(QStringLiteral("moneylst_odd")))
        return DbResult::success();
    // In key order: each account and currency's lines come together.
    QString sql = QStringLiteral("SELECT hesab_money, umlah_money, maden_money, daen_money FROM moneylst_odd");
    QVariantList params;
    if (account) {
        sql += QStringLiteral(" WHERE hesab_money = ?");
        params << *account;
    }
    Key key;
    OddLines group;
    const DbResult read = m_db.forEachRow(sql, params, [&](const RowReader &row) {
        const Key line{row.integer(0), row.integer(1)};
        if (group.lines > 0 && line != key) {
            m_odd.insert(key, group);
            group = {};
        }
        key = line;
        ++group.lines;
        if (!row.isNull(2))
            group.sum.add(row.real(2));
        if (!row.isNull(3))
            group.sum.subtract(row.real(3));
        return true;
    });
    if (read && group.lines > 0)
        m_odd.insert(key, group);
    if (!read) {
        m_odd.clear();
        return read;
    }
    if (stamp)
        last = {*stamp, account, m_odd};
    return read;
}

DbResult AccountTotals::read(const RowReader &row, int first, ExactSum &total)
{
    const int account = first, currency = first + 1, whole = first + 2, fraction = first + 3, odd = first + 4,
              lost = first + 5, exact = first + 6;
    total = ExactSum();
    if (row.integer(lost) == 0 && row.isInteger(whole) && row.isInteger(fraction)) {
        total = ExactSum::fromCounts(row.integer(whole), row.integer(fraction));
        const qint64 oddLines = row.integer(odd);
        if (oddLines == 0)
            return DbResult::success();
        // The lines the totals left to the program are read with them; where
        // they are not all there, the whole total comes from the lines.
        const auto found = m_odd.constFind({row.integer(account), row.integer(currency)});
        if (found != m_odd.cend() && found->lines == oddLines) {
            total += found->sum;
            return DbResult::success();
        }
    } else if (!row.isNull(exact)) {
        total = ExactSum::fromUnitsText(row.text(exact));
        return DbResult::success();
    }
    return linesOf(row.integer(account), row.integer(currency), total);
}

DbResult AccountTotals::linesOf(qint64 account, qint64 currency, ExactSum &total)
{
    // An account of its own is found through the index of accounts.
    const QString where = account != 0 ? QStringLiteral("hesab_money = ?") : QStringLiteral("IFNULL(hesab_money, 0) = ?");
    ExactSum sum;
    const DbResult read = m_db.forEachRow(
        QStringLiteral("SELECT %1 FROM moneylst AS lines WHERE %2 AND IFNULL(umlah_money, 0) = ?")
            .arg(JournalTotals::exactSum(QStringLiteral("lines")), where),
        {account, currency}, [&](const RowReader &parts) {
            sum = ExactSum::fromUnitsText(parts.text(0));
            return false;
        });
    total = read ? sum : ExactSum();
    return read;
}

namespace {

// Every row of the kept totals, or of one account's, each read exactly.
template<typename Take>
DbResult eachTotal(Connection &db, std::optional<qint64> account, Take take)
{
    // The lines the totals leave and the totals, read at one moment.
    ReadTransaction moment(db);
    AccountTotals totals(db);
    DbResult result = totals.prepare(account);
    if (!result)
        return result;
    QString sql = QStringLiteral("SELECT %1 FROM %2 AS sums")
                      .arg(AccountTotals::columns(QStringLiteral("sums")), JournalTotals::perAccountAndCurrency(db));
    QVariantList params;
    if (account) {
        sql += QStringLiteral(" WHERE sums.hesab_money = ?");
        params << *account;
    }
    DbResult read = DbResult::success();
    result = db.forEachRow(sql, params, [&](const RowReader &row) {
        ExactSum total;
        read = totals.read(row, 0, total);
        if (read)
            take(row.integer(0), total);
        return bool(read);
    });
    return result ? read : result;
}

} // namespace

DbResult AccountTotals::perAccount(Connection &db, QHash<qint64, ExactSum> &balances)
{
    QHash<qint64, ExactSum> read;
    const DbResult result = eachTotal(db, std::nullopt, [&](qint64 account, const ExactSum &total) {
        read[account] += total;
    });
    balances = result ? std::move(read) : QHash<qint64, ExactSum>();
    return result;
}

DbResult AccountTotals::ofAccount(Connection &db, qint64 account, ExactSum &balance)
{
    ExactSum sum;
    DbResult result;
    if (JournalTotals::areCurrent(db)) {
        result = eachTotal(db, account, [&](qint64, const ExactSum &total) { sum += total; });
    } else {
        // Totals of another form: the account's own lines, through its index.
        result = db.forEachRow(QStringLiteral("SELECT %1 FROM moneylst AS lines WHERE hesab_money = ?")
                                   .arg(JournalTotals::exactSum(QStringLiteral("lines"))),
                               {account}, [&](const RowReader &row) {
                                   sum = ExactSum::fromUnitsText(row.text(0));
                                   return false;
                               });
    }
    balance = result ? sum : ExactSum();
    return result;
}

DbResult AccountTotals::journal(Connection &db, ExactSum &total)
{
    ExactSum sum;
    DbResult result;
    if (JournalTotals::areCurrent(db)) {
        result = eachTotal(db, std::nullopt, [&](qint64, const ExactSum &part) { sum += part; });
    } else {
        result = db.forEachRow(
            QStringLiteral("SELECT %1 FROM moneylst AS lines").arg(JournalTotals::exactSum(QStringLiteral("lines"))),
            {}, [&](const RowReader &row) {
                sum = ExactSum::fromUnitsText(row.text(0));
                return false;
            });
    }
    total = result ? sum : ExactSum();
    return result;
}
