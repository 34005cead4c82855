#include "StatementGrid.h"

StatementGrid::StatementGrid(const QStringList &headings, const QList<int> &widths, int rows)
    : widthsTwips(widths)
{
    setRowCount(rows);
    for (int c = 0; c < headings.size() && c < columnCount(); ++c)
        cells[0][c] = headings[c];
    markLastColumn = columnCount() - 1;
}

QString StatementGrid::cell(int row, int column) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return {};
    return cells[row][column];
}

void StatementGrid::setCell(int row, int column, const QString &text)
{
    if (row >= rowCount())
        setRowCount(row + 1);
    if (row >= 0 && column >= 0 && column < columnCount())
        cells[row][column] = text;
}

void StatementGrid::setRowCount(int rows)
{
    const int columns = columnCount();
    cells.resize(rows);
    for (QStringList &row : cells)
        while (row.size() < columns)
            row.append(QString());
    marks.resize(rows);
}
