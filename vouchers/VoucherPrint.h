#pragma once

#include <QString>

class QWidget;

// What the printed voucher shows, taken from the voucher window's boxes
// after the stored voucher has been loaded back into them.
struct VoucherPrintData
{
    QString title;          // "قبض" or "صرف"
    QString partyCaption;   // "استلمت من" or "يصرف لحساب"
    QString number;         // the number box's text
    QString date;           // the date control's Value
    QString party;          // the party name box
    QString amount;         // the amount box
    QString words;          // the amount in words box
    QString notes;          // the notes box
    QString currency;       // the currency symbol
};

// Builds the voucher report and opens its preview window (not modal);
// returns the preview window, or nullptr when nothing could be shown.
QWidget *ShowVoucherReport(const VoucherPrintData &data, QWidget *owner);
