#pragma once

#include <QString>

// The reactions of the amount and rate boxes.
namespace VoucherAmounts {

// The base amount box's new text: amount x rate under method 2, amount ÷ rate
// otherwise; with no quotient (rate 0) the box keeps `current`. The boxes are
// read by ReadAmount; one that holds no amount leaves the base amount empty.
QString BaseAmountText(const QString &amountText, const QString &rateText, int exchangeRateMethod,
                       const QString &current);

// The words box's text: "صفر" for an empty amount box, the amount in words
// when ReadAmount reads the text, and empty otherwise.
QString WordsText(const QString &amountText);

} // namespace VoucherAmounts
