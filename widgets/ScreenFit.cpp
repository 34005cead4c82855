#include "ScreenFit.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

const QWidget *ownerWindow(const QWidget *window, const QWidget *owner)
{
    if (owner)
        return owner->window();
    if (window && window->parentWidget())
        return window->parentWidget()->window();
    const QWidget *active = QApplication::activeWindow();
    return active != window ? active : nullptr;
}

QMargins frameOfShown(const QWidget *window)
{
    if (!window || !window->isVisible() || !window->isWindow())
        return {};
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

} // namespace

QScreen *ScreenFor(const QWidget *window, const QWidget *owner)
{
    if (const QWidget *top = ownerWindow(window, owner)) {
        if (QScreen *screen = top->screen())
            return screen;
    }
    if (window && window->isVisible())
        return window->screen();
    return QGuiApplication::primaryScreen();
}

QMargins WindowFrameOf(const QWidget *window, const QWidget *owner)
{
    if (window && window->windowFlags() & Qt::FramelessWindowHint)
        return {};
    const QMargins own = frameOfShown(window);
    if (!own.isNull())
        return own;
    const QWidget *top = ownerWindow(window, owner);
    if (top && !(top->windowFlags() & Qt::FramelessWindowHint)) {
        const QMargins owners = frameOfShown(top);
        if (!owners.isNull())
            return owners;
    }
    // Before either is shown: about two lines of the title bar's font for the
    // title bar, and a few pixels of border.
    const int line = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).height();
    const int border = qMax(2, line / 4);
    return {border, 2 * line, border, border};
}

QSize RoomFor(const QWidget *window, const QWidget *owner)
{
    const QScreen *screen = ScreenFor(window, owner);
    if (!screen)
        return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    return screen->availableGeometry().marginsRemoved(WindowFrameOf(window, owner)).size();
}

void FitInScreen(QWidget *window, const QWidget *owner)
{
    const QScreen *screen = ScreenFor(window, owner);
    if (!window || !screen)
        return;
    const QRect free = screen->availableGeometry();
    const QMargins frame = WindowFrameOf(window, owner);
    const QSize room = free.marginsRemoved(frame).size();
    const QSize asked = window->testAttribute(Qt::WA_Resized) || window->isVisible() ? window->size() : window->sizeHint();
    window->resize(asked.boundedTo(room).expandedTo(window->minimumSize()));

    QRect outer = QRect(QPoint(), window->size()).marginsAdded(frame);
    const QWidget *top = ownerWindow(window, owner);
    const bool onOwner = top && top->isVisible() && top->screen() == screen;
    outer.moveCenter(onOwner ? top->frameGeometry().center() : free.center());
    // Inside the free room, the top-left corner (the title bar) first when it cannot all be.
    outer.moveRight(qMin(outer.right(), free.right()));
    outer.moveBottom(qMin(outer.bottom(), free.bottom()));
    outer.moveLeft(qMax(outer.left(), free.left()));
    outer.moveTop(qMax(outer.top(), free.top()));
    window->move(outer.topLeft());
}
