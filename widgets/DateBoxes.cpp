#include "DateBoxes.h"

#include "NumberText.h"

#include <QStringList>

namespace {

// A whole number from digits only (blanks around allowed); -1 otherwise.
int wholeNumber(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty() || t.size() > 4)
        return -1;
    int n = 0;
    for (const QChar c : t) {
        if (!c.isDigit())
            return -1;
        n = n * 10 + c.digitValue();
    }
    return n;
}

} // namespace

DateBoxes DateBoxes::of(const QDate &date)
{
    DateBoxes boxes;
    boxes.year = date.toString(QStringLiteral("yyyy"));
    boxes.month = date.toString(QStringLiteral("MM"));
    boxes.day = date.toString(QStringLiteral("dd"));
    return boxes;
}

QString DateBoxes::joined() const
{
    return year + QLatin1Char('/') + month + QLatin1Char('/') + day;
}

QDate DateBoxes::readDate(const QString &yearText, const QString &monthText, const QString &dayText)
{
    int y = wholeNumber(yearText);
    const int m = wholeNumber(monthText);
    const int d = wholeNumber(dayText);
    if (y < 0 || m < 0 || d < 0)
        return {};
    if (yearText.trimmed().size() <= 2)
        y += 2000;
    if (y < 1)
        return {};
    return QDate(y, m, d);   // invalid for a day or month out of range
}

QDate DateBoxes::date() const
{
    return readDate(year, month, day);
}

QString DateBoxes::value() const
{
    const QDate d = date();
    return d.isValid() ? d.toString(QStringLiteral("yyyy/MM/dd")) : joined();
}

bool DateBoxes::setValue(const QString &text)
{
    const QStringList parts = text.trimmed().split(QLatin1Char('/'));
    if (parts.size() != 3)
        return false;
    const QDate d = readDate(parts[0], parts[1], parts[2]);
    if (!d.isValid())
        return false;
    *this = of(d);
    return true;
}

QString DateBoxes::stepped(const QString &text, int delta)
{
    return PlainNumber(LeadingNumber(text) + delta);
}

QString &DateBoxes::text(Box box)
{
    switch (box) {
    case Day: return day;
    case Month: return month;
    case Year: break;
    }
    return year;
}

bool DateBoxes::correctOnLeave(Box box, const QDate &today)
{
    if (date().isValid())
        return false;
    DateBoxes now = of(today);
    text(box) = now.text(box);
    return true;
}
