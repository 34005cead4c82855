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

bool isDigit(QChar c)
{
    const ushort u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 0x0660 && u <= 0x0669) || (u >= 0x06F0 && u <= 0x06F9);
}

// Whole text read by the same rule as the leading number (digits of any of
// the three sets, one "." or Arabic decimal sign, a sign in front), so the
// words always tell the amount that is stored. Exponents, "inf" and "nan"
// are not amounts.
bool isWholeNumber(const QString &text)
{
    const QString t = text.trimmed();
    int i = 0;
    if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+')))
        ++i;
    bool digit = false;
    bool point = false;
    for (; i < t.size(); ++i) {
        if (isDigit(t[i]))
            digit = true;
        else if (!point && (t[i] == QLatin1Char('.') || t[i].unicode() == 0x066B))
            point = true;
        else
            return false;
    }
    return digit;
}

} // namespace

QString WordsText(const QString &amountText)
{
    if (amountText.isEmpty())
        return QStringLiteral("صفر");
    if (!isWholeNumber(amountText))
        return QString();
    return AmountInWords(LeadingNumber(amountText));
}

} // namespace VoucherAmounts
