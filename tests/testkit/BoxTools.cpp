#include "BoxTools.h"

#include "WindowLook.h"

#include <QFontMetrics>
#include <QLineEdit>

namespace BoxTools {

int textRoom(const QLineEdit *box)
{
    return LineEditTextRoom(box);
}

bool showsWholeText(const QLineEdit *box)
{
    return QFontMetrics(box->font()).horizontalAdvance(box->text()) <= textRoom(box);
}

} // namespace BoxTools
