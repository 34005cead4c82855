#pragma once

#include <QString>

// The direction a text reads in by its own letters: Arabic right to left,
// anything else (Latin, a number, a mobile, "-5") left to right. The grids
// and the printed reports lay out each text by it.
inline Qt::LayoutDirection TextDirectionOf(const QString &text)
{
    return text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
}
