#pragma once

#include "DbResult.h"

#include <QString>

class Connection;

// A stored voucher as the window shows it again, every value as plain text.
struct LoadedVoucher
{
    DbResult result;           // a failed reading finds nothing, yet says nothing of the voucher
    bool found = false;        // lines of that number and type exist
    bool hasParty = false;
    QString date;
    QString partyAccount;
    QString partyName;
    QString amount;            // in the voucher's currency
    QString currencyId;
    QString rate;
    QString reference;
    QString notes;
    QString currencySymbol;
    bool hasCashBox = false;
    QString cashAccount;
    QString cashName;
};

namespace VoucherLoad {

// The voucher of the window's type whose number is the leading number of
// `numberText`. The party line is the first one on the side the type enters
// the party (credit for receipts, debit for payments), the cash-box line the
// first one on the other side.
LoadedVoucher Load(Connection &db, int voucherType, const QString &numberText);

} // namespace VoucherLoad
