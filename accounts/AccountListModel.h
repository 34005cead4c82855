#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

// The accounts window's list: one row per account in the seven columns of
// AccountList, then two empty rows.
class AccountListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    void setRows(QList<QStringList> rows);
    int accountCount() const { return int(m_rows.size()); }
    QStringList row(int index) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QList<QStringList> m_rows;
};
