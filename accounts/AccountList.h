#pragma once

#include "DbResult.h"

#include <QList>
#include <QString>
#include <QStringList>

class Connection;

// The accounts window's list of accounts, read only.
class AccountList
{
public:
    // One row per account of a known type: number, name, type name, "0",
    // type code, mobile, code (the grid's seven columns), lowest number
    // first; only the type's accounts when typeCode is above 0.
    static DbResult rows(Connection &db, int typeCode, QList<QStringList> &out);
    // Selected rows as the clipboard takes them: name to code (the grid's
    // columns 1 to 6), cells by Tab, rows by CR.
    static QString copyText(const QList<QStringList> &selectedRows);
};
