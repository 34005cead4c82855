#pragma once

#include <QString>

class QAbstractItemView;
class QModelIndex;

// A cell's text as the user reads it, without the invisible direction marks
// a right-to-left grid puts before "-400" so that it shows the right way.
QString CellText(const QModelIndex &index);
QString WithoutDirectionMarks(QString text);

// Text as a typed grid's cell takes it: no control characters, which a key
// event carries for Ctrl+letter or Escape and a clipboard may hold.
QString WithoutControlCharacters(QString text);
// One value of a pasted block as its cell takes it: a line break inside
// the value (a spreadsheet cell of two lines) becomes a blank.
QString PastedCellText(QString value);

// Ctrl+C on a list grid: the block of selected cells as text, a tab
// between the cells of a row and a carriage return between rows; hidden
// columns inside the block come along.
QString SelectedCellsText(const QAbstractItemView *grid);
// Empties the clipboard, then puts the selected cells on it.
void CopySelectedCells(const QAbstractItemView *grid);
