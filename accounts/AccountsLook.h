#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QWidget;

// Sizes, fonts and colours of the accounts windows as their layouts give them.
namespace AccountsLook {

// Twips to pixels (15 twips a pixel at the standard DPI).
int px(int twips);
void place(QWidget *widget, int left, int top, int width, int height);
QFont font(const QString &family, double points, bool bold = true);
// Shrinks the widget's font until its text fits its width: the substituted
// Arabic fonts run wider than the ones the layouts were drawn with.
void fitText(QWidget *widget, const QString &text);
// A decimal colour number (red in the lowest byte); invalid when the text
// holds none.
QColor colorOf(const QString &colorNumber);
void setBackground(QWidget *widget, const QString &colorNumber);
void setForeground(QWidget *widget, const QString &colorNumber);
// The look every accounts window opens with: right to left, the main
// window's icon and background colour.
void prepareWindow(QWidget *window, const QString &caption);
void centreOnScreen(QWidget *window);

} // namespace AccountsLook
