#include "PasswordBox.h"

#include <QLineEdit>
#include <QProxyStyle>

namespace {

class StarPasswordStyle : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_LineEdit_PasswordCharacter)
            return '*';
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

void ShowPasswordAsStars(QLineEdit *box)
{
    auto *stars = new StarPasswordStyle;
    stars->setParent(box);
    box->setStyle(stars);
    box->setEchoMode(QLineEdit::Password);
}
