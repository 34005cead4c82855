#pragma once

#include "StatementGrid.h"

#include <QAbstractTableModel>
#include <QColor>

// Shows a final-accounts statement: row 0 as the header, column 0 drawn as
// the fixed column of line numbers, and each marked row in its colour.
class StatementGridModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit StatementGridModel(QObject *parent = nullptr);

    void setGrid(const StatementGrid &grid);
    const StatementGrid &grid() const { return m_grid; }
    // The grid row shown at a model row (the model leaves the heading row out).
    static int gridRow(int modelRow) { return modelRow + 1; }

    static QColor markColor(StatementGrid::Mark mark);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    StatementGrid m_grid;
};
