#include "DateEdit.h"

#include "Clock.h"
#include "WindowLook.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

namespace {

int px(int twips)
{
    return TwipsToPixels(twips);
}

} // namespace

DateEdit::DateEdit(QWidget *parent)
    : QWidget(parent), txty(new QLineEdit(this)), txtm(new QLineEdit(this)), txtd(new QLineEdit(this))
{
    setObjectName(QStringLiteral("imgdate"));
    txty->setObjectName(QStringLiteral("txty"));
    txtm->setObjectName(QStringLiteral("txtm"));
    txtd->setObjectName(QStringLiteral("txtd"));

    QFont font(QStringLiteral("Arabic Transparent"), 12);
    font.setBold(true);
    for (QLineEdit *box : {txty, txtm, txtd}) {
        box->setFont(font);
        box->setAlignment(Qt::AlignCenter);
        QPalette pal = box->palette();
        pal.setColor(QPalette::Text, QColor(0x40, 0x40, 0x00));
        box->setPalette(pal);
        box->installEventFilter(this);
    }
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::HighlightedText));
    setPalette(pal);

    // Places as designed: the year at the left, the day at the right.
    txty->setGeometry(0, 0, px(855), px(375));
    txtm->setGeometry(px(840), 0, px(375), px(375));
    txtd->setGeometry(px(1200), 0, px(375), px(375));
    setFocusProxy(txtd);
    setTabOrder(txtd, txtm);
    setTabOrder(txtm, txty);
    setFixedWidth(px(1620));
    resize(px(1620), px(420));

    const DateBoxes today = DateBoxes::of(Clock::today());
    m_value = today.value();
    showBoxes(today);
}

DateBoxes DateEdit::boxes() const
{
    DateBoxes b;
    b.year = txty->text();
    b.month = txtm->text();
    b.day = txtd->text();
    return b;
}

void DateEdit::showBoxes(const DateBoxes &b)
{
    txty->setText(b.year);
    txtd->setText(b.day);
    txtm->setText(b.month);
}

QLineEdit *DateEdit::boxOf(DateBoxes::Box box) const
{
    switch (box) {
    case DateBoxes::Day: return txtd;
    case DateBoxes::Month: return txtm;
    case DateBoxes::Year: break;
    }
    return txty;
}

QString DateEdit::value()
{
    m_value = boxes().value();
    return m_value;
}

void DateEdit::setValue(const QString &newValue)
{
    DateBoxes b;
    if (!b.setValue(newValue))
        return;
    m_value = b.value();
    showBoxes(b);
}

QSize DateEdit::sizeHint() const
{
    return QSize(px(1620), px(420));
}

bool DateEdit::isLocked() const
{
    return txtd->isReadOnly();
}

void DateEdit::setLocked(bool newValue)
{
    txty->setReadOnly(newValue);
    txtm->setReadOnly(newValue);
    txtd->setReadOnly(newValue);
}

void DateEdit::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    for (QLineEdit *box : {txty, txtm, txtd})
        box->resize(box->width(), height());
}

void DateEdit::leaveBox(DateBoxes::Box box)
{
    DateBoxes b = boxes();
    if (!b.correctOnLeave(box, Clock::today()))
        return;
    QLineEdit *edit = boxOf(box);
    edit->setText(b.text(box));
    if (!DateBoxes::keepsFocusAfterCorrection(box))
        return;
    // Taken back once the focus has settled where the user sent it; the box
    // that loses it on the way is not checked.
    m_refocusing = true;
    QTimer::singleShot(0, edit, [this, edit] {
        edit->setFocus(Qt::OtherFocusReason);
        m_refocusing = false;
    });
}

bool DateEdit::eventFilter(QObject *watched, QEvent *event)
{
    auto *edit = qobject_cast<QLineEdit *>(watched);
    if (!edit || (edit != txty && edit != txtm && edit != txtd))
        return QWidget::eventFilter(watched, event);
    const DateBoxes::Box box = edit == txtd ? DateBoxes::Day : edit == txtm ? DateBoxes::Month : DateBoxes::Year;

    if (event->type() == QEvent::FocusOut) {
        // Another window coming up is no leaving of the box.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (!m_refocusing && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            leaveBox(box);
    } else if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
            if (!edit->isReadOnly())
                edit->setText(DateBoxes::stepped(edit->text(), key->key() == Qt::Key_Up ? 1 : -1));
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (edit == txtd) {
                txtm->setFocus(Qt::TabFocusReason);
            } else if (edit == txtm) {
                txty->setFocus(Qt::TabFocusReason);
            } else {
                QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
                QApplication::sendEvent(txty, &tab);
            }
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}
