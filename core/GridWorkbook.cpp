#include "GridWorkbook.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

#include <xlsxwriter.h>

namespace GridWorkbook {

namespace {

constexpr int FirstSheetRow = 3;     // sheet row 4, counted from 0
constexpr int FirstSheetColumn = 1;  // column B

// A workbook is XML, which has no way to hold some characters (most control
// characters, U+FFFE, U+FFFF and halves of a surrogate pair): one of them
// anywhere spoils the whole file, so they are left out.
bool allowedInXml(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
        || (c >= 0x10000 && c <= 0x10FFFF);
}

QString withoutForbiddenCharacters(const QString &text)
{
    QString kept;
    kept.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            kept.append(c);
            kept.append(text.at(++i));
        } else if (!c.isSurrogate() && allowedInXml(c.unicode())) {
            kept.append(c);
        }
    }
    return kept;
}

// The longest text a workbook cell holds; a longer one is cut there, never
// splitting a character made of two code units.
QString fittingCell(const QString &cellText)
{
    const QString text = withoutForbiddenCharacters(cellText);
    if (text.size() <= CellTextLimit)
        return text;
    qsizetype end = CellTextLimit;
    if (text.at(end - 1).isHighSurrogate())
        --end;
    return text.left(end);
}

} // namespace

bool Write(const QString &path, int rowCount, const QList<int> &columns, const CellText &cell)
{
    const QByteArray file = QFile::encodeName(path);
    lxw_workbook *workbook = workbook_new(file.constData());
    if (!workbook)
        return false;
    lxw_worksheet *sheet = workbook_add_worksheet(workbook, nullptr);
    const bool written = sheet != nullptr;
    for (int row = 0; written && row < rowCount; ++row) {
        for (int k = 0; k < columns.size(); ++k) {
            const QByteArray text = fittingCell(cell(row, columns[k])).toUtf8();
            if (text.isEmpty())
                continue;
            // A cell the sheet cannot take is left out; the others still go in.
            worksheet_write_string(sheet, lxw_row_t(FirstSheetRow + row), lxw_col_t(FirstSheetColumn + k),
                                   text.constData(), nullptr);
        }
    }
    // Closing writes the file, and frees the workbook whatever happened.
    if (workbook_close(workbook) == LXW_NO_ERROR && written)
        return true;
    QFile::remove(path);
    return false;
}

QString NewFilePath(const QString &baseName)
{
    QTemporaryFile file(QDir(QDir::tempPath()).filePath(baseName + QStringLiteral("-XXXXXX.xlsx")));
    file.setAutoRemove(false);
    if (!file.open())
        return QString();
    return file.fileName();
}

} // namespace GridWorkbook
