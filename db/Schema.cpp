#include "Schema.h"

#include "Connection.h"
#include "StoredAmount.h"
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

// A line's debit less credit as the kept totals read it, for the triggers
// of journal-totals.sql: each side by StoredAmount::sqlReading, and the
// line odd where either side is.
static QString lineReading(const QString &row)
{
    return QStringLiteral("SELECT CASE WHEN d.odd OR c.odd THEN 0 ELSE d.whole - c.whole END AS whole, "
                          "CASE WHEN d.odd OR c.odd THEN 0 ELSE d.fraction - c.fraction END AS fraction, "
                          "CASE WHEN d.odd OR c.odd THEN 1 ELSE 0 END AS odd "
                          "FROM (%1) AS d, (%2) AS c")
        .arg(StoredAmount::sqlReading(row + QStringLiteral(".maden_money")),
             StoredAmount::sqlReading(row + QStringLiteral(".daen_money")));
}

// The kept totals of the lines already stored, counted by the program's own
// kept_whole, kept_fraction and kept_odd, which count as the triggers do,
// many times faster than SQL works the readings out.
static DbResult countStoredLines(Connection &connection)
{
    return connection.exec(QStringLiteral(
        "INSERT INTO moneylst_totals (hesab_money, umlah_money, lines, whole, fraction, odd) "
        "SELECT IFNULL(hesab_money, 0), IFNULL(umlah_money, 0), COUNT(*), kept_whole(maden_money, daen_money), "
        "kept_fraction(maden_money, daen_money), kept_odd(maden_money, daen_money) "
        "FROM moneylst GROUP BY IFNULL(hesab_money, 0), IFNULL(umlah_money, 0)"));
}

// The same for a line whose two sides have at most four decimals.
static QString quickLine(const QString &row, QString (*part)(const QString &))
{
    return QStringLiteral("(%1 - %2)").arg(part(row + QStringLiteral(".maden_money")),
                                           part(row + QStringLiteral(".daen_money")));
}

static DbResult createJournalTotals(Connection &connection)
{
    QString sql = script(QStringLiteral("journal-totals.sql"));
    for (const QString &row : {QStringLiteral("NEW"), QStringLiteral("OLD")}) {
        sql.replace(QStringLiteral("QUICK_WHOLE(%1)").arg(row), quickLine(row, &StoredAmount::sqlFourDecimalWhole));
        sql.replace(QStringLiteral("QUICK_FRACTION(%1)").arg(row),
                    quickLine(row, &StoredAmount::sqlFourDecimalFraction));
        sql.replace(QStringLiteral("QUICK(%1)").arg(row),
                    QStringLiteral("(%1 AND %2)")
                        .arg(StoredAmount::sqlFourDecimalTest(row + QStringLiteral(".maden_money")),
                             StoredAmount::sqlFourDecimalTest(row + QStringLiteral(".daen_money"))));
    }
    sql.replace(QStringLiteral("LINE(NEW)"), lineReading(QStringLiteral("NEW")));
    sql.replace(QStringLiteral("LINE(OLD)"), lineReading(QStringLiteral("OLD")));
    const DbResult made = connection.execScript(sql);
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
        "DROP TABLE IF EXISTS moneylst_totals; DROP TABLE IF EXISTS moneylst_totals_form;"));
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
