#include "JournalTotals.h"

#include "Connection.h"

namespace JournalTotals {

QString perAccountAndCurrency(Connection &db)
{
    // Books made before the totals kept their compensation hold totals that
    // may have drifted by rounding; their balances come from the lines.
    if (db.hasColumn(QStringLiteral("moneylst_totals"), QStringLiteral("compensation")))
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

bool keepsTenThousandths(Connection &db)
{
    return db.hasColumn(QStringLiteral("moneylst_totals"), QStringLiteral("units"));
}

} // namespace JournalTotals
