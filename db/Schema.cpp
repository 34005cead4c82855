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

// The kept totals of the lines already stored, read by the program's own
// amount_whole and amount_fraction (as fast as SQL reads the lines, where
// moneylst_exact works each amount out in SQL). The whole parts are summed in
// two pieces, which SUM holds however many lines there are; put together, a
// sum past 64 bits turns into a floating-point number, as in the triggers.
static DbResult countStoredLines(Connection &connection)
{
    return connection.exec(QStringLiteral(
        "INSERT INTO moneylst_totals (hesab_money, umlah_money, lines, whole, fraction) "
        "SELECT account, currency, COUNT(*), SUM(whole / 1000000000) * 1000000000 + SUM(whole % 1000000000), "
        "SUM(fraction) "
        "FROM (SELECT IFNULL(hesab_money, 0) AS account, IFNULL(umlah_money, 0) AS currency, "
        "amount_whole(maden_money) - amount_whole(daen_money) AS whole, "
        "amount_fraction(maden_money) - amount_fraction(daen_money) AS fraction FROM moneylst) "
        "GROUP BY account, currency"));
}

static DbResult createJournalTotals(Connection &connection)
{
    const DbResult made = connection.execScript(script(QStringLiteral("journal-totals.sql")));
    return made ? countStoredLines(connection) : made;
}

namespace Schema {

DbResult createMainTables(Connection &connection)
{
    DbResult made = connection.execScript(script(QStringLiteral("schema.sql")));
    if (made)
        made = createJournalTotals(connection);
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
    return dropped ? createJournalTotals(connection) : dropped;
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
