#pragma once

#include <QDate>
#include <QString>

class Connection;

// Reminders of every user dated on or before `date` ("yyyy/mm/dd") and not
// stopped; -1 when the query cannot run.
int DueReminderCount(Connection &connection, const QString &date);

// The weekday's name, Sunday as day 1.
QString WeekdayName(const QDate &date);

// With mode 1, the date's Hijri (civil) date as the side panel shows it;
// otherwise the Gregorian date the same way.
QString ConvertCalendarDate(const QDate &date, int mode);
