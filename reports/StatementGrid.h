#pragma once

#include "DbResult.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

// A final-accounts statement as its grid shows it: every cell as text, row 0
// the headings, and the rows that carry a colour. Built from scratch each time.
struct StatementGrid
{
    enum class Mark { None, Subtotal, AgainstNature };

    QList<int> widthsTwips;
    QVector<QStringList> cells;     // cells[row][column]; row 0 holds the headings
    QVector<Mark> marks;            // one per row
    int markFirstColumn = 1;
    int markLastColumn = 0;
    int currentRow = -1;
    int currentColumn = -1;
    DbResult result;                // a failed query leaves only the headings

    StatementGrid(const QStringList &headings, const QList<int> &widths, int rows);

    int rowCount() const { return int(cells.size()); }
    int columnCount() const { return int(widthsTwips.size()); }
    QString cell(int row, int column) const;
    void setCell(int row, int column, const QString &text);
    void setRowCount(int rows);
};
