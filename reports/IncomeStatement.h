#pragma once

#include "StatementGrid.h"

class Connection;

// The income statement of the whole journal: one line per income-statement
// account type that has accounts, at its fixed place, with the sales, cost
// and expense subtotals and the gross and net results between them. Every
// figure is an exact sum of the lines, rounded once when shown.
class IncomeStatement
{
public:
    static StatementGrid build(Connection &db);
    // The one query: every line of the accounts of the income-statement
    // types, and a row with no line for an account that has none.
    static QString querySql();
};
