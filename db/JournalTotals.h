#pragma once

#include <QString>

class Connection;

// Balances read the journal summed per account and currency: the totals the
// books keep beside the journal, or, in books whose totals are of an earlier
// form, the same sums over the lines. Every amount counts as StoredAmount
// reads it; an empty side counts as no amount.
namespace JournalTotals {

// Whether the books keep their totals in this version's form (see
// journal-totals.sql). The installer brings the totals of books made before to it.
bool areCurrent(Connection &db);

// A table expression with the columns hesab_money, umlah_money, whole and
// fraction, for use after FROM or JOIN: whole * 10000 + fraction is the sum
// of maden_money - daen_money over the lines of that account and currency,
// in ten-thousandths. whole is a real number where the sum passed 64 bits.
QString perAccountAndCurrency(Connection &db);

// For a grouped query over moneylst lines named `alias`: three columns that
// hold the exact sum of their debits less credits however many lines there
// are (for ExactSum::fromParts), whole units in billions, the rest of them,
// and the ten-thousandths (named exact_billions, exact_whole, exact_fraction).
QString exactSum(const QString &alias);

// The sum over the rows of perAccountAndCurrency named `alias` in a grouped
// query, as a floating-point figure, for a list that shows it.
QString summed(const QString &alias);

} // namespace JournalTotals
