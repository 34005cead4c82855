#include "SettingsRows.h"

#include "Connection.h"
#include "ProgramState.h"

#include <cmath>
#include <limits>

namespace {

constexpr int DividingMethod = 0;
constexpr int NoEntryReplacement = 0;

// The column of one settings code, or an invalid QVariant when the row is
// missing or the column holds nothing.
QVariant column(RecordSet &rows, int code, const QString &name)
{
    rows.filterEquals(QStringLiteral("no_stng"), code);
    if (rows.eof())
        return {};
    const QVariant value = rows.value(name);
    return value.isNull() ? QVariant() : value;
}

void readText(RecordSet &rows, int code, QString &variable)
{
    const QVariant value = column(rows, code, QStringLiteral("name_stng"));
    if (value.isValid())
        variable = value.toString();
}

// The stored number itself, cut to a whole number. The variables are 16-bit
// numbers: a value beyond that range, or a text where a number belongs,
// gives the row's default rather than a number made of part of it.
void readWholeNumber(RecordSet &rows, int code, const QString &name, int &variable, int fallback)
{
    const QVariant value = column(rows, code, name);
    if (!value.isValid())
        return;
    const int type = value.typeId();
    const double number = type == QMetaType::LongLong || type == QMetaType::Double ? std::trunc(value.toDouble()) : NAN;
    const bool fits = number >= std::numeric_limits<qint16>::min() && number <= std::numeric_limits<qint16>::max();
    variable = fits ? int(number) : fallback;
}

} // namespace

bool LoadSettingsRows(Connection &connection, ProgramState &state)
{
    RecordSet rows;
    if (!connection.query(QStringLiteral("SELECT id_stng, no_stng, name_stng, s1, s2, s3, s4 FROM stng"), rows))
        return false;
    for (const int code : {1001, 1003, 2002, 2003, 2004, 2005, 9002}) {
        rows.filterEquals(QStringLiteral("no_stng"), code);
        if (rows.eof())
            return false;
    }
    readText(rows, 1001, state.BackupFolder);
    readWholeNumber(rows, 1003, QStringLiteral("s1"), state.ExchangeRateMethod, DividingMethod);
    readText(rows, 2002, state.ColorTextBack);
    readText(rows, 2003, state.ColorLabelFore);
    readText(rows, 2004, state.ColorTextFore);
    readText(rows, 2005, state.ColorButtonBack);
    readWholeNumber(rows, 9002, QStringLiteral("s4"), state.EntryEditAllowed, NoEntryReplacement);
    return true;
}
