#pragma once

#include "DbResult.h"

#include <QtGlobal>

class Connection;

// The account number rule: the first account of type T is T x 10000 + 1,
// every later one the highest number stored for T within T x 10000 + 1 to
// T x 10000 + 9999 plus one. A number typed by hand outside that range is
// stored, but the proposals do not follow it, so it cannot lock the type out.
class AccountNumbering
{
public:
    struct Next
    {
        qint64 number = 0;
        // The serial would pass 9999 and run into the next type's numbers.
        bool full = false;
    };

    static qint64 base(int type) { return qint64(type) * 10000; }
    static Next next(Connection &db, int type, DbResult *result = nullptr);
    static bool serialFits(int type, qint64 number) { return number - base(type) <= 9999; }
    // Whether any account, of any type, has this number.
    static bool taken(Connection &db, qint64 number, DbResult *result = nullptr);
};
