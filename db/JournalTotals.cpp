#include "JournalTotals.h"

#include "Connection.h"

namespace JournalTotals {

bool areCurrent(Connection &db)
{
    return db.scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE (type = 'view' AND name = 'moneylst_exact') "
                                    "OR (type = 'table' AND name = 'moneylst_totals')"))
               .toLongLong()
        == 2;
}

QString perAccountAndCurrency(Connection &db)
{
    // Totals of an earlier form read amounts by their bits, or dropped a line
    // with an empty side: their balances come from the lines.
    if (areCurrent(db))
        return QStringLiteral("(SELECT hesab_money, umlah_money, whole, fraction FROM moneylst_totals)");
    return QStringLiteral(
        "(SELECT COALESCE(hesab_money, 0) AS hesab_money, COALESCE(umlah_money, 0) AS umlah_money, "
        "SUM(amount_whole(maden_money) - amount_whole(daen_money)) AS whole, "
        "SUM(amount_fraction(maden_money) - amount_fraction(daen_money)) AS fraction FROM moneylst "
        "GROUP BY COALESCE(hesab_money, 0), COALESCE(umlah_money, 0))");
}

QString exactSum(const QString &alias)
{
    return QStringLiteral(
               "SUM((amount_whole(%1.maden_money) - amount_whole(%1.daen_money)) / 1000000000) AS exact_billions, "
               "SUM((amount_whole(%1.maden_money) - amount_whole(%1.daen_money)) % 1000000000) AS exact_whole, "
               "SUM(amount_fraction(%1.maden_money) - amount_fraction(%1.daen_money)) AS exact_fraction")
        .arg(alias);
}

QString summed(const QString &alias)
{
    return QStringLiteral("(TOTAL(%1.whole) + TOTAL(%1.fraction) / 10000.0)").arg(alias);
}

} // namespace JournalTotals
