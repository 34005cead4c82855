#pragma once

#include "DbResult.h"
#include "VoucherBoxes.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;
class QToolButton;
class DateEdit;

// The receipt window Form14 and the payment window Form15: one design for
// both, told apart by the voucher type. Its boxes hold the voucher being
// entered; the logic classes read them, check, store and load.
class VoucherWindow : public QWidget
{
    Q_OBJECT

public:
    VoucherWindow(int voucherType, QWidget *parent = nullptr);

    static QWidget *NewReceiptWindow(QWidget *parent);
    static QWidget *NewPaymentWindow(QWidget *parent);

    int voucherType() const { return m_type; }

    void NewVoucher();
    void PickPartyAccount();
    void PickCashBoxAccount();
    // False when the voucher could not be read: the boxes keep what they
    // held and the window has said why.
    bool LoadVoucher();
    void ChooseVoucherPicture();
    void StoreVoucherPicture();
    void SaveVoucher();
    void PrintVoucher();

    VoucherBoxes boxes() const;

    // How the home screen opens a stored voucher: the number goes into the
    // number box with the focus, and the user's Enter there loads it.
    // Invokable by name, so the home screen needs no voucher header.
    Q_INVOKABLE void ShowDocumentNumber(const QString &number);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void build();
    void placeControls();
    void setTabOrderChain();
    DbResult fillCurrencies();
    void showNextNumber();
    void tellUnread(const DbResult &failure, const QString &what);
    void chooseCurrency(int index);
    void amountChanged();
    void rateChanged();
    void referenceLookup();
    void setRecordedStanding(QLineEdit *balance, QLineEdit *nature, double balanceValue, int natureValue);
    void clearVoucherBoxes();
    void pickAccount(QLineEdit *number, QLineEdit *name, QLineEdit *balance, QLineEdit *nature, QWidget *next);
    void blankPicture();
    void showPicture(const QString &file);
    bool enterPressed(QObject *watched);
    void setCurrencyText(const QString &symbol);
    void setNotes(const QString &text);

    int m_type;
    bool m_payment;
    bool m_centred = false;
    bool m_partyBalanceUnread = false;
    bool m_cashBalanceUnread = false;

    QLabel *Label7, *Label4, *Label9, *Label1, *Label8, *Label3, *Label2, *Label10, *Label5, *Label6;
    QLineEdit *Text10, *Text6, *Text1, *Text2, *Text5, *Text19, *Text4, *Text9, *Text8;
    QTextEdit *Text3, *Text7;
    QComboBox *Combo1;
    DateEdit *imgdate1;
    QToolButton *Image5, *Image2, *Image1;
    QPushButton *Command8, *Command2, *Command4, *cmdclose, *Command1, *Command3;
    QLabel *Image3, *Image4;
    QLineEdit *Text11, *Text12;
    QLineEdit *Text13 = nullptr, *Text15 = nullptr, *Text16 = nullptr, *Text17 = nullptr;
};
