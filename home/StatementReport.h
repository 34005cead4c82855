#pragma once

#include "ExactSum.h"
#include "ReportDocument.h"
#include "RecordSet.h"

#include <QString>

class QWidget;

// What the printed account statement shows, taken from the home screen
// right after the statement was rebuilt.
struct StatementPrintData
{
    QString accountNo;
    QString accountName;
    QString mobile;
    QString currency;
    ExactSum debitTotal;    // the sums the total boxes show
    ExactSum creditTotal;
    RecordSet rows;         // the statement rows t0 to t6
};

// The layout: a half-A4 landscape page with the letterheads, the account
// row and the column headings on every page, one ruled line per statement
// row, then the totals, the signature and the user and time line.
ReportDocument ActiveReport006();

// Writes the account, the rows and the totals into the layout.
void FillStatementReport(ReportDocument &report, const StatementPrintData &data);

// Builds the statement report with the letterheads and the footer line and
// opens its preview (not modal); nullptr when nothing could be shown.
QWidget *ShowStatementReport(const StatementPrintData &data, QWidget *owner);
