#pragma once

#include <QAbstractTableModel>
#include <QStringList>

class RecordSet;

// Shows chosen fields of a record set (its rows after the filter) read-only.
class RecordSetModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    struct Column
    {
        QString caption;
        QString field;
    };

    RecordSetModel(QList<Column> columns, QObject *parent = nullptr);

    void setRecordSet(RecordSet *rows);
    RecordSet *recordSet() const { return m_rows; }
    // The set's filter changed: the view shows its rows again.
    void refresh();

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QList<Column> m_columns;
    RecordSet *m_rows = nullptr;
};
