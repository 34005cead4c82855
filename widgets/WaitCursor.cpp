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
        // The window system is handed the cursor as it is set. Nothing here
        // may run the program's events: the statement is halfway through.
        if (waiting)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    });
}
