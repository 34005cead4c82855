#pragma once

#include <QString>

// The exchange-rate rule of the books and the reading of the entry grid's
// amount, rate and reference cells.
namespace EntryAmounts {

// A cell's text read as an amount box is (ReadAmount); unreadable text
// keeps its leading number for the Enter walk, which looks at no more.
struct Reading
{
    double value = 0;
    bool readable = true;
};
Reading ReadNumber(const QString &text);

// A line's amount in the base currency from its amount and rate: a
// multiplication under method 2, a division under any other, rounded half
// up to 4 decimals.
double BaseAmount(double amount, double rate, int exchangeRateMethod);
// The rate that turns the line amount into the typed base amount; not
// rounded. Method 2 gives no rate for an amount of 0.
bool DerivedRate(double amount, double baseAmount, int exchangeRateMethod, double &rate);

} // namespace EntryAmounts
