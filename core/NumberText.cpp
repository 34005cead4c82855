#include "NumberText.h"

#include "ExactSum.h"
#include "StoredAmount.h"

#include <cmath>
#include <limits>

double RoundHalfUp(double x, int n)
{
    const double p = std::pow(10.0, n);
    const double scaled = x * p;
    // A number this large has no decimals left to round.
    if (!std::isfinite(scaled))
        return x;
    return std::floor(scaled + 0.5) / p;
}

double AmountDifference(double a, double b)
{
    return RoundHalfUp(a - b, 4) + 0.0;
}

// The largest number of 15 significant digits a double holds: the largest
// double itself rounds up past it, to a text no reader takes back.
constexpr double LargestPlainNumber = 1.79769313486231e308;

// The sums count every amount past it as the limit itself (see StoredAmount).
constexpr double CountedLimit = 1e20;

QString PlainAmount(double amount)
{
    if (std::isinf(amount) || std::fabs(amount) > CountedLimit)
        return ExactSum(amount).plainText(0);
    return PlainNumber(amount);
}

QString PlainNumber(double value)
{
    if (value == 0 || !std::isfinite(value))
        return QStringLiteral("0");
    if (std::fabs(value) > LargestPlainNumber)
        value = std::copysign(LargestPlainNumber, value);
    // Whole numbers of up to 15 digits read the same without the general conversion.
    if (std::fabs(value) < 1e15 && std::floor(value) == value)
        return QString::number(qint64(value));
    QString text = QString::number(value, 'g', 15);
    const int e = text.indexOf(QLatin1Char('e'));
    if (e >= 0) {
        const int exponent = text.mid(e + 1).toInt();
        QString mantissa = text.left(e);
        const bool negative = mantissa.startsWith(QLatin1Char('-'));
        if (negative)
            mantissa.remove(0, 1);
        QString digits = mantissa;
        digits.remove(QLatin1Char('.'));
        const int point = 1 + exponent;   // digits before the decimal point
        if (point <= 0)
            text = QStringLiteral("0.") + QString(-point, QLatin1Char('0')) + digits;
        else if (point >= digits.size())
            text = digits + QString(point - digits.size(), QLatin1Char('0'));
        else
            text = digits.left(point) + QLatin1Char('.') + digits.mid(point);
        if (negative)
            text.prepend(QLatin1Char('-'));
    }
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    return text;
}

// Cents of up to 15 digits, written straight from the integer: the same text
// as the general path below, without its conversions (a statement formats
// hundreds of thousands of amounts).
static QString formatCents(qint64 cents, bool negative)
{
    char16_t buffer[32];
    int end = 32;
    int begin = end;
    const int hundredths = int(cents % 100);
    qint64 whole = cents / 100;
    if (hundredths != 0) {
        if (hundredths % 10 != 0)
            buffer[--begin] = char16_t(u'0' + hundredths % 10);
        buffer[--begin] = char16_t(u'0' + hundredths / 10);
        buffer[--begin] = u'.';
    }
    int digits = 0;
    do {
        if (digits > 0 && digits % 3 == 0)
            buffer[--begin] = u',';
        buffer[--begin] = char16_t(u'0' + whole % 10);
        whole /= 10;
        ++digits;
    } while (whole > 0);
    if (negative)
        buffer[--begin] = u'-';
    return QString(reinterpret_cast<const QChar *>(buffer + begin), end - begin);
}

QString FormatAmount(double amount)
{
    // The amount as the sums count it, rounded once to the cent, half away
    // from zero, every digit of it.
    const bool negative = amount < 0;
    const double a = std::fabs(amount);
    const StoredAmount::Units units = StoredAmount::tenBillionths(a);
    const StoredAmount::Units cents = (units + 50000000) / 100000000;
    if (cents < StoredAmount::Units(1) << 62)
        return formatCents(qint64(cents), negative);
    const QString text = ExactSum(a).formatted();
    return negative ? QLatin1Char('-') + text : text;
}

int TypedDigitValue(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 0x0660 && u <= 0x0669)   // Arabic-Indic
        return u - 0x0660;
    if (u >= 0x06F0 && u <= 0x06F9)   // Eastern Arabic-Indic
        return u - 0x06F0;
    return -1;
}

double LeadingNumber(const QString &text)
{
    int i = 0;
    const int n = int(text.size());
    while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    QString digits;
    bool point = false;
    for (; i < n; ++i) {
        const int d = TypedDigitValue(text[i]);
        if (d >= 0) {
            digits.append(QLatin1Char(char('0' + d)));
        } else if (!point && (text[i] == QLatin1Char('.') || text[i].unicode() == 0x066B)) {
            point = true;
            digits.append(QLatin1Char('.'));
        } else {
            break;
        }
    }
    // Digits beyond the largest double still are a number too large for any
    // box: callers refuse it as such, and none has to handle infinity.
    double value = digits.toDouble();
    if (!std::isfinite(value))
        value = std::numeric_limits<double>::max();
    return negative ? -value : value;
}

std::optional<double> ReadAmount(const QString &text)
{
    constexpr int kKeptDigits = 15;
    const QString t = text.trimmed();
    if (t.isEmpty())
        return 0.0;
    int i = 0;
    bool negative = false;
    if (t[0] == QLatin1Char('-') || t[0] == QLatin1Char('+')) {
        negative = t[0] == QLatin1Char('-');
        ++i;
    }
    QString digits;
    bool anyDigit = false;
    bool point = false;
    // Significant digits: from the first one that is not 0; zeros at the
    // end of the decimals add nothing and are counted only when a digit follows.
    int significant = 0;
    int zerosAfterPoint = 0;
    // A separator only groups thousands: "1500,75" and "0,5" are decimal
    // commas, which read as grouped digits would store another amount.
    bool grouped = false;
    int groupDigits = 0;
    const auto groupEnds = [&] { return !grouped || groupDigits == 3; };
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        const int d = TypedDigitValue(c);
        if (d >= 0) {
            digits.append(QLatin1Char(char('0' + d)));
            anyDigit = true;
            if (!point)
                ++groupDigits;
            if (point && d == 0 && significant > 0) {
                ++zerosAfterPoint;
            } else if (d != 0 || significant > 0) {
                significant += zerosAfterPoint + 1;
                zerosAfterPoint = 0;
            }
        } else if (c == QLatin1Char(',') || c.unicode() == 0x066C) {
            if (point)
                return std::nullopt;
            const bool groupsThousands = grouped
                ? groupDigits == 3
                : groupDigits >= 1 && groupDigits <= 3 && digits[0] != QLatin1Char('0');
            if (!groupsThousands)
                return std::nullopt;
            grouped = true;
            groupDigits = 0;
        } else if (!point && (c == QLatin1Char('.') || c.unicode() == 0x066B)) {
            if (!groupEnds())
                return std::nullopt;
            point = true;
            digits.append(QLatin1Char('.'));
        } else {
            return std::nullopt;
        }
    }
    if (!point && !groupEnds())
        return std::nullopt;
    // A double keeps 15 significant digits: more would be stored as another number.
    if (!anyDigit || significant > kKeptDigits)
        return std::nullopt;
    const double value = digits.toDouble();
    return negative ? -value : value;
}
