#pragma once

#include "DbResult.h"

#include <QString>
#include <QStringList>

class Connection;

struct AccountRecord
{
    qint64 number = 0;
    QString name;
    int type = 0;
    QString mobile;
    QString code;
};

// Adding and replacing one account. Each is one transaction, its export
// notices kept with it and moved to the export tool after the commit.
class AccountStore
{
public:
    enum Outcome {
        Stored,
        NumberRefused,   // the rule has run out of numbers for the type
        Duplicate,       // number, name, mobile or code already held
        AccountGone,     // the account replaced is no longer stored
        TypeGone,        // the account's type is no longer stored
        Failed           // the database refused; nothing changed
    };

    // A new account: refused when its number, name, mobile or code is held
    // by any account.
    static Outcome addNew(Connection &db, const AccountRecord &account, DbResult *failure = nullptr);
    // The stored account with this number is deleted and added again. It
    // may take a name, mobile or code that another account holds: the sheet
    // stores such accounts, and they must stay correctable.
    static Outcome replace(Connection &db, const AccountRecord &account, DbResult *failure = nullptr);

    static DbResult insert(Connection &db, const AccountRecord &account);
    // The twenty values of an account's export notice.
    static QStringList noticeValues(const AccountRecord &account);
};
