#pragma once

#include "DbResult.h"
#include "ExactSum.h"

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
    ExactSum balance;       // debits minus credits in the base currency, exactly
};

// The balances within one reference number, smallest first (credit
// balances lead), with the sum of the debit balances, the sum of the
// negated other balances and their difference. A balance counts as a debit
// one when it is above 0 at four decimals.
struct ReferenceBalances
{
    QList<ReferenceBalance> rows;
    ExactSum debitTotal;
    ExactSum creditTotal;
    ExactSum net;
    DbResult result;
};

// Accounts of the cash-box and bank types (6 and 7) are left out unless
// `withCashAndBanks`. A reference not above 0 lists nothing.
ReferenceBalances RunReferenceReport(Connection &db, double reference, bool withCashAndBanks);
