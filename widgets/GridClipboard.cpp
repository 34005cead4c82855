#include "GridClipboard.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QItemSelectionModel>

#include <algorithm>

QString WithoutDirectionMarks(QString text)
{
    text.removeIf([](QChar c) {
        const char16_t u = c.unicode();
        return u == 0x200E || u == 0x200F || u == 0x061C || (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069);
    });
    return text;
}

QString WithoutControlCharacters(QString text)
{
    text.removeIf([](QChar c) { return c.category() == QChar::Other_Control; });
    return text;
}

QString PastedCellText(QString value)
{
    value.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return WithoutControlCharacters(value);
}

QString CellText(const QModelIndex &index)
{
    return WithoutDirectionMarks(index.data(Qt::DisplayRole).toString());
}

QString SelectedCellsText(const QAbstractItemView *grid)
{
    const QAbstractItemModel *model = grid ? grid->model() : nullptr;
    if (!model)
        return QString();
    QModelIndexList cells = grid->selectionModel() ? grid->selectionModel()->selectedIndexes() : QModelIndexList();
    if (cells.isEmpty() && grid->currentIndex().isValid())
        cells.append(grid->currentIndex());
    if (cells.isEmpty())
        return QString();
    int top = cells.first().row(), bottom = top, left = cells.first().column(), right = left;
    for (const QModelIndex &i : std::as_const(cells)) {
        top = std::min(top, i.row());
        bottom = std::max(bottom, i.row());
        left = std::min(left, i.column());
        right = std::max(right, i.column());
    }
    QStringList rows;
    for (int r = top; r <= bottom; ++r) {
        QStringList row;
        for (int c = left; c <= right; ++c)
            row.append(CellText(model->index(r, c)));
        rows.append(row.join(u'\t'));
    }
    return rows.join(u'\r');
}

void CopySelectedCells(const QAbstractItemView *grid)
{
    QClipboard *clipboard = QApplication::clipboard();
    clipboard->clear();
    clipboard->setText(SelectedCellsText(grid));
}
