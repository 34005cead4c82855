#include "ArabicWords.h"

#include <cmath>

namespace {

const char16_t *const unitsWord[10] = {
    u"", u"واحد", u"اثنان", u"ثلاثة", u"اربعة", u"خمسة", u"ستة", u"سبعة", u"ثمانية", u"تسعة"};
const char16_t *const tensWord[10] = {
    u"", u"عشر", u"عشرون", u"ثلاثون", u"اربعون", u"خمسون", u"ستون", u"سبعون", u"ثمانون", u"تسعون"};

const QString joiner = QStringLiteral(" و");

QString word(const char16_t *text)
{
    return QString::fromUtf16(text);
}

QString hundredsWord(int h)
{
    if (h == 0)
        return {};
    if (h == 1)
        return QStringLiteral("مائة");
    if (h == 2)
        return QStringLiteral("مئتان");
    QString units = word(unitsWord[h]);
    units.chop(1);
    return units + QStringLiteral("مائة");
}

enum Group { Thousands, Millions, Billions };

QString groupText(int v, Group group)
{
    if (v == 0)
        return {};
    static const char16_t *const one[3] = {u"الف", u"مليون", u"مليار"};
    static const char16_t *const two[3] = {u"الفان", u"مليونان", u"ملياران"};
    static const char16_t *const few[3] = {u" آلاف", u" ملايين", u" مليار"};
    static const char16_t *const many[3] = {u" الف", u" مليون", u" مليار"};
    if (v == 1)
        return word(one[group]);
    if (v == 2)
        return word(two[group]);
    const QString words = NumberInArabicWords(v);
    return words + word(v <= 10 ? few[group] : many[group]);
}

// "a و b" when both have words, else whichever has.
QString join(const QString &high, const QString &low)
{
    if (high.isEmpty())
        return low;
    if (low.isEmpty())
        return high;
    return high + joiner + low;
}

} // namespace

QString NumberInArabicWords(qint64 n)
{
    if (n <= 0 || n >= 1000000000000LL)
        return {};
    const int u = int(n % 10);
    const int t = int(n / 10 % 10);
    const int h = int(n / 100 % 10);
    const int thousands = int(n / 1000 % 1000);
    const int millions = int(n / 1000000 % 1000);
    const int billions = int(n / 1000000000 % 1000);

    const QString U = word(unitsWord[u]);
    QString X = word(tensWord[t]);
    if (!U.isEmpty() && t >= 2)
        X = U + joiner + X;
    if (X.isEmpty())
        X = U;
    if (u == 0 && t == 1)
        X += QStringLiteral("ة");
    if (u == 1 && t == 1)
        X = QStringLiteral("احدى عشر");
    if (u == 2 && t == 1)
        X = QStringLiteral("اثنى عشر");
    if (u >= 3 && t == 1)
        X = U + QLatin1Char(' ') + X;

    QString text = join(hundredsWord(h), X);
    text = join(groupText(thousands, Thousands), text);
    text = join(groupText(millions, Millions), text);
    text = join(groupText(billions, Billions), text);
    return text;
}

QString AmountInWords(double amount)
{
    if (!(amount >= 0) || amount >= 1e12)
        return {};
    const QString words = NumberInArabicWords(qint64(std::floor(amount)));
    const QString fixed = QString::number(amount, 'f', 2);
    const int hundredths = fixed.right(2).toInt();
    if (!words.isEmpty() && hundredths > 0)
        return words + QStringLiteral("  و ") + QString::number(hundredths);
    if (!words.isEmpty())
        return words + QLatin1Char(' ');
    if (hundredths > 0)
        return QString::number(hundredths);
    return {};
}
