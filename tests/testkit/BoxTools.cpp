#include "BoxTools.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace BoxTools {

int textRoom(const QLineEdit *box)
{
    QStyleOptionFrame frame;
    frame.initFrom(box);
    frame.rect = box->rect();
    frame.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, box);
    const QMargins margins = box->textMargins();
    return box->style()->subElementRect(QStyle::SE_LineEditContents, &frame, box).width() - margins.left()
        - margins.right() - 4;   // the line edit's own margin of 2 on each side
}

bool showsWholeText(const QLineEdit *box)
{
    return QFontMetrics(box->font()).horizontalAdvance(box->text()) <= textRoom(box);
}

} // namespace BoxTools
