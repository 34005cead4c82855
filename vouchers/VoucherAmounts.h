#pragma once

#include <QString>

// The reactions of the amount and rate boxes.
namespace VoucherAmounts {

// The base amount box's new text: amount x rate under method 2, amount ÷ rate
// otherwise; with no quotient (rate 0) the box keeps `current`.
QString BaseAmountText(const QString &amountText, const QString &rateText, int exchangeRateMethod,
                       const QString &current);

// The words box's text: "صفر" for an empty amount box, the amount in words
// when the text is a number as a whole, and empty otherwise.
QString WordsText(const QString &amountText);

} // namespace VoucherAmounts
