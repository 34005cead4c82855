#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <optional>

// A grid's texts as a new spreadsheet workbook: grid row i goes to sheet row
// 4 + i and the listed grid columns, in their order, to sheet columns B, C
// and on; row 1 to 3 and column A stay empty.
//
// In a column of figures, a cell that reads as a figure ("1,500.25", "-3",
// "0.125") becomes that number, in a number format that shows the same text,
// so the spreadsheet can total the column; in a column of dates, a
// "yyyy/mm/dd" cell becomes that date, shown the same way. Every other cell
// is text, so a code keeps its leading zero and a text that begins with "="
// never becomes a formula. The characters a workbook's XML cannot hold (most
// control characters, U+FFFE, U+FFFF, a lone half of a surrogate pair) are
// left out of a text, and a text longer than a cell holds is then cut at the
// limit.
namespace GridWorkbook {

// The most characters the workbook format keeps in one cell.
constexpr int CellTextLimit = 32767;

enum class Kind { Text, Figure, Date };

// A grid column to write, and what its cells hold.
struct Column
{
    Column(int grid, Kind kind = Kind::Text) : grid(grid), kind(kind) {}
    int grid;
    Kind kind;
};

// A cell as the grid shows it, and for a figure shown rounded the exact
// number behind it, which the sheet then holds (so that its sums are the
// exact ones) as long as the spreadsheet shows it as the same text.
struct Cell
{
    Cell(QString text = {}, std::optional<double> exact = {}) : text(std::move(text)), exact(exact) {}
    QString text;
    std::optional<double> exact;
};

using CellText = std::function<Cell(int row, int column)>;

// Writes the workbook at `path`; false when it could not be written.
bool Write(const QString &path, int rowCount, const QList<Column> &columns, const CellText &cell);

// A new file in the temporary folder, `baseName` followed by a part no
// other file there has, ending in ".xlsx"; the file exists, empty, so a
// second call never hands out the same name. Empty when none could be made.
QString NewFilePath(const QString &baseName);

} // namespace GridWorkbook
