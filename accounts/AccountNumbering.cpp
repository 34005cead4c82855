#include "AccountNumbering.h"

#include "Connection.h"
#include "StoredRows.h"

AccountNumbering::Next AccountNumbering::next(Connection &db, int type, DbResult *result)
{
    Next next;
    next.number = base(type) + 1;
    RecordSet highest;
    const DbResult r = db.query(
        QStringLiteral("SELECT no_hesabat FROM hesabat WHERE type_hesabat = ? AND no_hesabat > ? AND no_hesabat <= ? "
                       "ORDER BY no_hesabat DESC"),
        {type, base(type), base(type) + 9999}, highest);
    if (result)
        *result = r;
    if (r && !highest.isEmpty())
        next.number = highest.value(QStringLiteral("no_hesabat")).toLongLong() + 1;
    next.full = !serialFits(type, next.number);
    return next;
}

bool AccountNumbering::taken(Connection &db, qint64 number, DbResult *result)
{
    DbResult r;
    const bool stored = StoredRows::account(db, number, r);
    if (result)
        *result = r;
    return !r || stored;
}
