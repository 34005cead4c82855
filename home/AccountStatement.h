#pragma once

#include "DbResult.h"
#include "ExactSum.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <optional>

class Connection;
class RecordSet;

// Which statement to show: the boxes of the statement header, read once.
struct StatementRequest
{
    double account = 0;        // 0 matches no account
    QString currencySymbol;    // empty: every currency
    double reference = 0;      // applied only above 0

    // The header's box texts as the statement reads them.
    static StatementRequest fromBoxes(const QString &accountText, const QString &currencyText,
                                      const QString &referenceText);
};

// One journal line of a statement. A stored null keeps its cell empty. Its
// texts are kept once in the statement (lines mostly repeat their date, type,
// currency and description), so a line is plain numbers.
struct StatementLine
{
    // The columns that may be null (the id and the type never are: the id is
    // the row's key, and only lines of a known type are read). A null amount
    // counts as none in the running balance and the totals.
    enum Field : quint16 {
        NumberNull = 1, AccountNull = 2, RateNull = 4, CurrencyNull = 8, ReferenceNull = 16,
        DebitNull = 32, CreditNull = 64, Debit2Null = 128, Credit2Null = 256
    };
    qint64 id = 0;
    double number = 0, account = 0, rate = 0, reference = 0;
    qint64 currencyId = 0;
    int type = 0;
    quint16 nulls = 0;
    int date = 0, typeName = 0, symbol = 0, notes = 0;   // places in Statement::texts
    double debit = 0, credit = 0;      // base currency
    double debit2 = 0, credit2 = 0;    // the line's currency
    ExactSum runningBalance;           // after this line, exact
};
Q_DECLARE_TYPEINFO(StatementLine, Q_PRIMITIVE_TYPE);

struct Statement
{
    QVector<StatementLine> lines;
    QStringList texts{QString()};   // the lines' texts; place 0 is the empty text
    bool byCurrency = false;   // totals in the chosen currency, else in the base one
    ExactSum debitTotal;
    ExactSum creditTotal;
    ExactSum balance() const { return debitTotal - creditTotal; }

    const QString &date(const StatementLine &line) const { return texts.at(line.date); }
    const QString &typeName(const StatementLine &line) const { return texts.at(line.typeName); }
    const QString &symbol(const StatementLine &line) const { return texts.at(line.symbol); }
    const QString &notes(const StatementLine &line) const { return texts.at(line.notes); }
};

// The statement of one account: its lines in date order (insertion order
// within a date), each with the running balance after it, and the totals.
class AccountStatement
{
public:
    enum Column {
        Id, Date, Number, TypeName, Account, Debit2, Credit2, RunningBalance, CurrencyId, Symbol,
        Rate, Debit, Credit, Reference, Notes, Type, ColumnCount
    };
    static QStringList headings();

    // The query text and its parameters: one of four forms, by which filters apply.
    // The document type names and currency symbols are joined from their tables.
    static QString query(const StatementRequest &request, QVariantList *params);
    // Fails (and leaves `out` empty) when the query cannot run. `out` keeps
    // the storage of its lines from one build to the next.
    static DbResult build(Connection &db, const StatementRequest &request, Statement &out);
    // No lines and no totals, keeping the lines' storage.
    static void clear(Statement &statement, bool byCurrency);

    // A cell of the statement grid as it is shown.
    static QString cellText(const Statement &statement, int row, int column);
    // The exact number behind an amount or balance cell, which shows it rounded.
    static std::optional<double> exactFigure(const Statement &statement, int row, int column);
    // The rows that the printed and the exported statement read (fields t0-t6).
    static void fillExportRows(const Statement &statement, RecordSet &rows);
};
