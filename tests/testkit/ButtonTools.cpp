#include "ButtonTools.h"

#include "SharedPaletteStyle.h"

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QStyleFactory>

namespace {

class DesktopStyle : public SharedPaletteStyle
{
public:
    using SharedPaletteStyle::SharedPaletteStyle;

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returned) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return SharedPaletteStyle::styleHint(hint, option, widget, returned);
    }
};

} // namespace

namespace ButtonTools {

bool captionShowsWhole(QAbstractButton *button)
{
    if (button->width() < button->sizeHint().width())
        return false;
    // Ink is what stands apart from the button's face beside the frame, on
    // the same line (the face may shade from top to bottom), a disabled
    // button's paler caption too.
    const QImage picture = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int frame = 3;
    int first = -1, last = -1;
    for (int x = frame; x < picture.width() - frame; ++x) {
        for (int y = frame; y < picture.height() - frame; ++y) {
            if (qAbs(qGray(picture.pixel(x, y)) - qGray(picture.pixel(frame, y))) > 30) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
        }
    }
    const int room = QFontMetrics(button->font()).averageCharWidth();
    return first >= 0 && first >= frame + room && last <= picture.width() - 1 - frame - room;
}

QStringList cutCaptions(QWidget *dialog)
{
    QStringList cut;
    const auto buttons = dialog->findChildren<QPushButton *>();
    for (QPushButton *button : buttons) {
        if (!button->isVisibleTo(dialog) || button->text().isEmpty())
            continue;
        const QRect place(button->mapTo(dialog, QPoint(0, 0)), button->size());
        if (!dialog->rect().contains(place) || !captionShowsWhole(button))
            cut << button->text();
    }
    return cut;
}

void InstallDesktopStyle()
{
    QApplication::setStyle(new DesktopStyle(QStyleFactory::create(QApplication::style()->name())));
}

} // namespace ButtonTools
