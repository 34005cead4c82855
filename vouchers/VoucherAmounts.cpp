#include "VoucherAmounts.h"

#include "ArabicWords.h"
#include "NumberText.h"

namespace VoucherAmounts {

QString BaseAmountText(const QString &amountText, const QString &rateText, int exchangeRateMethod,
                       const QString &current)
{
    const double amount = LeadingNumber(amountText);
    const double rate = LeadingNumber(rateText);
    if (exchangeRateMethod == 2)
        return PlainNumber(amount * rate);
    if (rate == 0)
        return current;
    return PlainNumber(amount / rate);
}

QString WordsText(const QString &amountText)
{
    if (amountText.isEmpty())
        return QStringLiteral("صفر");
    bool whole = false;
    const double amount = amountText.trimmed().toDouble(&whole);
    if (!whole)
        return QString();
    return AmountInWords(amount);
}

} // namespace VoucherAmounts
