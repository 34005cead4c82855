#pragma once

#include <QDialog>
#include <QString>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QTableWidget;
class QToolButton;

// What Enter on a row hands to the home screen: the reference box's number
// and the row's account, whatever row is current.
struct ReferenceChoice
{
    QString reference;
    QString name;
    QString accountNo;
    QString mobile;
    QString code;
};

// Balances by reference, Form5: the accounts whose journal lines carry one
// reference number, each with its balance over those lines, and the totals.
// Enter on a row hands it to the home screen and closes the window.
class ReferenceBalancesWindow : public QDialog
{
    Q_OBJECT

public:
    explicit ReferenceBalancesWindow(QWidget *parent = nullptr);

    void RunReferenceReport();

signals:
    // Sent before the window closes; the home screen writes its boxes from it.
    void accountChosen(const ReferenceChoice &choice);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void resetGrid(int dataRows);
    void handOver();

    QLabel *Label9;
    QLineEdit *Text9;
    QToolButton *Image6;
    QCheckBox *Check1;
    QTableWidget *MSFlexGrid1;
    QFrame *Frame2;
    QLabel *Label3, *Label5, *Label4;
    QLineEdit *Text8, *Text10, *Text11;
};
