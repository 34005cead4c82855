#include "UsersReport.h"

#include "Connection.h"
#include "NumberText.h"

namespace {

void addTotals(UsersReport::Listing &listing)
{
    const int debit = listing.rows.fieldIndex(QStringLiteral("Summaden_money"));
    const int credit = listing.rows.fieldIndex(QStringLiteral("Sumdaen_money"));
    double d = 0;
    double c = 0;
    for (int i = 0; i < listing.rows.recordCount(); ++i) {
        const RecordSet::Row &row = listing.rows.row(i);
        d += row[debit].toDouble();   // a null amount adds nothing
        c += row[credit].toDouble();
    }
    listing.debitTotal = RoundHalfUp(d, 4);
    listing.creditTotal = RoundHalfUp(c, 4);
}

} // namespace

QString UsersReport::userName(Connection &db, int userNo)
{
    RecordSet rows;
    if (!db.query(QStringLiteral("SELECT s5 FROM stng WHERE no_stng = ? ORDER BY id_stng"), {1100 + userNo}, rows) || rows.isEmpty())
        return {};
    const QVariant name = rows.value(0, QStringLiteral("s5"));
    return name.isNull() ? QString() : name.toString();
}

QString UsersReport::userLinesSql()
{
    return QStringLiteral(
        "SELECT t.name_moneyType AS name_moneyType, m.no_money AS no_money, m.date1_money AS date1_money, "
        "m.maden_money AS Summaden_money, m.daen_money AS Sumdaen_money "
        "FROM moneylst m INNER JOIN moneyType t ON m.type_money = t.id_moneyType "
        "WHERE m.user_money = ? "
        "ORDER BY m.id_money DESC");
}

QString UsersReport::unbalancedDocumentsSql()
{
    // The bounds are where a half-up rounding to four decimals leaves 0; the
    // rows near them are judged again below with the program's own rounding.
    return QStringLiteral(
        "SELECT t.name_moneyType AS name_moneyType, m.no_money AS no_money, m.date1_money AS date1_money, "
        "SUM(m.maden_money) AS Summaden_money, SUM(m.daen_money) AS Sumdaen_money, "
        "SUM(m.maden_money - m.daen_money) AS difference "
        "FROM moneylst m INNER JOIN moneyType t ON m.type_money = t.id_moneyType "
        "WHERE m.user_money = ? "
        "GROUP BY m.user_money, m.type_money, t.name_moneyType, m.no_money, m.date1_money "
        "HAVING SUM(m.maden_money - m.daen_money) >= 0.00004 OR SUM(m.maden_money - m.daen_money) <= -0.00004 "
        "ORDER BY m.type_money, m.no_money, m.date1_money");
}

UsersReport::Listing UsersReport::userLines(Connection &db, int userNo)
{
    Listing listing;
    listing.result = db.query(userLinesSql(), {userNo}, listing.rows);
    if (listing.result)
        addTotals(listing);
    else
        listing.rows.clear();
    return listing;
}

UsersReport::Listing UsersReport::unbalancedDocuments(Connection &db, int userNo)
{
    Listing listing;
    RecordSet groups;
    listing.result = db.query(unbalancedDocumentsSql(), {userNo}, groups);
    if (!listing.result)
        return listing;
    listing.rows = RecordSet(groups.fields());
    for (int i = 0; i < groups.recordCount(); ++i) {
        if (RoundHalfUp(groups.value(i, QStringLiteral("difference")).toDouble(), 4) != 0)
            listing.rows.appendRow(groups.row(i));
    }
    listing.rows.moveFirst();
    return listing;
}
