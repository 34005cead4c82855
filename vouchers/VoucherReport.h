#pragma once

#include "ReportDocument.h"

struct VoucherPrintData;

// The printed voucher: one page with the letterheads, number, title and
// date, a boxed table of party, amount in figures and words and notes, a
// barcode of the number, and the receiver's name and signature captions.
ReportDocument ActiveReport004();

// Writes a voucher's texts into the layout's labels and barcode.
void FillVoucherReport(ReportDocument &report, const VoucherPrintData &data);
