#pragma once

#include <QList>
#include <QString>

#include <functional>

// A grid's texts as a new spreadsheet workbook: grid row i goes to sheet row
// 4 + i and the listed grid columns, in their order, to sheet columns B, C
// and on; row 1 to 3 and column A stay empty. Every cell is written as text,
// so a text that begins with "=" never becomes a formula. The characters a
// workbook's XML cannot hold (most control characters, U+FFFE, U+FFFF, a
// lone half of a surrogate pair) are left out, and a text longer than a
// cell holds is then cut at the limit.
namespace GridWorkbook {

// The most characters the workbook format keeps in one cell.
constexpr int CellTextLimit = 32767;

using CellText = std::function<QString(int row, int column)>;

// Writes the workbook at `path`; false when it could not be written.
bool Write(const QString &path, int rowCount, const QList<int> &columns, const CellText &cell);

// A new file in the temporary folder, `baseName` followed by a part no
// other file there has, ending in ".xlsx"; the file exists, empty, so a
// second call never hands out the same name. Empty when none could be made.
QString NewFilePath(const QString &baseName);

} // namespace GridWorkbook
