#pragma once

#include <QString>

class Connection;

// Balances read the journal summed per account and currency: the totals the
// books keep beside the journal, or, in books whose totals are of an earlier
// form, the same sums over the lines. An empty side counts as no amount.
namespace JournalTotals {

// Whether the books keep their totals in this version's form (see
// journal-totals.sql), with the exact counts whole and fraction beside
// total. The installer brings the totals of books made before to it.
bool areCurrent(Connection &db);

// A table expression with the columns hesab_money, umlah_money, total and
// compensation, for use after FROM or JOIN. total + compensation is the sum
// of maden_money - daen_money over the lines of that account and currency.
QString perAccountAndCurrency(Connection &db);

// The sum over the rows of perAccountAndCurrency named `alias` in a grouped
// query: the compensations are added apart, so that the rounding they hold
// is not lost in totals of some 10^11.
QString summed(const QString &alias);

} // namespace JournalTotals
