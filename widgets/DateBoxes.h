#pragma once

#include <QDate>
#include <QString>

// What the date-entry control does with its three box texts, without the
// widget: reading them as a date, the arrow steps and the correction on
// leaving a box.
class DateBoxes
{
public:
    enum Box { Day, Month, Year };

    QString year;
    QString month;
    QString day;

    // Today's date in the three boxes.
    static DateBoxes of(const QDate &date);

    // Year/month/day as the boxes hold them.
    QString joined() const;
    // The date the boxes give; invalid when they give none.
    QDate date() const;
    // The date as "yyyy/mm/dd" when the boxes give one, the joined text otherwise.
    QString value() const;
    // Shows the date a "y/m/d" text gives; false (boxes unchanged) when it gives none.
    bool setValue(const QString &text);

    // The text an arrow key leaves in a box: its leading number plus or minus 1.
    static QString stepped(const QString &text, int delta);

    // Leaving a box: when the boxes give no date, the box left gets today's
    // part. Returns whether the box was corrected.
    bool correctOnLeave(Box box, const QDate &today);
    // Whether a corrected box takes the focus back (the day box does not).
    static bool keepsFocusAfterCorrection(Box box) { return box != Day; }

    QString &text(Box box);

    // Reads "y/m/d" loosely: digits only, a one- or two-digit year taken as 20yy.
    static QDate readDate(const QString &year, const QString &month, const QString &day);
};
