#pragma once

#include "EntrySheet.h"

#include <QTableWidget>

// The journal entry's grid (MSFlexGrid1): no cell editor; its own keys
// build the current cell's text, and every move of the current cell goes
// through the sheet, which runs the leave checks and recomputes. The
// heading row is the table's header, so sheet row r is table row r - 1.
class EntryGrid : public QTableWidget
{
    Q_OBJECT

public:
    explicit EntryGrid(QWidget *parent = nullptr);

    EntrySheet &sheet() { return m_sheet; }
    const EntrySheet &sheet() const { return m_sheet; }

    // Shows the sheet's cells, rows and current cell again; run after
    // writing the sheet directly.
    void syncFromSheet();
    // A fresh grid: two empty lines, the first account name current.
    void LayOut();
    void RenumberRows();
    void RecomputeEntry();
    // The leave checks of a cell still being typed in, as a move would run them.
    void finishTyping();
    // The exchange-rate method and base symbol in force, taken again from
    // the settings before the sheet computes.
    void refreshRules();

    EntrySheet::Range selection() const;
    // Where a sheet cell lies, in the grid's viewport.
    QRect cellRect(int row, int column) const;

signals:
    // Enter in a description cell: the window opens its editor over it.
    void descriptionRequested(int row);
    // After anything that may have changed the totals.
    void totalsChanged();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    // Text that an input method commits (Arabic through ibus, say) is typed too.
    void inputMethodEvent(QInputMethodEvent *event) override;

private:
    void cellEntered(int row, int column);
    void showCell(int row, int column);
    void showWhole(QTableWidgetItem *cell, int column);
    void setLeftLook(int row, int column);
    void setCurrentLook(int row, int column);
    void pickAccount();
    void typed(const QString &text);

    EntrySheet m_sheet;
    bool m_syncing = false;
    int m_lookRow = -1;
    int m_lookColumn = -1;
    QFont m_currentFont;          // the current cell's face
    int m_cellMargins = -1;       // a cell's width beyond its text
    qreal m_widestFigure = 0;     // the widest digit or sign in that face
};
