#include "StoredRows.h"

#include "Connection.h"

namespace StoredRows {

namespace {

bool counted(Connection &db, const QString &sql, const QVariant &key, DbResult &read)
{
    const QVariant count = db.scalar(sql, {key}, &read);
    return read && count.toLongLong() > 0;
}

} // namespace

bool account(Connection &db, const QVariant &number, DbResult &read)
{
    return counted(db, QStringLiteral("SELECT COUNT(*) FROM hesabat WHERE no_hesabat = ?"), number, read);
}

bool currency(Connection &db, const QVariant &id, DbResult &read)
{
    return counted(db, QStringLiteral("SELECT COUNT(*) FROM umlaat WHERE id_umlat = ?"), id, read);
}

bool accountType(Connection &db, int type, DbResult &read)
{
    return counted(db, QStringLiteral("SELECT COUNT(*) FROM HesabatType WHERE no_HesabatType = ?"), type, read);
}

} // namespace StoredRows
