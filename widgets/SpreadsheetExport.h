#pragma once

#include "GridWorkbook.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class QAbstractItemView;

// F12 on a list grid: the grid as the user sees it (its heading row first,
// then every row, empty ones included) goes into a new workbook of its own
// name in the temporary folder, which the user's spreadsheet program opens.
// A workbook that cannot be written is said so; when no program opens it,
// the user is told where it was written.

// A model gives under this role the exact number behind a figure it shows
// rounded (an amount at two decimals), so that the sheet sums exactly.
constexpr int ExactFigureRole = Qt::UserRole + 0x5E;

// Writes the grid's listed columns and opens the workbook; the file's path,
// or empty when none was written (after saying so).
QString ExportGridToSpreadsheet(const QAbstractItemView *grid, const QList<GridWorkbook::Column> &columns,
                                const QString &baseName);

namespace SpreadsheetOpener {

// How a written workbook is shown: the desktop's program for the file by
// default; tests put their own here (nullptr restores the default). False
// when nothing opened it: the desktop names no program for workbooks
// (xdg-mime gives none), or the opener failed.
using Opener = std::function<bool(const QString &path)>;
void set(Opener opener);
bool open(const QString &path);

} // namespace SpreadsheetOpener

// Runs the export when F12 is pressed on the grid, whatever Shift, Ctrl and
// Alt; other keys pass on. The grid owns it.
class SpreadsheetKey : public QObject
{
    Q_OBJECT

public:
    SpreadsheetKey(QAbstractItemView *grid, QList<GridWorkbook::Column> columns, QString baseName);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QAbstractItemView *m_grid;
    QList<GridWorkbook::Column> m_columns;
    QString m_baseName;
};
