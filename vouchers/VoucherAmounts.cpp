#include "VoucherAmounts.h"

#include "ArabicWords.h"
#include "NumberText.h"

namespace VoucherAmounts {

QString BaseAmountText(const QString &amountText, const QString &rateText, int exchangeRateMethod,
                       const QString &current)
{
    const std::optional<double> amount = ReadAmount(amountText);
    const std::optional<double> rate = ReadAmount(rateText);
    // A box the save would refuse gives no base amount to trust.
    if (!amount || !rate)
        return QString();
    if (exchangeRateMethod == 2)
        return PlainNumber(*amount * *rate);
    if (*rate == 0)
        return current;
    return PlainNumber(*amount / *rate);
}

QString WordsText(const QString &amountText)
{
    if (amountText.isEmpty())
        return QStringLiteral("صفر");
    // The words tell the amount the save stores, read the same way.
    const std::optional<double> amount = ReadAmount(amountText);
    if (!amount || amountText.trimmed().isEmpty())
        return QString();
    return AmountInWords(*amount);
}

} // namespace VoucherAmounts
