#include "Clock.h"
#include "Code128.h"
#include "Fonts.h"
#include "PdfTools.h"
#include "ProgramState.h"
#include "RecordSet.h"
#include "ReportCommon.h"
#include "ReportDocument.h"
#include "ReportPreview.h"
#include "ReportRenderer.h"
#include "ScriptedPrompts.h"
#include "TestBooks.h"

#include <QApplication>
#include <QFile>
#include <QPdfDocument>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <numeric>

namespace {

ReportControl labelAt(const QString &name, const QRect &place, const QString &caption)
{
    ReportControl c;
    c.name = name;
    c.place = place;
    c.caption = caption;
    c.fontName = QStringLiteral("Arabic Transparent");
    c.fontSize = 12;
    return c;
}

ReportDocument barcodeReport(const QString &text)
{
    ReportDocument report;
    ReportSection &detail = report.section(ReportSection::Detail);
    detail.height = 1600;
    ReportControl barcode;
    barcode.kind = ReportControl::Barcode;
    barcode.name = QStringLiteral("Barcode1");
    barcode.place = QRect(100, 100, 11000, 1200);
    barcode.caption = text;
    detail.add(barcode);
    return report;
}

// A statement-like report: a page header, a detail per row and a footer;
// rows below 0 gives it no rows at all.
ReportDocument rowsReport(int rows)
{
    ReportDocument report;
    report.section(ReportSection::PageHeader).height = 1000;
    report.section(ReportSection::PageHeader).add(labelAt(QStringLiteral("Label1"), {0, 0, 11000, 600}, QStringLiteral("كشف حساب")));
    report.section(ReportSection::PageFooter).height = 300;
    ReportControl pageNumber = labelAt(QStringLiteral("Label3"), {0, 0, 11000, 300}, QStringLiteral("صفحة {page} من {pages}"));
    pageNumber.kind = ReportControl::PageNumber;
    pageNumber.fontSize = 9;
    report.section(ReportSection::PageFooter).add(pageNumber);
    ReportSection &detail = report.section(ReportSection::Detail);
    detail.height = 400;
    ReportControl field = labelAt(QStringLiteral("Field1"), {0, 0, 11000, 400}, {});
    field.kind = ReportControl::Field;
    field.dataField = QStringLiteral("Name");
    detail.add(field);
    report.section(ReportSection::ReportFooter).height = 800;
    report.section(ReportSection::ReportFooter).add(labelAt(QStringLiteral("Label2"), {0, 0, 11000, 600}, QStringLiteral("نهاية الكشف")));

    if (rows < 0)
        return report;
    RecordSet set(QStringList{QStringLiteral("no"), QStringLiteral("name")});
    for (int r = 1; r <= rows; ++r)
        set.appendRow({r, QStringLiteral("سطر %1").arg(r)});
    report.setRows(set);
    return report;
}

// Share of dark pixels in a part of the page, for where something was drawn.
double inkIn(const QImage &page, const QRectF &share)
{
    const QRect area(int(share.x() * page.width()), int(share.y() * page.height()),
                     int(share.width() * page.width()), int(share.height() * page.height()));
    int dark = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            dark += qGray(page.pixel(x, y)) < 128;
    }
    return double(dark) / (area.width() * area.height());
}

// Page pixel at a point given in twips from the paper's corner (150 dpi pages).
QColor pixelAtTwips(const QImage &page, int x, int y)
{
    return page.pixelColor(x * 150 / 1440, y * 150 / 1440);
}

} // namespace

class TestReportEngine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { MapProgramFonts(); }
    void cleanup()
    {
        PdfTools::closePreviews();
        ReportPreview::setPrinterChooser(nullptr);
        Clock::clearFixed();
    }

    void code128Values_data();
    void code128Values();
    void code128Patterns();
    void barcodeReadsBack_data();
    void barcodeReadsBack();

    void layoutPages_data();
    void layoutPages();
    void rowsPrintOnEveryPage();
    void alignmentIsThePapersSide();
    void textReadsInItsOwnDirection_data();
    void textReadsInItsOwnDirection();
    void longTextGrowsItsRow();
    void tallRowGoesOnOverPages();
    void lineBreaksPrint_data();
    void lineBreaksPrint();
    void textStaysInsideItsBox_data();
    void textStaysInsideItsBox();
    void linesAndBoxes();

    void readPicture();
    void letterheads_data();
    void letterheads();
    void bigPictureKeepsThePdfSmall();
    void footerLine();

    void previewsAreOwnWindows();
    void saveAsPdf();
    void saveAsksBeforeReplacing_data();
    void saveAsksBeforeReplacing();
    void printDrawsTheSamePages();
    void printsTheChosenPages_data();
    void printsTheChosenPages();
    void printDialogOffersTheReportsPages();
};

void TestReportEngine::code128Values_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("values");
    // Check symbol: start value plus each symbol times its position, modulo 103.
    QTest::newRow("two digits in C") << "12" << QList<int>{105, 12, 14, 106};
    QTest::newRow("one digit in B") << "7" << QList<int>{104, 23, 24, 106};
    QTest::newRow("letters in B") << "ABC" << QList<int>{104, 33, 34, 35, 1, 106};
    QTest::newRow("odd digits end in B") << "12345" << QList<int>{105, 12, 34, 100, 21, 54, 106};
    QTest::newRow("B then four digits in C") << "A1234" << QList<int>{104, 33, 99, 12, 34, 95, 106};
    QTest::newRow("odd run keeps a digit in B") << "A12345" << QList<int>{104, 33, 17, 99, 23, 45, 64, 106};
    QTest::newRow("three digits stay in B") << "123" << QList<int>{104, 17, 18, 19, 8, 106};
    QTest::newRow("Arabic digits cannot be encoded") << QStringLiteral("١٢") << QList<int>{};
    QTest::newRow("control characters cannot be encoded") << "1\n2" << QList<int>{};
}

void TestReportEngine::code128Values()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, values);
    QCOMPARE(Code128::Encode(text), values);
    if (values.isEmpty())
        QCOMPARE(Code128::Width(text), 0);
    else
        QCOMPARE(Code128::Width(text), 11 * (values.size() - 1) + 13);
}

void TestReportEngine::code128Patterns()
{
    QCOMPARE(Code128::Pattern(0), QStringLiteral("212222"));
    QCOMPARE(Code128::Pattern(105), QStringLiteral("211232"));
    QCOMPARE(Code128::Pattern(106), QStringLiteral("2331112"));
    QSet<QString> seen;
    for (int value = 0; value <= 106; ++value) {
        const QString pattern = Code128::Pattern(value);
        int modules = 0, bars = 0;
        for (int i = 0; i < pattern.size(); ++i) {
            modules += pattern.at(i).digitValue();
            if (i % 2 == 0)
                bars += pattern.at(i).digitValue();
        }
        QVERIFY2(modules == (value == 106 ? 13 : 11), qPrintable(pattern));
        QVERIFY2(bars % 2 == 0, qPrintable(pattern));
        QVERIFY2(!seen.contains(pattern), qPrintable(pattern));
        seen.insert(pattern);
    }
    QVERIFY(Code128::Pattern(107).isEmpty());
}

void TestReportEngine::barcodeReadsBack_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("voucher 12") << "12";
    QTest::newRow("voucher 7") << "7";
    QTest::newRow("long number") << "1234567";
    QTest::newRow("mixed") << "A12345";
    // Every symbol of both code sets.
    QString printable;
    for (int c = 33; c <= 126; ++c)
        printable += QChar(c);
    QTest::newRow("printable 1") << printable.mid(0, 32);
    QTest::newRow("printable 2") << printable.mid(32, 32);
    QTest::newRow("printable 3") << printable.mid(64) + QStringLiteral(" x");
    QString pairs;
    for (int p = 0; p < 100; ++p)
        pairs += QStringLiteral("%1").arg(p, 2, 10, QLatin1Char('0'));
    for (int part = 0; part < 4; ++part)
        QTest::addRow("pairs %d", part + 1) << pairs.mid(part * 50, 50);
}

void TestReportEngine::barcodeReadsBack()
{
    QFETCH(QString, text);
    const QImage page = PdfTools::page(ReportRenderer::RenderPdf(barcodeReport(text)));
    QVERIFY(!page.isNull());
    QCOMPARE(PdfTools::barcodes(page), QStringList{text});
}

void TestReportEngine::layoutPages_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("details");
    // Body per page: 16838 - 2 * 567 margins - 1000 header - 300 footer = 14404 twips, 36 rows.
    QTest::newRow("no rows set: detail once") << -1 << 1 << 1;
    QTest::newRow("empty rows: no detail") << 0 << 1 << 0;
    QTest::newRow("one row") << 1 << 1 << 1;
    QTest::newRow("rows and footer fill one page") << 34 << 1 << 34;
    QTest::newRow("footer moves to the next page") << 35 << 2 << 35;
    QTest::newRow("three pages") << 100 << 3 << 100;
}

void TestReportEngine::layoutPages()
{
    QFETCH(int, rows);
    QFETCH(int, pages);
    QFETCH(int, details);
    const ReportDocument report = rowsReport(rows);

    const QList<ReportRenderer::Band> bands = ReportRenderer::Layout(report);
    QCOMPARE(ReportRenderer::PageCount(report), pages);

    const int footerTop = report.pageHeight - report.bottomMargin - 300;
    QList<int> headers(pages, 0), footers(pages, 0);
    int detailCount = 0, lastRow = -1, lastDetailPage = 0;
    for (const ReportRenderer::Band &band : bands) {
        const int height = report.section(band.section).height;
        switch (band.section) {
        case ReportSection::PageHeader:
            ++headers[band.page];
            QCOMPARE(band.top, report.topMargin);
            break;
        case ReportSection::PageFooter:
            ++footers[band.page];
            QCOMPARE(band.top, footerTop);
            break;
        case ReportSection::Detail:
            ++detailCount;
            QCOMPARE(band.row, rows < 0 ? -1 : lastRow + 1);
            lastRow = band.row;
            lastDetailPage = band.page;
            QVERIFY(band.top + height <= footerTop);
            break;
        case ReportSection::ReportFooter:
            QCOMPARE(band.page, pages - 1);
            QVERIFY(band.page >= lastDetailPage);
            QVERIFY(band.top + height <= footerTop);
            break;
        default:
            break;
        }
    }
    QCOMPARE(detailCount, details);
    QCOMPARE(headers, QList<int>(pages, 1));
    QCOMPARE(footers, QList<int>(pages, 1));
}

void TestReportEngine::rowsPrintOnEveryPage()
{
    const ReportDocument report = rowsReport(100);
    const QByteArray pdf = ReportRenderer::RenderPdf(report);
    for (int page = 1; page <= 3; ++page) {
        const QString text = PdfTools::text(pdf, page);
        QVERIFY2(text.contains(QStringLiteral("كشف حساب")), qPrintable(QString::number(page)));
        // pdftotext spaces the digits of a right-to-left line loosely.
        QVERIFY2(text.contains(QRegularExpression(QStringLiteral("صفحة\\s*%1\\s*من\\s*3").arg(page))), qPrintable(text));
    }
    const QString first = PdfTools::text(pdf, 1);
    QVERIFY(first.contains(QStringLiteral("سطر 1\n")) || first.contains(QStringLiteral("سطر 1 ")));
    QVERIFY(!first.contains(QStringLiteral("نهاية الكشف")));
    const QString last = PdfTools::text(pdf, 3);
    QVERIFY(last.contains(QStringLiteral("سطر 100")));
    QVERIFY(last.contains(QStringLiteral("نهاية الكشف")));
}

void TestReportEngine::alignmentIsThePapersSide()
{
    ReportDocument report;
    ReportSection &detail = report.section(ReportSection::Detail);
    detail.height = 2000;
    ReportControl left = labelAt(QStringLiteral("Left"), {0, 0, 11000, 600}, QStringLiteral("نص إلى اليسار"));
    left.alignment = Qt::AlignLeft | Qt::AlignVCenter;
    ReportControl right = labelAt(QStringLiteral("Right"), {0, 1000, 11000, 600}, QStringLiteral("نص إلى اليمين"));
    right.alignment = Qt::AlignRight | Qt::AlignVCenter;
    detail.add(left);
    detail.add(right);

    const QImage page = PdfTools::page(ReportRenderer::RenderPdf(report));
    const double rowHeight = 600.0 / report.pageHeight;
    const double leftTop = double(report.topMargin) / report.pageHeight;
    const double rightTop = double(report.topMargin + 1000) / report.pageHeight;
    QVERIFY(inkIn(page, {0, leftTop, 0.5, rowHeight}) > 0.005);
    QCOMPARE(inkIn(page, {0.5, leftTop, 0.5, rowHeight}), 0.0);
    QVERIFY(inkIn(page, {0.5, rightTop, 0.5, rowHeight}) > 0.005);
    QCOMPARE(inkIn(page, {0, rightTop, 0.5, rowHeight}), 0.0);
}

// A field prints its text in the text's own direction, in whatever box and
// alignment it stands: Latin and numbers read left to right, in place.
void TestReportEngine::textReadsInItsOwnDirection_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QString>("reads");   // what pdftotext gives back in order
    QTest::newRow("a formula as a name, centred")
        << "=HYPERLINK(\"http://x.example\",\"y\")" << int(Qt::AlignHCenter) << "=HYPERLINK(\"http://x.example\"";
    QTest::newRow("a Latin name at the right") << "Smith & Co. Ltd" << int(Qt::AlignRight) << "Smith & Co. Ltd";
    QTest::newRow("a negative amount at the right") << "-100.5" << int(Qt::AlignRight) << "-100.5";
    QTest::newRow("a mobile at the left") << "+966 555 123" << int(Qt::AlignLeft) << "+966 555 123";
    QTest::newRow("an Arabic name at the right") << "شركة النور" << int(Qt::AlignRight) << "شركة النور";
}

void TestReportEngine::textReadsInItsOwnDirection()
{
    QFETCH(QString, text);
    QFETCH(int, alignment);
    QFETCH(QString, reads);
    ReportDocument report = rowsReport(-1);
    ReportControl &field = *report.control(QStringLiteral("Detail"), QStringLiteral("Field1"));
    field.place = QRect(0, 0, 11000, 400);
    field.alignment = Qt::Alignment(alignment) | Qt::AlignVCenter;
    field.wordWrap = false;
    report.setRows({QStringLiteral("name")}, {{text}});
    const QByteArray pdf = ReportRenderer::RenderPdf(report);

    QVERIFY2(PdfTools::text(pdf).contains(reads), qPrintable(PdfTools::text(pdf)));
    const QList<ReportRenderer::Band> bands = ReportRenderer::Layout(report);
    const ReportRenderer::Band &detail = bands.at(1);
    QCOMPARE(detail.section, ReportSection::Detail);
    const QImage page = PdfTools::page(pdf);
    const double top = double(detail.top) / report.pageHeight;
    const double height = 400.0 / report.pageHeight;
    const double leftInk = inkIn(page, {0, top, 0.5, height});
    const double rightInk = inkIn(page, {0.5, top, 0.5, height});
    if (alignment == Qt::AlignRight) {
        QVERIFY(rightInk > 0);
        QCOMPARE(leftInk, 0.0);
    } else if (alignment == Qt::AlignLeft) {
        QVERIFY(leftInk > 0);
        QCOMPARE(rightInk, 0.0);
    }
}

void TestReportEngine::longTextGrowsItsRow()
{
    ReportDocument report = rowsReport(-1);
    ReportControl &field = *report.control(QStringLiteral("Detail"), QStringLiteral("Field1"));
    field.place = QRect(6000, 0, 3000, 400);
    field.border = true;
    QString longNotes;
    for (int i = 1; i <= 40; ++i)
        longNotes += QStringLiteral("كلمة%1 ").arg(i);
    longNotes += QStringLiteral("الخاتمة");
    report.setRows({QStringLiteral("name")}, {{QStringLiteral("قصير")}, {longNotes}, {QStringLiteral("قصير")}});

    // A fixed cell draws all of the text smaller; a growing one keeps its
    // size and pushes the rows below down.
    QList<ReportRenderer::Band> bands = ReportRenderer::Layout(report);
    QCOMPARE(bands.at(2).height, 400);
    QVERIFY(PdfTools::text(ReportRenderer::RenderPdf(report)).contains(QStringLiteral("الخاتمة")));

    report.control(QStringLiteral("Detail"), QStringLiteral("Field1"))->canGrow = true;
    bands = ReportRenderer::Layout(report);
    QCOMPARE(bands.at(1).section, ReportSection::Detail);
    QCOMPARE(bands.at(1).height, 400);
    QVERIFY(bands.at(2).height > 1200);
    QCOMPARE(bands.at(3).top, bands.at(2).top + bands.at(2).height);
    QCOMPARE(bands.at(3).height, 400);
    const QString text = PdfTools::text(ReportRenderer::RenderPdf(report));
    QVERIFY(text.contains(QStringLiteral("الخاتمة")));
    QVERIFY(text.contains(QStringLiteral("كلمة1")));
}

// A row taller than a page's body starts where it stands and goes on over
// the next pages, cut between lines; every word prints once, in order, and
// the rows after it follow; the page header, footer and numbers stay.
void TestReportEngine::tallRowGoesOnOverPages()
{
    ReportDocument report = rowsReport(-1);
    ReportControl &field = *report.control(QStringLiteral("Detail"), QStringLiteral("Field1"));
    field.place = QRect(6000, 0, 3000, 400);
    field.canGrow = true;
    QList<QVariantList> rows{{QStringLiteral("سطر 1")}, {PdfTools::numberedText(400)}};
    for (int r = 2; r <= 40; ++r)
        rows.append({QStringLiteral("سطر %1").arg(r)});
    report.setRows({QStringLiteral("name")}, rows);

    const int footerTop = report.pageHeight - report.bottomMargin - 300;
    QList<ReportRenderer::Band> parts;
    int lastRow = -1;
    for (const ReportRenderer::Band &band : ReportRenderer::Layout(report)) {
        if (band.section != ReportSection::Detail)
            continue;
        QVERIFY2(band.top + band.height <= footerTop, qPrintable(QString::number(band.row)));
        QVERIFY(band.row == lastRow || band.row == lastRow + 1);
        lastRow = band.row;
        if (band.row == 1)
            parts.append(band);
    }
    QCOMPARE(lastRow, 40);
    QVERIFY(parts.size() >= 3);
    for (int i = 0; i < parts.size(); ++i) {
        QCOMPARE(parts[i].whole, parts.first().whole);
        QCOMPARE(parts[i].offset, i == 0 ? 0 : parts[i - 1].offset + parts[i - 1].height);
        if (i > 0) {
            QCOMPARE(parts[i].page, parts[i - 1].page + 1);
            QCOMPARE(parts[i].top, report.topMargin + 1000);
        }
    }
    QCOMPARE(parts.last().offset + parts.last().height, parts.last().whole);
    // It starts right under the row before it.
    QCOMPARE(parts.first().page, 0);
    QCOMPARE(parts.first().top, report.topMargin + 1000 + 400);

    const QByteArray pdf = ReportRenderer::RenderPdf(report);
    const int pages = ReportRenderer::PageCount(report);
    QList<int> all(400);
    std::iota(all.begin(), all.end(), 1);
    QCOMPARE(PdfTools::numberedWords(PdfTools::text(pdf)), all);
    QList<int> shortRows;
    for (int page = 1; page <= pages; ++page) {
        const QString text = PdfTools::text(pdf, page);
        QVERIFY2(text.contains(QRegularExpression(QStringLiteral("صفحة\\s*%1\\s*من\\s*%2").arg(page).arg(pages))),
                 qPrintable(text));
        QCOMPARE(text.count(QStringLiteral("كشف حساب")), 1);
        QCOMPARE(text.count(QStringLiteral("نهاية الكشف")), page == pages ? 1 : 0);
        for (const QRegularExpressionMatch &m : QRegularExpression(QStringLiteral("سطر (\\d+)")).globalMatch(text))
            shortRows << m.captured(1).toInt();
    }
    QList<int> expected(40);
    std::iota(expected.begin(), expected.end(), 1);
    QCOMPARE(shortRows, expected);
}

// A line break typed in a text starts a new line in a box that grows and
// is a blank in a box of one line; the two words around it never join.
void TestReportEngine::lineBreaksPrint_data()
{
    QTest::addColumn<QString>("lineBreak");
    QTest::addColumn<bool>("grows");
    const QList<QPair<const char *, QString>> breaks{{"LF", QStringLiteral("\n")},
                                                     {"CR", QStringLiteral("\r")},
                                                     {"CR LF", QStringLiteral("\r\n")},
                                                     {"U+2028", QString(QChar(0x2028))}};
    for (const auto &[name, lineBreak] : breaks) {
        QTest::addRow("%s in a growing box", name) << lineBreak << true;
        QTest::addRow("%s on one line", name) << lineBreak << false;
    }
}

void TestReportEngine::lineBreaksPrint()
{
    QFETCH(QString, lineBreak);
    QFETCH(bool, grows);
    ReportDocument report = rowsReport(-1);
    ReportControl &field = *report.control(QStringLiteral("Detail"), QStringLiteral("Field1"));
    field.place = QRect(3000, 0, 6000, 400);
    field.wordWrap = field.canGrow = grows;
    report.setRows({QStringLiteral("name")}, {{QStringLiteral("دفعة ايجار") + lineBreak + QStringLiteral("شهر آذار")}});

    const QString text = PdfTools::text(ReportRenderer::RenderPdf(report));
    QVERIFY2(!text.contains(QStringLiteral("ايجارشهر")), qPrintable(text));
    const ReportRenderer::Band detail = ReportRenderer::Layout(report).at(1);
    QCOMPARE(detail.section, ReportSection::Detail);
    if (grows) {
        QVERIFY(detail.height > 400);
        const QStringList lines = text.split(QLatin1Char('\n'));
        const auto first = std::find_if(lines.begin(), lines.end(), [](const QString &l) { return l.contains(QStringLiteral("دفعة ايجار")); });
        const auto second = std::find_if(lines.begin(), lines.end(), [](const QString &l) { return l.contains(QStringLiteral("شهر آذار")); });
        QVERIFY2(first != lines.end() && second != lines.end() && first < second, qPrintable(text));
    } else {
        QCOMPARE(detail.height, 400);
        QVERIFY2(text.simplified().contains(QStringLiteral("دفعة ايجار شهر آذار")), qPrintable(text));
    }
}

// Text never leaves its box: a line too long for it, more wrapped lines than
// it holds and a figure wider than a wrapping box are drawn smaller, whole.
void TestReportEngine::textStaysInsideItsBox_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("wrap");
    QTest::addColumn<QStringList>("reads");
    QString notes;
    for (int i = 1; i <= 30; ++i)
        notes += QStringLiteral("كلمة%1 ").arg(i);
    notes += QStringLiteral("الخاتمة");
    QTest::newRow("a long name on one line")
        << "شركة النور للتجارة العامة والمقاولات" << false << QStringList{"شركة النور", "والمقاولات"};
    QTest::newRow("a Latin name on one line")
        << "Al Noor General Trading and Contracting Ltd" << false << QStringList{"Al Noor", "Contracting Ltd"};
    QTest::newRow("a long note in a box that cannot grow") << notes << true << QStringList{"كلمة1", "الخاتمة"};
    QTest::newRow("a figure wider than a wrapping box")
        << "123456789012345678.25" << true << QStringList{"123456789012345678.25"};
}

void TestReportEngine::textStaysInsideItsBox()
{
    QFETCH(QString, text);
    QFETCH(bool, wrap);
    QFETCH(QStringList, reads);
    ReportDocument report = rowsReport(-1);
    ReportControl &field = *report.control(QStringLiteral("Detail"), QStringLiteral("Field1"));
    field.place = QRect(6000, 0, 2000, 400);
    field.wordWrap = wrap;
    report.setRows({QStringLiteral("name")}, {{text}});
    const QByteArray pdf = ReportRenderer::RenderPdf(report);

    const QString shown = PdfTools::text(pdf);
    for (const QString &piece : reads)
        QVERIFY2(shown.contains(piece), qPrintable(piece + QStringLiteral("\n") + shown));
    const ReportRenderer::Band detail = ReportRenderer::Layout(report).at(1);
    QCOMPARE(detail.section, ReportSection::Detail);
    const double left = (report.leftMargin + 6000) / 20.0;
    const double right = left + 2000 / 20.0;
    int inside = 0;
    for (const PdfTools::Word &word : PdfTools::words(pdf)) {
        const double middle = word.box.center().y() * 20;
        if (middle < detail.top || middle > detail.top + detail.height)
            continue;
        QVERIFY2(word.box.left() >= left && word.box.right() <= right,
                 qPrintable(QStringLiteral("%1 at %2 to %3").arg(word.text).arg(word.box.left()).arg(word.box.right())));
        ++inside;
    }
    QVERIFY(inside > 0);
}

void TestReportEngine::linesAndBoxes()
{
    ReportDocument report;
    ReportSection &detail = report.section(ReportSection::Detail);
    detail.height = 3000;
    ReportControl box;
    box.kind = ReportControl::Box;
    box.place = QRect(1000, 0, 4000, 1000);
    box.backColor = QColor(224, 224, 224);
    box.lineWidth = 30;
    detail.add(box);
    ReportControl line;
    line.kind = ReportControl::Line;
    line.place = QRect(0, 2000, 11000, 0);
    line.lineWidth = 30;
    detail.add(line);

    const QImage page = PdfTools::page(ReportRenderer::RenderPdf(report));
    const int left = report.leftMargin, top = report.topMargin;
    QVERIFY(PdfTools::near(pixelAtTwips(page, left + 3000, top + 500), QColor(224, 224, 224)));
    QVERIFY(qGray(pixelAtTwips(page, left + 1000, top + 500).rgb()) < 100);
    QCOMPARE(pixelAtTwips(page, left + 6000, top + 500), QColor(Qt::white));
    QVERIFY(qGray(pixelAtTwips(page, left + 8000, top + 2000).rgb()) < 100);
    QCOMPARE(pixelAtTwips(page, left + 8000, top + 2300), QColor(Qt::white));
}

void TestReportEngine::readPicture()
{
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("a.dll"));
    const QString jpeg = dir.filePath(QStringLiteral("b.dll"));
    const QString junk = dir.filePath(QStringLiteral("c.dll"));
    QVERIFY(PdfTools::writePicture(png, Qt::red));
    QVERIFY(PdfTools::writePicture(jpeg, Qt::blue, "JPEG"));
    QFile file(junk);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("MZ not a picture at all");
    file.close();

    QCOMPARE(ReadPicture(png).size(), QSize(300, 120));
    QCOMPARE(ReadPicture(jpeg).size(), QSize(300, 120));
    QVERIFY(ReadPicture(junk).isNull());
    QVERIFY(ReadPicture(dir.filePath(QStringLiteral("missing.dll"))).isNull());
    QVERIFY(ReadPicture(QString()).isNull());
}

void TestReportEngine::letterheads_data()
{
    QTest::addColumn<QStringList>("present");
    QTest::newRow("all three") << QStringList{"ig011.dll", "ig101.dll", "ig110.dll"};
    QTest::newRow("centre missing") << QStringList{"ig011.dll", "ig110.dll"};
    QTest::newRow("none") << QStringList{};
}

void TestReportEngine::letterheads()
{
    QFETCH(QStringList, present);
    TestBooks books;
    const QList<QPair<QString, QColor>> files = {
        {QStringLiteral("ig011.dll"), QColor(200, 30, 30)},
        {QStringLiteral("ig101.dll"), QColor(30, 160, 30)},
        {QStringLiteral("ig110.dll"), QColor(30, 30, 200)},
    };
    for (const auto &[name, colour] : files) {
        if (present.contains(name))
            QVERIFY(PdfTools::writePicture(books.path(name), colour));
    }

    ReportDocument report;
    report.section(ReportSection::PageHeader).height = 1600;
    AddLetterheadControls(report);
    LoadLetterheads(report);

    const QImage page = PdfTools::page(ReportRenderer::RenderPdf(report));
    const QStringList controls{QStringLiteral("Image011"), QStringLiteral("Image101"), QStringLiteral("Image110")};
    const int centres[3] = {3827 / 2, 3827 + 3827 / 2, 7654 + 3543 / 2};
    for (int i = 0; i < 3; ++i) {
        const bool loaded = present.contains(files[i].first);
        QCOMPARE(!report.control(QStringLiteral("PageHeader"), controls[i])->picture.isNull(), loaded);
        const QColor pixel = pixelAtTwips(page, report.leftMargin + centres[i], report.topMargin + 780);
        const QColor expected = loaded ? files[i].second : QColor(Qt::white);
        QVERIFY2(PdfTools::near(pixel, expected), qPrintable(controls[i] + QLatin1Char(' ') + pixel.name()));
    }
}

void TestReportEngine::bigPictureKeepsThePdfSmall()
{
    QImage photo(4000, 3000, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x)
            line[x] = qRgb(x % 256, y % 256, (x ^ y) % 256);
    }
    ReportDocument report = rowsReport(100);
    report.section(ReportSection::PageHeader).height = 1600;
    AddLetterheadControls(report);
    for (const char *name : {"Image011", "Image101", "Image110"})
        QVERIFY(report.setPicture(QStringLiteral("PageHeader"), QString::fromLatin1(name), photo));
    const QByteArray pdf = ReportRenderer::RenderPdf(report);
    QCOMPARE(ReportRenderer::PageCount(report), 3);
    QVERIFY2(pdf.size() < 512 * 1024, qPrintable(QString::number(pdf.size())));
    QVERIFY(!PdfTools::page(pdf, 3).isNull());
}

void TestReportEngine::footerLine()
{
    const QDateTime moment(QDate(2026, 3, 16), QTime(9, 4, 5));
    QCOMPARE(FooterLineText(QStringLiteral("سالم"), moment),
             QStringLiteral("  المستخدم  سالم تاريخ الطباعة 2026/03/16 09:04:05"));

    TestBooks books;
    Program().CurrentUserName = QStringLiteral("سالم");
    Clock::setFixed(moment);
    ReportDocument report;
    report.section(ReportSection::ReportFooter).height = 885;
    AddFooterLineControl(report);
    WriteFooterLine(report);
    const ReportControl *label = report.control(QStringLiteral("ReportFooter"), QStringLiteral("Label60"));
    QVERIFY(label);
    QCOMPARE(label->caption, FooterLineText(QStringLiteral("سالم"), moment));
    QCOMPARE(label->place, QRect(142, 142, 5527, 283));
    QVERIFY(label->alignment & Qt::AlignLeft);

    const QString text = PdfTools::text(ReportRenderer::RenderPdf(report)).simplified();
    QVERIFY2(text.contains(QStringLiteral("المستخدم سالم تاريخ الطباعة")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("2026/03/16")));
    QVERIFY(text.contains(QStringLiteral("09:04:05")));
}

void TestReportEngine::previewsAreOwnWindows()
{
    QWidget owner;
    owner.show();
    ReportPreview *first = ReportPreview::Show(rowsReport(3), &owner);
    ReportPreview *second = ReportPreview::Show(rowsReport(100), &owner);
    QVERIFY(first && second && first != second);
    for (ReportPreview *preview : {first, second}) {
        QVERIFY(preview->isWindow());
        QVERIFY(preview->isVisible());
        QCOMPARE(preview->windowModality(), Qt::NonModal);
        QVERIFY(preview->testAttribute(Qt::WA_DeleteOnClose));
        QVERIFY(preview->findChild<QPushButton *>(QStringLiteral("cmdPrint")));
        QVERIFY(preview->findChild<QPushButton *>(QStringLiteral("cmdSave")));
    }
    QTRY_COMPARE(first->pageCount(), 1);
    QTRY_COMPARE(second->pageCount(), 3);
    QVERIFY(QApplication::activeModalWidget() == nullptr);

    QPointer<ReportPreview> closed(first);
    first->close();
    QTRY_VERIFY(closed.isNull());
    QVERIFY(second->isVisible());
}

void TestReportEngine::saveAsPdf()
{
    TestBooks books;
    ScriptedPrompts prompts;
    ReportPreview *preview = ReportPreview::Show(rowsReport(3), nullptr);
    QVERIFY(preview);
    auto *save = preview->findChild<QPushButton *>(QStringLiteral("cmdSave"));

    const QString path = books.path(QStringLiteral("كشف.pdf"));
    prompts.answerFile(path);
    QTest::mouseClick(save, Qt::LeftButton);
    QCOMPARE(prompts.asked.size(), 1);
    QCOMPARE(prompts.asked.first().kind, PromptRequest::SaveFile);
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), preview->pdf());

    prompts.clear();
    prompts.answerFile(books.path(QStringLiteral("no-suffix")));
    QVERIFY(preview->saveReport());
    QVERIFY(QFile::exists(books.path(QStringLiteral("no-suffix.pdf"))));

    prompts.clear();
    prompts.cancelNext();
    QVERIFY(!preview->saveReport());
    QVERIFY(prompts.messages().isEmpty());

    prompts.clear();
    prompts.answerFile(books.path(QStringLiteral("missing-folder/x.pdf")));
    QVERIFY(!preview->saveReport());
    QCOMPARE(prompts.messages().size(), 1);
    QVERIFY(prompts.messages().first().startsWith(QStringLiteral("تعذر حفظ الملف")));
    QVERIFY(prompts.messages().first().endsWith(QChar(0x2066) + books.path(QStringLiteral("missing-folder/x.pdf")) + QChar(0x2069)));
    QVERIFY(prompts.unexpected.isEmpty());
}

// The name checked for an existing file is the one written: "march" that
// becomes "march.pdf" asks first, as "march.pdf" does, and No writes nothing.
void TestReportEngine::saveAsksBeforeReplacing_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("answer");
    QTest::newRow("march, No") << "march" << int(vbNo);
    QTest::newRow("march, Yes") << "march" << int(vbYes);
    QTest::newRow("march.pdf, No") << "march.pdf" << int(vbNo);
    QTest::newRow("march.pdf, Yes") << "march.pdf" << int(vbYes);
}

void TestReportEngine::saveAsksBeforeReplacing()
{
    QFETCH(QString, typed);
    QFETCH(int, answer);
    TestBooks books;
    ScriptedPrompts prompts;
    const QString march = books.path(QStringLiteral("march.pdf"));
    {
        QFile earlier(march);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier statement");
    }
    ReportPreview *preview = ReportPreview::Show(rowsReport(3), nullptr);
    QVERIFY(preview);
    prompts.answerFile(books.path(typed));
    prompts.answer(answer);
    QTest::mouseClick(preview->findChild<QPushButton *>(QStringLiteral("cmdSave")), Qt::LeftButton);

    QCOMPARE(prompts.asked.size(), 2);
    QCOMPARE(prompts.asked.at(1).kind, PromptRequest::Message);
    QCOMPARE(prompts.asked.at(1).buttons, int(vbYesNo));
    QCOMPARE(prompts.asked.at(1).prompt, ReportPreview::ReplaceQuestion(march));
    QVERIFY(prompts.asked.at(1).prompt.contains(QStringLiteral("march.pdf")));
    QVERIFY(prompts.asked.at(1).prompt.contains(QStringLiteral("موجود بالفعل")));
    QFile file(march);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), answer == vbYes ? preview->pdf() : QByteArray("earlier statement"));
    QVERIFY(!QFile::exists(books.path(QStringLiteral("march"))));
    QVERIFY(prompts.unexpected.isEmpty());
}

void TestReportEngine::printDrawsTheSamePages()
{
    TestBooks books;
    ScriptedPrompts prompts;
    const QString printed = books.path(QStringLiteral("printed.pdf"));
    int asked = 0;
    bool accept = false;
    ReportPreview::setPrinterChooser([&](QPrinter &printer, int, QWidget *) {
        ++asked;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
        return accept;
    });
    ReportPreview *preview = ReportPreview::Show(rowsReport(100), nullptr);
    QVERIFY(preview);
    auto *print = preview->findChild<QPushButton *>(QStringLiteral("cmdPrint"));

    QTest::mouseClick(print, Qt::LeftButton);
    QCOMPARE(asked, 1);
    QVERIFY(!QFile::exists(printed));

    accept = true;
    QTest::mouseClick(print, Qt::LeftButton);
    QCOMPARE(asked, 2);
    QVERIFY(QFile::exists(printed));
    QCOMPARE(PdfTools::fileText(printed, 3).simplified(), PdfTools::text(preview->pdf(), 3).simplified());
    QVERIFY(PdfTools::fileText(printed, 3).contains(QStringLiteral("نهاية الكشف")));
    QVERIFY(prompts.asked.isEmpty());
}

// The printer gets the pages chosen in its dialog, each copy of them.
void TestReportEngine::printsTheChosenPages_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("copies");
    QTest::addColumn<bool>("collate");
    QTest::addColumn<QList<int>>("printed");
    QTest::newRow("every page") << 0 << 0 << 1 << true << QList<int>{1, 2, 3};
    QTest::newRow("pages 2 to 2") << 2 << 2 << 1 << true << QList<int>{2};
    QTest::newRow("pages 1 to 2") << 1 << 2 << 1 << true << QList<int>{1, 2};
    QTest::newRow("two copies collated") << 2 << 3 << 2 << true << QList<int>{2, 3, 2, 3};
    QTest::newRow("two copies uncollated") << 2 << 3 << 2 << false << QList<int>{2, 2, 3, 3};
    QTest::newRow("a range past the last page") << 3 << 9 << 1 << true << QList<int>{3};
    QTest::newRow("a range with no page of the report") << 5 << 9 << 1 << true << QList<int>{};
}

void TestReportEngine::printsTheChosenPages()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, copies);
    QFETCH(bool, collate);
    QFETCH(QList<int>, printed);
    TestBooks books;
    ScriptedPrompts prompts;
    const QString file = books.path(QStringLiteral("printed.pdf"));
    int offered = 0;
    ReportPreview::setPrinterChooser([&](QPrinter &printer, int pages, QWidget *) {
        offered = pages;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        if (from > 0) {
            printer.setPrintRange(QPrinter::PageRange);
            printer.setFromTo(from, to);
        }
        printer.setCopyCount(copies);
        printer.setCollateCopies(collate);
        return true;
    });
    ReportPreview *preview = ReportPreview::Show(rowsReport(100), nullptr);
    QVERIFY(preview);
    if (printed.isEmpty()) {
        QVERIFY(!preview->printReport());
        QCOMPARE(prompts.messages(), QStringList{QStringLiteral("لا توجد صفحات في المدى المختار للطباعة")});
        QVERIFY(!QFile::exists(file));
        return;
    }
    QVERIFY(preview->printReport());
    QCOMPARE(offered, 3);

    QPdfDocument document;
    QCOMPARE(document.load(file), QPdfDocument::Error::None);
    QCOMPARE(document.pageCount(), int(printed.size()));
    for (int i = 0; i < printed.size(); ++i) {
        const QString text = PdfTools::fileText(file, i + 1);
        QVERIFY2(text.contains(QRegularExpression(QStringLiteral("صفحة\\s*%1\\s*من\\s*3").arg(printed[i]))),
                 qPrintable(QString::number(i + 1) + QLatin1Char(' ') + text));
    }
    QVERIFY(prompts.asked.isEmpty());
}

// The print dialog offers the pages from 1 to the report's last and copies.
void TestReportEngine::printDialogOffersTheReportsPages()
{
    ReportPreview *preview = ReportPreview::Show(rowsReport(100), nullptr);
    QVERIFY(preview);
    bool seen = false;
    QTimer::singleShot(0, [&] {
        QPrintDialog *dialog = nullptr;
        QTRY_VERIFY((dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget())));
        QCoreApplication::processEvents();
        seen = true;
        QVERIFY(dialog->testOption(QAbstractPrintDialog::PrintPageRange));
        QVERIFY(!dialog->testOption(QAbstractPrintDialog::PrintSelection));
        QVERIFY(!dialog->testOption(QAbstractPrintDialog::PrintCurrentPage));
        QCOMPARE(dialog->minPage(), 1);
        QCOMPARE(dialog->maxPage(), 3);
        QCOMPARE(dialog->fromPage(), 1);
        QCOMPARE(dialog->toPage(), 3);
        QCOMPARE(dialog->layoutDirection(), Qt::RightToLeft);
        if (qEnvironmentVariableIsSet("DAFTAR_SHOT_DIR"))
            dialog->grab().save(qEnvironmentVariable("DAFTAR_SHOT_DIR") + QStringLiteral("/PrintDialog.png"));
        dialog->reject();
    });
    QVERIFY(!preview->printReport());
    QVERIFY(seen);
}

QTEST_MAIN(TestReportEngine)
#include "test_report_engine.moc"
