#include "VoucherLookup.h"

#include "AccountTotals.h"
#include "Connection.h"
#include "ExactSum.h"
#include "NumberText.h"
#include "RecordSet.h"

namespace VoucherLookup {

AccountStanding StandingOf(Connection &db, qint64 account)
{
    AccountStanding s;
    s.number = account;
    RecordSet rs;
    s.result = db.query(QStringLiteral(
        "SELECT hesabat.nam_hesabat, HesabatType.no01_HesabatType FROM hesabat "
        "LEFT JOIN HesabatType ON hesabat.type_hesabat = HesabatType.no_HesabatType "
        "WHERE hesabat.no_hesabat = ?"),
        {account}, rs);
    if (!s.result)
        return s;
    if (!rs.isEmpty()) {
        s.name = rs.text(QStringLiteral("nam_hesabat"));
        s.nature = rs.value(QStringLiteral("no01_HesabatType")).toInt();
    }
    ExactSum balance;
    s.result = AccountTotals::ofAccount(db, account, balance);
    s.balance = balance.rounded(4);
    return s;
}

std::optional<AccountStanding> PartyOfReference(Connection &db, const QString &referenceText, DbResult *result)
{
    if (result)
        *result = DbResult::success();
    const double reference = LeadingNumber(referenceText);
    if (!(reference > 0))
        return std::nullopt;
    RecordSet rs;
    const DbResult r = db.query(QStringLiteral(
        "SELECT moneylst.hesab_money, hesabat.nam_hesabat FROM moneylst "
        "INNER JOIN hesabat ON moneylst.hesab_money = hesabat.no_hesabat "
        "WHERE moneylst.hoaleh_money = ? AND hesabat.type_hesabat IN (2, 3) "
        "GROUP BY moneylst.hesab_money, hesabat.nam_hesabat"),
        {reference}, rs);
    if (result)
        *result = r;
    if (!r || rs.recordCount() != 1)
        return std::nullopt;
    AccountStanding s = StandingOf(db, rs.value(QStringLiteral("hesab_money")).toLongLong());
    if (result)
        *result = s.result;
    if (!s.result)
        return std::nullopt;
    s.name = rs.text(QStringLiteral("nam_hesabat"));
    return s;
}

QList<Currency> Currencies(Connection &db, DbResult *result)
{
    QList<Currency> list;
    RecordSet rs;
    const DbResult r = db.query(QStringLiteral("SELECT id_umlat, rmz_umlat, sarf_umlat FROM umlaat"), rs);
    if (result)
        *result = r;
    if (!r)
        return list;
    for (int i = 0; i < rs.recordCount(); ++i)
        list.append({rs.value(i, QStringLiteral("id_umlat")).toLongLong(), rs.text(i, QStringLiteral("rmz_umlat")),
                     rs.value(i, QStringLiteral("sarf_umlat")).toDouble()});
    return list;
}

std::optional<Currency> CurrencyBySymbol(Connection &db, const QString &symbol, DbResult *result)
{
    RecordSet rs;
    const DbResult r = db.query(QStringLiteral("SELECT id_umlat, rmz_umlat, sarf_umlat FROM umlaat WHERE rmz_umlat = ? "
                                               "ORDER BY id_umlat"),
                                {symbol}, rs);
    if (result)
        *result = r;
    if (!r || rs.isEmpty())
        return std::nullopt;
    return Currency{rs.value(QStringLiteral("id_umlat")).toLongLong(), rs.text(QStringLiteral("rmz_umlat")),
                    rs.value(QStringLiteral("sarf_umlat")).toDouble()};
}

} // namespace VoucherLookup
