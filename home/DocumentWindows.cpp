#include "DocumentWindows.h"

#include <QMetaObject>
#include <QWidget>

namespace DocumentWindows {

namespace {

Opener &opener()
{
    static Opener current;
    return current;
}

} // namespace

void setOpener(Opener o)
{
    opener() = std::move(o);
}

bool Open(int documentType, const QString &number)
{
    QWidget *window = opener() ? opener()(documentType) : nullptr;
    if (!window)
        return false;
    return QMetaObject::invokeMethod(window, "ShowDocumentNumber", Q_ARG(QString, number));
}

} // namespace DocumentWindows
