#include "AccountSheetSave.h"

#include "AccountNumbering.h"
#include "Connection.h"
#include "ExportQueue.h"
#include "StoredRows.h"
#include "Transaction.h"

namespace {

AccountSheetSave::Result refused(AccountStore::Outcome why, const DbResult &failure = {})
{
    AccountSheetSave::Result result;
    result.outcome = why;
    result.failure = failure;
    return result;
}

} // namespace

AccountSheetSave::Result AccountSheetSave::save(Connection &db, int type, const QList<AccountSheet::Row> &rows)
{
    Transaction t(db);
    if (!t.begun())
        return refused(AccountStore::Failed, t.begun());
    // Proposed again here: the editor may have stored accounts of this type
    // since the type was picked.
    DbResult r;
    if (!StoredRows::accountType(db, type, r))
        return refused(r ? AccountStore::TypeGone : AccountStore::Failed, r);
    qint64 number = AccountNumbering::next(db, type, &r).number;
    if (!r)
        return refused(AccountStore::Failed, r);

    ExportNotices notices(db);
    QList<AccountRecord> stored;
    for (const AccountSheet::Row &row : rows) {
        if (row.name.isEmpty())
            continue;
        const QVariant named = db.scalar(QStringLiteral("SELECT COUNT(*) FROM hesabat WHERE nam_hesabat = ?"), {row.name}, &r);
        if (!r)
            return refused(AccountStore::Failed, r);
        if (named.toInt() > 0)
            continue;
        // A number typed by hand in the editor may sit inside this type's range.
        while (AccountNumbering::taken(db, number, &r) && r)
            ++number;
        if (!r)
            return refused(AccountStore::Failed, r);
        if (!AccountNumbering::serialFits(type, number))
            return refused(AccountStore::NumberRefused);
        const AccountRecord account{number, row.name, type, row.mobile, row.code};
        if (!(r = AccountStore::insert(db, account))
            || !(r = notices.queueNewLine(QStringLiteral("HB"), AccountStore::noticeValues(account))))
            return refused(AccountStore::Failed, r);
        stored.append(account);
        ++number;
    }
    if (!(r = t.commit()))
        return refused(AccountStore::Failed, r);

    notices.send();
    Result result;
    result.stored = stored;
    result.nextNumber = number;
    return result;
}
