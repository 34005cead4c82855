#pragma once

#include "RecordSet.h"

#include <QAbstractTableModel>
#include <QHash>

#include <functional>

// One list of the users report: the row number, document type, number,
// date, debit and credit, and two empty rows below the last record. The
// rows are either held whole or read a page at a time as they are drawn, so
// a user with a million lines lists at once.
class UsersReportModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { NumberColumn, TypeColumn, DocumentColumn, DateColumn, DebitColumn, CreditColumn, ColumnCount };
    static constexpr int PageSize = 200;
    // Reads `limit` records from `offset` on; false when the read failed.
    using PageReader = std::function<bool(int offset, int limit, RecordSet &out)>;

    explicit UsersReportModel(QObject *parent = nullptr);

    // Back to the headings and two empty rows.
    void clear();
    void setRows(RecordSet rows);
    void setPages(int count, PageReader reader);
    int listedCount() const { return m_count; }
    // A cell's text as the list writes it.
    QString cellText(int row, int column) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    static QString dateText(const QVariant &stored);

private:
    // The record set holding a row, and the row's index in it.
    const RecordSet *recordsOf(int row, int *index) const;

    int m_count = 0;
    RecordSet m_rows;
    PageReader m_reader;
    mutable QHash<int, RecordSet> m_pages;
};
