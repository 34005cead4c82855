#include "SpreadsheetExport.h"

#include "GridClipboard.h"
#include "GridWorkbook.h"
#include "Prompts.h"
#include "TextDirection.h"

#include <QAbstractItemView>
#include <QDesktopServices>
#include <QDir>
#include <QHeaderView>
#include <QKeyEvent>
#include <QProcess>
#include <QStandardPaths>
#include <QTableView>
#include <QUrl>

namespace {

QString notWrittenMessage()
{
    return QStringLiteral("عذرا   تعذر كتابة ملف الجدول، تأكد من وجود مساحة فارغة ومن امكان الكتابة في المجلد المؤقت: ")
        + LeftToRightIsolated(QDir::toNativeSeparators(QDir::tempPath()));
}

QString writtenMessage(const QString &path)
{
    return QStringLiteral("تم حفظ الملف في: ") + LeftToRightIsolated(QDir::toNativeSeparators(path));
}

// A desktop whose opener runs but has no program for workbooks opens
// nothing and says nothing, so it is asked first which program it has.
// Without xdg-mime it cannot be asked, and the opener is tried all the same.
bool noProgramForWorkbooks()
{
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (xdgMime.isEmpty())
        return false;
    QProcess query;
    query.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"),
                          QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet")});
    if (!query.waitForFinished(10000)) {
        query.kill();
        query.waitForFinished();
        return false;
    }
    return query.exitStatus() == QProcess::NormalExit && query.readAllStandardOutput().trimmed().isEmpty();
}

SpreadsheetOpener::Opener &opener()
{
    static SpreadsheetOpener::Opener current;
    return current;
}

// The heading row counts as grid row 0 when the grid shows its headings in
// a header; otherwise the model's first row is the heading row.
bool headingsInHeader(const QAbstractItemView *grid)
{
    const auto *table = qobject_cast<const QTableView *>(grid);
    return table && table->horizontalHeader() && !table->horizontalHeader()->isHidden();
}

} // namespace

QString ExportGridToSpreadsheet(const QAbstractItemView *grid, const QList<GridWorkbook::Column> &columns,
                                const QString &baseName)
{
    const QAbstractItemModel *model = grid ? grid->model() : nullptr;
    if (!model)
        return QString();
    const int first = headingsInHeader(grid) ? 1 : 0;
    const auto cell = [model, first](int row, int column) -> GridWorkbook::Cell {
        if (row < first)
            return WithoutDirectionMarks(model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
        const QModelIndex index = model->index(row - first, column);
        const QVariant exact = model->data(index, ExactFigureRole);
        return {CellText(index), exact.isValid() ? std::optional<double>(exact.toDouble()) : std::nullopt};
    };
    const QString path = GridWorkbook::NewFilePath(baseName);
    if (path.isEmpty() || !GridWorkbook::Write(path, model->rowCount() + first, columns, cell)) {
        MsgBox(notWrittenMessage(), vbOKOnly, vbExclamation, grid->window());
        return QString();
    }
    if (!SpreadsheetOpener::open(path))
        MsgBox(writtenMessage(path), vbOKOnly, vbInformation, grid->window());
    return path;
}

namespace SpreadsheetOpener {

void set(Opener o)
{
    opener() = std::move(o);
}

bool open(const QString &path)
{
    if (opener())
        return opener()(path);
    if (noProgramForWorkbooks())
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace SpreadsheetOpener

SpreadsheetKey::SpreadsheetKey(QAbstractItemView *grid, QList<GridWorkbook::Column> columns, QString baseName)
    : QObject(grid), m_grid(grid), m_columns(std::move(columns)), m_baseName(std::move(baseName))
{
    grid->installEventFilter(this);
}

bool SpreadsheetKey::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_grid && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_F12) {
        ExportGridToSpreadsheet(m_grid, m_columns, m_baseName);
        return true;
    }
    return QObject::eventFilter(watched, event);
}
