#pragma once

#include "DbResult.h"
#include "ExactSum.h"
#include "ReportDocument.h"

#include <QList>
#include <QString>

class Connection;
class QWidget;

// One printed row of the entry notice.
struct EntryNoticeRow
{
    QString account;           // the account's name; its number when the account row is missing
    QString currencySymbol;    // empty when the currency row is missing
    QString rate;
    QString debit;             // in the line's currency
    QString credit;
    QString notes;
};

// What the printed journal-entry notice shows.
struct EntryNoticeData
{
    QString number;            // the number box's text as typed
    QString date;              // the date box's Value
    QList<EntryNoticeRow> rows;
    ExactSum debitTotal;       // sums of the printed lines' stored base amounts
    ExactSum creditTotal;
    DbResult result;
};

namespace EntryNotice {

// The stored lines of the entry whose number is the leading number of
// `numberText`, in the entry's order; every line is printed, also one
// whose account or currency row is missing.
EntryNoticeData Read(Connection &db, const QString &numberText, const QString &date);

// The notice's layout: an A5 landscape page with the letterheads, number,
// title and date, a ruled table of the lines, the totals in the base
// currency, the signature caption and the footer line.
ReportDocument ActiveReport005();

// Writes the entry into the layout: labels, table rows and totals.
void Fill(ReportDocument &report, const EntryNoticeData &data);

// Builds the notice and opens its preview (not modal); nullptr when it
// could not be shown.
QWidget *Show(const EntryNoticeData &data, QWidget *owner);

} // namespace EntryNotice
