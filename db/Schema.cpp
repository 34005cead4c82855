#include "Schema.h"

#include "Connection.h"
#include "JournalTotals.h"
#include "StoredAmount.h"
#include "Transaction.h"

#include <QFile>
#include <QHash>

#include <algorithm>
#include <limits>
#include <tuple>
#include <vector>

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

// One account and currency's counts while the lines are read.
struct KeptCount
{
    qint64 lines = 0, odd = 0;
    StoredAmount::Units whole = 0, fraction = 0;
};

// A count past 64 bits is a floating-point number, as SQLite's own
// arithmetic turns into, and its row is lost.
static QVariant keptPart(StoredAmount::Units part)
{
    if (part > std::numeric_limits<qint64>::max() || part < std::numeric_limits<qint64>::min())
        return double(part);
    return qint64(part);
}

static bool fitsKept(StoredAmount::Units part)
{
    return part <= std::numeric_limits<qint64>::max() && part >= std::numeric_limits<qint64>::min();
}

// Books where an account or currency is stored as something else than a
// whole number (another program's doing): grouped as SQL groups them, by
// the program's kept_whole, kept_fraction, kept_odd and kept_line_odd,
// which count as the triggers do.
static DbResult countStoredLinesGrouped(Connection &connection)
{
    return connection.execScript(QStringLiteral(
        "INSERT INTO moneylst_totals (hesab_money, umlah_money, lines, whole, fraction, odd, lost) "
        "SELECT account, currency, lines, whole, fraction, odd, "
        "typeof(whole) <> 'integer' OR typeof(fraction) <> 'integer' FROM ("
        "SELECT IFNULL(hesab_money, 0) AS account, IFNULL(umlah_money, 0) AS currency, COUNT(*) AS lines, "
        "kept_whole(maden_money, daen_money) AS whole, kept_fraction(maden_money, daen_money) AS fraction, "
        "kept_odd(maden_money, daen_money) AS odd "
        "FROM moneylst GROUP BY IFNULL(hesab_money, 0), IFNULL(umlah_money, 0)); "
        "INSERT INTO moneylst_odd (hesab_money, umlah_money, id_money, maden_money, daen_money) "
        "SELECT IFNULL(hesab_money, 0), IFNULL(umlah_money, 0), id_money, maden_money, daen_money FROM moneylst "
        "WHERE kept_line_odd(maden_money, daen_money)"));
}

// The kept totals of the lines already stored, counted in one reading of
// the journal, each line as the triggers count it.
static DbResult countStoredLines(Connection &connection)
{
    using StoredAmount::Units;
    using Key = std::pair<qint64, qint64>;
    QHash<Key, KeptCount> counts;
    struct OddLine
    {
        Key key;
        qint64 id;
        QVariant debit, credit;
    };
    std::vector<OddLine> oddLines;
    bool grouped = false;
    const auto side = [](const RowReader &row, int column, Units &units) {
        units = 0;
        return row.isNull(column) || StoredAmount::plainReading(row.real(column), units);
    };
    DbResult result = connection.forEachRow(
        QStringLiteral("SELECT id_money, IFNULL(hesab_money, 0), IFNULL(umlah_money, 0), maden_money, daen_money "
                       "FROM moneylst"),
        {}, [&](const RowReader &row) {
            if (!row.isInteger(1) || !row.isInteger(2)) {
                grouped = true;
                return false;
            }
            const Key key{row.integer(1), row.integer(2)};
            KeptCount &count = counts[key];
            ++count.lines;
            Units debit = 0, credit = 0;
            if (side(row, 3, debit) && side(row, 4, credit)) {
                count.whole += debit / StoredAmount::UnitsPerWhole - credit / StoredAmount::UnitsPerWhole;
                count.fraction += debit % StoredAmount::UnitsPerWhole - credit % StoredAmount::UnitsPerWhole;
            } else {
                ++count.odd;
                oddLines.push_back({key, row.integer(0), row.value(3), row.value(4)});
            }
            return true;
        });
    if (!result)
        return result;
    if (grouped)
        return countStoredLinesGrouped(connection);
    // In key order, as the tables keep their rows.
    QList<Key> keys = counts.keys();
    std::sort(keys.begin(), keys.end());
    const QString totals = QStringLiteral(
        "INSERT INTO moneylst_totals (hesab_money, umlah_money, lines, whole, fraction, odd, lost) "
        "VALUES (?, ?, ?, ?, ?, ?, ?)");
    for (const Key &key : keys) {
        const KeptCount &count = counts[key];
        const bool lost = !fitsKept(count.whole) || !fitsKept(count.fraction);
        result = connection.exec(totals, {key.first, key.second, count.lines, keptPart(count.whole),
                                          keptPart(count.fraction), count.odd, lost ? 1 : 0});
        if (!result)
            return result;
    }
    std::sort(oddLines.begin(), oddLines.end(),
              [](const OddLine &a, const OddLine &b) { return std::tie(a.key, a.id) < std::tie(b.key, b.id); });
    const QString odd = QStringLiteral(
        "INSERT INTO moneylst_odd (hesab_money, umlah_money, id_money, maden_money, daen_money) VALUES (?, ?, ?, ?, ?)");
    for (const OddLine &line : oddLines) {
        result = connection.exec(odd, {line.key.first, line.key.second, line.id, line.debit, line.credit});
        if (!result)
            return result;
    }
    return result;
}

// The same for a line whose two sides are numbers of at most four decimals.
static QString quickLine(const QString &row, QString (*part)(const QString &))
{
    return QStringLiteral("(%1 - %2)").arg(part(row + QStringLiteral(".maden_money")),
                                           part(row + QStringLiteral(".daen_money")));
}

static DbResult createJournalTotals(Connection &connection)
{
    DbResult made = connection.execScript(Schema::journalTotalsScript(script(QStringLiteral("journal-totals.sql"))));
    if (made)
        made = countStoredLines(connection);
    if (made)
        made = connection.exec(QStringLiteral("INSERT INTO moneylst_totals_form (version, signature) VALUES (?, ?)"),
                               {JournalTotals::CurrentForm, JournalTotals::signature(connection)});
    return made;
}

namespace Schema {

QString journalTotalsScript(QString sql)
{
    for (const QString &row : {QStringLiteral("NEW"), QStringLiteral("OLD")}) {
        sql.replace(QStringLiteral("QUICK_WHOLE(%1)").arg(row), quickLine(row, &StoredAmount::sqlFourDecimalWhole));
        sql.replace(QStringLiteral("QUICK_FRACTION(%1)").arg(row),
                    quickLine(row, &StoredAmount::sqlFourDecimalFraction));
        sql.replace(QStringLiteral("QUICK(%1)").arg(row),
                    QStringLiteral("(%1 AND %2)")
                        .arg(StoredAmount::sqlFourDecimalTest(row + QStringLiteral(".maden_money")),
                             StoredAmount::sqlFourDecimalTest(row + QStringLiteral(".daen_money"))));
        sql.replace(QStringLiteral("LINE(%1)").arg(row), lineReading(row));
    }
    sql.replace(QStringLiteral("COUNT_IN"),
                QStringLiteral("lines = lines + excluded.lines, whole = whole + excluded.whole, "
                               "fraction = fraction + excluded.fraction, odd = odd + excluded.odd, "
                               "lost = (lost OR typeof(whole + excluded.whole) <> 'integer' "
                               "OR typeof(fraction + excluded.fraction) <> 'integer'), last_odd = excluded.last_odd"));
    return sql;
}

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
    // Every trigger that the signature counts goes, whoever made it.
    QStringList triggers;
    DbResult dropped = connection.forEachRow(
        QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'trigger' "
                       "AND (name LIKE 'moneylst\\_totals%' ESCAPE '\\' OR name LIKE 'moneylst\\_odd%' ESCAPE '\\')"),
        {}, [&](const RowReader &row) {
            triggers << row.text(0);
            return true;
        });
    QString drop;
    for (QString name : std::as_const(triggers))
        drop += QStringLiteral("DROP TRIGGER IF EXISTS \"%1\"; ").arg(name.replace(QChar(u'"'), QStringLiteral("\"\"")));
    drop += QStringLiteral("DROP VIEW IF EXISTS moneylst_exact; DROP TABLE IF EXISTS moneylst_totals; "
                           "DROP TABLE IF EXISTS moneylst_odd; DROP TABLE IF EXISTS moneylst_totals_form;");
    if (dropped)
        dropped = connection.execScript(drop);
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
