#pragma once

#include <QSize>
#include <QString>

class QTableView;

// Checks of what a grid shows, cell by cell, as its delegate draws it.
namespace GridTools {

// The room the grid's delegate needs for a cell, with the cell's own room given.
QSize neededSize(const QTableView *grid, int row, int column);
int neededWidth(const QTableView *grid, int row, int column);

// The shown cells holding a number that need more room than their cell gives
// (wider than the column, or more lines than the row holds), as "grid row r
// column c: text; ..."; empty when every digit shows.
QString cutNumbers(const QTableView *grid);

// A test's data table of balances in the hundreds of billions: the columns
// "amount" (double) and "shown" (as the grids format it).
void largeAmounts();

// A test's data table of keys a typed grid must not take into a cell
// holding "ab", Ctrl+V on an empty clipboard among them: the columns "key"
// and "modifiers" (int), "text" (what the key event carries) and "cell".
void controlCharacterKeys();

// Likewise the shown cells holding text whose tool tip is not their whole text.
QString textsWithoutTip(const QTableView *grid);

} // namespace GridTools
