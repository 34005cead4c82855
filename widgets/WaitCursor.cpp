#include "WaitCursor.h"

#include "Connection.h"

#include <QApplication>
#include <QCursor>
#include <QThread>

void InstallWaitCursor()
{
    Connection::setWaitNotice([](bool waiting) {
        // Only the windows' own thread may touch the cursor.
        if (QThread::currentThread() != QCoreApplication::instance()->thread())
            return;
        if (waiting) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            // The wait holds up the event loop: hand the cursor to the window system now.
            QGuiApplication::sync();
        } else {
            QApplication::restoreOverrideCursor();
        }
    });
}
