#include "DocumentNumbering.h"

#include "Connection.h"
#include "RecordSet.h"

#include <cmath>

namespace DocumentNumbering {

qint64 NextNumber(Connection &db, int documentType)
{
    RecordSet rs;
    // Filtered before grouping, so the (type, number) index answers it at once.
    const DbResult r = db.query(QStringLiteral(
        "SELECT Max(moneylst.no_money) AS Maxno_money FROM moneylst WHERE moneylst.type_money = ?"),
        {documentType}, rs);
    if (!r || rs.isEmpty() || rs.value(QStringLiteral("Maxno_money")).isNull())
        return 1;
    return qint64(std::floor(rs.value(QStringLiteral("Maxno_money")).toDouble())) + 1;
}

} // namespace DocumentNumbering
