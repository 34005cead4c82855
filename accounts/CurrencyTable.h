#pragma once

#include "DbResult.h"

#include <QAbstractTableModel>
#include <QVector>

class Connection;

// The currencies table as the currencies grid edits it: a changed row is
// written when it is left, the empty last row adds a currency, a deletion
// is immediate.
class CurrencyTable : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { IdColumn, NameColumn, RateColumn, SymbolColumn, Columns };
    enum Outcome {
        Done,
        RateNotNumber,   // a rate that is not a number
        CurrencyInUse,   // journal lines carry the currency
        CurrencyGone,    // no longer stored: another copy deleted it
        Failed           // the database refused
    };

    explicit CurrencyTable(Connection &db, QObject *parent = nullptr);

    DbResult load();
    // The row is left: its changes, or the new row typed into the last one,
    // are written. Nothing happens for an unchanged row.
    Outcome commitRow(int row);
    bool isDirty(int row) const;
    // Drops the row's unwritten changes.
    void revertRow(int row);
    Outcome deleteRow(int row);
    // Why the last Failed came about.
    const DbResult &lastFailure() const { return m_failure; }
    bool isNewRow(int row) const { return row == int(m_rows.size()) - 1; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

signals:
    // An edit was refused and the cell kept its text.
    void editRefused(CurrencyTable::Outcome why);

private:
    struct Row
    {
        QVariant id, name, rate, symbol;
        bool dirty = false;
    };
    static QVariant &field(Row &row, int column);
    static const QVariant &field(const Row &row, int column);

    Outcome failed(const DbResult &failure);
    void dropRow(int row);

    Connection &m_db;
    DbResult m_failure;
    QVector<Row> m_rows;      // stored rows, then the empty new row
    QVector<Row> m_stored;    // as read, to revert to
};
