#pragma once

#include <QString>

// Receipts are document type 1, payments type 2.
enum VoucherType { ReceiptVoucher = 1, PaymentVoucher = 2 };

// The texts of a voucher window's boxes, as the save reads them.
struct VoucherBoxes
{
    QString number;          // Text10
    QString date;            // imgdate1's Value
    QString partyAccount;    // Text1
    QString partyName;       // Text2
    QString cashAccount;     // Text9
    QString cashName;        // Text8
    QString currencyId;      // Text11
    QString currencySymbol;  // Combo1's text
    QString rate;            // Text5
    QString amount;          // Text19
    QString baseAmount;      // Text4
    QString reference;       // Text6
    QString notes;           // Text7
    // Payment window only: recorded when the accounts were set.
    QString partyBalance;    // Text13
    QString partyNature;     // Text15
    QString cashBalance;     // Text16
    QString cashNature;      // Text17
    // A balance the window could not read: its boxes are empty, and the
    // save reads it before it asks about an overdraft.
    bool partyBalanceUnread = false;
    bool cashBalanceUnread = false;
};
