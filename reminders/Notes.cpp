#include "Notes.h"

#include "Connection.h"
#include "RecordSet.h"

namespace Notes {

Saved SaveNote(Connection &connection, const QString &title, const QString &text, int user, DbResult *failure)
{
    if (text.isEmpty())
        return Saved::EmptyText;
    if (title.isEmpty())
        return Saved::EmptyTitle;
    const DbResult r = connection.exec(
        QStringLiteral("INSERT INTO molahdat (name_molahdat, Addrs_molahdat, stop_molahdat, user_molahdat) VALUES (?, ?, 0, ?)"),
        {text, title, user});
    if (r)
        return Saved::Stored;
    if (failure)
        *failure = r;
    return Saved::Failed;
}

std::optional<QVector<Row>> ListNotes(Connection &connection, bool all, DbResult *failure)
{
    RecordSet rows;
    const QString columns = QStringLiteral("SELECT id_molahdat, name_molahdat, Addrs_molahdat, stop_molahdat FROM molahdat ");
    const DbResult r = connection.query(
        columns + (all ? QStringLiteral("ORDER BY id_molahdat") : QStringLiteral("WHERE stop_molahdat = 0 ORDER BY id_molahdat")),
        rows);
    if (failure)
        *failure = r;
    if (!r)
        return std::nullopt;
    QVector<Row> out;
    out.reserve(rows.recordCount());
    for (int i = 0; i < rows.recordCount(); ++i)
        out.append({rows.text(i, QStringLiteral("Addrs_molahdat")), rows.text(i, QStringLiteral("name_molahdat")),
                    rows.text(i, QStringLiteral("stop_molahdat"))});
    return out;
}

DbResult StopNotes(Connection &connection, const QString &title, const QString &text)
{
    return connection.exec(QStringLiteral("UPDATE molahdat SET stop_molahdat = 1 WHERE name_molahdat = ? AND Addrs_molahdat = ?"),
                           {text, title});
}

} // namespace Notes
