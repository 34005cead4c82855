#pragma once

#include "AccountSheet.h"
#include "AccountStore.h"

#include <QList>

class Connection;

// Stores the sheet's rows as new accounts of one type, in one transaction:
// rows without a name and rows whose name is already an account's are
// passed over; the others take consecutive free numbers of the type.
class AccountSheetSave
{
public:
    struct Result
    {
        AccountStore::Outcome outcome = AccountStore::Stored;
        QList<AccountRecord> stored;
        qint64 nextNumber = 0;   // the number the sheet gives next
        DbResult failure;
    };

    static Result save(Connection &db, int type, const QList<AccountSheet::Row> &rows);
};
