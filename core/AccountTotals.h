#pragma once

#include "DbResult.h"
#include "ExactSum.h"

#include <QHash>
#include <QString>

#include <optional>
#include <utility>

class Connection;
class RowReader;

// The one reading of the journal's balances per account and currency: the
// totals the books keep where they can tell, plus the few lines they leave
// to the program, read exactly; the lines themselves where the totals
// cannot tell (books of another form, a total that lost units). Every list
// and every check of a balance reads it here.
class AccountTotals
{
public:
    explicit AccountTotals(Connection &db) : m_db(db) {}

    // The columns a query selects, in this order, from
    // JournalTotals::perAccountAndCurrency(db) named `alias`; read() takes
    // them from the first of them on.
    static QString columns(const QString &alias);
    static constexpr int Columns = 7;

    // Reads what the kept totals leave to the program, of one account or of
    // all, before the rows of a listing are read.
    DbResult prepare(std::optional<qint64> account = std::nullopt);
    // The total of the row whose columns() begin at `first`.
    DbResult read(const RowReader &row, int first, ExactSum &total);

    // Every account's balance over its currencies; an account without lines
    // has none.
    static DbResult perAccount(Connection &db, QHash<qint64, ExactSum> &balances);
    // One account's balance over its currencies.
    static DbResult ofAccount(Connection &db, qint64 account, ExactSum &balance);
    // The whole journal: 0 for balanced books, however large.
    static DbResult journal(Connection &db, ExactSum &total);

    // What the totals leave to the program of one account and currency.
    struct OddLines
    {
        qint64 lines = 0;
        ExactSum sum;
    };

private:
    using Key = std::pair<qint64, qint64>;
    DbResult linesOf(qint64 account, qint64 currency, ExactSum &total);

    Connection &m_db;
    QHash<Key, OddLines> m_odd;
};
