#pragma once

#include "StatementGrid.h"

class Connection;

// The income statement of the whole journal: one line per income-statement
// account type that has accounts, at its fixed place, with the sales, cost
// and expense subtotals and the gross and net results between them.
class IncomeStatement
{
public:
    enum Row { NetSalesRow = 4, GoodsAvailableRow = 13, CostOfGoodsSoldRow = 15, GrossResultRow = 16,
               TotalExpensesRow = 27, NetResultRow = 30 };

    static StatementGrid build(Connection &db);
    // The one query: per type, the base debits and credits of its accounts'
    // lines (null sums for a type whose accounts have none).
    static QString querySql();
};
