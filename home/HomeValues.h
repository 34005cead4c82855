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
// A kept total read from its columns whole and fraction (at wholeColumn and
// the one after it) of the account and currency in the columns given. A
// whole part that passed 64 bits (a real number then) is summed from that
// account's lines instead.
ExactSum keptTotal(Connection &db, const RowReader &row, int wholeColumn, int accountColumn, int currencyColumn);

} // namespace HomeValues
