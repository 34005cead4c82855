#pragma once

#include "EntrySheet.h"
#include "ExchangeDifference.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <optional>

class Connection;

// What the save reads of the entry window, as the window shows it after
// its last recompute.
struct EntryDocument
{
    QString number;                       // the number box
    QString date;                         // the date box's Value, "yyyy/mm/dd"
    QVector<EntrySheet::Line> lines;      // grid rows 1 to the last
    QString totalDebit, totalCredit;      // the totals boxes
    ExchangeDifferenceRow differenceAccount;
    int entryEditAllowed = 0;
    int user = 0;
};

struct EntrySaveResult
{
    enum Outcome { Stored, Refused, Cancelled, Failed };
    Outcome outcome = Stored;
    int messageNo = 0;                    // the EntrySave message shown; 0 when stored
    QString message;
    // Account numbers found for named rows, by grid row; the window writes
    // them into column 1 even when a later row is refused.
    QVector<QPair<int, qint64>> resolved;
    qint64 number = 0;                    // the stored entry's number
    int storedLines = 0;
};

// Stores an entry as one journal document of type 3: its named lines in
// grid order, then the exchange-difference line that brings their base
// amounts to 0 when they do not balance, replacing a stored entry of the same number when the settings
// allow it and the user agrees; all in one transaction with the lines'
// export notices, which move to the export tool after the commit.
class EntrySave
{
public:
    enum Message {
        NumberMessage = 1,
        AmountsMessage = 2,
        MissingAccountMessage = 3,
        ReplaceQuestion = 4,
        CancelledMessage = 5,
        NumberTakenMessage = 6,
        DateMessage = 7,
        AmbiguousNameMessage = 8,
        NamelessAccountMessage = 9,
        MissingCurrencyMessage = 10,
        StoreFailedMessage = 11,
        NamelessAmountMessage = 12,
        GoneAccountMessage = 13,
        GoneCurrencyMessage = 14,
        GoneEntryMessage = 15,
    };
    // `row` is the grid line a message names.
    static QString message(int messageNo, int row = 0);
    // The number the save stores an entry under: the box's leading number
    // when it is whole and above 0; none otherwise.
    static std::optional<qint64> EntryNumber(const QString &numberText);

    // Asked whether a stored entry is to be replaced; true for Yes.
    using Asker = std::function<bool(const QString &question)>;

    explicit EntrySave(Connection &db);

    EntrySaveResult SaveEntry(const EntryDocument &document, const Asker &askReplace);

    // A stored line as its export notice carries it.
    struct StoredLine
    {
        qint64 account = 0;
        double maden = 0, daen = 0, maden2 = 0, daen2 = 0;
        qint64 currency = 1;
        double rate = 1;
        double reference = 0;
        QString notes;
    };
    static QStringList noticeValues(qint64 number, const QString &date, const StoredLine &line, int user);

private:
    Connection &m_db;
};
