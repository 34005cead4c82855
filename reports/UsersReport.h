#pragma once

#include "DbResult.h"
#include "ExactSum.h"
#include "RecordSet.h"
#include "UsersReportLines.h"

#include <QString>

#include <memory>

class Connection;

// What the users report lists for one user: the lines that user stored,
// newest first, with their debit and credit totals, and the user's documents
// whose debits and credits differ. Base-currency amounts throughout. Rows
// carry name_moneyType, no_money, date1_money, Summaden_money and
// Sumdaen_money, the grids' columns.
class UsersReport
{
public:
    // The user's lines as listed and their totals, all read by one query,
    // so the pages shown later list exactly the lines the totals add up.
    struct Lines
    {
        int userNo = 0;
        int count = 0;
        std::shared_ptr<const UsersReportLines> rows;
        ExactSum debitTotal;
        ExactSum creditTotal;
        DbResult result;
    };

    struct Documents
    {
        RecordSet rows;
        DbResult result;
    };

    // The user's name from the user's settings row; empty when there is
    // none, or when the reading failed, which `result` then tells.
    static QString userName(Connection &db, int userNo, DbResult &result);
    static Lines userLines(Connection &db, int userNo);
    // `limit` lines of the listing from `offset` on, newest first.
    static RecordSet linesPage(const Lines &lines, int offset, int limit);
    // A document is unbalanced when its debits less its credits, rounded half
    // up to four decimals, are not 0. Taken from the lines read, it describes
    // the same moment as they do.
    static Documents unbalancedDocuments(const Lines &lines);
    static Documents unbalancedDocuments(Connection &db, int userNo);

    static QString userLinesSql();
};
