#include "HomeValues.h"

#include "Connection.h"
#include "JournalTotals.h"
#include "NumberText.h"

namespace HomeValues {

QVariant numberOrNull(const RowReader &row, int column)
{
    return row.isNull(column) ? QVariant() : row.value(column);
}

QString plain(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return {};
    if (value.typeId() == QMetaType::Double)
        return PlainNumber(value.toDouble());
    return value.toString();
}

} // namespace HomeValues

ExactSum HomeValues::keptTotal(Connection &db, const RowReader &row, int wholeColumn, int accountColumn,
                               int currencyColumn)
{
    if (row.value(wholeColumn).typeId() != QMetaType::Double)
        return ExactSum::fromCounts(row.integer(wholeColumn), row.integer(wholeColumn + 1));
    ExactSum sum;
    db.forEachRow(QStringLiteral("SELECT %1 FROM moneylst AS lines "
                                 "WHERE IFNULL(hesab_money, 0) = ? AND IFNULL(umlah_money, 0) = ?")
                      .arg(JournalTotals::exactSum(QStringLiteral("lines"))),
                  {row.integer(accountColumn), row.integer(currencyColumn)}, [&](const RowReader &parts) {
                      sum = ExactSum::fromParts(parts.integer(0), parts.integer(1), parts.integer(2));
                      return false;
                  });
    return sum;
}
