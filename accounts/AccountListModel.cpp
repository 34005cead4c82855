#include "AccountListModel.h"

#include <QBrush>
#include <QGuiApplication>
#include <QPalette>

namespace {

const int Columns = 7;

} // namespace

void AccountListModel::setRows(QList<QStringList> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

QStringList AccountListModel::row(int index) const
{
    return index >= 0 && index < m_rows.size() ? m_rows[index] : QStringList(Columns, QString());
}

int AccountListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size()) + 2;
}

int AccountListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : Columns;
}

QVariant AccountListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    // The tooltip shows a text too long for its column in full.
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return row(index.row()).value(index.column());
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    // The number column looks like the grid's fixed column.
    if (role == Qt::BackgroundRole && index.column() == 0)
        return QBrush(QGuiApplication::palette().color(QPalette::Button));
    return {};
}

QVariant AccountListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    static const QStringList captions{QStringLiteral("الرقم "), QStringLiteral("اسم الحساب"), QStringLiteral("نوع الحساب"),
                                      QStringLiteral("ssss"), QStringLiteral("sn"), QStringLiteral("tel"), QStringLiteral("code")};
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < Columns)
        return captions[section];
    return QAbstractTableModel::headerData(section, orientation, role);
}
