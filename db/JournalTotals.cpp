#include "JournalTotals.h"

#include "Connection.h"

namespace JournalTotals {

bool areCurrent(Connection &db)
{
    return db.hasColumn(QStringLiteral("moneylst_totals"), QStringLiteral("fraction"));
}

QString perAccountAndCurrency(Connection &db)
{
    // Totals of an earlier form dropped a line with an empty side, and the
    // oldest may have drifted by rounding: their balances come from the lines.
    if (areCurrent(db))
        return QStringLiteral("(SELECT hesab_money, umlah_money, total, compensation FROM moneylst_totals)");
    return QStringLiteral(
        "(SELECT COALESCE(hesab_money, 0) AS hesab_money, COALESCE(umlah_money, 0) AS umlah_money, "
        "SUM(COALESCE(maden_money, 0) - COALESCE(daen_money, 0)) AS total, 0 AS compensation FROM moneylst "
        "GROUP BY COALESCE(hesab_money, 0), COALESCE(umlah_money, 0))");
}

QString summed(const QString &alias)
{
    return QStringLiteral("(SUM(%1.total) + SUM(%1.compensation))").arg(alias);
}

} // namespace JournalTotals
