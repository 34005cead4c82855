#include "JournalTotals.h"

#include "Connection.h"

namespace JournalTotals {

QString perAccountAndCurrency(Connection &db)
{
    if (db.hasTable(QStringLiteral("moneylst_totals")))
        return QStringLiteral("(SELECT hesab_money, umlah_money, total FROM moneylst_totals)");
    return QStringLiteral(
        "(SELECT COALESCE(hesab_money, 0) AS hesab_money, COALESCE(umlah_money, 0) AS umlah_money, "
        "SUM(maden_money - daen_money) AS total FROM moneylst "
        "GROUP BY COALESCE(hesab_money, 0), COALESCE(umlah_money, 0))");
}

} // namespace JournalTotals
