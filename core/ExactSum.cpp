#include "ExactSum.h"

#include "StoredAmount.h"

#include <algorithm>
#include <charconv>

namespace {

using Units = __int128;

Units power10(int n)
{
    Units p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

constexpr int Places = 10;

// Ten-billionths rounded half away from zero to `decimals` (0 to 10)
// decimals, still in ten-billionths.
Units roundUnits(Units units, int decimals)
{
    if (decimals >= Places)
        return units;
    const Units step = power10(Places - decimals);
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
    whole = digitsOf(a / StoredAmount::UnitsPerWhole);
    fraction = digitsOf(a % StoredAmount::UnitsPerWhole).rightJustified(Places, QLatin1Char('0'));
    while (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
}

} // namespace

// Most journal lines carry one side only: the other adds nothing and costs nothing.
void ExactSum::add(double amount)
{
    if (amount != 0)
        m_units += StoredAmount::tenBillionths(amount);
}

void ExactSum::subtract(double amount)
{
    if (amount != 0)
        m_units -= StoredAmount::tenBillionths(amount);
}

ExactSum ExactSum::fromCounts(qint64 whole, qint64 tenBillionths)
{
    ExactSum sum;
    sum.m_units = Units(whole) * StoredAmount::UnitsPerWhole + tenBillionths;
    return sum;
}

ExactSum ExactSum::fromUnitsText(const QString &text)
{
    ExactSum sum;
    const bool negative = text.startsWith(QLatin1Char('-'));
    Units units = 0;
    for (qsizetype i = negative ? 1 : 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9' || i > 40)
            return {};
        units = units * 10 + (c - u'0');
    }
    sum.m_units = negative ? -units : units;
    return sum;
}

int ExactSum::signAt(int decimals) const
{
    const Units r = roundUnits(m_units, std::clamp(decimals, 0, Places));
    return r > 0 ? 1 : r < 0 ? -1 : 0;
}

QString ExactSum::plainText(int decimals) const
{
    const Units r = roundUnits(m_units, std::clamp(decimals, 0, Places));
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
    if (decimals < 10)
        return plainText(decimals).toDouble();
    // Below 2^53 ten-billionths both the count and 10^10 are exact doubles,
    // and one division rounds correctly: the nearest double, as the text
    // would read back. Above, the count's digits are read back as such.
    constexpr __int128 exact = __int128(1) << 53;
    if (m_units > -exact && m_units < exact)
        return double(qint64(m_units)) / 1e10;
    char digits[48];
    char *end = digits + sizeof digits;
    char *begin = end;
    *--begin = '0';
    *--begin = '1';
    *--begin = '-';
    *--begin = 'e';
    unsigned __int128 left = m_units < 0 ? -static_cast<unsigned __int128>(m_units) : m_units;
    do {
        *--begin = char('0' + int(left % 10));
        left /= 10;
    } while (left > 0);
    if (m_units < 0)
        *--begin = '-';
    double figure = 0;
    std::from_chars(begin, end, figure);
    return figure;
}
