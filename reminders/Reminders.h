#pragma once

#include "DbResult.h"

#include <QDate>
#include <QString>
#include <QVector>

#include <optional>

class Connection;

// Dated reminders (table tnbihat). They are never deleted: stopping one sets
// its flag, and the main window's bell counts the active ones that are due.
namespace Reminders {

struct Row
{
    QString date;     // "yyyy/mm/dd" as stored
    QString text;
    QString stopped;  // "0" active, "1" stopped
};

// Failed: the books refused the row, for the reason in the save's `failure`.
enum class Saved { Stored, EmptyText, NoDate, NotInFuture, Failed };

// Stores an active reminder for `date`, which must lie after `openedOn`.
// `dateText` is the date box's text: only a real date is stored, always as
// "yyyy/mm/dd". An empty text is refused; a text of blanks is kept as typed.
Saved SaveReminder(Connection &connection, const QString &text, const QString &dateText,
                   const QDate &openedOn, int user, DbResult *failure = nullptr);

// The active reminders due on or before `upTo` ("yyyy/mm/dd"), or with
// `all` every reminder; both in date order. Nothing when the query fails,
// which `failure` tells.
std::optional<QVector<Row>> ListReminders(Connection &connection, bool all, const QString &upTo,
                                          DbResult *failure = nullptr);

// Stops every reminder with this text and date (equal reminders together).
DbResult StopReminders(Connection &connection, const QString &text, const QString &date);

// A date box's text as a date; invalid when it is none ("2026/2/30").
QDate ReadDate(const QString &dateText);

} // namespace Reminders
