#include "JournalTotals.h"

#include "Connection.h"

namespace JournalTotals {

// Books made before the totals kept their compensation hold totals that may
// have drifted by rounding; their balances come from the lines.
static bool keepsExactTotals(Connection &db)
{
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM pragma_table_info('moneylst_totals') WHERE name = 'compensation'"))
               .toLongLong() > 0;
}

QString perAccountAndCurrency(Connection &db)
{
    if (keepsExactTotals(db))
        return QStringLiteral("(SELECT hesab_money, umlah_money, total, compensation FROM moneylst_totals)");
    return QStringLiteral(
        "(SELECT COALESCE(hesab_money, 0) AS hesab_money, COALESCE(umlah_money, 0) AS umlah_money, "
        "SUM(maden_money - daen_money) AS total, 0 AS compensation FROM moneylst "
        "GROUP BY COALESCE(hesab_money, 0), COALESCE(umlah_money, 0))");
}

QString summed(const QString &alias)
{
    return QStringLiteral("(SUM(%1.total) + SUM(%1.compensation))").arg(alias);
}

} // namespace JournalTotals
