#include "HomeValues.h"

#include "Connection.h"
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
