#pragma once

#include "DbResult.h"
#include "ExactSum.h"

#include <QString>
#include <QVariant>
#include <QVector>

#include <optional>

class Connection;

// The overview's filter: a picked account wins over an account type; 0 is none.
struct BalanceFilter
{
    int type = 0;            // no_HesabatType
    double account = 0;      // no_hesabat
};

// One account's balance in the base currency over its lines of one currency symbol.
struct BalanceRow
{
    QVariant id, number, type;
    QString name, typeName, mobile, code, symbol;
    ExactSum total;          // sum of maden_money - daen_money, from the kept totals
};

// The accounts overview: a balance per account and currency symbol, by name
// and symbol, and whether the books balance.
class AccountBalances
{
public:
    static QStringList headings();
    enum Column { Number, Name, TypeName, Balance, Type, Mobile, Code, Symbol, ColumnCount };

    static QString query(Connection &db, const BalanceFilter &filter, QVariantList *params);
    static DbResult list(Connection &db, const BalanceFilter &filter, QVector<BalanceRow> &rows);

    // The whole journal's debits minus credits, whatever the overview shows.
    static DbResult journalTotal(Connection &db, ExactSum &total);
    // Balanced at the amounts' own precision (four decimals).
    static bool isBalanced(const ExactSum &journalTotal);

    static QString cellText(const BalanceRow &row, int column);
    // The balance as the exact figure its cell shows; none for other columns.
    static std::optional<double> exactFigure(const BalanceRow &row, int column);
};
