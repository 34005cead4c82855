#include "HomeGridModel.h"

#include "SpreadsheetExport.h"

HomeGridModel::HomeGridModel(QStringList headings, int emptyRowsBelow, QObject *parent)
    : QAbstractTableModel(parent), m_headings(std::move(headings)), m_emptyRows(emptyRowsBelow)
{
}

void HomeGridModel::reset(int dataRows, Cell cell, Exact exact)
{
    beginResetModel();
    m_dataRows = dataRows;
    m_cell = std::move(cell);
    m_exact = std::move(exact);
    endResetModel();
}

QString HomeGridModel::cellText(int row, int column) const
{
    if (row < 0 || row >= m_dataRows || column < 0 || column >= m_headings.size() || !m_cell)
        return {};
    return m_cell(row, column);
}

int HomeGridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_dataRows + m_emptyRows;
}

int HomeGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_headings.size());
}

QVariant HomeGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole) {
        const QString text = cellText(index.row(), index.column());
        // A minus sign stays in front of its digits in the right-to-left grid.
        if (text.startsWith(QLatin1Char('-')))
            return QString(QChar(0x200E)) + text;
        return text;
    }
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    if (role == ExactFigureRole && m_exact && index.row() < m_dataRows) {
        if (const std::optional<double> exact = m_exact(index.row(), index.column()))
            return *exact;
    }
    return {};
}

QVariant HomeGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_headings.size())
        return m_headings[section];
    return QAbstractTableModel::headerData(section, orientation, role);
}
