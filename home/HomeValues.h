#pragma once

#include "ExactSum.h"

#include <QString>
#include <QVariant>

class Connection;
class RowReader;

// Stored values of the home screen's lists, as their cells show them.
namespace HomeValues {

// The stored number, or null so that its cell stays empty.
QVariant numberOrNull(const RowReader &row, int column);
// A stored number as plain text; empty for null.
QString plain(const QVariant &value);
// A total of JournalTotals::perAccountAndCurrency read from its columns
// whole and fraction (at wholeColumn and the one after it) and exact, of the
// account and currency in the columns given; summed from that account's
// lines where the columns leave it to the program.
ExactSum keptTotal(Connection &db, const RowReader &row, int wholeColumn, int exactColumn, int accountColumn,
                   int currencyColumn);
// The exact sum of the lines of one account and currency (0 for lines
// without one).
ExactSum linesTotal(Connection &db, qint64 account, qint64 currency);

} // namespace HomeValues
