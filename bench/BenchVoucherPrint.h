#pragma once

#include "VoucherPrint.h"

// A receipt of 1,500 as its printed voucher shows it.
inline VoucherPrintData BenchVoucherPrint()
{
    VoucherPrintData data;
    data.title = QStringLiteral("قبض");
    data.partyCaption = QStringLiteral("استلمت من");
    data.number = QStringLiteral("12345");
    data.date = QStringLiteral("2026/03/15");
    data.party = QStringLiteral("محمد عبدالله السالم");
    data.amount = QStringLiteral("1500");
    data.words = QStringLiteral("ألف وخمسمائة ");
    data.notes = QStringLiteral("دفعة من حساب الإيجار");
    data.currency = QStringLiteral("ر.س");
    return data;
}
