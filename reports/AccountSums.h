#pragma once

#include "DbResult.h"
#include "ExactSum.h"

#include <QString>

#include <functional>

class Connection;
class RowReader;

// One pass over a query that gives each account's journal lines together,
// adding every line's debit less credit, exactly, to the sum its account goes to.
class AccountSums
{
public:
    struct Sum
    {
        bool hasLines = false;
        bool hasAmounts = false;   // a line whose debit or credit is not null
        ExactSum debitLessCredit;
    };
    struct Columns
    {
        int account;
        int debit;
        int credit;
        int line = -1;   // null on the row of an account without lines; -1 when every row is a line
    };
    // Called on each account's first row; several accounts may go to one sum.
    using SumOf = std::function<Sum &(const RowReader &firstRow)>;

    static DbResult read(Connection &db, const QString &sql, Columns columns, const SumOf &sumOf);
};
