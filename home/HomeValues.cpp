#include "HomeValues.h"

#include "Connection.h"
#include "NumberText.h"

#include <cmath>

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

QVariant parameter(double value)
{
    if (std::floor(value) == value && std::fabs(value) < 9e15)
        return QVariant(qint64(value));
    return QVariant(value);
}

} // namespace HomeValues
