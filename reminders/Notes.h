#pragma once

#include "DbResult.h"

#include <QString>
#include <QVector>

#include <optional>

class Connection;

// Titled notes (table molahdat): added active, stopped, never edited or
// deleted.
namespace Notes {

struct Row
{
    QString title;
    QString text;
    QString stopped;  // "0" active, "1" stopped
};

// Failed: the books refused the row, for the reason in the save's `failure`.
enum class Saved { Stored, EmptyText, EmptyTitle, Failed };

// The text is checked before the title; both are kept as typed.
Saved SaveNote(Connection &connection, const QString &title, const QString &text, int user,
               DbResult *failure = nullptr);
// The active notes, or with `all` every note, oldest first; nothing when the
// query fails, which `failure` tells.
std::optional<QVector<Row>> ListNotes(Connection &connection, bool all, DbResult *failure = nullptr);
// Stops every note with this title and text.
DbResult StopNotes(Connection &connection, const QString &title, const QString &text);

} // namespace Notes
