#pragma once

#include <QString>

class Connection;

// Balances read the journal summed per account and currency: the totals the
// books keep beside the journal, or, in books made before they were kept,
// the same sums over the lines.
namespace JournalTotals {

// A table expression with the columns hesab_money, umlah_money and total
// (the sum of maden_money - daen_money), for use after FROM or JOIN.
QString perAccountAndCurrency(Connection &db);

} // namespace JournalTotals
