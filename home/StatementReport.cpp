#include "StatementReport.h"

#include "ReportCommon.h"
#include "ReportPreview.h"

#include <QGuiApplication>
#include <QPalette>

#include <tuple>

namespace {

const QColor headingGrey(224, 224, 224);
const QString PageHeader = QStringLiteral("PageHeader");
const QString ReportFooter = QStringLiteral("ReportFooter");

// The statement's captions keep to one line.
ReportControl label(const QString &name, const QRect &place, const QString &caption, const QString &font,
                    double size, bool bold)
{
    ReportControl c = LabelControl(name, place, caption, size, bold, Qt::AlignCenter, font);
    c.wordWrap = false;
    return c;
}

ReportControl valueBox(const QString &name, const QRect &place, const QColor &back)
{
    return BoxedControl(label(name, place, {}, QStringLiteral("Cairo SemiBold"), 11.5, false), back);
}

ReportControl headingBox(const QString &name, const QRect &place, const QString &caption)
{
    return BoxedControl(label(name, place, caption, QStringLiteral("Cairo"), 11.5, true), headingGrey);
}

} // namespace

ReportDocument ActiveReport006()
{
    ReportDocument report;
    report.title = QStringLiteral("كشف حساب");
    report.pageWidth = 11906;
    report.pageHeight = 8390;
    report.leftMargin = 163;
    report.rightMargin = 163;
    report.topMargin = 283;
    report.bottomMargin = 283;
    const QColor menu = QGuiApplication::palette().color(QPalette::Window);

    report.section(ReportSection::ReportHeader).height = 0;
    report.section(ReportSection::PageFooter).height = 225;

    ReportSection &header = report.section(ReportSection::PageHeader);
    header.height = 2835;
    AddLandscapeA5Letterheads(report);
    header.add(label(QStringLiteral("Label1"), {10063, 1559, 1417, 567}, QStringLiteral("كشف حساب"),
                     QStringLiteral("Cairo SemiBold"), 12, false));
    header.add(valueBox(QStringLiteral("Label72"), {8504, 1559, 1559, 567}, menu));
    header.add(valueBox(QStringLiteral("Label67"), {3827, 1559, 4677, 567}, menu));
    header.add(valueBox(QStringLiteral("Label73"), {2126, 1559, 1701, 567}, menu));
    header.add(label(QStringLiteral("Label70"), {1134, 1559, 850, 567}, QStringLiteral("العملة"),
                     QStringLiteral("Cairo SemiBold"), 12, false));
    ReportControl currency = valueBox(QStringLiteral("Label71"), {283, 1559, 851, 567}, menu);
    currency.fontName = QStringLiteral("Cairo");
    currency.bold = true;
    header.add(currency);
    header.add(headingBox(QStringLiteral("Label22"), {10346, 2268, 1134, 567}, QStringLiteral("التاريخ")));
    header.add(headingBox(QStringLiteral("Label19"), {8929, 2268, 1417, 567}, QStringLiteral("النوع")));
    header.add(headingBox(QStringLiteral("Label46"), {7795, 2268, 1134, 567}, QStringLiteral("الرقم")));
    header.add(headingBox(QStringLiteral("Label61"), {6378, 2268, 1417, 567}, QStringLiteral("عليه")));
    header.add(headingBox(QStringLiteral("Label62"), {4961, 2268, 1417, 567}, QStringLiteral("له")));
    header.add(headingBox(QStringLiteral("Label63"), {3543, 2268, 1418, 567}, QStringLiteral("الرصيد")));
    header.add(headingBox(QStringLiteral("Label68"), {283, 2268, 3260, 567}, QStringLiteral("البيان")));

    ReportSection &detail = report.section(ReportSection::Detail);
    detail.height = 420;
    // The description wraps and takes more lines; the other cells keep to one, drawn smaller when long.
    const struct { const char *name; int left; int width; bool grows; } fields[] = {
        {"Field1", 10346, 1134, false}, {"Field2", 8929, 1417, false}, {"Field3", 7795, 1134, false},
        {"Field4", 6378, 1417, false},  {"Field5", 4961, 1417, false}, {"Field6", 3543, 1418, false},
        {"Field7", 283, 3260, true},
    };
    for (const auto &f : fields) {
        ReportControl field = label(QString::fromLatin1(f.name), {f.left, 142, f.width, 283}, {},
                                    QStringLiteral("Arial"), 10, false);
        field.kind = ReportControl::Field;
        field.wordWrap = field.canGrow = f.grows;
        detail.add(field);
    }
    detail.add(LineControl(QStringLiteral("Line1"), 283, 0, 11480, 0));
    const int uprights[] = {283, 3543, 4961, 6378, 7795, 8929, 10346, 11480};
    for (int i = 0; i < 8; ++i)
        detail.add(LineControl(QStringLiteral("Line%1").arg(i + 3), uprights[i], 0, uprights[i], 420));

    ReportSection &footer = report.section(ReportSection::ReportFooter);
    footer.height = 1410;
    footer.add(LineControl(QStringLiteral("Line2"), 283, 0, 11480, 0));
    // The totals stand under the debit, credit and balance columns, their caption beside them.
    footer.add(headingBox(QStringLiteral("Label66"), {7795, 142, 3685, 567}, QStringLiteral("الاجماليات")));
    for (const auto &[name, left, width] : {std::tuple{"Label64", 6378, 1417}, std::tuple{"Label65", 4961, 1417},
                                             std::tuple{"Label69", 3543, 1418}}) {
        footer.add(headingBox(QString::fromLatin1(name), {left, 142, width, 567}, QStringLiteral("0")));
    }
    ReportControl signature = label(QStringLiteral("Label45"), {9638, 709, 1134, 425}, QStringLiteral("التوقيع"),
                                    QStringLiteral("Arabic Transparent"), 12, true);
    signature.alignment = Qt::AlignRight | Qt::AlignVCenter;
    footer.add(signature);
    AddFooterLineControl(report, 992, 284);
    return report;
}

void FillStatementReport(ReportDocument &report, const StatementPrintData &data)
{
    report.title = QStringLiteral("كشف حساب ") + data.accountNo;
    report.setCaption(PageHeader, QStringLiteral("Label72"), data.accountNo);
    report.setCaption(PageHeader, QStringLiteral("Label73"), data.mobile);
    report.setCaption(PageHeader, QStringLiteral("Label67"), data.accountName);
    report.setCaption(PageHeader, QStringLiteral("Label71"), data.currency);

    ReportSection &detail = report.section(ReportSection::Detail);
    for (int i = 0; i < 7; ++i)
        detail.control(QStringLiteral("Field%1").arg(i + 1))->dataField = QStringLiteral("t%1").arg(i);
    report.setRows(data.rows);

    // At the boxes' two decimals, so that the paper, the screen and the HTML
    // page round the same sums the same way; written plain, without groups.
    report.setCaption(ReportFooter, QStringLiteral("Label64"), data.debitTotal.plainText(2));
    report.setCaption(ReportFooter, QStringLiteral("Label65"), data.creditTotal.plainText(2));
    report.setCaption(ReportFooter, QStringLiteral("Label69"), (data.debitTotal - data.creditTotal).plainText(2));
}

QWidget *ShowStatementReport(const StatementPrintData &data, QWidget *owner)
{
    ReportDocument report = ActiveReport006();
    LoadLetterheads(report);
    FillStatementReport(report, data);
    WriteFooterLine(report);
    return ReportPreview::Show(report, owner);
}
