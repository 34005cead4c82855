#pragma once

#include <QString>

// What a line of the account statement leads to, from its document type
// cell (1 receipt, 2 payment, 3 journal entry) and its number cell.
namespace StatementLines {

struct DocumentToOpen
{
    int type = 0;       // 0: nothing opens
    QString number;     // plain number text for the window's number box
};

// The document window Enter on the line opens; type 0 for a line that is
// no document (a heading or an empty row, another type, no number).
DocumentToOpen DocumentForLine(const QString &typeCell, const QString &numberCell);

// The picture of the line's document, <DataFolder>/PIC/<type>-<number>.jpg
// with both as whole numbers; empty when the line names no document.
QString PictureForLine(const QString &dataFolder, const QString &typeCell, const QString &numberCell);

} // namespace StatementLines
