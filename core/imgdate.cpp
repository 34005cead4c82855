#include "imgdate.h"

#include <QDate>
#include <QHBoxLayout>
#include <QLineEdit>

// A first version: the boxes and Value; the corrections on leaving a box follow.
imgdate::imgdate(QWidget *parent)
    : QWidget(parent), txty(new QLineEdit(this)), txtm(new QLineEdit(this)), txtd(new QLineEdit(this))
{
    setObjectName(QStringLiteral("imgdate"));
    txty->setObjectName(QStringLiteral("txty"));
    txtm->setObjectName(QStringLiteral("txtm"));
    txtd->setObjectName(QStringLiteral("txtd"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // Right to left: day at the right, year at the left.
    row->addWidget(txtd);
    row->addWidget(txtm);
    row->addWidget(txty, 2);
}

QString imgdate::Value()
{
    const QString joined = txty->text() + QLatin1Char('/') + txtm->text() + QLatin1Char('/') + txtd->text();
    const QDate date = QDate::fromString(joined, QStringLiteral("yyyy/M/d"));
    return date.isValid() ? date.toString(QStringLiteral("yyyy/MM/dd")) : joined;
}

void imgdate::setValue(const QString &vNewValue)
{
    const QDate date = QDate::fromString(vNewValue, QStringLiteral("yyyy/MM/dd"));
    if (!date.isValid())
        return;
    txty->setText(date.toString(QStringLiteral("yyyy")));
    txtm->setText(date.toString(QStringLiteral("MM")));
    txtd->setText(date.toString(QStringLiteral("dd")));
}

bool imgdate::Locked() const
{
    return txtd->isReadOnly();
}

void imgdate::setLocked(bool vNewValue)
{
    txty->setReadOnly(vNewValue);
    txtm->setReadOnly(vNewValue);
    txtd->setReadOnly(vNewValue);
}
