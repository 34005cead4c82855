#pragma once

#include <QString>

class Connection;

// Balances read the journal summed per account and currency: the totals the
// books keep beside the journal, or, in books made before they were kept
// exactly, the same sums over the lines.
namespace JournalTotals {

// A table expression with the columns hesab_money, umlah_money, total and
// compensation, for use after FROM or JOIN. total + compensation is the sum
// of maden_money - daen_money over the lines of that account and currency.
QString perAccountAndCurrency(Connection &db);

// The sum over the rows of perAccountAndCurrency named `alias` in a grouped
// query: the compensations are added apart, so that the rounding they hold
// is not lost in totals of some 10^11.
QString summed(const QString &alias);

// Whether the kept totals also count each account's lines in whole
// ten-thousandths (the units column); books made before do not.
bool keepsTenThousandths(Connection &db);

} // namespace JournalTotals
