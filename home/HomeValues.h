#pragma once

#include <QString>
#include <QVariant>

class RowReader;

// Stored values of the home screen's lists, as their cells show them.
namespace HomeValues {

// The stored number, or null so that its cell stays empty.
QVariant numberOrNull(const RowReader &row, int column);
// A stored number as plain text; empty for null.
QString plain(const QVariant &value);

} // namespace HomeValues
