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

namespace {

// Arabic-Indic digits are digits too.
QString westernDigits(QString text)
{
    for (QChar &c : text) {
        const ushort u = c.unicode();
        if (u >= 0x0660 && u <= 0x0669)
            c = QChar(ushort('0' + u - 0x0660));
        else if (u >= 0x06F0 && u <= 0x06F9)
            c = QChar(ushort('0' + u - 0x06F0));
    }
    return text;
}

} // namespace

QString WordsText(const QString &amountText)
{
    if (amountText.isEmpty())
        return QStringLiteral("صفر");
    bool whole = false;
    const double amount = westernDigits(amountText.trimmed()).toDouble(&whole);
    if (!whole)
        return QString();
    return AmountInWords(amount);
}

} // namespace VoucherAmounts
