#include "EntryCurrencies.h"

#include "Connection.h"
#include "NumberParameter.h"
#include "NumberText.h"
#include "RecordSet.h"

namespace EntryCurrencies {

EntryCurrencyLookup Find(Connection &db, const QString &text)
{
    const double id = LeadingNumber(text);
    RecordSet rows;
    const DbResult read = db.query(QStringLiteral(
        "SELECT id_umlat, name_umlat, sarf_umlat, rmz_umlat FROM umlaat WHERE id_umlat = ? OR rmz_umlat = ? "
        "ORDER BY CASE WHEN rmz_umlat = ? THEN 0 ELSE 1 END, id_umlat"),
        {NumberParameter(id), text, text}, rows);
    if (!read)
        return EntryCurrencyLookup::unread(read);
    if (rows.isEmpty())
        return {};
    return std::optional(EntryCurrency{rows.value(0, QStringLiteral("id_umlat")).toLongLong(),
                                       rows.text(0, QStringLiteral("rmz_umlat")),
                                       rows.value(0, QStringLiteral("sarf_umlat")).toDouble()});
}

} // namespace EntryCurrencies
