#include "GridTools.h"

#include "NumberFittingDelegate.h"

#include <QAbstractItemDelegate>
#include <QStringList>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTest>

namespace GridTools {

namespace {

template<typename Check>
QString shownCells(const QTableView *grid, Check check)
{
    QStringList found;
    const QAbstractItemModel *model = grid->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
            if (grid->isColumnHidden(column) || grid->columnWidth(column) == 0)
                continue;
            const QModelIndex index = model->index(row, column);
            const QString text = index.data(Qt::DisplayRole).toString();
            if (!text.isEmpty() && !check(index, text))
                found << QStringLiteral("%1 row %2 column %3: %4").arg(grid->objectName()).arg(row).arg(column).arg(text);
        }
    }
    return found.join(QStringLiteral("; "));
}

} // namespace

void largeAmounts()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("shown");
    QTest::newRow("hundreds of billions") << 612691041234.25 << "612,691,041,234.25";
    QTest::newRow("four decimals") << 98765432109.8765 << "98,765,432,109.88";
    QTest::newRow("just under a trillion") << 999999999999.99 << "999,999,999,999.99";
}

void controlCharacterKeys()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("cell");
    QTest::newRow("Ctrl+V, empty clipboard") << int(Qt::Key_V) << int(Qt::ControlModifier) << "\x16" << "ab";
    QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier) << "\x1b" << "ab";
    QTest::newRow("Ctrl+B") << int(Qt::Key_B) << int(Qt::ControlModifier) << "\x02" << "ab";
    QTest::newRow("delete character") << int(Qt::Key_unknown) << int(Qt::NoModifier) << "\x7f" << "ab";
    QTest::newRow("letters round a control") << int(Qt::Key_unknown) << int(Qt::NoModifier) << "c\x01" "d" << "abcd";
}

int neededWidth(const QTableView *grid, int row, int column)
{
    return neededSize(grid, row, column).width();
}

QSize neededSize(const QTableView *grid, int row, int column)
{
    const QModelIndex index = grid->model()->index(row, column);
    QStyleOptionViewItem option;
    option.initFrom(grid->viewport());
    option.widget = grid;
    option.font = grid->font();
    option.fontMetrics = QFontMetrics(option.font);
    option.rect = grid->visualRect(index);
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    option.features = QStyleOptionViewItem::HasDisplay;
    // As the view hands it to its delegate.
    if (grid->wordWrap())
        option.features |= QStyleOptionViewItem::WrapText;
    option.textElideMode = grid->textElideMode();
    return grid->itemDelegate()->sizeHint(option, index);
}

QString cutNumbers(const QTableView *grid)
{
    return shownCells(grid, [grid](const QModelIndex &index, const QString &text) {
        if (!NumberFittingDelegate::isNumberText(text))
            return true;
        const QSize needed = neededSize(grid, index.row(), index.column());
        return needed.width() <= grid->columnWidth(index.column()) && needed.height() <= grid->rowHeight(index.row());
    });
}

QString textsWithoutTip(const QTableView *grid)
{
    return shownCells(grid, [](const QModelIndex &index, const QString &text) {
        return NumberFittingDelegate::isNumberText(text) || index.data(Qt::ToolTipRole).toString() == text;
    });
}

} // namespace GridTools
