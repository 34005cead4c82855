#pragma once

#include <QString>
#include <QtGlobal>

struct sqlite3;

// How a stored amount counts. The books keep amounts as doubles; each one
// stands for a decimal: the shortest that reads back as the same double (for
// every amount a box accepts, what was typed), kept to ten decimals. Amounts
// are never rounded to fewer on their own: 100 / 3.75, held as
// 26.6666666666667, counts as 26.6666666667, so 300 of them come to 8,000.
// A figure is rounded once, where it is shown.
//
// Every sum of amounts in the program starts here, and so do the totals the
// books keep beside the journal: sqlReading() reads an amount by the same rule
// in SQL alone, in whatever program writes the line.
namespace StoredAmount {

using Units = __int128;   // ten-billionths
constexpr qint64 UnitsPerWhole = 10000000000;

// The amount in ten-billionths, half away from zero past the tenth decimal.
// No number counts as 0; amounts past ±10^20 (no box takes one) and the
// infinities count as ±10^20.
Units tenBillionths(double amount);

// The same reading made with nothing but single double operations, each
// exact or correctly rounded, as SQL can make it: true with the figure
// tenBillionths gives, or false where such operations cannot tell it (an
// amount within a hair of a tie at the tenth decimal, one of 16 or 17 digits
// past 2^19, one past 2^53). The kept totals leave those to the program.
bool plainReading(double amount, Units &units);

// A SELECT of one row with the columns odd, whole and fraction for the value
// of the SQL expression `value`: plainReading's figure as its whole part
// (toward zero) and the ten-billionths left, of the same sign, with odd 0;
// or odd 1 and no figure where plainReading gives none. It uses
// only SQLite's own arithmetic and CAST, which every SQLite 3 performs alike,
// so the triggers that run it in another program read as the program does.
QString sqlReading(const QString &value);

// The same reading of an amount of at most four decimals below 2^39 (most
// amounts), as plain SQL expressions of `value`: the test that it is one
// (stored as a number: text or a blob takes sqlReading),
// and then its whole part and ten-billionths. Where the test holds they give
// sqlReading's figure; the triggers take them first, as they cost far less.
QString sqlFourDecimalTest(const QString &value);
QString sqlFourDecimalWhole(const QString &value);
QString sqlFourDecimalFraction(const QString &value);

// Makes the reading available to the connection's SQL:
// - amount_total(debit, credit), an aggregate, is the exact sum of debit less
//   credit over the rows, as the text of a whole number of ten-billionths;
// - kept_whole, kept_fraction and kept_odd(debit, credit), aggregates, count
//   the rows as the kept totals' triggers do, many times faster, and
//   kept_line_odd(debit, credit) tells a line they leave to the program.
int registerFunctions(sqlite3 *db);

} // namespace StoredAmount
