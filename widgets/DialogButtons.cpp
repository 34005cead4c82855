#include "DialogButtons.h"

#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QPushButton>

void ShowButtonCaptionsWhole(QWidget *dialog)
{
    const auto boxes = dialog->findChildren<QDialogButtonBox *>();
    for (QDialogButtonBox *box : boxes) {
        const auto buttons = box->findChildren<QPushButton *>();
        for (QPushButton *button : buttons) {
            button->setIcon(QIcon());
            const QFontMetrics metrics(button->font());
            const int caption = metrics.horizontalAdvance(QString(button->text()).remove(QLatin1Char('&')));
            button->setMinimumWidth(qMax(button->minimumWidth(), caption + 4 * metrics.averageCharWidth()));
        }
    }
}
