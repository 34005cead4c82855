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
    const DbResult made = connection.execScript(script(QStringLiteral("schema.sql")));
    return made ? addPendingTable(connection) : made;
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
