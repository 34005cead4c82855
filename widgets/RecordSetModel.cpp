#include "RecordSetModel.h"

#include "RecordSet.h"

RecordSetModel::RecordSetModel(QList<Column> columns, QObject *parent)
    : QAbstractTableModel(parent), m_columns(std::move(columns))
{
}

void RecordSetModel::setRecordSet(RecordSet *rows)
{
    beginResetModel();
    m_rows = rows;
    endResetModel();
}

void RecordSetModel::refresh()
{
    beginResetModel();
    endResetModel();
}

int RecordSetModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || !m_rows ? 0 : m_rows->recordCount();
}

int RecordSetModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant RecordSetModel::data(const QModelIndex &index, int role) const
{
    if (!m_rows || !index.isValid() || index.column() >= m_columns.size())
        return {};
    // The tooltip shows a text too long for its column in full.
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return m_rows->value(index.row(), m_columns[index.column()].field).toString();
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    return {};
}

QVariant RecordSetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < m_columns.size())
        return m_columns[section].caption;
    return QAbstractTableModel::headerData(section, orientation, role);
}
