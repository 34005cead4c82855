#pragma once

#include <QString>

// A whole number below 10^12 in Arabic words; empty for 0.
QString NumberInArabicWords(qint64 n);

// An amount as a voucher states it: the whole part in words, then " و " and
// the hundredths in figures when there are any. Empty for 0, and for amounts
// below 0 or from 10^12 up, which do not fit twelve digits.
QString AmountInWords(double amount);
