#include "ReferenceBalances.h"

#include "Connection.h"
#include "HomeValues.h"

#include <algorithm>

namespace {

// Line by line, so that each amount counts as the decimal it stands for; an
// account's lines come together.
const char *const Query =
    "SELECT h.id_hesabat, t.name_HesabatType, h.no_hesabat, h.nam_hesabat, h.type_hesabat, h.tel_hesabat,"
    " h.code_hesabat, m.maden_money, m.daen_money"
    " FROM HesabatType t"
    " INNER JOIN hesabat h ON t.no_HesabatType = h.type_hesabat"
    " INNER JOIN moneylst m ON h.no_hesabat = m.hesab_money"
    " WHERE m.hoaleh_money = ?%1"
    " ORDER BY h.id_hesabat, t.name_HesabatType";

struct Listed
{
    ReferenceBalance row;
    QVariant id;
    double number = 0;
};

} // namespace

ReferenceBalances RunReferenceReport(Connection &db, double reference, bool withCashAndBanks)
{
    ReferenceBalances out;
    if (!(reference > 0))
        return out;

    const QString sql = QString::fromLatin1(Query).arg(
        withCashAndBanks ? QString() : QStringLiteral(" AND h.type_hesabat NOT IN (6, 7)"));
    QList<Listed> listed;
    out.result = db.forEachRow(sql, {reference}, [&](const RowReader &row) {
        const QVariant id = HomeValues::numberOrNull(row, 0);
        const QString typeName = HomeValues::plain(HomeValues::numberOrNull(row, 1));
        if (listed.isEmpty() || listed.last().id != id || listed.last().row.typeName != typeName) {
            Listed account;
            account.id = id;
            account.number = row.real(2);
            account.row.typeName = typeName;
            account.row.accountNo = HomeValues::plain(HomeValues::numberOrNull(row, 2));
            account.row.name = HomeValues::plain(HomeValues::numberOrNull(row, 3));
            account.row.type = HomeValues::plain(HomeValues::numberOrNull(row, 4));
            account.row.mobile = HomeValues::plain(HomeValues::numberOrNull(row, 5));
            account.row.code = HomeValues::plain(HomeValues::numberOrNull(row, 6));
            listed.append(std::move(account));
        }
        ExactSum &balance = listed.last().row.balance;
        balance.add(row.real(7));
        balance.subtract(row.real(8));
        return true;
    });
    if (!out.result)
        return out;

    std::stable_sort(listed.begin(), listed.end(), [](const Listed &a, const Listed &b) {
        const int order = (a.row.balance - b.row.balance).sign();
        return order != 0 ? order < 0 : a.number < b.number;
    });
    for (const Listed &account : std::as_const(listed)) {
        const ExactSum &balance = account.row.balance;
        if (balance.signAt(4) > 0)
            out.debitTotal += balance;
        else
            out.creditTotal -= balance;
        out.rows.append(account.row);
    }
    out.net = out.debitTotal - out.creditTotal;
    return out;
}
