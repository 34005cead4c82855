#pragma once

#include "DbResult.h"
#include "RecordSet.h"

#include <QString>

class Connection;

// What the users report lists for one user: the lines that user stored,
// newest first, with their debit and credit totals, and the user's documents
// whose debits and credits differ. Base-currency amounts throughout.
class UsersReport
{
public:
    // Rows carry name_moneyType, no_money, date1_money, Summaden_money and
    // Sumdaen_money, the grids' columns.
    struct Listing
    {
        RecordSet rows;
        double debitTotal = 0;
        double creditTotal = 0;
        DbResult result;
    };

    // The user's name from the user's settings row; empty when there is none.
    static QString userName(Connection &db, int userNo);
    static Listing userLines(Connection &db, int userNo);
    // A document is unbalanced when its debits less its credits, rounded half
    // up to four decimals, are not 0.
    static Listing unbalancedDocuments(Connection &db, int userNo);

    static QString userLinesSql();
    static QString unbalancedDocumentsSql();
};
