#pragma once

#include "DateBoxes.h"

#include <QWidget>

class QLineEdit;

// The date-entry control: day, month and year boxes whose Value is the date
// as "yyyy/mm/dd" text. Any typing is accepted; leaving a box that leaves no
// date puts today's part into it.
class DateEdit : public QWidget
{
    Q_OBJECT

public:
    explicit DateEdit(QWidget *parent = nullptr);

    QString value();
    void setValue(const QString &newValue);
    bool isLocked() const;
    void setLocked(bool newValue);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    DateBoxes boxes() const;
    void showBoxes(const DateBoxes &boxes);
    QLineEdit *boxOf(DateBoxes::Box box) const;
    void leaveBox(DateBoxes::Box box);

    QLineEdit *txty;
    QLineEdit *txtm;
    QLineEdit *txtd;
    QString m_value;          // the last date text Value gave or was given
    bool m_refocusing = false;
};
