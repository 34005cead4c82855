#include "DocumentNumbering.h"

#include "Connection.h"
#include "NumberText.h"
#include "RecordSet.h"

#include <cmath>

namespace DocumentNumbering {

qint64 NextNumber(Connection &db, int documentType, DbResult *result)
{
    RecordSet rs;
    // Filtered before grouping, so the (type, number) index answers it at once.
    const DbResult r = db.query(QStringLiteral(
        "SELECT Max(moneylst.no_money) AS Maxno_money FROM moneylst WHERE moneylst.type_money = ?"),
        {documentType}, rs);
    if (result)
        *result = r;
    if (!r)
        return 0;
    if (rs.isEmpty() || rs.value(QStringLiteral("Maxno_money")).isNull())
        return 1;
    return qint64(std::floor(rs.value(QStringLiteral("Maxno_money")).toDouble())) + 1;
}

std::optional<qint64> NumberOf(const QString &numberText)
{
    // Numbers are written back through the 15-digit number writer, so a
    // longer one would be shown and proposed as another number than the one stored.
    const double n = LeadingNumber(numberText);
    if (!(n >= 1 && n == std::floor(n) && n < 1e15))
        return std::nullopt;
    return qint64(n);
}

} // namespace DocumentNumbering
