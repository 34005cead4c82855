#include "AccountStore.h"

#include "AccountNumbering.h"
#include "Connection.h"
#include "ExportQueue.h"
#include "NumberText.h"
#include "StoredRows.h"
#include "Transaction.h"

namespace {

AccountStore::Outcome fail(const DbResult &r, DbResult *failure)
{
    if (failure)
        *failure = r;
    return AccountStore::Failed;
}

} // namespace

DbResult AccountStore::insert(Connection &db, const AccountRecord &account)
{
    return db.exec(QStringLiteral("INSERT INTO hesabat (no_hesabat, nam_hesabat, type_hesabat, tel_hesabat, code_hesabat) "
                                  "VALUES (?, ?, ?, ?, ?)"),
                   {account.number, account.name, account.type, account.mobile, account.code});
}

QStringList AccountStore::noticeValues(const AccountRecord &account)
{
    QStringList values{PlainNumber(double(account.number)), account.name, PlainNumber(account.type), account.mobile,
                       account.code};
    while (values.size() < 20)
        values << QStringLiteral("0");
    return values;
}

AccountStore::Outcome AccountStore::addNew(Connection &db, const AccountRecord &account, DbResult *failure)
{
    Transaction t(db);
    if (!t.begun())
        return fail(t.begun(), failure);
    DbResult r;
    if (!StoredRows::accountType(db, account.type, r))
        return r ? TypeGone : fail(r, failure);
    const AccountNumbering::Next next = AccountNumbering::next(db, account.type);
    if (next.full && account.number == next.number)
        return NumberRefused;
    const QVariant held = db.scalar(
        QStringLiteral("SELECT COUNT(*) FROM hesabat WHERE no_hesabat = ? OR nam_hesabat = ? OR tel_hesabat = ? OR code_hesabat = ?"),
        {account.number, account.name, account.mobile, account.code}, &r);
    if (!r)
        return fail(r, failure);
    if (held.toInt() > 0)
        return Duplicate;
    ExportNotices notices(db);
    if (!(r = insert(db, account)) || !(r = notices.queueNewLine(QStringLiteral("HB"), noticeValues(account))))
        return fail(r, failure);
    if (!(r = t.commit()))
        return fail(r, failure);
    notices.send();
    return Stored;
}

AccountStore::Outcome AccountStore::replace(Connection &db, const AccountRecord &account, DbResult *failure)
{
    Transaction t(db);
    if (!t.begun())
        return fail(t.begun(), failure);
    DbResult r;
    if (!StoredRows::accountType(db, account.type, r))
        return r ? TypeGone : fail(r, failure);
    ExportNotices notices(db);
    if (!(r = db.exec(QStringLiteral("DELETE FROM hesabat WHERE no_hesabat = ?"), {account.number})))
        return fail(r, failure);
    // Deleted elsewhere since it was loaded: replacing it would bring it back.
    if (db.changes() == 0)
        return AccountGone;
    if (!(r = notices.queueDeletion(QStringLiteral("HB"), PlainNumber(double(account.number)), QStringLiteral("0"))))
        return fail(r, failure);
    if (!(r = insert(db, account)) || !(r = notices.queueNewLine(QStringLiteral("HB"), noticeValues(account))))
        return fail(r, failure);
    if (!(r = t.commit()))
        return fail(r, failure);
    notices.send();
    return Stored;
}
