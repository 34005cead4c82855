#include "EntryAmounts.h"

#include "NumberText.h"

#include <cmath>

namespace EntryAmounts {

Reading ReadNumber(const QString &text)
{
    const std::optional<double> amount = ReadAmount(text);
    if (amount)
        return {*amount, true};
    return {LeadingNumber(text), false};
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

} // namespace EntryAmounts
