#include "EntryAmounts.h"

#include "NumberText.h"

#include <cmath>

namespace EntryAmounts {

Reading ReadNumber(const QString &text)
{
    QString bare = text.trimmed();
    bare.remove(QLatin1Char(','));
    bare.remove(QChar(0x066C));   // Arabic thousands separator
    if (bare.isEmpty())
        return {0, true};
    // Sign, digits, one decimal point, and nothing else.
    int i = 0;
    if (bare[0] == QLatin1Char('-') || bare[0] == QLatin1Char('+'))
        ++i;
    bool digits = false, point = false;
    for (; i < bare.size(); ++i) {
        const ushort u = bare[i].unicode();
        if ((u >= '0' && u <= '9') || (u >= 0x0660 && u <= 0x0669) || (u >= 0x06F0 && u <= 0x06F9))
            digits = true;
        else if ((u == '.' || u == 0x066B) && !point)
            point = true;
        else
            break;
    }
    const double value = LeadingNumber(bare);
    return {value, digits && i == bare.size() && std::isfinite(value)};
}

double BaseAmount(double amount, double rate, int exchangeRateMethod)
{
    const double raw = exchangeRateMethod == 2 ? amount * rate : amount / rate;
    return RoundHalfUp(raw, 4);
}

bool DerivedRate(double amount, double baseAmount, int exchangeRateMethod, double &rate)
{
    if (exchangeRateMethod == 2) {
        if (amount == 0)
            return false;
        rate = baseAmount / amount;
    } else {
        rate = amount / baseAmount;
    }
    return std::isfinite(rate);
}

double Difference(double totalDebit, double totalCredit)
{
    return RoundHalfUp(totalDebit - totalCredit, 4);
}

} // namespace EntryAmounts
