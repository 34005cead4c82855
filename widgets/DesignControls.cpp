#include "DesignControls.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

QLabel *NewCaption(QWidget *parent, const char *name, const QString &text, const QFont &font)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setFont(font);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

QLineEdit *NewBox(QWidget *parent, const char *name, const QFont &font, bool locked)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setFont(font);
    e->setAlignment(Qt::AlignCenter);
    e->setReadOnly(locked);
    return e;
}

QLineEdit *NewHiddenBox(QWidget *parent, const char *name)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->hide();
    return e;
}

QToolButton *NewPictureButton(QWidget *parent, const char *name)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}
