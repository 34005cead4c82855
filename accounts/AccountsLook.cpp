#include "AccountsLook.h"

#include "WindowLook.h"

#include <QWidget>

namespace AccountsLook {

int px(int twips)
{
    return TwipsToPixels(twips);
}

void place(QWidget *widget, int left, int top, int width, int height)
{
    widget->setGeometry(px(left), px(top), px(width), px(height));
}

QFont font(const QString &family, double points, bool bold)
{
    return DesignFont(family, points, bold);
}

void fitText(QWidget *widget, const QString &text)
{
    FitTextToWidth(widget, text);
}

QColor colorOf(const QString &colorNumber)
{
    return ColorFromSetting(colorNumber);
}

void setBackground(QWidget *widget, const QString &colorNumber)
{
    SetBackColorSetting(widget, colorNumber);
}

void setForeground(QWidget *widget, const QString &colorNumber)
{
    SetForeColorSetting(widget, colorNumber);
}

void prepareWindow(QWidget *window, const QString &caption)
{
    PrepareWindow(window, caption);
}

void centreOnScreen(QWidget *window)
{
    CentreOnScreen(window);
}

} // namespace AccountsLook
