#pragma once

#include <QString>

// The direction a text reads in by its own letters: Arabic right to left,
// anything else (Latin, a number, a mobile, "-5") left to right. The grids
// and the printed reports lay out each text by it.
inline Qt::LayoutDirection TextDirectionOf(const QString &text)
{
    return text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
}

// Unicode's isolates: a text between them is laid out on its own, as a
// whole, and the text around it reads as if it were one neutral letter.
constexpr char16_t LeftToRightIsolateMark = 0x2066;   // LRI
constexpr char16_t FirstStrongIsolateMark = 0x2068;   // FSI
constexpr char16_t PopDirectionalIsolateMark = 0x2069; // PDI

// A path or a file name inside an Arabic message, read left to right as a
// whole: "/tmp/الحسابات-x.xlsx" shows its folder first, then its name.
inline QString LeftToRightIsolated(const QString &text)
{
    return QChar(LeftToRightIsolateMark) + text + QChar(PopDirectionalIsolateMark);
}

// A name a user typed, Arabic or Latin, inside a message: read whole in the
// direction of its first letter.
inline QString FirstStrongIsolated(const QString &text)
{
    return QChar(FirstStrongIsolateMark) + text + QChar(PopDirectionalIsolateMark);
}
