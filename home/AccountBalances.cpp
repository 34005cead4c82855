#include "AccountBalances.h"

#include "AccountTotals.h"
#include "Connection.h"
#include "HomeValues.h"
#include "JournalTotals.h"
#include "NumberParameter.h"
#include "Transaction.h"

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
    // One row per kept total, so that each is read exactly; the rows of one
    // account and symbol come together and are added up by list(). Lines
    // whose currency row is missing still count, under an empty symbol.
    QString sql = QStringLiteral(
        "SELECT hesabat.id_hesabat, hesabat.no_hesabat, hesabat.nam_hesabat, HesabatType.name_HesabatType, "
        "hesabat.type_hesabat, hesabat.tel_hesabat, hesabat.code_hesabat, umlaat.rmz_umlat, %2 "
        "FROM ((%1 AS sums INNER JOIN hesabat ON sums.hesab_money = hesabat.no_hesabat) "
        "INNER JOIN HesabatType ON hesabat.type_hesabat = HesabatType.no_HesabatType) "
        "LEFT JOIN umlaat ON sums.umlah_money = umlaat.id_umlat")
                      .arg(JournalTotals::perAccountAndCurrency(db), AccountTotals::columns(QStringLiteral("sums")));
    params->clear();
    if (filter.account > 0) {
        sql += QStringLiteral(" WHERE hesabat.no_hesabat = ?");
        params->append(NumberParameter(filter.account));
    } else if (filter.type >= 1) {
        sql += QStringLiteral(" WHERE hesabat.type_hesabat = ?");
        params->append(filter.type);
    }
    sql += QStringLiteral(
        " ORDER BY hesabat.nam_hesabat, umlaat.rmz_umlat, hesabat.id_hesabat, HesabatType.name_HesabatType");
    return sql;
}

DbResult AccountBalances::list(Connection &db, const BalanceFilter &filter, QVector<BalanceRow> &rows)
{
    rows.clear();
    // The lines the totals leave and the totals, read at one moment.
    ReadTransaction moment(db);
    AccountTotals totals(db);
    DbResult result = totals.prepare(filter.account > 0 ? std::optional<qint64>(qint64(filter.account)) : std::nullopt);
    if (!result)
        return result;
    QVariantList params;
    const QString sql = query(db, filter, &params);
    QVector<BalanceRow> read;
    // What makes one row of the overview: the account row, its type's name
    // and the currency symbol (a missing symbol apart from an empty one).
    struct Key
    {
        QVariant id;
        QString typeName, symbol;
        bool symbolNull = false;
        bool operator==(const Key &) const = default;
    };
    Key last;
    DbResult summed = DbResult::success();
    result = db.forEachRow(sql, params, [&](const RowReader &row) {
        const Key key{numberOrNull(row, 0), row.text(3), row.text(7), row.isNull(7)};
        ExactSum total;
        summed = totals.read(row, 8, total);
        if (!summed)
            return false;
        if (!read.isEmpty() && key == last) {
            read.last().total += total;
            return true;
        }
        last = key;
        BalanceRow balance;
        balance.id = key.id;
        balance.number = numberOrNull(row, 1);
        balance.name = row.text(2);
        balance.typeName = key.typeName;
        balance.total = total;
        balance.type = numberOrNull(row, 4);
        balance.mobile = row.text(5);
        balance.code = row.text(6);
        balance.symbol = key.symbol;
        read.append(std::move(balance));
        return true;
    });
    if (result)
        result = summed;
    if (result)
        rows = std::move(read);
    return result;
}

DbResult AccountBalances::journalTotal(Connection &db, ExactSum &total)
{
    return AccountTotals::journal(db, total);
}

bool AccountBalances::isBalanced(const ExactSum &journalTotal)
{
    return journalTotal.signAt(4) == 0;
}

QString AccountBalances::cellText(const BalanceRow &row, int column)
{
    switch (column) {
    case Number: return plain(row.number);
    case Name: return row.name;
    case TypeName: return row.typeName;
    case Balance: return row.total.formatted();
    case Type: return plain(row.type);
    case Mobile: return row.mobile;
    case Code: return row.code;
    case Symbol: return row.symbol;
    default: return {};
    }
}

std::optional<double> AccountBalances::exactFigure(const BalanceRow &row, int column)
{
    if (column != Balance)
        return std::nullopt;
    return row.total.rounded(10);
}
