#include "Reminders.h"

#include "Connection.h"
#include "RecordSet.h"

namespace Reminders {

QDate ReadDate(const QString &dateText)
{
    // A year is digits alone, as the date box reads it: one with a sign is
    // no date there, and none here either.
    const QString text = dateText.trimmed();
    if (text.isEmpty() || text.front() < QLatin1Char('0') || text.front() > QLatin1Char('9'))
        return {};
    return QDate::fromString(text, QStringLiteral("yyyy/M/d"));
}

Saved SaveReminder(Connection &connection, const QString &text, const QString &dateText,
                   const QDate &openedOn, int user, DbResult *failure)
{
    if (text.isEmpty())
        return Saved::EmptyText;
    const QDate date = ReadDate(dateText);
    if (!date.isValid())
        return Saved::NoDate;
    if (date <= openedOn)
        return Saved::NotInFuture;
    const DbResult r = connection.exec(
        QStringLiteral("INSERT INTO tnbihat (name_tnbihat, time_tnbihat, stop_tnbihat, user_tnbihat) VALUES (?, ?, 0, ?)"),
        {text, date.toString(QStringLiteral("yyyy/MM/dd")), user});
    if (r)
        return Saved::Stored;
    if (failure)
        *failure = r;
    return Saved::Failed;
}

std::optional<QVector<Row>> ListReminders(Connection &connection, bool all, const QString &upTo, DbResult *failure)
{
    RecordSet rows;
    const QString columns = QStringLiteral("SELECT id_tnbihat, name_tnbihat, time_tnbihat, user_tnbihat, stop_tnbihat FROM tnbihat ");
    const DbResult r = all
        ? connection.query(columns + QStringLiteral("ORDER BY time_tnbihat, id_tnbihat"), rows)
        : connection.query(columns + QStringLiteral("WHERE time_tnbihat <= ? AND stop_tnbihat = 0 ORDER BY time_tnbihat, id_tnbihat"),
                           {upTo}, rows);
    if (failure)
        *failure = r;
    if (!r)
        return std::nullopt;
    QVector<Row> out;
    out.reserve(rows.recordCount());
    for (int i = 0; i < rows.recordCount(); ++i)
        out.append({rows.text(i, QStringLiteral("time_tnbihat")), rows.text(i, QStringLiteral("name_tnbihat")),
                    rows.text(i, QStringLiteral("stop_tnbihat"))});
    return out;
}

DbResult StopReminders(Connection &connection, const QString &text, const QString &date)
{
    return connection.exec(QStringLiteral("UPDATE tnbihat SET stop_tnbihat = 1 WHERE name_tnbihat = ? AND time_tnbihat = ?"),
                           {text, date});
}

} // namespace Reminders
