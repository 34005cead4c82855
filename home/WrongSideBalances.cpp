#include "WrongSideBalances.h"

#include "AccountTotals.h"
#include "Connection.h"
#include "HomeValues.h"
#include "JournalTotals.h"
#include "Transaction.h"

QStringList WrongSideBalances::headings()
{
    return {QStringLiteral("الرقم "), QStringLiteral("اسم الحساب"), QStringLiteral("نوع الحساب"),
            QStringLiteral("الرصيد"), QStringLiteral("sn"), QStringLiteral("tel"), QStringLiteral("code")};
}

QString WrongSideBalances::query(Connection &db)
{
    // Both groups in one reading, one row per kept total so that each is read
    // exactly; list() adds up the rows of an account, which come together.
    return QStringLiteral(
               "SELECT hesabat.no_hesabat, hesabat.nam_hesabat, HesabatType.name_HesabatType, "
               "HesabatType.no01_HesabatType, hesabat.type_hesabat, hesabat.tel_hesabat, hesabat.code_hesabat, %2 "
               "FROM (%1 AS sums INNER JOIN hesabat ON sums.hesab_money = hesabat.no_hesabat) "
               "INNER JOIN HesabatType ON hesabat.type_hesabat = HesabatType.no_HesabatType "
               "WHERE HesabatType.no01_HesabatType IN (1, 2) "
               "ORDER BY hesabat.no_hesabat, hesabat.nam_hesabat, HesabatType.name_HesabatType, "
               "HesabatType.no01_HesabatType, hesabat.type_hesabat, hesabat.tel_hesabat, hesabat.code_hesabat")
        .arg(JournalTotals::perAccountAndCurrency(db), AccountTotals::columns(QStringLiteral("sums")));
}

DbResult WrongSideBalances::list(Connection &db, QVector<WrongSideRow> &rows)
{
    rows.clear();
    // The lines the totals leave and the totals, read at one moment.
    ReadTransaction moment(db);
    AccountTotals totals(db);
    DbResult summed = totals.prepare();
    if (!summed)
        return summed;
    QVector<WrongSideRow> accounts;
    // An account as the list groups it: its number and everything shown of it.
    QVariantList last;
    const DbResult result = db.forEachRow(query(db), {}, [&](const RowReader &row) {
        const QVariantList key{row.value(0), row.value(1), row.value(2), row.value(3), row.value(4), row.value(5),
                               row.value(6)};
        ExactSum total;
        summed = totals.read(row, 7, total);
        if (!summed)
            return false;
        if (!accounts.isEmpty() && key == last) {
            accounts.last().total += total;
            return true;
        }
        last = key;
        WrongSideRow account;
        account.number = HomeValues::numberOrNull(row, 0);
        account.name = row.text(1);
        account.typeName = row.text(2);
        account.nature = int(row.integer(3));
        account.total = total;
        account.type = HomeValues::numberOrNull(row, 4);
        account.mobile = row.text(5);
        account.code = row.text(6);
        accounts.append(std::move(account));
        return true;
    });
    if (!result)
        return result;
    if (!summed)
        return summed;
    // The side is judged on the balance at the amounts' own four decimals.
    QVector<WrongSideRow> debitBalances, creditBalances;
    for (WrongSideRow &account : accounts) {
        const int side = account.total.signAt(4);
        if (account.nature == 2 && side > 0)
            debitBalances.append(std::move(account));
        else if (account.nature == 1 && side < 0)
            creditBalances.append(std::move(account));
    }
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
    case Balance: return row.total.formatted();
    case Type: return HomeValues::plain(row.type);
    case Mobile: return row.mobile;
    case Code: return row.code;
    default: return {};
    }
}
