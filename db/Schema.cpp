#include "Schema.h"

#include "Connection.h"
#include "Transaction.h"

#include <QFile>

// A static library's resources must be registered before use.
static void registerScripts()
{
    static const bool done = [] { Q_INIT_RESOURCE(db); return true; }();
    Q_UNUSED(done);
}

static QString script(const QString &name)
{
    registerScripts();
    QFile file(QStringLiteral(":/db/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

namespace Schema {

DbResult createMainTables(Connection &connection)
{
    DbResult made = connection.execScript(script(QStringLiteral("schema.sql")));
    if (made)
        made = connection.execScript(script(QStringLiteral("journal-totals.sql")));
    return made ? addPendingTable(connection) : made;
}

DbResult recountJournalTotals(Connection &connection)
{
    // The totals are made from the lines alone: nothing is lost with them.
    const DbResult dropped = connection.execScript(QStringLiteral(
        "DROP TRIGGER IF EXISTS moneylst_totals_add; DROP TRIGGER IF EXISTS moneylst_totals_remove; "
        "DROP TRIGGER IF EXISTS moneylst_totals_change; DROP TRIGGER IF EXISTS moneylst_totals_change_from; "
        "DROP TRIGGER IF EXISTS moneylst_totals_change_to; DROP VIEW IF EXISTS moneylst_exact; "
        "DROP TABLE IF EXISTS moneylst_totals;"));
    return dropped ? connection.execScript(script(QStringLiteral("journal-totals.sql"))) : dropped;
}

DbResult addPendingTable(Connection &connection)
{
    return connection.execScript(script(QStringLiteral("pending-schema.sql")));
}

DbResult addReferenceRows(Connection &connection)
{
    return connection.execScript(script(QStringLiteral("reference.sql")));
}

DbResult createExportTables(Connection &connection)
{
    return connection.execScript(script(QStringLiteral("export-schema.sql")));
}

DbResult createMainDatabase(const QString &path, const QByteArray &key)
{
    Connection connection;
    DbResult result = connection.create(path, key);
    if (!result)
        return result;
    Transaction transaction(connection);
    if (!transaction.begun())
        return transaction.begun();
    if (!(result = createMainTables(connection)))
        return result;
    if (!(result = addReferenceRows(connection)))
        return result;
    return transaction.commit();
}

DbResult createExportDatabase(const QString &path, const QByteArray &key)
{
    Connection connection;
    DbResult result = connection.create(path, key);
    if (!result)
        return result;
    Transaction transaction(connection);
    if (!transaction.begun())
        return transaction.begun();
    if (!(result = createExportTables(connection)))
        return result;
    return transaction.commit();
}

} // namespace Schema
