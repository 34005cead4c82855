#pragma once

#include <QString>

// x rounded to n decimals, halves towards plus infinity.
double RoundHalfUp(double x, int n);

// An amount as the home screen shows it: groups of three, at most two decimals.
QString FormatAmount(double amount);

// The leading number of a box's text ("12abc" is 12, "abc" is 0); "." is the
// decimal point and Arabic-Indic digits count as digits.
double LeadingNumber(const QString &text);

// A number as code writes it into a box or a record: plain decimal text of at
// most 15 significant digits, no group separators, no trailing zeros.
QString PlainNumber(double value);
