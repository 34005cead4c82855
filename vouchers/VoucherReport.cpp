#include "VoucherReport.h"

#include "NumberText.h"
#include "ReportCommon.h"
#include "VoucherPrint.h"

#include <QGuiApplication>
#include <QPalette>

namespace {

const QColor captionGrey(224, 224, 224);

} // namespace

ReportDocument ActiveReport004()
{
    ReportDocument report;
    report.title = QStringLiteral("سند");
    const QColor menu = QGuiApplication::palette().color(QPalette::Window);

    report.section(ReportSection::ReportHeader).height = 0;
    report.section(ReportSection::PageFooter).height = 0;

    ReportSection &header = report.section(ReportSection::PageHeader);
    header.height = 2235;
    AddLetterheadControls(report);
    header.add(LabelControl(QStringLiteral("Label56"), {9496, 1559, 1701, 567}, QStringLiteral("الرقم"), 12, true));
    header.add(BoxedControl(LabelControl(QStringLiteral("Label58"), {7654, 1559, 1842, 567}, {}, 11.5, true), QColor()));
    header.add(LabelControl(QStringLiteral("Label1"), {4819, 1559, 1701, 567}, QStringLiteral("قبض"), 12, false));
    header.add(LabelControl(QStringLiteral("Label57"), {2268, 1559, 1134, 567}, QStringLiteral("التاريخ"), 12, true));
    header.add(BoxedControl(LabelControl(QStringLiteral("Label59"), {142, 1559, 1984, 567}, {}, 11.5, true), QColor()));

    ReportSection &detail = report.section(ReportSection::Detail);
    detail.height = 2580;
    detail.add(BoxedControl(LabelControl(QStringLiteral("Label22"), {9496, 142, 1701, 567}, QStringLiteral("استلمت من"), 11.5, true), captionGrey));
    detail.add(BoxedControl(LabelControl(QStringLiteral("Label49"), {3402, 142, 5952, 567}, {}, 11.5, true), menu));
    detail.add(BoxedControl(LabelControl(QStringLiteral("Label19"), {9496, 709, 1701, 567}, QStringLiteral("مبلغ وقدره"), 11.5, true), captionGrey));
    detail.add(BoxedControl(LabelControl(QStringLiteral("Label53"), {7370, 709, 1984, 567}, QStringLiteral("0"), 11.5, true), menu));
    detail.add(BoxedControl(LabelControl(QStringLiteral("Label50"), {142, 709, 7228, 567}, {}, 11.5, true), menu));
    detail.add(BoxedControl(LabelControl(QStringLiteral("Label46"), {9496, 1276, 1701, 567}, QStringLiteral("البيان"), 11.5, true), captionGrey));
    detail.add(BoxedControl(LabelControl(QStringLiteral("Label51"), {142, 1276, 9212, 567}, {}, 11.5, true), menu));
    // The currency symbol stands under the amount it belongs to.
    detail.add(BoxedControl(LabelControl(QStringLiteral("Label62"), {7370, 1984, 1984, 425}, {}, 11.5, true), menu));

    ReportControl barcode;
    barcode.kind = ReportControl::Barcode;
    barcode.name = QStringLiteral("Barcode1");
    barcode.place = QRect(142, 1984, 2834, 425);
    barcode.caption = QStringLiteral("0123456789");
    barcode.barcodeFontName = QStringLiteral("Arial");
    barcode.barcodeFontSize = 8;
    detail.add(barcode);

    ReportSection &footer = report.section(ReportSection::ReportFooter);
    footer.height = 885;
    // The report footer has a face of its own.
    ReportControl receiver = LabelControl(QStringLiteral("Label44"), {9780, 142, 1417, 425}, QStringLiteral("اسم المستلم"), 12, true, Qt::AlignRight);
    receiver.fontName = QStringLiteral("Arabic Transparent");
    receiver.wordWrap = false;
    footer.add(receiver);
    ReportControl signature = LabelControl(QStringLiteral("Label45"), {5953, 142, 1134, 425}, QStringLiteral("التوقيع"), 12, true, Qt::AlignRight);
    signature.fontName = QStringLiteral("Arabic Transparent");
    signature.wordWrap = false;
    footer.add(signature);
    AddFooterLineControl(report, 142, 283);
    return report;
}

void FillVoucherReport(ReportDocument &report, const VoucherPrintData &data)
{
    const QString header = QStringLiteral("PageHeader");
    const QString detail = QStringLiteral("Detail");
    report.title = data.title + QLatin1Char(' ') + data.number;
    report.setCaption(header, QStringLiteral("Label1"), data.title);
    report.setCaption(header, QStringLiteral("Label58"), data.number);
    report.setCaption(header, QStringLiteral("Label59"), data.date);
    report.setCaption(detail, QStringLiteral("Label22"), data.partyCaption);
    report.setCaption(detail, QStringLiteral("Label49"), data.party);
    report.setCaption(detail, QStringLiteral("Label53"), data.amount);
    report.setCaption(detail, QStringLiteral("Label50"), data.words);
    report.setCaption(detail, QStringLiteral("Label51"), data.notes);
    report.setCaption(detail, QStringLiteral("Label62"), data.currency);
    report.setCaption(detail, QStringLiteral("Barcode1"), PlainNumber(LeadingNumber(data.number)));
}
