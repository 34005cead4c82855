#pragma once

#include "VoucherBoxes.h"

#include <QString>

// A receipt of 100 in the base currency, as the voucher window hands it to
// the save; the benchmark gives each save its number.
inline VoucherBoxes BenchReceipt(qint64 party, qint64 cash, const QString &date = QStringLiteral("2026/03/14"))
{
    VoucherBoxes b;
    b.date = date;
    b.partyAccount = QString::number(party);
    b.cashAccount = QString::number(cash);
    b.currencyId = QStringLiteral("1");
    b.currencySymbol = QStringLiteral("محلي");
    b.rate = QStringLiteral("1");
    b.amount = b.baseAmount = QStringLiteral("100");
    return b;
}
