#pragma once

#include <QtGlobal>

struct sqlite3;

// How a stored amount counts. The books keep amounts as doubles; each one
// stands for a decimal: the shortest that reads back as the same double
// (for every amount a box accepts, what was typed), rounded once, half away
// from zero, to four decimals. 3,000,000,000,000.03 is held as
// 3,000,000,000,000.0297851..., and counts as .03, not as .0298.
//
// Every sum of amounts in the program starts here, and so do the totals the
// books keep beside the journal (journal-totals.sql reads amounts by the
// same rule in SQL alone, for books written by other programs too).
namespace StoredAmount {

using Units = __int128;

// The amount in whole ten-thousandths. No number counts as 0; amounts past
// ±10^20 (no box takes one) count as ±10^20.
Units tenThousandths(double amount);

// The same as the kept totals count it: the whole part (toward zero) and the
// ten-thousandths left, of the same sign. False when the whole part does not
// fit in 64 bits.
bool split(double amount, qint64 &whole, qint64 &fraction);

// Makes the rule available to the connection's SQL: amount_whole(x) and
// amount_fraction(x) give split's parts (a real number where the whole part
// does not fit, as SQLite's own integer arithmetic gives then), 0 for null.
int registerFunctions(sqlite3 *db);

} // namespace StoredAmount
