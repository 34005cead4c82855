#include "ExactSum.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace {

using Units = __int128;
constexpr int kDecimals = 10;   // ExactSum counts in 10^-kDecimals
constexpr double kLimit = 1e20;

Units power10(int n)
{
    Units p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

const Units kPowers[] = {power10(0), power10(1), power10(2), power10(3), power10(4), power10(5),
                         power10(6), power10(7), power10(8), power10(9), power10(10)};

// The exact binary value of x, rounded half away from zero to 10^-10.
Units binaryUnits(double x)
{
    if (!(x == x) || x == 0)
        return 0;
    const bool negative = x < 0;
    const double a = std::min(std::fabs(x), kLimit);
    // a = mantissa * 2^(exponent - 1075), read from its bits, and 10^10 =
    // 5^10 * 2^10, so a * 10^10 = mantissa * 5^10 * 2^(exponent - 1075 + 10).
    const quint64 bits = std::bit_cast<quint64>(a);
    const int exponent = int(bits >> 52);
    const quint64 fraction = bits & ((quint64(1) << 52) - 1);
    const Units mantissa = Units(exponent == 0 ? fraction : fraction | (quint64(1) << 52));
    const int shift = (exponent == 0 ? 1 : exponent) - 1075 + kDecimals;
    Units scaled = mantissa * 9765625;   // 5^10
    Units units = 0;
    if (shift >= 0) {
        units = scaled << shift;
    } else if (shift > -120) {
        const Units half = Units(1) << (-shift - 1);
        units = (scaled + half) >> -shift;
    }
    return negative ? -units : units;
}

// A count of 10^-10 rounded half away from zero to `decimals` decimals,
// still in 10^-10.
Units roundUnits(Units units, int decimals)
{
    if (decimals >= kDecimals)
        return units;
    const Units step = kPowers[kDecimals - decimals];
    const bool negative = units < 0;
    const Units a = negative ? -units : units;
    Units r;
    if (a < Units(1) << 62) {
        // Most amounts: the same in 64 bits, at a fraction of the cost.
        const quint64 small = quint64(a);
        const quint64 smallStep = quint64(step);
        r = Units((small + smallStep / 2) / smallStep * smallStep);
    } else {
        r = (a + step / 2) / step * step;
    }
    return negative ? -r : r;
}

int integerDigits(double a)
{
    static const double powers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10,
                                    1e11, 1e12, 1e13, 1e14, 1e15};
    int digits = 0;
    while (digits < 16 && a >= powers[digits])
        ++digits;
    return digits;
}

// What an amount stands for: its first 15 significant digits, between 4 and 10 decimals.
Units meaningUnits(double x)
{
    const Units units = binaryUnits(x);
    const int decimals = std::clamp(15 - integerDigits(std::fabs(x)), 4, kDecimals);
    return roundUnits(units, decimals);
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

// |units| at `decimals` decimals as whole part and decimals, trailing zeros dropped.
void split(Units units, int decimals, QString &whole, QString &fraction)
{
    const Units a = units < 0 ? -units : units;
    const Units count = a / kPowers[kDecimals - decimals];
    whole = digitsOf(count / kPowers[decimals]);
    fraction.clear();
    if (decimals > 0) {
        fraction = digitsOf(count % kPowers[decimals]).rightJustified(decimals, QLatin1Char('0'));
        while (fraction.endsWith(QLatin1Char('0')))
            fraction.chop(1);
    }
}

} // namespace

// Most journal lines carry one side only: the other adds nothing and costs nothing.
void ExactSum::add(double amount)
{
    if (amount != 0)
        m_units += meaningUnits(amount);
}

void ExactSum::subtract(double amount)
{
    if (amount != 0)
        m_units -= meaningUnits(amount);
}

ExactSum ExactSum::fromCompensated(double total, double compensation)
{
    const double near = total + compensation;
    const Units units = binaryUnits(total) + binaryUnits(compensation);
    ExactSum sum;
    sum.m_units = roundUnits(units, std::clamp(15 - integerDigits(std::fabs(near)), 4, kDecimals));
    return sum;
}

ExactSum ExactSum::fromTenThousandths(qint64 count)
{
    ExactSum sum;
    sum.m_units = Units(count) * kPowers[kDecimals - 4];
    return sum;
}

int ExactSum::signAt(int decimals) const
{
    const Units r = roundUnits(m_units, std::clamp(decimals, 0, kDecimals));
    return r > 0 ? 1 : r < 0 ? -1 : 0;
}

QString ExactSum::plainText(int decimals) const
{
    decimals = std::clamp(decimals, 0, kDecimals);
    const Units r = roundUnits(m_units, decimals);
    QString whole, fraction;
    split(r, decimals, whole, fraction);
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
    split(r, 2, whole, fraction);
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
