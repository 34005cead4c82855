#pragma once

#include <QString>

#include <optional>

// x rounded to n decimals, halves towards plus infinity.
double RoundHalfUp(double x, int n);

// a minus b at the amounts' precision (4 decimals): 100.1 less 100 is 0.1,
// not 0.0999999999999943, and never -0.
double AmountDifference(double a, double b);

// An amount as the home screen shows it: the figure the sums count it as
// (see StoredAmount), rounded once to the cent, in groups of three. So an
// amount past ±10^20, or an infinity, which only another program stores,
// shows as ±100,000,000,000,000,000,000, and not-a-number as "0".
QString FormatAmount(double amount);

// The value of a digit as a typed number may hold it: 0-9, Arabic-Indic
// (U+0660-0669) or Eastern Arabic-Indic (U+06F0-06F9); -1 for any other
// character, circled, superscript and other scripts' digits included.
int TypedDigitValue(QChar c);

// The leading number of a box's text ("12abc" is 12, "abc" is 0); "." is the
// decimal point and Arabic-Indic digits count as digits. Digits beyond the
// largest double give the largest double (with the sign), never infinity.
double LeadingNumber(const QString &text);

// An amount or rate box read as a whole: blanks around the number, a sign in
// front, "." or "٫" before the decimals, and the group separators "," and "٬"
// only where they group thousands (1 to 3 digits before the first, not
// beginning with 0, and 3 after each). Empty or blank text is 0. Anything
// else ("12abc", "1e5", "1.2.3", "-", a decimal comma as in "1500,75" or
// "0,5", more than 15 significant digits, which a double does not keep) is no
// amount, so a box holding it is refused rather than read as another number.
// Every box that takes an amount or a rate reads it here.
std::optional<double> ReadAmount(const QString &text);

// A number as code writes it into a box or a record: plain decimal text of at
// most 15 significant digits, no group separators, no trailing zeros.
QString PlainNumber(double value);

// A stored or computed amount as a cell shows it plainly: PlainNumber, but
// past ±10^20 and for the infinities the ±10^20 the sums count it as.
QString PlainAmount(double amount);
