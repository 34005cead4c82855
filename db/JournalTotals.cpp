#include "JournalTotals.h"

#include "Connection.h"

namespace JournalTotals {

Form form(Connection &db)
{
    const bool kept = db.scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' "
                                               "AND name = 'moneylst_totals_form'"))
                          .toLongLong()
        > 0;
    if (!kept)
        return Form::Earlier;
    const QVariant version = db.scalar(QStringLiteral("SELECT max(version) FROM moneylst_totals_form"));
    const bool current = version.isValid() && !version.isNull() && version.toLongLong() == CurrentForm
        && db.scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' "
                                    "AND name = 'moneylst_totals'"))
                   .toLongLong()
            == 1;
    return current ? Form::Current : Form::Unknown;
}

bool areCurrent(Connection &db)
{
    return form(db) == Form::Current;
}

QString perAccountAndCurrency(Connection &db)
{
    if (areCurrent(db))
        return QStringLiteral("(SELECT hesab_money, umlah_money, "
                              "CASE WHEN odd = 0 AND typeof(whole) = 'integer' THEN whole END AS whole, "
                              "CASE WHEN odd = 0 AND typeof(whole) = 'integer' THEN fraction END AS fraction, "
                              "NULL AS exact FROM moneylst_totals)");
    return QStringLiteral(
        "(SELECT COALESCE(hesab_money, 0) AS hesab_money, COALESCE(umlah_money, 0) AS umlah_money, "
        "NULL AS whole, NULL AS fraction, amount_total(maden_money, daen_money) AS exact FROM moneylst "
        "GROUP BY COALESCE(hesab_money, 0), COALESCE(umlah_money, 0))");
}

QString exactSum(const QString &alias)
{
    return QStringLiteral("amount_total(%1.maden_money, %1.daen_money) AS exact").arg(alias);
}

QString summed(const QString &alias)
{
    return QStringLiteral("(TOTAL(%1.whole) + TOTAL(%1.fraction) / 10000000000.0 + TOTAL(CAST(%1.exact AS REAL)) "
                          "/ 10000000000.0)")
        .arg(alias);
}

} // namespace JournalTotals
