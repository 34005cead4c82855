#include "EntrySheet.h"

#include "EntryAmounts.h"
#include "ExactSum.h"
#include "GridClipboard.h"
#include "NumberText.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

bool positive(const QString &text)
{
    return EntryAmounts::ReadNumber(text).value > 0;
}

// A rate that reads as nothing (empty, 0, or text without a digit) is 1;
// any other text ("0,5", "3x") is kept for the save to refuse.
bool rateIsUnset(const QString &text)
{
    const EntryAmounts::Reading r = EntryAmounts::ReadNumber(text);
    if (r.readable)
        return r.value == 0;
    return std::none_of(text.cbegin(), text.cend(), [](QChar c) { return TypedDigitValue(c) >= 0; });
}

} // namespace

EntrySheet::EntrySheet()
{
    LayOut();
}

QStringList EntrySheet::headings()
{
    return {QStringLiteral("م"), QStringLiteral("رقم الحساب"), QStringLiteral("اسم الحساب"), QStringLiteral("عليه"),
            QStringLiteral("له"), QStringLiteral("العملة"), QStringLiteral("الصرف "), QStringLiteral("عليه اساسي"),
            QStringLiteral("له اساسي"), QStringLiteral("المرجع"), QStringLiteral("البيان")};
}

QVector<int> EntrySheet::columnWidths()
{
    return {500, 2, 2500, 1200, 1200, 800, 800, 1200, 1200, 800, 2500};
}

QString EntrySheet::text(int row, int column) const
{
    if (row < 1 || row > lineCount() || column < 0 || column >= Columns)
        return QString();
    return m_lines[row - 1].cells[column];
}

void EntrySheet::setText(int row, int column, const QString &text)
{
    if (row < 1 || row > lineCount() || column < 0 || column >= Columns)
        return;
    m_lines[row - 1].cells[column] = text;
}

void EntrySheet::setLineCount(int count)
{
    count = qBound(1, count, MaxLines);
    m_lines.resize(count);
    if (m_row > count)
        m_row = count;
}

void EntrySheet::LayOut()
{
    m_lines = QVector<Line>(2);
    m_row = 1;
    m_column = AccountNameColumn;
    m_typedInCurrent = false;
    RenumberRows();
}

void EntrySheet::addLine()
{
    if (lineCount() < MaxLines)
        m_lines.append(Line());
}

void EntrySheet::moveTo(int row, int column)
{
    row = qBound(1, row, lineCount());
    column = qBound(0, column, Columns - 1);
    if (row == m_row && column == m_column)
        return;
    leaveCell(m_row, m_column);
    m_row = row;
    m_column = column;
    m_typedInCurrent = false;
    enterCell(row, column);
}

void EntrySheet::finishTyping()
{
    if (!m_typedInCurrent)
        return;
    m_typedInCurrent = false;
    leaveCell(m_row, m_column);
}

int EntrySheet::takeUnmatchedCurrencyRow()
{
    return std::exchange(m_unmatchedCurrencyRow, 0);
}

int EntrySheet::takeRefusedBaseRow()
{
    return std::exchange(m_refusedBaseRow, 0);
}

std::optional<DbResult> EntrySheet::takeCurrencyFailure()
{
    return std::exchange(m_currencyFailure, std::nullopt);
}

EntryCurrencyLookup EntrySheet::lookUp(const QString &symbol)
{
    // Books that could not be read are not waited on twice before the
    // failure is told.
    if (m_currencyFailure)
        return EntryCurrencyLookup::unread(*m_currencyFailure);
    EntryCurrencyLookup found = m_lookup(symbol);
    if (!found.read && !m_currencyFailure)
        m_currencyFailure = found.read;
    return found;
}

QString EntrySheet::unmatchedCurrencyMessage(const QString &text)
{
    return QStringLiteral("لا توجد عملة بالرمز او الرقم \"%1\" في جدول العملات، يرجى تصحيح العملة !! ").arg(text);
}

void EntrySheet::enterCell(int row, int)
{
    if (row == lineCount() && lineCount() < MaxLines) {
        addLine();
        RenumberRows();
    }
}

void EntrySheet::leaveCell(int row, int column)
{
    if (row < 1 || row > lineCount())
        return;
    Line &l = m_lines[row - 1];
    switch (column) {
    case CurrencyColumn:
        leaveCurrency(row);
        break;
    case AccountNameColumn:
        l.nameTyped = !l.cells[AccountNameColumn].isEmpty() && LeadingNumber(l.cells[AccountNumberColumn]) == 0;
        break;
    case DebitColumn:
    case CreditColumn:
    case RateColumn:
        RecomputeEntry();
        break;
    default:
        break;
    }
}

void EntrySheet::leaveCurrency(int row)
{
    Line &l = m_lines[row - 1];
    QString &symbol = l.cells[CurrencyColumn];
    // A line whose stored currency is gone keeps its empty symbol until a
    // currency is typed, so it is never taken for the base currency.
    if (symbol.isEmpty() && l.missingCurrency > 0) {
        RecomputeEntry();
        return;
    }
    EntryCurrencyLookup lookup;
    if (!symbol.isEmpty() && m_lookup)
        lookup = lookUp(symbol);
    const std::optional<EntryCurrency> &found = lookup.currency;
    if (!lookup.read) {
        // Neither found nor known to be missing: kept as typed, the rate
        // left for a lookup that reads.
        l.cells[RateColumn].clear();
    } else if (found) {
        symbol = found->symbol;
        l.cells[RateColumn] = PlainNumber(found->rate);
    } else if (symbol.isEmpty()) {
        symbol = m_baseSymbol;
        l.cells[RateColumn] = QStringLiteral("1");
    } else {
        // Kept as typed for the user to correct; taken for the base
        // currency it would turn a foreign amount into a local one.
        m_unmatchedCurrencyRow = row;
    }
    l.missingCurrency = 0;
    RecomputeEntry();
}

void EntrySheet::keyPressed()
{
    if (m_column == AccountNameColumn)
        m_lines[m_row - 1].cells[AccountNumberColumn].clear();
}

void EntrySheet::typeText(const QString &text)
{
    // The line numbers are the grid's fixed column: they take no typing.
    if (m_column != LineNumberColumn) {
        m_lines[m_row - 1].cells[m_column] += WithoutControlCharacters(text);
        m_typedInCurrent = true;
    }
}

void EntrySheet::backspace()
{
    if (m_column == LineNumberColumn)
        return;
    QString &cell = m_lines[m_row - 1].cells[m_column];
    if (!cell.isEmpty()) {
        cell.chop(1);
        m_typedInCurrent = true;
    }
}

EntrySheet::EnterResult EntrySheet::enter()
{
    const int row = m_row;
    const QString cell = text(row, m_column);
    switch (m_column) {
    case AccountNameColumn:
        return EnterResult::OpenPicker;
    case DebitColumn:
        moveTo(row, positive(cell) ? CurrencyColumn : CreditColumn);
        return EnterResult::Moved;
    case CreditColumn:
        moveTo(row, positive(cell) ? CurrencyColumn : DebitColumn);
        return EnterResult::Moved;
    case CurrencyColumn:
        moveTo(row, RateColumn);
        return EnterResult::Moved;
    case RateColumn:
        if (cell.isEmpty())
            setText(row, RateColumn, QStringLiteral("1"));
        moveTo(row, ReferenceColumn);
        return EnterResult::Moved;
    case BaseDebitColumn:
    case BaseCreditColumn:
        if (positive(cell)) {
            deriveRate(m_column);
            return EnterResult::Moved;
        }
        break;
    case ReferenceColumn:
        moveTo(row, DescriptionColumn);
        return EnterResult::Moved;
    case DescriptionColumn:
        return EnterResult::OpenDescriptionEditor;
    default:
        break;
    }
    if (row == lineCount()) {
        addLine();
        RenumberRows();
    }
    moveTo(row + 1, m_column);
    return EnterResult::Moved;
}

void EntrySheet::deriveRate(int baseColumn)
{
    const int row = m_row;
    const int amountColumn = baseColumn == BaseDebitColumn ? DebitColumn : CreditColumn;
    const EntryAmounts::Reading base = EntryAmounts::ReadNumber(text(row, baseColumn));
    const EntryAmounts::Reading amount = EntryAmounts::ReadNumber(text(row, amountColumn));
    // Method 2 derives nothing from an amount of 0; the line keeps its rate.
    const bool derives = !(m_method == 2 && amount.value == 0);
    double rate = 0;
    const bool derived = derives && EntryAmounts::DerivedRate(amount.value, base.value, m_method, rate)
        && ReadAmount(PlainNumber(rate));
    // A figure no number holds would give a rate of 0 (then 1) or none,
    // without a word: the typed base stays in its cell to be corrected.
    if (!base.readable || !amount.readable || (derives && !derived)) {
        m_refusedBaseRow = row;
        return;
    }
    moveTo(row, amountColumn);
    moveTo(row, RateColumn);
    if (derived)
        setText(row, RateColumn, PlainNumber(rate));
    moveTo(row, ReferenceColumn);
}

void EntrySheet::pickAccount(qint64 number, const QString &name)
{
    const int row = m_row;
    moveTo(row, AccountNumberColumn);
    setText(row, AccountNumberColumn, PlainNumber(double(number)));
    moveTo(row, AccountNameColumn);
    setText(row, AccountNameColumn, name);
    moveTo(row, DebitColumn);
}

void EntrySheet::finishDescription(int row, const QString &text)
{
    if (row < 1 || row > lineCount())
        return;
    setText(row, DescriptionColumn, text);
    if (row == lineCount()) {
        addLine();
        RenumberRows();
    }
    moveTo(row + 1, AccountNameColumn);
}

void EntrySheet::deleteRow()
{
    if (lineCount() > 1) {
        m_lines.removeAt(m_row - 1);
        if (m_row > lineCount())
            m_row = lineCount();
    }
    RenumberRows();
}

void EntrySheet::insertRow()
{
    if (lineCount() < MaxLines)
        m_lines.insert(m_row - 1, Line());
    RenumberRows();
}

void EntrySheet::paste(const QString &clipboard, const Range &selection)
{
    QString block = clipboard;
    block.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    const QChar rowEnd = block.contains(QLatin1Char('\r')) ? QLatin1Char('\r') : QLatin1Char('\n');
    QStringList rows = block.split(rowEnd);
    // The line end after the last row opens no row of its own.
    if (rows.size() > 1 && rows.last().isEmpty())
        rows.removeLast();
    const int left = qMax(int(AccountNumberColumn), selection.left);
    for (int i = 0; i < rows.size(); ++i) {
        const int row = selection.top + i;
        if (row > selection.bottom || row > lineCount())
            break;
        const QStringList values = rows[i].split(QLatin1Char('\t'));
        bool currencyPasted = false, ratePasted = false;
        for (int j = 0; j < values.size(); ++j) {
            const int column = left + j;
            if (column > selection.right || column >= Columns)
                break;
            m_lines[row - 1].cells[column] = PastedCellText(values[j]);
            currencyPasted |= column == CurrencyColumn;
            ratePasted |= column == RateColumn;
        }
        // The rate left in the row belonged to the currency pasted over: the
        // recompute gives the new one's, as leaving the currency cell would.
        if (currencyPasted && !ratePasted)
            m_lines[row - 1].cells[RateColumn].clear();
    }
}

QString EntrySheet::copy(const Range &selection) const
{
    QStringList rows;
    for (int row = qMax(1, selection.top); row <= selection.bottom && row <= lineCount(); ++row) {
        QStringList cells;
        for (int column = qMax(0, selection.left); column <= selection.right && column < Columns; ++column)
            cells << text(row, column);
        rows << cells.join(QLatin1Char('\t'));
    }
    return rows.join(QLatin1Char('\r'));
}

void EntrySheet::RenumberRows()
{
    for (int row = 1; row <= lineCount(); ++row)
        m_lines[row - 1].cells[LineNumberColumn] = QString::number(row);
    RecomputeEntry();
}

void EntrySheet::RecomputeEntry()
{
    using EntryAmounts::ReadNumber;
    ExactSum debit, credit;
    // Pasted lines come without rates, often many in one currency.
    QHash<QString, EntryCurrencyLookup> defaultRates;
    for (Line &l : m_lines) {
        QString &symbol = l.cells[CurrencyColumn];
        if (symbol.isEmpty() && l.missingCurrency == 0)
            symbol = m_baseSymbol;
        QString &rateText = l.cells[RateColumn];
        // A named line without a rate takes its currency's, as leaving the
        // currency cell gives it.
        if (rateText.isEmpty() && !symbol.isEmpty() && !l.cells[AccountNameColumn].isEmpty() && m_lookup) {
            auto known = defaultRates.find(symbol);
            if (known == defaultRates.end())
                known = defaultRates.insert(symbol, lookUp(symbol));
            if (!known->read) {
                // No rate it did not read, and no base amount from one.
                l.cells[BaseDebitColumn].clear();
                l.cells[BaseCreditColumn].clear();
                l.baseOverflow = false;
                continue;
            }
            if (known->currency)
                rateText = PlainNumber(known->currency->rate);
        }
        if (rateIsUnset(rateText))
            rateText = QStringLiteral("1");
        const EntryAmounts::Reading rate = ReadNumber(rateText);
        l.baseOverflow = false;
        for (const auto &[amountColumn, baseColumn] : {std::pair{int(DebitColumn), int(BaseDebitColumn)},
                                                       std::pair{int(CreditColumn), int(BaseCreditColumn)}}) {
            const EntryAmounts::Reading amount = ReadNumber(l.cells[amountColumn]);
            // Unreadable text has no base amount; the save refuses it.
            const double base = amount.readable && rate.readable
                ? EntryAmounts::BaseAmount(amount.value, rate.value, m_method)
                : 0.0;
            if (std::isfinite(base))
                l.cells[baseColumn] = PlainNumber(base);
            else
                l.baseOverflow = true;
        }
        // Summed exactly, as the save stores the lines: a total past 10^11
        // keeps its ten-thousandths.
        debit.add(ReadNumber(l.cells[BaseDebitColumn]).value);
        credit.add(ReadNumber(l.cells[BaseCreditColumn]).value);
    }
    m_totalDebit = debit.plainText(4);
    m_totalCredit = credit.plainText(4);
    UpdateDifference(debit, credit);
}

void EntrySheet::UpdateDifference(const ExactSum &debit, const ExactSum &credit)
{
    m_difference = (debit - credit).plainText(4);
}
