// Times what the user waits for when printing: building a report and
// rendering its PDF, for a one-page voucher and a long many-page report.
#include "BenchVoucherPrint.h"
#include "Fonts.h"
#include "ProgramStart.h"
#include "RecordSet.h"
#include "ReportCommon.h"
#include "ReportDocument.h"
#include "ReportRenderer.h"
#include "VoucherPrint.h"
#include "VoucherReport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>

namespace {

ReportDocument longReport(int rows)
{
    ReportDocument report;
    AddLetterheadControls(report);
    ReportSection &header = report.section(ReportSection::PageHeader);
    header.height = 2200;
    ReportControl title;
    title.name = QStringLiteral("Label1");
    title.place = QRect(0, 1600, 11000, 500);
    title.caption = QStringLiteral("كشف حساب");
    title.fontSize = 14;
    title.bold = true;
    header.add(title);
    ReportSection &detail = report.section(ReportSection::Detail);
    detail.height = 300;
    const QStringList columns{QStringLiteral("date"), QStringLiteral("notes"), QStringLiteral("debit"), QStringLiteral("balance")};
    for (int i = 0; i < columns.size(); ++i) {
        ReportControl field;
        field.kind = ReportControl::Field;
        field.name = columns[i];
        field.dataField = columns[i];
        field.place = QRect(i * 2800, 0, 2800, 300);
        field.border = true;
        field.wordWrap = i == 1;
        field.canGrow = i == 1;
        field.alignment = Qt::AlignCenter;
        detail.add(field);
    }
    report.section(ReportSection::ReportFooter).height = 885;
    AddFooterLineControl(report);
    WriteFooterLine(report);

    RecordSet set(columns);
    for (int r = 0; r < rows; ++r)
        set.appendRow({QStringLiteral("2026/03/%1").arg(r % 28 + 1, 2, 10, QLatin1Char('0')),
                       r % 7 == 3 ? QStringLiteral("دفعة رقم %1 من الحساب عن إيجار المحل والمستودع لشهري آذار ونيسان").arg(r)
                                   : QStringLiteral("دفعة رقم %1 من الحساب").arg(r), r * 10.5, r * 3.25});
    report.setRows(set);
    return report;
}

template <typename F>
double bestOf(int runs, F f)
{
    double best = 1e9;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        f();
        best = qMin(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

} // namespace

int main(int argc, char **argv)
{
    PrepareProcess();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    MapProgramFonts();
    QTextStream out(stdout);

    const VoucherPrintData data = BenchVoucherPrint();

    qsizetype size = 0;
    const double voucher = bestOf(5, [&] {
        ReportDocument report = ActiveReport004();
        FillVoucherReport(report, data);
        WriteFooterLine(report);
        size = ReportRenderer::RenderPdf(report).size();
    });
    out << "voucher PDF: " << voucher << " ms, " << size / 1024 << " KiB\n";

    // bench_report --save <folder> also writes the pages out, to look at.
    const QStringList args = app.arguments();
    const int save = args.indexOf(QStringLiteral("--save"));
    if (save > 0 && save + 1 < args.size()) {
        ReportDocument report = ActiveReport004();
        FillVoucherReport(report, data);
        WriteFooterLine(report);
        ReportRenderer::RenderPdf(report, args.at(save + 1) + QStringLiteral("/voucher.pdf"));
        ReportRenderer::RenderPdf(longReport(80), args.at(save + 1) + QStringLiteral("/long.pdf"));
    }

    {
        // Letterheads as big as a phone camera's photos.
        QImage photo(4000, 3000, QImage::Format_RGB32);
        for (int y = 0; y < photo.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(photo.scanLine(y));
            for (int x = 0; x < photo.width(); ++x)
                line[x] = qRgb(x % 256, y % 256, (x * y) % 256);
        }
        ReportDocument report = ActiveReport004();
        FillVoucherReport(report, data);
        for (const char *name : {"Image011", "Image101", "Image110"})
            report.setPicture(QStringLiteral("PageHeader"), QString::fromLatin1(name), photo);
        const double ms = bestOf(3, [&] { size = ReportRenderer::RenderPdf(report).size(); });
        out << "voucher with 12-megapixel letterheads: " << ms << " ms, " << size / 1024 << " KiB\n";
    }

    for (int rows : {500, 5000}) {
        const ReportDocument report = longReport(rows);
        const double ms = bestOf(3, [&] { size = ReportRenderer::RenderPdf(report).size(); });
        out << rows << " rows, " << ReportRenderer::PageCount(report) << " pages: " << ms << " ms, " << size / 1024 << " KiB\n";
    }
    return 0;
}
