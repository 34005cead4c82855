#pragma once

#include "RecordSet.h"

#include <QAbstractTableModel>

// One list of the users report over its rows as fetched: the row number,
// document type, number, date, debit and credit, and two empty rows below
// the last record. Cells are written only when they are drawn, so a user
// with a million lines lists at once.
class UsersReportModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { NumberColumn, TypeColumn, DocumentColumn, DateColumn, DebitColumn, CreditColumn, ColumnCount };

    explicit UsersReportModel(QObject *parent = nullptr);

    // Back to the headings and two empty rows.
    void clear();
    void setRows(RecordSet rows);
    int listedCount() const { return m_rows.recordCount(); }
    // A cell's text as the list writes it.
    QString cellText(int row, int column) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    static QString dateText(const QVariant &stored);

private:
    RecordSet m_rows;
    int m_fields[ColumnCount] = {-1, -1, -1, -1, -1, -1};
};
