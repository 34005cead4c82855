#include "UsersReport.h"

#include "Connection.h"
#include "ExactSum.h"
#include "NumberText.h"

#include <algorithm>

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
    // Every line is read, so that its amounts are added exactly and it is
    // listed as it was when the totals were made.
    return QStringLiteral(
        "SELECT m.id_money, m.maden_money, m.daen_money, m.type_money, t.name_moneyType, m.no_money, m.date1_money "
        "FROM moneylst m INNER JOIN moneyType t ON m.type_money = t.id_moneyType "
        "WHERE m.user_money = ?");
}

QString UsersReport::unbalancedDocumentsSql()
{
    // The bounds sit just inside where a half-up rounding to four decimals
    // leaves 0; the groups past them are judged again by their exact sum.
    // An empty side counts as no amount.
    return QStringLiteral(
        "SELECT g.type_money AS type_money, t.name_moneyType AS name_moneyType, g.no_money AS no_money, g.date1_money AS date1_money, "
        "g.Summaden_money AS Summaden_money, g.Sumdaen_money AS Sumdaen_money, g.difference AS difference "
        "FROM (SELECT type_money, no_money, date1_money, SUM(maden_money) AS Summaden_money, "
        "      SUM(daen_money) AS Sumdaen_money, SUM(COALESCE(maden_money, 0) - COALESCE(daen_money, 0)) AS difference "
        "      FROM moneylst WHERE user_money = ? "
        "      GROUP BY type_money, no_money, date1_money "
        "      HAVING SUM(COALESCE(maden_money, 0) - COALESCE(daen_money, 0)) >= 0.00004 "
        "          OR SUM(COALESCE(maden_money, 0) - COALESCE(daen_money, 0)) <= -0.00004) g "
        "INNER JOIN moneyType t ON g.type_money = t.id_moneyType");
}

UsersReport::Lines UsersReport::userLines(Connection &db, int userNo)
{
    Lines lines;
    lines.userNo = userNo;
    auto rows = std::make_shared<UsersReportLines>();
    const UsersReportLines::Columns columns{0, 1, 2, 3, 4, 5, 6};
    const DbResult result = db.forEachRow(userLinesSql(), {userNo}, [&](const RowReader &row) {
        ++lines.count;
        rows->append(row, columns);
        // A null amount reads as 0 and adds nothing.
        lines.debitTotal.add(row.real(1));
        lines.creditTotal.add(row.real(2));
        return true;
    });
    // A reading cut short lists nothing rather than part of the lines.
    if (!result) {
        lines = Lines();
        lines.userNo = userNo;
    } else {
        rows->sortByAge();
        lines.rows = std::move(rows);
    }
    lines.result = result;
    return lines;
}

RecordSet UsersReport::linesPage(const Lines &lines, int offset, int limit)
{
    return lines.rows ? lines.rows->page(offset, limit) : RecordSet();
}

UsersReport::Documents UsersReport::unbalancedDocuments(Connection &db, int userNo)
{
    Documents documents;
    RecordSet groups;
    documents.result = db.query(unbalancedDocumentsSql(), {userNo}, groups);
    if (!documents.result)
        return documents;
    documents.rows = RecordSet(groups.fields());
    // A document of lines near 10^12 sums in binary to some ten-thousandths
    // even when its lines balance to the last decimal.
    const QString linesSql = QStringLiteral(
        "SELECT maden_money, daen_money FROM moneylst "
        "WHERE user_money = ? AND type_money = ? AND no_money = ? AND date1_money = ?");
    for (int i = 0; i < groups.recordCount(); ++i) {
        ExactSum difference;
        const DbResult read = db.forEachRow(linesSql, {userNo, groups.value(i, QStringLiteral("type_money")),
                                                       groups.value(i, QStringLiteral("no_money")),
                                                       groups.value(i, QStringLiteral("date1_money"))},
                                            [&](const RowReader &row) {
                                                difference.add(row.real(0));
                                                difference.subtract(row.real(1));
                                                return true;
                                            });
        if (!read || difference.signAt(4) != 0)
            documents.rows.appendRow(groups.row(i));
    }
    documents.rows.moveFirst();
    return documents;
}
