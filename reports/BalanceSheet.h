#pragma once

#include "StatementGrid.h"

class Connection;

// The balance sheet of the whole journal: each balance-sheet account with
// lines, its balance on the debit or credit side, the net line that evens
// the sides, and the totals. Balances against their type's nature are marked.
// Every figure is an exact sum of the lines, rounded once when shown.
class BalanceSheet
{
public:
    enum Column { TypeColumn = 1, NumberColumn, NameColumn, DebitColumn, CreditColumn, NatureColumn };

    static StatementGrid build(Connection &db);
    static QString querySql();
};
