#pragma once

#include "DbResult.h"

#include <QList>
#include <QString>
#include <QStringList>

class Connection;

// One stored line of a journal entry as the entry grid shows it, every
// value as the plain text of what is stored (empty for no value).
struct StoredEntryLine
{
    QString accountNumber;     // hesab_money
    QString accountName;       // empty when the account row is missing
    QString debit;             // maden2_money, in the line's currency
    QString credit;            // daen2_money
    QString currencySymbol;    // empty when the currency row is missing
    QString rate;              // sarf_money
    QString baseDebit;         // maden_money
    QString baseCredit;        // daen_money
    QString reference;         // hoaleh_money
    QString notes;             // notes_money
    QString currencyId;        // umlah_money
    bool accountMissing = false;
    bool currencyMissing = false;

    // The grid's eleven columns; column 0, the line number, stays empty.
    QStringList cells() const;
};

struct StoredEntry
{
    DbResult result;           // a failed query is not "no such entry"
    QString date;              // date1_money of the lines
    QList<StoredEntryLine> lines;

    bool found() const { return !lines.isEmpty(); }
    // Lines whose account or currency row is missing: the entry cannot be
    // replaced until they are mended.
    bool hasMissingRows() const;
};

namespace EntryLoad {

// Every stored line of the journal entry whose number is the leading
// number of `numberText`, in the order they were stored. Lines whose
// account or currency row is gone come back too, with an empty name or
// symbol, so a re-save can never drop them unseen.
StoredEntry Load(Connection &db, const QString &numberText);

// The text a stored value is shown as: numbers plain, no value empty.
QString PlainText(const QVariant &value);
// The same of an amount, shown as the sums count it (see PlainAmount).
QString AmountText(const QVariant &value);

} // namespace EntryLoad
