#include "ExchangeDifference.h"

#include "Connection.h"
#include "ExactSum.h"
#include "RecordSet.h"

ExchangeDifferenceRow ExchangeDifferenceRow::LoadExchangeDifferenceAccount(Connection &db, DbResult *result)
{
    ExchangeDifferenceRow found;
    RecordSet rows;
    const DbResult read = db.query(QStringLiteral(
        "SELECT stng.id_stng, stng.no_stng, stng.name_stng, stng.s1, stng.s2, stng.s3, stng.s4, "
        "hesabat.nam_hesabat AS nam1, moneyType.id_moneyType "
        "FROM (stng INNER JOIN hesabat ON stng.s1 = hesabat.no_hesabat) "
        "INNER JOIN moneyType ON stng.name_stng = moneyType.name_moneyType "
        "WHERE stng.no_stng = ? AND moneyType.id_moneyType = ? ORDER BY stng.id_stng"),
        {3001, 3}, rows);
    if (result)
        *result = read;
    if (!read || rows.isEmpty())
        return found;
    rows.moveFirst();
    found.accountNo = LeadingNumber(rows.text(QStringLiteral("s1")));
    found.accountName = rows.text(QStringLiteral("nam1"));
    return found;
}

std::optional<double> ExchangeDifferenceLine::Balancing(const ExactSum &balance)
{
    for (const double difference : {balance.rounded(4), balance.rounded(10)}) {
        const ExchangeDifferenceLine line = For({}, difference);
        ExactSum after = balance;
        after.add(line.maden);
        after.subtract(line.daen);
        if (after.signAt(4) == 0)
            return difference;
    }
    return std::nullopt;
}
