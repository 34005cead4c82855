#include "DueReminders.h"

#include "Connection.h"
#include "RecordSet.h"

#include <QCalendar>

int DueReminderCount(Connection &connection, const QString &date)
{
    RecordSet rows;
    const DbResult r = connection.query(
        QStringLiteral("SELECT id_tnbihat, name_tnbihat, time_tnbihat, user_tnbihat, stop_tnbihat FROM tnbihat "
                       "WHERE time_tnbihat <= ? AND stop_tnbihat = 0"),
        {date}, rows);
    return r ? rows.recordCount() : -1;
}

QString WeekdayName(const QDate &date)
{
    static const char *const names[] = {"الاثنين", "الثلاثاء", "الأربعاء", "الخميس", "الجمعة", "السبت", "الأحد"};
    const int day = date.dayOfWeek();   // Monday 1 .. Sunday 7
    return day >= 1 && day <= 7 ? QString::fromUtf8(names[day - 1]) : QString();
}

QString ConvertCalendarDate(const QDate &date, int mode)
{
    const QString shortDate = QStringLiteral("dd/MM/yyyy");
    if (mode == 1)
        return date.toString(shortDate, QCalendar(QCalendar::System::IslamicCivil));
    return date.toString(shortDate);
}
