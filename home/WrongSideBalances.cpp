#include "WrongSideBalances.h"

#include "Connection.h"
#include "HomeValues.h"
#include "JournalTotals.h"
#include "NumberText.h"

QStringList WrongSideBalances::headings()
{
    return {QStringLiteral("الرقم "), QStringLiteral("اسم الحساب"), QStringLiteral("نوع الحساب"),
            QStringLiteral("الرصيد"), QStringLiteral("sn"), QStringLiteral("tel"), QStringLiteral("code")};
}

QString WrongSideBalances::query(Connection &db)
{
    // Both groups in one reading; the side is judged on the rounded sum.
    return QStringLiteral(
               "SELECT hesabat.no_hesabat, hesabat.nam_hesabat, HesabatType.name_HesabatType, "
               "HesabatType.no01_HesabatType, %2 AS tttoottl, hesabat.type_hesabat, "
               "hesabat.tel_hesabat, hesabat.code_hesabat "
               "FROM (%1 AS sums INNER JOIN hesabat ON sums.hesab_money = hesabat.no_hesabat) "
               "INNER JOIN HesabatType ON hesabat.type_hesabat = HesabatType.no_HesabatType "
               "WHERE HesabatType.no01_HesabatType IN (1, 2) "
               "GROUP BY hesabat.no_hesabat, hesabat.nam_hesabat, HesabatType.name_HesabatType, "
               "HesabatType.no01_HesabatType, hesabat.type_hesabat, hesabat.tel_hesabat, hesabat.code_hesabat "
               "ORDER BY hesabat.no_hesabat")
        .arg(JournalTotals::perAccountAndCurrency(db), JournalTotals::summed(QStringLiteral("sums")));
}

DbResult WrongSideBalances::list(Connection &db, QVector<WrongSideRow> &rows)
{
    rows.clear();
    QVector<WrongSideRow> debitBalances, creditBalances;
    const DbResult result = db.forEachRow(query(db), {}, [&](const RowReader &row) {
        const double total = RoundHalfUp(row.real(4), 4);
        const int nature = int(row.integer(3));
        const bool wrong = (nature == 2 && total > 0) || (nature == 1 && total < 0);
        if (!wrong)
            return true;
        WrongSideRow account;
        account.number = HomeValues::numberOrNull(row, 0);
        account.name = row.text(1);
        account.typeName = row.text(2);
        account.nature = nature;
        account.total = total;
        account.type = HomeValues::numberOrNull(row, 5);
        account.mobile = row.text(6);
        account.code = row.text(7);
        (nature == 2 ? debitBalances : creditBalances).append(std::move(account));
        return true;
    });
    if (!result)
        return result;
    rows = std::move(debitBalances);
    rows += creditBalances;
    return result;
}

QString WrongSideBalances::cellText(const WrongSideRow &row, int column)
{
    switch (column) {
    case Number: return HomeValues::plain(row.number);
    case Name: return row.name;
    case TypeName: return row.typeName;
    case Balance: return FormatAmount(row.total);
    case Type: return HomeValues::plain(row.type);
    case Mobile: return row.mobile;
    case Code: return row.code;
    default: return {};
    }
}
