#pragma once

#include <QWidget>

class QLineEdit;

// The date-entry control: day, month and year boxes whose Value is the date
// as "yyyy/mm/dd" text.
class imgdate : public QWidget
{
    Q_OBJECT

public:
    explicit imgdate(QWidget *parent = nullptr);

    QString Value();
    void setValue(const QString &vNewValue);
    bool Locked() const;
    void setLocked(bool vNewValue);

private:
    QLineEdit *txty;
    QLineEdit *txtm;
    QLineEdit *txtd;
};
