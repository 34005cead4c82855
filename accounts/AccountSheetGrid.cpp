#include "AccountSheetGrid.h"

#include "AccountsLook.h"
#include "NumberFittingDelegate.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>

AccountSheetGrid::AccountSheetGrid(QWidget *parent)
    : QTableWidget(parent)
{
    setObjectName(QStringLiteral("MSFlexGrid2"));
    setColumnCount(AccountSheet::Columns);
    setHorizontalHeaderLabels({QStringLiteral("م"), QStringLiteral("اسم الحساب"), QStringLiteral("tel"), QStringLiteral("code")});
    const int widths[] = {500, 3000, 1200, 1200};
    for (int i = 0; i < AccountSheet::Columns; ++i)
        setColumnWidth(i, AccountsLook::px(widths[i]));
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A long mobile in the current row's larger face is drawn smaller, never cut.
    setItemDelegate(new NumberFittingDelegate(this));
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setFont(AccountsLook::font(QStringLiteral("Cairo"), 9.75));
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(235, 233, 246));
    setPalette(p);
    setGridStyle(Qt::SolidLine);
    setAttribute(Qt::WA_InputMethodEnabled);

    connect(this, &QTableWidget::currentCellChanged, this,
            [this](int row, int column, int, int) { cellEntered(row, column); });

    syncFromSheet();
    // The sheet opens with its number column still empty.
    for (int row = 0; row < rowCount(); ++row)
        item(row, AccountSheet::NumberColumn)->setText(QString());
}

void AccountSheetGrid::showCell(int row, int column)
{
    QTableWidgetItem *cell = item(row, column);
    if (!cell) {
        cell = new QTableWidgetItem;
        if (column == AccountSheet::NumberColumn) {
            cell->setFlags(Qt::ItemIsEnabled);
            cell->setBackground(palette().color(QPalette::Button));
            cell->setTextAlignment(Qt::AlignCenter);
        }
        setItem(row, column, cell);
    }
    cell->setText(m_sheet.text(row, column));
}

void AccountSheetGrid::syncFromSheet()
{
    // A paste, F7, Delete or the sheet's growth leaves the selected block as
    // the user made it, also in the middle of a mouse drag.
    const bool selected = !selectedRanges().isEmpty();
    const AccountSheet::Range block = selection();
    m_syncing = true;
    if (m_lookRow >= 0)
        setLeftLook(m_lookRow, m_lookColumn);
    setRowCount(m_sheet.rowCount());
    for (int row = 0; row < m_sheet.rowCount(); ++row) {
        setRowHeight(row, AccountsLook::px(400));
        for (int column = 0; column < AccountSheet::Columns; ++column)
            showCell(row, column);
    }
    const QModelIndex current = model()->index(m_sheet.currentRow(), m_sheet.currentColumn());
    if (selected) {
        selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
        const int bottom = qMin(block.bottom, rowCount() - 1);
        if (block.top <= bottom
            && selection() != AccountSheet::Range{block.top, block.left, bottom, block.right}) {
            clearSelection();
            setRangeSelected(QTableWidgetSelectionRange(block.top, block.left, bottom, block.right), true);
        }
    } else {
        setCurrentCell(current.row(), current.column());
    }
    setCurrentLook(m_sheet.currentRow(), m_sheet.currentColumn());
    m_syncing = false;
}

void AccountSheetGrid::RenumberSheetRows()
{
    m_sheet.renumber();
    syncFromSheet();
}

void AccountSheetGrid::cellEntered(int row, int column)
{
    if (m_syncing || row < 0 || column < 0)
        return;
    const int before = m_sheet.rowCount();
    m_sheet.enterCell(row, column);
    if (m_sheet.rowCount() != before) {
        syncFromSheet();
        return;
    }
    if (m_lookRow >= 0)
        setLeftLook(m_lookRow, m_lookColumn);
    setCurrentLook(row, column);
}

void AccountSheetGrid::setLeftLook(int row, int column)
{
    if (row < rowCount()) {
        setRowHeight(row, AccountsLook::px(400));
        if (QTableWidgetItem *cell = item(row, column)) {
            QFont f = font();
            f.setPointSizeF(10);
            cell->setFont(f);
            if (column != AccountSheet::NumberColumn)
                cell->setBackground(palette().color(QPalette::Base));
        }
    }
    m_lookRow = -1;
}

void AccountSheetGrid::setCurrentLook(int row, int column)
{
    if (row < 0 || row >= rowCount())
        return;
    setRowHeight(row, AccountsLook::px(600));
    if (QTableWidgetItem *cell = item(row, column)) {
        QFont f = font();
        f.setPointSizeF(13);
        cell->setFont(f);
        if (column != AccountSheet::NumberColumn)
            cell->setBackground(palette().color(QPalette::Midlight));
    }
    m_lookRow = row;
    m_lookColumn = column;
}

void AccountSheetGrid::inputMethodEvent(QInputMethodEvent *event)
{
    if (!event->commitString().isEmpty()) {
        m_sheet.typeText(event->commitString());
        showCell(m_sheet.currentRow(), m_sheet.currentColumn());
    }
    event->accept();
}

AccountSheet::Range AccountSheetGrid::selection() const
{
    const QList<QTableWidgetSelectionRange> ranges = selectedRanges();
    if (ranges.isEmpty())
        return {currentRow(), currentColumn(), currentRow(), currentColumn()};
    // The whole block, however the grid holds it in ranges.
    AccountSheet::Range block{ranges.first().topRow(), ranges.first().leftColumn(), ranges.first().bottomRow(),
                              ranges.first().rightColumn()};
    for (const QTableWidgetSelectionRange &r : ranges) {
        block.top = qMin(block.top, r.topRow());
        block.left = qMin(block.left, r.leftColumn());
        block.bottom = qMax(block.bottom, r.bottomRow());
        block.right = qMax(block.right, r.rightColumn());
    }
    // The number column is never part of it.
    block.left = qMax(block.left, int(AccountSheet::NameColumn));
    block.right = qMax(block.right, block.left);
    return block;
}

QItemSelectionModel::SelectionFlags AccountSheetGrid::selectionCommand(const QModelIndex &index, const QEvent *event) const
{
    const QItemSelectionModel::SelectionFlags command = QTableWidget::selectionCommand(index, event);
    // A press on a cell already selected starts a new block, as on any other
    // cell; the grid would otherwise keep the old one and drop the drag on release.
    if (event && event->type() == QEvent::MouseButtonPress && command == QItemSelectionModel::NoUpdate
        && index.isValid()) {
        const auto *mouse = static_cast<const QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton && !(mouse->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)))
            return QItemSelectionModel::ClearAndSelect;
    }
    return command;
}

void AccountSheetGrid::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    const bool control = event->modifiers() & Qt::ControlModifier;
    if (key == Qt::Key_Delete) {
        m_sheet.deleteRow();
        syncFromSheet();
    } else if (key == Qt::Key_F7) {
        m_sheet.insertRow();
        syncFromSheet();
    } else if (control && key == Qt::Key_V) {
        const QString text = QApplication::clipboard()->text();
        if (!text.isEmpty()) {
            m_sheet.paste(text, selection());
            syncFromSheet();
        }
    } else if (control && key == Qt::Key_C) {
        QApplication::clipboard()->clear();
        QApplication::clipboard()->setText(m_sheet.copy(selection()));
    } else if (key == Qt::Key_Backspace) {
        m_sheet.backspace();
        showCell(m_sheet.currentRow(), m_sheet.currentColumn());
    } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        const int before = m_sheet.rowCount();
        const int row = m_sheet.currentRow(), column = m_sheet.currentColumn();
        m_sheet.enter();
        if (m_sheet.rowCount() != before) {
            syncFromSheet();
        } else {
            m_syncing = true;
            setLeftLook(row, column);
            setCurrentCell(m_sheet.currentRow(), m_sheet.currentColumn());
            setCurrentLook(m_sheet.currentRow(), m_sheet.currentColumn());
            m_syncing = false;
        }
    } else if (!control && !event->text().isEmpty() && event->text().at(0).isPrint()) {
        m_sheet.typeText(event->text());
        showCell(m_sheet.currentRow(), m_sheet.currentColumn());
    } else {
        QTableWidget::keyPressEvent(event);
    }
}
