#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// Reads a written workbook back: its first sheet's cells as stored, and
// what a spreadsheet program makes of it.
namespace SheetTools {

struct Cell
{
    QString text;
    QString type;       // the stored cell type: "s" (shared text), "str", "inlineStr"; empty for a number
    bool formula = false;
    QString format;     // the number format of its style ("#,##0.00"); "General" without one
};

// A member of the workbook's zip as stored ("xl/sharedStrings.xml"); empty when missing.
QByteArray member(const QString &xlsxPath, const QString &name);

// The first sheet's cells by reference ("B4"); empty when the file cannot be read.
QHash<QString, Cell> cells(const QString &xlsxPath);

// The first sheet as LibreOffice converts it to CSV (UTF-8), one list per
// row: each cell as LibreOffice shows it, or with `asShown` false the
// number it holds. False with a reason when LibreOffice is not installed or
// fails.
bool libreOfficeRows(const QString &xlsxPath, QList<QStringList> &rows, QString *why = nullptr, bool asShown = true);

} // namespace SheetTools
