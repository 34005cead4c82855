#include "VoucherPrint.h"

#include "NumberText.h"
#include "ReportCommon.h"
#include "ReportPreview.h"
#include "VoucherReport.h"

QWidget *ShowVoucherReport(const VoucherPrintData &data, QWidget *owner)
{
    if (LeadingNumber(data.number) <= 0 || data.party.isEmpty())
        return nullptr;
    ReportDocument report = ActiveReport004();
    LoadLetterheads(report);
    FillVoucherReport(report, data);
    WriteFooterLine(report);
    return ReportPreview::Show(report, owner);
}
