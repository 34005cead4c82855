#include "EntryGrid.h"

#include "AccountChooser.h"
#include "EntryCurrencies.h"
#include "EntrySave.h"
#include "GridClipboard.h"
#include "ProgramState.h"
#include "Prompts.h"
#include "ReadOnlyBooks.h"
#include "TextDirectionDelegate.h"
#include "WindowLook.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QtMath>
#include <QStyle>

namespace {

const QColor kTypedName(0, 255, 0);   // an account name typed, not picked

bool holdsNumbers(int column)
{
    switch (column) {
    case EntrySheet::LineNumberColumn:
    case EntrySheet::DebitColumn:
    case EntrySheet::CreditColumn:
    case EntrySheet::RateColumn:
    case EntrySheet::BaseDebitColumn:
    case EntrySheet::BaseCreditColumn:
    case EntrySheet::ReferenceColumn:
        return true;
    default:
        return false;
    }
}

} // namespace

EntryGrid::EntryGrid(QWidget *parent)
    : QTableWidget(parent)
{
    setObjectName(QStringLiteral("MSFlexGrid1"));
    setColumnCount(EntrySheet::Columns);
    setHorizontalHeaderLabels(EntrySheet::headings());
    const QVector<int> widths = EntrySheet::columnWidths();
    for (int i = 0; i < EntrySheet::Columns; ++i)
        setColumnWidth(i, TwipsToPixels(widths[i], this));
    setColumnHidden(EntrySheet::AccountNumberColumn, true);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setFont(DesignFont(QStringLiteral("Cairo"), 10, true));
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setItemDelegate(new TextDirectionDelegate(this));
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setFont(DesignFont(QStringLiteral("Arabic Transparent"), 10, true));
    setGridStyle(Qt::SolidLine);
    setAttribute(Qt::WA_InputMethodEnabled);

    m_sheet.setCurrencyLookup([](const QString &text) { return EntryCurrencies::Find(Program().DbConnection, text); });
    connect(this, &QTableWidget::currentCellChanged, this,
            [this](int row, int column, int, int) { cellEntered(row, column); });
    LayOut();
}

void EntryGrid::refreshRules()
{
    m_sheet.setExchangeRateMethod(Program().ExchangeRateMethod);
    m_sheet.setBaseCurrencySymbol(Program().BaseCurrencySymbol);
}

void EntryGrid::LayOut()
{
    refreshRules();
    m_sheet.LayOut();
    const QVector<int> widths = EntrySheet::columnWidths();
    for (int i = 0; i < EntrySheet::Columns; ++i) {
        if (i != EntrySheet::AccountNumberColumn)
            setColumnWidth(i, TwipsToPixels(widths[i], this));
    }
    syncFromSheet();
}

void EntryGrid::showWhole(QTableWidgetItem *cell, int column)
{
    if (column == EntrySheet::AccountNumberColumn)
        return;
    // Measured in the current cell's larger face, so a cell is not cut when
    // it becomes current. A number is never elided: its column widens.
    if (m_cellMargins < 0) {
        m_currentFont = font();
        m_currentFont.setPointSizeF(13);
        m_cellMargins = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 1;
        const QFontMetricsF metrics(m_currentFont);
        for (const QChar ch : QStringLiteral("0123456789.-"))
            m_widestFigure = qMax(m_widestFigure, metrics.horizontalAdvance(ch));
    }
    const QString text = cell->text();
    const int width = columnWidth(column);
    // Most figures are short enough to fit without measuring their layout.
    static const QRegularExpression figure(QStringLiteral("^[-0-9.]*$"));
    if (text.size() * m_widestFigure + m_cellMargins <= width && figure.match(text).hasMatch()) {
        if (!cell->toolTip().isEmpty())
            cell->setToolTip(QString());
        return;
    }
    const int needed = qCeil(QFontMetricsF(m_currentFont).horizontalAdvance(text)) + m_cellMargins;
    if (holdsNumbers(column)) {
        if (needed > width)
            setColumnWidth(column, needed);
    } else {
        cell->setToolTip(needed > width ? text : QString());
    }
}

void EntryGrid::RenumberRows()
{
    refreshRules();
    m_sheet.RenumberRows();
    syncFromSheet();
}

void EntryGrid::RecomputeEntry()
{
    refreshRules();
    m_sheet.RecomputeEntry();
    syncFromSheet();
}

void EntryGrid::finishTyping()
{
    refreshRules();
    m_sheet.finishTyping();
    syncFromSheet();
}

void EntryGrid::showCell(int row, int column)
{
    QTableWidgetItem *cell = item(row - 1, column);
    if (!cell) {
        cell = new QTableWidgetItem;
        cell->setTextAlignment(Qt::AlignCenter);
        if (column == EntrySheet::LineNumberColumn) {
            cell->setFlags(Qt::ItemIsEnabled);
            cell->setBackground(palette().color(QPalette::Button));
        }
        setItem(row - 1, column, cell);
    }
    const QString &text = m_sheet.text(row, column);
    if (cell->text() != text) {
        cell->setText(text);
        showWhole(cell, column);
    }
    if (column == EntrySheet::AccountNameColumn) {
        const bool typedName = m_sheet.nameTyped(row);
        if (typedName != (cell->background().color() == kTypedName))
            cell->setBackground(typedName ? QBrush(kTypedName) : QBrush());
    }
}

void EntryGrid::syncFromSheet()
{
    m_syncing = true;
    if (m_lookRow >= 0)
        setLeftLook(m_lookRow, m_lookColumn);
    const int rows = m_sheet.lineCount();
    if (rowCount() != rows) {
        const int before = rowCount();
        setRowCount(rows);
        for (int r = before; r < rows; ++r)
            setRowHeight(r, TwipsToPixels(400, this));
    }
    for (int row = 1; row <= rows; ++row) {
        for (int column = 0; column < EntrySheet::Columns; ++column)
            showCell(row, column);
    }
    // Staying on the same cell keeps the selection (a paste, a copy after it).
    if (currentRow() != m_sheet.currentRow() - 1 || currentColumn() != m_sheet.currentColumn())
        setCurrentCell(m_sheet.currentRow() - 1, m_sheet.currentColumn());
    setCurrentLook(m_sheet.currentRow(), m_sheet.currentColumn());
    m_syncing = false;
    emit totalsChanged();
    if (const std::optional<DbResult> failure = m_sheet.takeCurrencyFailure())
        MsgBox(ReadFailureMessage(*failure, QStringLiteral("العملة")), vbOKOnly, vbExclamation, window());
    if (const int row = m_sheet.takeUnmatchedCurrencyRow())
        MsgBox(EntrySheet::unmatchedCurrencyMessage(m_sheet.text(row, EntrySheet::CurrencyColumn)), vbOKOnly, vbNoIcon,
               window());
    if (m_sheet.takeRefusedBaseRow())
        MsgBox(EntrySave::message(EntrySave::AmountsMessage), vbOKOnly, vbNoIcon, window());
}

void EntryGrid::cellEntered(int row, int column)
{
    if (m_syncing || row < 0 || column < 0)
        return;
    refreshRules();
    m_sheet.moveTo(row + 1, column);
    syncFromSheet();
}

void EntryGrid::setLeftLook(int row, int column)
{
    if (row >= 1 && row <= rowCount()) {
        setRowHeight(row - 1, TwipsToPixels(400, this));
        if (QTableWidgetItem *cell = item(row - 1, column)) {
            QFont f = font();
            f.setPointSizeF(10);
            cell->setFont(f);
            if (column != EntrySheet::LineNumberColumn)
                cell->setBackground(QBrush());
        }
    }
    m_lookRow = -1;
}

void EntryGrid::setCurrentLook(int row, int column)
{
    if (row < 1 || row > rowCount())
        return;
    setRowHeight(row - 1, TwipsToPixels(600, this));
    if (QTableWidgetItem *cell = item(row - 1, column)) {
        QFont f = font();
        f.setPointSizeF(13);
        cell->setFont(f);
        if (column != EntrySheet::LineNumberColumn)
            cell->setBackground(palette().color(QPalette::Midlight));
    }
    m_lookRow = row;
    m_lookColumn = column;
}

EntrySheet::Range EntryGrid::selection() const
{
    const QList<QTableWidgetSelectionRange> ranges = selectedRanges();
    if (ranges.isEmpty())
        return {currentRow() + 1, currentColumn(), currentRow() + 1, currentColumn()};
    const QTableWidgetSelectionRange &r = ranges.first();
    return {r.topRow() + 1, r.leftColumn(), r.bottomRow() + 1, r.rightColumn()};
}

QRect EntryGrid::cellRect(int row, int column) const
{
    return visualRect(model()->index(row - 1, column));
}

void EntryGrid::typed(const QString &text)
{
    m_sheet.typeText(text);
    showCell(m_sheet.currentRow(), m_sheet.currentColumn());
}

void EntryGrid::pickAccount()
{
    const std::optional<ChosenAccount> chosen = AccountChoosers::current().choose(window());
    if (chosen) {
        refreshRules();
        m_sheet.pickAccount(chosen->number, chosen->name);
    }
    syncFromSheet();
}

void EntryGrid::inputMethodEvent(QInputMethodEvent *event)
{
    if (!event->commitString().isEmpty()) {
        m_sheet.keyPressed();
        showCell(m_sheet.currentRow(), EntrySheet::AccountNumberColumn);
        typed(event->commitString());
    }
    event->accept();
}

void EntryGrid::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    const bool control = event->modifiers() & Qt::ControlModifier;
    refreshRules();
    if (key == Qt::Key_Delete) {
        m_sheet.deleteRow();
        syncFromSheet();
        return;
    }
    if (key == Qt::Key_F7) {
        m_sheet.insertRow();
        syncFromSheet();
        return;
    }
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    const bool paste = control && key == Qt::Key_V;
    const bool copy = control && key == Qt::Key_C;
    // Tab, Escape and Ctrl with a letter carry control characters only: no
    // character for a cell.
    const QString text = WithoutControlCharacters(event->text());
    const QString clip = paste ? QApplication::clipboard()->text() : QString();
    const bool character = (paste && !clip.isEmpty()) || enter || copy || key == Qt::Key_Backspace
        || (!paste && !text.isEmpty());
    if (!character) {
        if (paste)
            event->accept();
        else
            QTableWidget::keyPressEvent(event);
        return;
    }

    m_sheet.keyPressed();
    showCell(m_sheet.currentRow(), EntrySheet::AccountNumberColumn);
    if (paste) {
        m_sheet.paste(clip, selection());
        syncFromSheet();
    } else if (copy) {
        QApplication::clipboard()->clear();
        QApplication::clipboard()->setText(m_sheet.copy(selection()));
    } else if (key == Qt::Key_Backspace) {
        m_sheet.backspace();
        showCell(m_sheet.currentRow(), m_sheet.currentColumn());
    } else if (enter) {
        switch (m_sheet.enter()) {
        case EntrySheet::EnterResult::OpenPicker:
            pickAccount();
            break;
        case EntrySheet::EnterResult::OpenDescriptionEditor:
            syncFromSheet();
            emit descriptionRequested(m_sheet.currentRow());
            break;
        case EntrySheet::EnterResult::Moved:
            syncFromSheet();
            break;
        }
    } else {
        typed(text);
    }
}
