#include "GridWorkbook.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

#include <xlsxwriter.h>

namespace GridWorkbook {

namespace {

constexpr int FirstSheetRow = 3;     // sheet row 4, counted from 0
constexpr int FirstSheetColumn = 1;  // column B

} // namespace

bool Write(const QString &path, int rowCount, const QList<int> &columns, const CellText &cell)
{
    const QByteArray file = QFile::encodeName(path);
    lxw_workbook *workbook = workbook_new(file.constData());
    if (!workbook)
        return false;
    lxw_worksheet *sheet = workbook_add_worksheet(workbook, nullptr);
    bool written = sheet != nullptr;
    for (int row = 0; written && row < rowCount; ++row) {
        for (int k = 0; k < columns.size(); ++k) {
            const QByteArray text = cell(row, columns[k]).toUtf8();
            if (text.isEmpty())
                continue;
            const lxw_error e = worksheet_write_string(sheet, lxw_row_t(FirstSheetRow + row),
                                                       lxw_col_t(FirstSheetColumn + k), text.constData(), nullptr);
            if (e != LXW_NO_ERROR) {
                written = false;
                break;
            }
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
