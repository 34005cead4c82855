#pragma once

#include "DbResult.h"

#include <QList>
#include <QString>

class Connection;

// One account's balance over its journal lines that carry the reference.
struct ReferenceBalance
{
    QString accountNo;
    QString name;
    QString typeName;
    QString type;
    QString mobile;
    QString code;
    double balance = 0;     // debits minus credits in the base currency, to 4 decimals
};

// The balances within one reference number, smallest first (credit
// balances lead), with the sum of the debit balances, the sum of the
// negated other balances and their difference.
struct ReferenceBalances
{
    QList<ReferenceBalance> rows;
    double debitTotal = 0;
    double creditTotal = 0;
    double net = 0;
    DbResult result;
};

// Accounts of the cash-box and bank types (6 and 7) are left out unless
// `withCashAndBanks`. A reference not above 0 lists nothing.
ReferenceBalances RunReferenceReport(Connection &db, double reference, bool withCashAndBanks);
