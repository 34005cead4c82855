#pragma once

#include <QImage>
#include <QRect>

class QTableView;

// Where a figure's "-" is drawn, read from the pixels of a picture of it.
namespace InkTools {

enum class MinusSide { Left, Right, Missing };

// `withMinus` shows a figure such as "-4,502.81", `digitsAlone` the same
// figure without its minus, drawn in the same face; the digits are found in
// the first picture by their ink, and what ink is left over is the minus.
MinusSide minusSide(const QImage &withMinus, const QImage &digitsAlone);

// The cell's picture as the grid draws it on screen.
QImage cellPicture(QTableView *grid, int row, int column);

// The same cell drawn by the grid's delegate with another text, in the
// cell's face, alignment and size: the digits of a figure alone, say.
QImage cellPictureWithText(QTableView *grid, int row, int column, const QString &text);

const char *name(MinusSide side);

} // namespace InkTools
