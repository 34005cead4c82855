#pragma once

#include <QAbstractTableModel>
#include <QStringList>

#include <functional>
#include <optional>

// A list grid of the home screen: its heading row is the view's header, its
// cells are written when the view asks for them (not one item per cell), and
// a set number of empty rows stays under the data.
class HomeGridModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using Cell = std::function<QString(int row, int column)>;
    // The exact number behind a figure shown rounded, for the spreadsheet export.
    using Exact = std::function<std::optional<double>(int row, int column)>;

    HomeGridModel(QStringList headings, int emptyRowsBelow, QObject *parent = nullptr);

    // The data rows now: how many there are and how a cell reads.
    void reset(int dataRows, Cell cell, Exact exact = {});
    int dataRows() const { return m_dataRows; }
    const QStringList &headings() const { return m_headings; }
    // A cell's text as shown; empty under the data.
    QString cellText(int row, int column) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QStringList m_headings;
    int m_emptyRows;
    int m_dataRows = 0;
    Cell m_cell;
    Exact m_exact;
};
