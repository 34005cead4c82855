#include "UsersReport.h"

#include "Connection.h"
#include "ExactSum.h"
#include "NumberText.h"

#include <algorithm>

QString UsersReport::userName(Connection &db, int userNo, DbResult &result)
{
    RecordSet rows;
    result = db.query(QStringLiteral("SELECT s5 FROM stng WHERE no_stng = ? ORDER BY id_stng"), {1100 + userNo}, rows);
    if (!result || rows.isEmpty())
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

UsersReport::Lines UsersReport::userLines(Connection &db, int userNo)
{
    Lines lines;
    lines.userNo = userNo;
    auto rows = std::make_shared<UsersReportLines>();
    const UsersReportLines::Columns columns{0, 1, 2, 3, 4, 5, 6};
    const DbResult result = db.forEachRow(userLinesSql(), {userNo}, [&](const RowReader &row) {
        rows->append(row, columns);
        return true;
    });
    // A reading cut short lists nothing rather than part of the lines.
    if (!result) {
        lines = Lines();
        lines.userNo = userNo;
    } else {
        rows->sortByAge();
        lines.count = rows->count();
        lines.debitTotal = rows->debitTotal();
        lines.creditTotal = rows->creditTotal();
        lines.rows = std::move(rows);
    }
    lines.result = result;
    return lines;
}

RecordSet UsersReport::linesPage(const Lines &lines, int offset, int limit)
{
    return lines.rows ? lines.rows->page(offset, limit) : RecordSet();
}

UsersReport::Documents UsersReport::unbalancedDocuments(const Lines &lines)
{
    Documents documents;
    documents.result = lines.result;
    if (lines.result && lines.rows)
        documents.rows = lines.rows->unbalancedDocuments();
    return documents;
}

UsersReport::Documents UsersReport::unbalancedDocuments(Connection &db, int userNo)
{
    return unbalancedDocuments(userLines(db, userNo));
}
