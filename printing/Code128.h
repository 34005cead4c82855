#pragma once

#include <QList>
#include <QString>

// Code 128 barcodes: the symbol values of a text (start code, data with any
// code-set shifts, check symbol, stop) and the bar and space widths that
// print them. Digits go in code set C two at a time; everything else in B.
namespace Code128 {

enum Value { CodeC = 99, CodeB = 100, StartB = 104, StartC = 105, Stop = 106 };

// Empty when the text holds a character outside printable ASCII (32..126).
QList<int> Encode(const QString &text);

// Widths in modules, bar first and alternating bar/space: six per symbol,
// seven for the stop. Empty for an unencodable text.
QList<int> Modules(const QString &text);

// The widths of one symbol value as six (stop: seven) digits, e.g. "212222".
QString Pattern(int value);

// Modules needed to print the text, without the quiet zones.
int Width(const QString &text);

constexpr int QuietZone = 10;

} // namespace Code128
