#include "AccountSheetSave.h"

#include "AccountNumbering.h"
#include "Connection.h"
#include "ExportQueue.h"
#include "Transaction.h"

AccountSheetSave::Result AccountSheetSave::save(Connection &db, int type, const QList<AccountSheet::Row> &rows)
{
    Result result;
    Transaction t(db);
    if (!t.begun()) {
        result.outcome = AccountStore::Failed;
        result.failure = t.begun();
        return result;
    }
    // Proposed again here: the editor may have stored accounts of this type
    // since the type was picked.
    DbResult r;
    qint64 number = AccountNumbering::next(db, type, &r).number;
    result.nextNumber = number;
    for (const AccountSheet::Row &row : rows) {
        if (row.name.isEmpty())
            continue;
        const QVariant named = db.scalar(QStringLiteral("SELECT COUNT(*) FROM hesabat WHERE nam_hesabat = ?"), {row.name}, &r);
        if (r && named.toInt() > 0)
            continue;
        // A number typed by hand in the editor may sit inside this type's range.
        while (r && AccountNumbering::taken(db, number, &r))
            ++number;
        if (r && !AccountNumbering::serialFits(type, number)) {
            result.outcome = AccountStore::NumberRefused;
            result.stored.clear();
            return result;
        }
        const AccountRecord account{number, row.name, type, row.mobile, row.code};
        if (r)
            r = AccountStore::insert(db, account);
        if (!r) {
            result.outcome = AccountStore::Failed;
            result.failure = r;
            result.stored.clear();
            return result;
        }
        result.stored.append(account);
        ++number;
    }
    if (!(r = t.commit())) {
        result.outcome = AccountStore::Failed;
        result.failure = r;
        result.stored.clear();
        return result;
    }
    result.nextNumber = number;
    for (const AccountRecord &account : std::as_const(result.stored))
        QueueNewLine(QStringLiteral("HB"), AccountStore::noticeValues(account));
    return result;
}
