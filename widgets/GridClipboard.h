#pragma once

#include <QString>

class QAbstractItemView;
class QModelIndex;

// A cell's text as the user reads it, without the invisible direction marks
// a right-to-left grid puts before "-400" so that it shows the right way.
QString CellText(const QModelIndex &index);
QString WithoutDirectionMarks(QString text);

// Ctrl+C on a list grid: the block of selected cells as text, a tab
// between the cells of a row and a carriage return between rows; hidden
// columns inside the block come along.
QString SelectedCellsText(const QAbstractItemView *grid);
// Empties the clipboard, then puts the selected cells on it.
void CopySelectedCells(const QAbstractItemView *grid);
