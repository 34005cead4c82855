#include "StatementGridModel.h"


#include <QGuiApplication>
#include <QPalette>

StatementGridModel::StatementGridModel(QObject *parent)
    : QAbstractTableModel(parent), m_grid({}, {}, 1)
{
}

void StatementGridModel::setGrid(const StatementGrid &grid)
{
    beginResetModel();
    m_grid = grid;
    endResetModel();
}

QColor StatementGridModel::markColor(StatementGrid::Mark mark)
{
    switch (mark) {
    case StatementGrid::Mark::Subtotal:
        // The system's inactive-border colour.
        return QGuiApplication::palette().color(QPalette::Inactive, QPalette::Window).darker(104);
    case StatementGrid::Mark::AgainstNature:
        return QColor(0, 255, 0);
    case StatementGrid::Mark::None:
        break;
    }
    return {};
}

int StatementGridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : qMax(0, m_grid.rowCount() - 1);
}

int StatementGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_grid.columnCount();
}

QVariant StatementGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const int row = gridRow(index.row());
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
    case Qt::ToolTipRole:
        return m_grid.cell(row, column);
    case Qt::BackgroundRole: {
        if (column == 0)
            return QGuiApplication::palette().color(QPalette::Button);
        const StatementGrid::Mark mark = m_grid.marks.value(row);
        if (mark != StatementGrid::Mark::None && column >= m_grid.markFirstColumn && column <= m_grid.markLastColumn)
            return markColor(mark);
        return QGuiApplication::palette().color(QPalette::Base);
    }
    default:
        return {};
    }
}

QVariant StatementGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return m_grid.cell(0, section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags StatementGridModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // The line numbers are the grid's fixed column: shown, never selected.
    if (index.column() == 0)
        return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}
