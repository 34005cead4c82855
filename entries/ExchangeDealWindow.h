#pragma once

#include "ExchangeDeal.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;
class QToolButton;

// The exchange-deal window Form130: one currency-exchange deal typed and
// picked here becomes nine lines of the journal entry. It stores nothing;
// the entry window takes the lines after OK.
class ExchangeDealWindow : public QDialog
{
    Q_OBJECT

public:
    explicit ExchangeDealWindow(QWidget *parent = nullptr);

    ExchangeDealInput input() const;
    // The nine lines that OK built; empty until OK was accepted.
    const QList<QStringList> &lines() const { return m_lines; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct AccountRow
    {
        QLabel *label;
        QLineEdit *number;
        QLineEdit *name;
        QToolButton *picker;
        QWidget *next;
    };

    void build();
    void placeControls();
    bool fillCurrencies();
    void amountChanged();
    void pickAccount(int row);
    void onOkClicked();

    QLabel *Label1, *Label2, *Label3, *Label4, *Label10;
    QLineEdit *Text4, *Text5, *Text3;
    QTextEdit *Text26;
    QComboBox *Combo1, *Combo2;
    QLineEdit *Text1, *Text2, *Text8, *Text9, *Text14, *Text16, *Text19, *Text20, *Text23, *Text24;
    QToolButton *Image2, *Image1, *Image3, *Image4, *Image5;
    QPushButton *Command8, *cmdclose;
    QList<AccountRow> m_rows;
    QList<QStringList> m_lines;
    bool m_currenciesRead = false;
};
