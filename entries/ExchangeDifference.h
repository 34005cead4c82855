#pragma once

#include "NumberText.h"

#include <QString>

#include <optional>

class Connection;
class ExactSum;
struct DbResult;

// The account that takes the difference of an entry's base totals: the
// settings row 3001 whose name is the name of document type 3 and whose s1
// is an existing account. One that could not be read is none, and says so
// in `result`.
struct ExchangeDifferenceRow
{
    double accountNo = 0;        // 0 when there is none
    QString accountName;         // empty when there is none

    bool exists() const { return accountNo != 0 || !accountName.isEmpty(); }

    static ExchangeDifferenceRow LoadExchangeDifferenceAccount(Connection &db, DbResult *result = nullptr);
};

// The line that brings an entry into balance in the base currency: a
// difference d below 0 debits the account with -d, above 0 credits it
// with d, at rate 1 in the base currency.
struct ExchangeDifferenceLine
{
    double account = 0;
    double maden = 0, daen = 0;   // base and line-currency amounts are the same
    static QString description() { return QStringLiteral("فارق سعر صرف عمله"); }

    static ExchangeDifferenceLine For(const ExchangeDifferenceRow &row, double difference)
    {
        ExchangeDifferenceLine line;
        line.account = row.accountNo;
        line.maden = difference < 0 ? -difference : 0;
        line.daen = difference > 0 ? difference : 0;
        return line;
    }

    // The difference that brings lines whose base debits less credits come
    // to `balance` to 0 at four decimals, counted as the line stores it: the
    // figure at four decimals, or unrounded when that double does not
    // balance; none when neither does.
    static std::optional<double> Balancing(const ExactSum &balance);
};
