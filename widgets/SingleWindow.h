#pragma once

#include <QPointer>
#include <QWidget>

// Brings a top-level window up: a new one when none is open, otherwise the
// open one as it is, with its contents unchanged. It goes away when closed.
template <typename Window>
Window *ShowSingleWindow(QPointer<Window> &open)
{
    if (!open) {
        open = new Window;
        open->setAttribute(Qt::WA_DeleteOnClose);
    }
    open->show();
    open->raise();
    open->activateWindow();
    return open;
}
