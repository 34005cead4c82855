#pragma once

#include "AccountSheet.h"

#include <QTableWidget>

// The account sheet's grid: no cell editor; its own keys build the text of
// the current cell, as AccountSheet says.
class AccountSheetGrid : public QTableWidget
{
    Q_OBJECT

public:
    explicit AccountSheetGrid(QWidget *parent = nullptr);

    AccountSheet &sheet() { return m_sheet; }
    // Shows the sheet's cells and current cell again.
    void syncFromSheet();
    void RenumberSheetRows();
    // The bounding block of every selected range (name to code columns).
    AccountSheet::Range selection() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    // Text that an input method commits (Arabic through ibus, say) is typed too.
    void inputMethodEvent(QInputMethodEvent *event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event = nullptr) const override;

private:
    void cellEntered(int row, int column);
    void setLeftLook(int row, int column);
    void setCurrentLook(int row, int column);
    void showCell(int row, int column);

    AccountSheet m_sheet;
    bool m_syncing = false;
    int m_lookRow = -1;
    int m_lookColumn = -1;
};
