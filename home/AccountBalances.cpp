#include "AccountBalances.h"

#include "Connection.h"
#include "HomeValues.h"
#include "JournalTotals.h"
#include "NumberParameter.h"
#include "NumberText.h"

using HomeValues::numberOrNull;
using HomeValues::plain;

QStringList AccountBalances::headings()
{
    return {QStringLiteral("الرقم "), QStringLiteral("اسم الحساب"), QStringLiteral("نوع الحساب"),
            QStringLiteral("الرصيد"), QStringLiteral("sn"), QStringLiteral("tel"), QStringLiteral("code"),
            QStringLiteral("$")};
}

QString AccountBalances::query(Connection &db, const BalanceFilter &filter, QVariantList *params)
{
    // Lines whose currency row is missing still count, under an empty symbol.
    QString sql = QStringLiteral(
        "SELECT hesabat.id_hesabat, hesabat.no_hesabat, hesabat.nam_hesabat, HesabatType.name_HesabatType, "
        "%2 AS tttoottl, hesabat.type_hesabat, hesabat.tel_hesabat, hesabat.code_hesabat, "
        "umlaat.rmz_umlat "
        "FROM ((%1 AS sums INNER JOIN hesabat ON sums.hesab_money = hesabat.no_hesabat) "
        "INNER JOIN HesabatType ON hesabat.type_hesabat = HesabatType.no_HesabatType) "
        "LEFT JOIN umlaat ON sums.umlah_money = umlaat.id_umlat")
                      .arg(JournalTotals::perAccountAndCurrency(db), JournalTotals::summed(QStringLiteral("sums")));
    params->clear();
    if (filter.account > 0) {
        sql += QStringLiteral(" WHERE hesabat.no_hesabat = ?");
        params->append(NumberParameter(filter.account));
    } else if (filter.type >= 1) {
        sql += QStringLiteral(" WHERE hesabat.type_hesabat = ?");
        params->append(filter.type);
    }
    sql += QStringLiteral(
        " GROUP BY hesabat.id_hesabat, hesabat.no_hesabat, hesabat.nam_hesabat, HesabatType.name_HesabatType, "
        "hesabat.type_hesabat, hesabat.tel_hesabat, hesabat.code_hesabat, umlaat.rmz_umlat "
        "ORDER BY hesabat.nam_hesabat, umlaat.rmz_umlat, hesabat.id_hesabat");
    return sql;
}

DbResult AccountBalances::list(Connection &db, const BalanceFilter &filter, QVector<BalanceRow> &rows)
{
    rows.clear();
    QVariantList params;
    const QString sql = query(db, filter, &params);
    QVector<BalanceRow> read;
    const DbResult result = db.forEachRow(sql, params, [&](const RowReader &row) {
        BalanceRow balance;
        balance.id = numberOrNull(row, 0);
        balance.number = numberOrNull(row, 1);
        balance.name = row.text(2);
        balance.typeName = row.text(3);
        balance.total = RoundHalfUp(row.real(4), 4);
        balance.type = numberOrNull(row, 5);
        balance.mobile = row.text(6);
        balance.code = row.text(7);
        balance.symbol = row.text(8);
        read.append(std::move(balance));
        return true;
    });
    if (result)
        rows = std::move(read);
    return result;
}

DbResult AccountBalances::journalTotal(Connection &db, double &total)
{
    total = 0;
    const QString sql = QStringLiteral("SELECT %2 FROM %1 AS sums")
                            .arg(JournalTotals::perAccountAndCurrency(db), JournalTotals::summed(QStringLiteral("sums")));
    return db.forEachRow(sql, {}, [&](const RowReader &row) {
        total = row.real(0);
        return false;
    });
}

bool AccountBalances::isBalanced(double journalTotal)
{
    return RoundHalfUp(journalTotal, 4) == 0;
}

QString AccountBalances::cellText(const BalanceRow &row, int column)
{
    switch (column) {
    case Number: return plain(row.number);
    case Name: return row.name;
    case TypeName: return row.typeName;
    case Balance: return FormatAmount(row.total);
    case Type: return plain(row.type);
    case Mobile: return row.mobile;
    case Code: return row.code;
    case Symbol: return row.symbol;
    default: return {};
    }
}
