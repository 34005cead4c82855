#pragma once

#include "DbResult.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <functional>
#include <optional>

class ExactSum;

// A currency as a typed currency cell resolves to it.
struct EntryCurrency
{
    qint64 id = 0;
    QString symbol;
    double rate = 1;
};

// What a lookup of a typed currency found: the currency, none, or nothing
// known when `read` failed.
struct EntryCurrencyLookup
{
    EntryCurrencyLookup(std::optional<EntryCurrency> found = std::nullopt) : currency(std::move(found)) {}
    static EntryCurrencyLookup unread(const DbResult &failure)
    {
        EntryCurrencyLookup lookup;
        lookup.read = failure;
        return lookup;
    }

    std::optional<EntryCurrency> currency;
    DbResult read;
};

// The journal entry's grid without widgets: its cells, the current cell,
// the keys, and the amounts and totals. Rows count from 1 as the lines do
// (row 0 is the heading row, which holds no line); columns are the grid's.
// Moving the current cell runs the leave checks of the cell left and adds a
// line when the cell enters the last one, whether the user or code moves it.
class EntrySheet
{
public:
    enum Column {
        LineNumberColumn = 0,
        AccountNumberColumn = 1,
        AccountNameColumn = 2,
        DebitColumn = 3,
        CreditColumn = 4,
        CurrencyColumn = 5,
        RateColumn = 6,
        BaseDebitColumn = 7,
        BaseCreditColumn = 8,
        ReferenceColumn = 9,
        DescriptionColumn = 10,
        Columns = 11
    };
    static constexpr int MaxLines = 32766;

    struct Line
    {
        std::array<QString, Columns> cells;
        bool nameTyped = false;          // an account name left without a picked number: shown green
        qint64 missingCurrency = 0;      // a stored currency id that no currency has any more
        bool baseOverflow = false;       // an amount whose base amount no number holds
    };

    // A block of cells, rows and columns inclusive.
    struct Range
    {
        int top = 1, left = AccountNameColumn, bottom = 1, right = AccountNameColumn;
    };

    enum class EnterResult { Moved, OpenPicker, OpenDescriptionEditor };

    // Finds the currency whose id is the text's leading number or whose
    // symbol is the text.
    using CurrencyLookup = std::function<EntryCurrencyLookup(const QString &text)>;

    EntrySheet();

    static QStringList headings();
    static QVector<int> columnWidths();   // twips

    void setExchangeRateMethod(int method) { m_method = method; }
    int exchangeRateMethod() const { return m_method; }
    void setBaseCurrencySymbol(const QString &symbol) { m_baseSymbol = symbol; }
    void setCurrencyLookup(CurrencyLookup lookup) { m_lookup = std::move(lookup); }

    int lineCount() const { return int(m_lines.size()); }
    QString text(int row, int column) const;
    // Writes a cell as it is: no check and no recompute run.
    void setText(int row, int column, const QString &text);
    const Line &line(int row) const { return m_lines[row - 1]; }
    const QVector<Line> &lines() const { return m_lines; }
    bool nameTyped(int row) const { return line(row).nameTyped; }
    // A line written whole by code shows its account as a picked one.
    void showAsPicked(int row) { m_lines[row - 1].nameTyped = false; }
    void setMissingCurrency(int row, qint64 currencyId) { m_lines[row - 1].missingCurrency = currencyId; }
    // Lines added empty at the bottom or taken off it; nothing renumbered.
    void setLineCount(int count);

    // A fresh grid: two empty lines, the first line's account name current,
    // renumbered and recomputed.
    void LayOut();

    int currentRow() const { return m_row; }
    int currentColumn() const { return m_column; }
    void moveTo(int row, int column);

    // Every typed character first empties the picked account number when
    // the account name is current.
    void keyPressed();
    // Runs the leave checks of the current cell when it has been typed in
    // since it was entered, as leaving it would; the cell stays current.
    void finishTyping();
    // The line whose currency cell was left holding text that names no
    // currency, once; 0 when there is none.
    int takeUnmatchedCurrencyRow();
    static QString unmatchedCurrencyMessage(const QString &text);
    // The first currency lookup that could not be read since the last
    // call, once: its cell kept as typed, its line's rate and base amounts
    // left empty.
    std::optional<DbResult> takeCurrencyFailure();
    // The line whose typed base amount Enter refused to derive a rate from
    // (a figure no number holds), once; 0 when there is none.
    int takeRefusedBaseRow();
    // Appends to the current cell, without control characters.
    void typeText(const QString &text);
    void backspace();
    EnterResult enter();
    // The account the picker handed back for the current line.
    void pickAccount(qint64 number, const QString &name);
    // The description editor closed over the given line.
    void finishDescription(int row, const QString &text);
    void deleteRow();
    void insertRow();
    // CR LF reads as CR; CR ends a row and Tab a cell. A block without any
    // CR (a spreadsheet's copy here) ends its rows at LF. Each value lands
    // as PastedCellText makes it.
    void paste(const QString &clipboard, const Range &selection);
    QString copy(const Range &selection) const;

    void RenumberRows();
    void RecomputeEntry();

    QString totalDebitText() const { return m_totalDebit; }
    QString totalCreditText() const { return m_totalCredit; }
    QString differenceText() const { return m_difference; }

private:
    void enterCell(int row, int column);
    void leaveCell(int row, int column);
    void leaveCurrency(int row);
    EntryCurrencyLookup lookUp(const QString &symbol);
    void addLine();
    void deriveRate(int baseColumn);
    void UpdateDifference(const ExactSum &debit, const ExactSum &credit);

    QVector<Line> m_lines;
    int m_row = 1;
    int m_column = AccountNameColumn;
    int m_method = 0;
    QString m_baseSymbol;
    CurrencyLookup m_lookup;
    bool m_typedInCurrent = false;
    int m_unmatchedCurrencyRow = 0;
    std::optional<DbResult> m_currencyFailure;
    int m_refusedBaseRow = 0;
    QString m_totalDebit = QStringLiteral("0");
    QString m_totalCredit = QStringLiteral("0");
    QString m_difference = QStringLiteral("0");
};
