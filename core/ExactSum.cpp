#include "ExactSum.h"

#include "StoredAmount.h"

#include <algorithm>

namespace {

using Units = __int128;

Units power10(int n)
{
    Units p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// Ten-thousandths rounded half away from zero to `decimals` (0 to 4)
// decimals, still in ten-thousandths.
Units roundUnits(Units units, int decimals)
{
    if (decimals >= 4)
        return units;
    const Units step = power10(4 - decimals);
    const bool negative = units < 0;
    const Units a = negative ? -units : units;
    const Units r = (a + step / 2) / step * step;
    return negative ? -r : r;
}

QString digitsOf(Units a)
{
    if (a == 0)
        return QStringLiteral("0");
    char buffer[48];
    int begin = 48;
    while (a > 0) {
        buffer[--begin] = char('0' + int(a % 10));
        a /= 10;
    }
    return QString::fromLatin1(buffer + begin, 48 - begin);
}

// |units| as whole part and decimals, trailing zeros dropped.
void split(Units units, QString &whole, QString &fraction)
{
    const Units a = units < 0 ? -units : units;
    whole = digitsOf(a / 10000);
    fraction = digitsOf(a % 10000).rightJustified(4, QLatin1Char('0'));
    while (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
}

} // namespace

// Most journal lines carry one side only: the other adds nothing and costs nothing.
void ExactSum::add(double amount)
{
    if (amount != 0)
        m_units += StoredAmount::tenThousandths(amount);
}

void ExactSum::subtract(double amount)
{
    if (amount != 0)
        m_units -= StoredAmount::tenThousandths(amount);
}

ExactSum ExactSum::fromCounts(qint64 whole, qint64 tenThousandths)
{
    ExactSum sum;
    sum.m_units = Units(whole) * 10000 + tenThousandths;
    return sum;
}

ExactSum ExactSum::fromParts(qint64 billions, qint64 whole, qint64 tenThousandths)
{
    ExactSum sum;
    sum.m_units = (Units(billions) * 1000000000 + whole) * 10000 + tenThousandths;
    return sum;
}

int ExactSum::signAt(int decimals) const
{
    const Units r = roundUnits(m_units, std::clamp(decimals, 0, 4));
    return r > 0 ? 1 : r < 0 ? -1 : 0;
}

QString ExactSum::plainText(int decimals) const
{
    const Units r = roundUnits(m_units, std::clamp(decimals, 0, 4));
    QString whole, fraction;
    split(r, whole, fraction);
    QString text = whole;
    if (!fraction.isEmpty())
        text += QLatin1Char('.') + fraction;
    if (r < 0)
        text.prepend(QLatin1Char('-'));
    return text;
}

QString ExactSum::formatted() const
{
    const Units r = roundUnits(m_units, 2);
    QString whole, fraction;
    split(r, whole, fraction);
    QString grouped;
    while (whole.size() > 3) {
        grouped.prepend(QLatin1Char(',') + whole.right(3));
        whole.chop(3);
    }
    grouped.prepend(whole);
    if (!fraction.isEmpty())
        grouped += QLatin1Char('.') + fraction;
    if (r < 0)
        grouped.prepend(QLatin1Char('-'));
    return grouped;
}

double ExactSum::rounded(int decimals) const
{
    return plainText(decimals).toDouble();
}
