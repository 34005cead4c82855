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

ExactSum HomeValues::keptTotal(Connection &db, const RowReader &row, int wholeColumn, int exactColumn,
                               int accountColumn, int currencyColumn)
{
    if (!row.isNull(wholeColumn))
        return ExactSum::fromCounts(row.integer(wholeColumn), row.integer(wholeColumn + 1));
    if (!row.isNull(exactColumn))
        return ExactSum::fromUnitsText(row.text(exactColumn));
    return linesTotal(db, row.integer(accountColumn), row.integer(currencyColumn));
}

ExactSum HomeValues::linesTotal(Connection &db, qint64 account, qint64 currency)
{
    // An account of its own is found through the index of accounts.
    const QString where = account != 0 ? QStringLiteral("hesab_money = ?") : QStringLiteral("IFNULL(hesab_money, 0) = ?");
    ExactSum sum;
    db.forEachRow(QStringLiteral("SELECT %1 FROM moneylst AS lines WHERE %2 AND IFNULL(umlah_money, 0) = ?")
                      .arg(JournalTotals::exactSum(QStringLiteral("lines")), where),
                  {account, currency}, [&](const RowReader &parts) {
                      sum = ExactSum::fromUnitsText(parts.text(0));
                      return false;
                  });
    return sum;
}
