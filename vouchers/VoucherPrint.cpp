#include "VoucherPrint.h"

// Placeholder until the report engine lands.
QWidget *ShowVoucherReport(const VoucherPrintData &, QWidget *)
{
    return nullptr;
}
