#include "InkTools.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemModel>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QVector>

#include <limits>

namespace InkTools {

namespace {

// Dark pixels in each column of the picture.
QVector<int> inkColumns(const QImage &picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    QVector<int> ink(image.width(), 0);
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(line[x]) < 150)
                ++ink[x];
        }
    }
    return ink;
}

// The first and last inked columns, or {-1, -1}.
QPair<int, int> inkSpan(const QVector<int> &ink)
{
    int first = -1, last = -1;
    for (int x = 0; x < ink.size(); ++x) {
        if (ink[x] > 0) {
            if (first < 0)
                first = x;
            last = x;
        }
    }
    return {first, last};
}

} // namespace

MinusSide minusSide(const QImage &withMinus, const QImage &digitsAlone)
{
    const QVector<int> whole = inkColumns(withMinus);
    const QVector<int> digits = inkColumns(digitsAlone);
    const auto [w0, w1] = inkSpan(whole);
    const auto [d0, d1] = inkSpan(digits);
    if (w0 < 0 || d0 < 0)
        return MinusSide::Missing;
    // The shift that lays the digits' ink best over the whole figure's.
    int best = 0;
    long bestMiss = std::numeric_limits<long>::max();
    for (int shift = w0 - d0; shift + d1 <= w1; ++shift) {
        long miss = 0;
        for (int x = d0; x <= d1; ++x)
            miss += qAbs(whole[x + shift] - digits[x]);
        if (miss < bestMiss) {
            bestMiss = miss;
            best = shift;
        }
    }
    const int left = d0 + best, right = d1 + best;
    int before = 0, after = 0;
    for (int x = w0; x < left; ++x)
        before += whole[x];
    for (int x = right + 1; x <= w1; ++x)
        after += whole[x];
    if (before == 0 && after == 0)
        return MinusSide::Missing;
    return before >= after ? MinusSide::Left : MinusSide::Right;
}

QImage cellPicture(QTableView *grid, int row, int column)
{
    const QRect cell = grid->visualRect(grid->model()->index(row, column));
    return grid->viewport()->grab(cell.adjusted(1, 1, -1, -1)).toImage();
}

QImage cellPictureWithText(QTableView *grid, int row, int column, const QString &text)
{
    const QModelIndex real = grid->model()->index(row, column);
    QStandardItemModel model(1, 1);
    const QModelIndex index = model.index(0, 0);
    model.setData(index, text);
    for (int role : {int(Qt::TextAlignmentRole), int(Qt::FontRole), int(Qt::ForegroundRole)})
        model.setData(index, real.data(role), role);
    const QRect cell = grid->visualRect(real);
    QImage picture(cell.size(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    QStyleOptionViewItem option;
    option.initFrom(grid->viewport());
    option.widget = grid;
    option.font = grid->font();
    option.fontMetrics = QFontMetrics(option.font);
    option.rect = QRect(QPoint(0, 0), cell.size());
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    option.textElideMode = grid->textElideMode();
    if (grid->wordWrap())
        option.features = QStyleOptionViewItem::WrapText;
    option.state &= ~(QStyle::State_HasFocus | QStyle::State_Selected);
    {
        QPainter painter(&picture);
        grid->itemDelegateForIndex(real)->paint(&painter, option, index);
    }
    return picture.copy(option.rect.adjusted(1, 1, -1, -1));
}

const char *name(MinusSide side)
{
    switch (side) {
    case MinusSide::Left: return "left of the digits";
    case MinusSide::Right: return "right of the digits";
    case MinusSide::Missing: return "nowhere";
    }
    return "";
}

} // namespace InkTools
