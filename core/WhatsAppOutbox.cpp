#include "WhatsAppOutbox.h"

#include "Connection.h"
#include "NumberText.h"

namespace WhatsAppOutbox {

QString ReplaceAll(const QString &source, const QString &find, const QString &with)
{
    if (find.isEmpty())
        return source;
    QString out;
    qsizetype from = 0;
    for (qsizetype at = source.indexOf(find, from, Qt::CaseSensitive); at >= 0;
         at = source.indexOf(find, from, Qt::CaseSensitive)) {
        out += QStringView(source).mid(from, at - from);
        out += with;
        from = at + find.size();
    }
    out += QStringView(source).mid(from);
    return out;
}

QString NoticeText(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == QLatin1Char(' '))
        ++first;
    while (last > first && text.at(last - 1) == QLatin1Char(' '))
        --last;
    return ReplaceAll(text.mid(first, last - first), QStringLiteral(" "), QStringLiteral("_"));
}

QString MobileDigits(const QString &mobile)
{
    QString digits;
    bool started = false;
    for (const QChar ch : mobile) {
        if (ch == QLatin1Char(' ') || ch == QLatin1Char('\t') || ch == QLatin1Char('\n') || ch == QLatin1Char('\r'))
            continue;
        if (!started && ch == QLatin1Char('+')) {
            started = true;
            continue;
        }
        // The digits a typed number holds; a circled or superscript digit
        // ends the number like any other character.
        const int value = TypedDigitValue(ch);
        if (value < 0)
            break;
        started = true;
        digits += QChar(u'0' + value);
    }
    while (digits.startsWith(QLatin1Char('0')))
        digits.remove(0, 1);
    return digits;
}

Mobile CheckMobile(const QString &digits)
{
    if (digits.isEmpty())
        return Mobile::None;
    if (digits.size() > 15)
        return Mobile::TooLong;
    // Without leading zeros, nine digits or more is above 99999999.
    if (digits.size() < 9)
        return Mobile::TooShort;
    return Mobile::Valid;
}

QString UnusableMobileMessage(Mobile check, const QString &digits)
{
    switch (check) {
    case Mobile::None:
        return QStringLiteral("لا يوجد رقم جوال صالح لهذا الحساب !! ");
    case Mobile::TooShort:
        return QStringLiteral("رقم الجوال لهذا الحساب اقصر من 9 ارقام (يقرأ منه %1)، تأكد منه !! ").arg(digits);
    case Mobile::TooLong:
        return QStringLiteral("رقم الجوال لهذا الحساب اطول من 15 رقما، تأكد منه !! ");
    case Mobile::Valid:
        break;
    }
    return QString();
}

DbResult AddRow(Connection &connection, const QString &notice, const QString &mobileDigits)
{
    return connection.exec(QStringLiteral("INSERT INTO stng (no_stng, name_stng, s5, s1) VALUES (7770, ?, ?, 0)"),
                           {notice, mobileDigits});
}

} // namespace WhatsAppOutbox
