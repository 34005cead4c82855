#pragma once

#include "DbResult.h"

#include <QString>

class Connection;
class RecordSet;

// The account picker's list and its search, without the dialog.
class AccountSearch
{
public:
    // Every account of a known type with its overall balance (null when it
    // has no journal lines), lowest number first.
    static QString listQuery(Connection &db);
    static DbResult loadList(Connection &db, RecordSet &list);

    // The search box's text as the search reads it.
    static QString searchText(const QString &boxText) { return boxText.trimmed(); }
    // The text as a whole reads as a number (digits, one point, a sign).
    static bool isPlainNumber(const QString &t);

    // Search on a change of the box: an empty text keeps the last filter; a
    // text whose leading number is above 0 also looks at mobile, code and the
    // exact number.
    static void searchOnChange(RecordSet &list, const QString &t);
    // Enter in the box: all five terms, whatever the text begins with.
    static void searchOnEnter(RecordSet &list, const QString &t);

private:
    static void filterNameAndType(RecordSet &list, const QString &t);
    static void filterAllTerms(RecordSet &list, const QString &t);
};
