#include "AccountsLook.h"

#include "MainWindowLook.h"
#include "WindowLook.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPalette>
#include <QScreen>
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
    QFont f = widget->font();
    const int room = widget->width() - 8;
    while (f.pointSizeF() > 6 && QFontMetrics(f).horizontalAdvance(text) > room)
        f.setPointSizeF(f.pointSizeF() - 0.5);
    widget->setFont(f);
}

QColor colorOf(const QString &colorNumber)
{
    return ColorFromSetting(colorNumber);
}

void setBackground(QWidget *widget, const QString &colorNumber)
{
    const QColor c = colorOf(colorNumber);
    if (!c.isValid())
        return;
    QPalette p = widget->palette();
    p.setColor(QPalette::Button, c);
    p.setColor(QPalette::Base, c);
    p.setColor(QPalette::Window, c);
    widget->setPalette(p);
    widget->setAutoFillBackground(true);
}

void setForeground(QWidget *widget, const QString &colorNumber)
{
    const QColor c = colorOf(colorNumber);
    if (!c.isValid())
        return;
    QPalette p = widget->palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::Text, c);
    p.setColor(QPalette::ButtonText, c);
    widget->setPalette(p);
}

void prepareWindow(QWidget *window, const QString &caption)
{
    window->setLayoutDirection(Qt::RightToLeft);
    window->setWindowTitle(caption);
    MainWindowLook::Apply(window);
}

void centreOnScreen(QWidget *window)
{
    if (const QScreen *screen = window->screen())
        window->move(screen->availableGeometry().center() - QPoint(window->width() / 2, window->height() / 2));
}

} // namespace AccountsLook
