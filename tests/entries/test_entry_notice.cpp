#include "Clock.h"
#include "EntryNotice.h"
#include "Fonts.h"
#include "PdfTools.h"
#include "ReportPreview.h"
#include "ReportRenderer.h"
#include "ScriptedPrompts.h"
#include "StoredEntryBooks.h"

#include <QApplication>
#include <QPdfDocument>
#include <QPrinter>
#include <QPushButton>
#include <algorithm>
#include <numeric>
#include <tuple>
#include <QtTest>

class TestEntryNotice : public QObject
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

    void readsEveryLine();
    void reportModel();
    void printedNotice();
    void noLines();
    void textStaysInItsColumns();
    void totalsStandUnderTheirColumns();
    void namesPrintWhole();
    void longDescriptionPrintsWhole();
    void lineBreakInDescription();
    void printsTheChosenPages();
};

namespace {

const QString kLongNotes = QStringLiteral("دفعة من حساب محمد علي - فاتورة E-1 عن ايجار المحل والمستودع لشهري شباط وآذار مع الكهرباء والماء");

EntryNoticeData noticeOf(const QList<EntryNoticeRow> &rows, double debit = 100, double credit = 99.5)
{
    EntryNoticeData d;
    d.number = QStringLiteral("12");
    d.date = QStringLiteral("2026/03/15");
    d.rows = rows;
    d.debitTotal = ExactSum(debit);
    d.creditTotal = ExactSum(credit);
    return d;
}

// A control's left and right edges on the page, in points.
QPair<double, double> edgesOf(const ReportDocument &report, const ReportControl &c)
{
    return {(report.leftMargin + c.place.left()) / 20.0, (report.leftMargin + c.place.left() + c.place.width()) / 20.0};
}

} // namespace

void TestEntryNotice::readsEveryLine()
{
    StoredEntryBooks b;
    b.addLine(8, 20001, 375, 0, 2, 3.75, 100, 0, 0, QStringLiteral("أول"));
    b.addLine(8, 40009, 0, 60, 1, 1, 0, 60, 0, QStringLiteral("حساب محذوف"));
    b.addLine(8, 30001, 0, 150, 9, 3.75, 0, 40, 0, QStringLiteral("عملة محذوفة"));
    b.addLine(9, 30001, 0, 1, 1, 1, 0, 1);
    const EntryNoticeData d = EntryNotice::Read(b.db(), QStringLiteral("8abc"), QStringLiteral("2026/02/10"));
    QVERIFY(d.result);
    QCOMPARE(d.number, QStringLiteral("8abc"));
    QCOMPARE(d.rows.size(), 3);
    QCOMPARE(d.rows[0].account, QStringLiteral("محمد علي"));
    QCOMPARE(d.rows[0].currencySymbol, QStringLiteral("$"));
    QCOMPARE(d.rows[0].rate, QStringLiteral("3.75"));
    QCOMPARE(d.rows[0].debit, QStringLiteral("375"));
    QCOMPARE(d.rows[1].account, QStringLiteral("40009"));
    QCOMPARE(d.rows[1].credit, QStringLiteral("60"));
    QCOMPARE(d.rows[2].account, QStringLiteral("شركة النور"));
    QCOMPARE(d.rows[2].currencySymbol, QString());
    QCOMPARE(d.rows[2].notes, QStringLiteral("عملة محذوفة"));
    // Totals are the stored base amounts of the printed lines.
    QCOMPARE(d.debitTotal.plainText(), QStringLiteral("100"));
    QCOMPARE(d.creditTotal.plainText(), QStringLiteral("100"));

    // Totals of sixteen digits print whole.
    b.addLine(10, 20001, 0, 0, 1, 1, 6172839450617.28, 0);
    b.addLine(10, 20001, 0, 0, 1, 1, 6172839450617.28, 0);
    b.addLine(10, 30001, 0, 0, 1, 1, 0, 12345678901234.56);
    const EntryNoticeData large = EntryNotice::Read(b.db(), QStringLiteral("10"), QStringLiteral("2026/02/10"));
    ReportDocument report = EntryNotice::ActiveReport005();
    EntryNotice::Fill(report, large);
    const ReportSection &footer = report.section(ReportSection::ReportFooter);
    QCOMPARE(footer.control(QStringLiteral("Label64"))->caption, QStringLiteral("12345678901234.56"));
    QCOMPARE(footer.control(QStringLiteral("Label65"))->caption, QStringLiteral("12345678901234.56"));
}

void TestEntryNotice::reportModel()
{
    EntryNoticeData d;
    d.number = QStringLiteral("12");
    d.date = QStringLiteral("2026/03/15");
    d.rows = {{QStringLiteral("محمد علي"), QStringLiteral("$"), QStringLiteral("3.75"), QStringLiteral("375"),
               QStringLiteral("0"), QStringLiteral("بيان")}};
    d.debitTotal = ExactSum(100);
    d.creditTotal = ExactSum(99.5);
    ReportDocument report = EntryNotice::ActiveReport005();
    EntryNotice::Fill(report, d);
    QCOMPARE(report.pageWidth, 11906);
    QCOMPARE(report.pageHeight, 8390);
    QCOMPARE(report.printableWidth(), 11610);
    const struct
    {
        const char *section, *control, *caption;
    } labels[] = {
        {"PageHeader", "Label56", "الرقم"},      {"PageHeader", "Label58", "12"},
        {"PageHeader", "Label1", "اشعار قيد"},   {"PageHeader", "Label57", "التاريخ"},
        {"PageHeader", "Label59", "2026/03/15"}, {"PageHeader", "Label22", "الحساب"},
        {"PageHeader", "Label19", "العملة"},     {"PageHeader", "Label46", "الصرف"},
        {"PageHeader", "Label61", "عليه"},       {"PageHeader", "Label62", "له"},
        {"PageHeader", "Label63", "البيان"},     {"ReportFooter", "Label66", "الاجماليات بالعملة الاساسية"},
        {"ReportFooter", "Label64", "100"},      {"ReportFooter", "Label65", "99.5"},
        {"ReportFooter", "Label45", "التوقيع"},
    };
    for (const auto &l : labels) {
        const ReportControl *c = report.control(QString::fromLatin1(l.section), QString::fromLatin1(l.control));
        QVERIFY2(c, l.control);
        QCOMPARE(c->caption, QString::fromUtf8(l.caption));
    }
    QCOMPARE(report.rowCount(), 1);
    const QStringList fields{"nam_hesabat", "rmz_umlat", "sarf_money", "maden2_money", "daen2_money", "notes_money"};
    const QStringList values{"محمد علي", "$", "3.75", "375", "0", "بيان"};
    for (int i = 0; i < 6; ++i) {
        const ReportControl *f = report.control(QStringLiteral("Detail"), QStringLiteral("Field%1").arg(i + 1));
        QVERIFY(f);
        QCOMPARE(f->dataField, fields[i]);
        QCOMPARE(report.fieldText(0, fields[i]), values[i]);
        // Each heading stands exactly above its column.
        const ReportControl *heading = report.control(
            QStringLiteral("PageHeader"),
            QStringList{"Label22", "Label19", "Label46", "Label61", "Label62", "Label63"}[i]);
        QCOMPARE(heading->place.left(), f->place.left());
        QCOMPARE(heading->place.width(), f->place.width());
    }
    for (const char *picture : {"Image011", "Image101", "Image110"})
        QVERIFY(report.control(QStringLiteral("PageHeader"), QString::fromLatin1(picture)));
    QVERIFY(report.control(QStringLiteral("ReportFooter"), QStringLiteral("Label60")));
}

void TestEntryNotice::printedNotice()
{
    StoredEntryBooks b;
    ScriptedPrompts prompts;
    Program().CurrentUserName = QStringLiteral("أحمد");
    Clock::setFixed(QDateTime(QDate(2026, 3, 16), QTime(10, 5, 7)));
    QVERIFY(PdfTools::writePicture(b.books.path(QStringLiteral("ig011.dll")), QColor(200, 40, 40)));
    QVERIFY(PdfTools::writePicture(b.books.path(QStringLiteral("ig110.dll")), QColor(40, 40, 200)));
    b.addLine(21, 20001, 375, 0, 2, 3.75, 100, 0, 0, QStringLiteral("دفعة ايجار"));
    b.addLine(21, 40009, 0, 60, 1, 1, 0, 60, 0, QStringLiteral("سطر ثان"));
    b.addLine(21, 30001, 0, 40, 1, 1, 0, 40, 0, QStringLiteral("سطر ثالث"));

    auto *preview = qobject_cast<ReportPreview *>(
        EntryNotice::Show(EntryNotice::Read(b.db(), QStringLiteral("21"), QStringLiteral("2026/02/10")), nullptr));
    QVERIFY(preview);
    QCOMPARE(preview->pageCount(), 1);
    const QString text = PdfTools::text(preview->pdf());
    for (const QString &piece :
         {QStringLiteral("اشعار قيد"), QStringLiteral("الرقم"), QStringLiteral("21"), QStringLiteral("2026/02/10"),
          QStringLiteral("الحساب"), QStringLiteral("محمد علي"), QStringLiteral("دفعة ايجار"), QStringLiteral("375"),
          QStringLiteral("3.75"), QStringLiteral("40009"), QStringLiteral("شركة النور"), QStringLiteral("سطر ثالث"),
          QStringLiteral("الاجماليات بالعملة الاساسية"), QStringLiteral("100"), QStringLiteral("التوقيع"),
          QStringLiteral("المستخدم أحمد تاريخ الطباعة"), QStringLiteral("2026/03/16"), QStringLiteral("10:05:07")})
        QVERIFY2(text.contains(piece), qPrintable(piece + QStringLiteral("\n") + text));
    // The lines come in the entry's order.
    QVERIFY(text.indexOf(QStringLiteral("دفعة ايجار")) < text.indexOf(QStringLiteral("سطر ثان")));
    QVERIFY(text.indexOf(QStringLiteral("سطر ثان")) < text.indexOf(QStringLiteral("سطر ثالث")));

    const QImage page = PdfTools::page(preview->pdf(), 1, qEnvironmentVariableIsSet("DAFTAR_SHOT_DIR")
        ? qEnvironmentVariable("DAFTAR_SHOT_DIR") + QStringLiteral("/entry-notice.png") : QString());
    const int y = (425 + 780) * 150 / 1440;
    QVERIFY(PdfTools::near(page.pixelColor((148 + 2000) * 150 / 1440, y), QColor(200, 40, 40)));
    QVERIFY(PdfTools::near(page.pixelColor((148 + 9600) * 150 / 1440, y), QColor(40, 40, 200)));
    QCOMPARE(page.pixelColor((148 + 5900) * 150 / 1440, y), QColor(Qt::white));
    QVERIFY(prompts.asked.isEmpty());
}

void TestEntryNotice::noLines()
{
    StoredEntryBooks b;
    const EntryNoticeData d = EntryNotice::Read(b.db(), QString(), QStringLiteral("2026/02/10"));
    QVERIFY(d.rows.isEmpty());
    auto *preview = qobject_cast<ReportPreview *>(EntryNotice::Show(d, nullptr));
    QVERIFY(preview);
    QCOMPARE(preview->report().rowCount(), 0);
    const QString text = PdfTools::text(preview->pdf());
    QVERIFY(text.contains(QStringLiteral("اشعار قيد")));
    QVERIFY(text.contains(QStringLiteral("الاجماليات بالعملة الاساسية")));
}

// A long description wraps in its column and its row grows, rules and all;
// a long figure is drawn smaller in its own. No letter crosses a rule.
void TestEntryNotice::textStaysInItsColumns()
{
    ReportDocument report = EntryNotice::ActiveReport005();
    EntryNotice::Fill(report, noticeOf({{QStringLiteral("محمد علي"), QStringLiteral("$"), QStringLiteral("3.75"),
                                         QStringLiteral("123456789012.1234"), QStringLiteral("0"), kLongNotes},
                                        {QStringLiteral("الصندوق الرئيسي"), QStringLiteral("د.ع"), QStringLiteral("1"),
                                         QStringLiteral("0"), QStringLiteral("4502.81"), QStringLiteral("محمد علي")}}));
    const QByteArray pdf = ReportRenderer::RenderPdf(report);
    if (qEnvironmentVariableIsSet("DAFTAR_SHOT_DIR"))
        PdfTools::page(pdf, 1, qEnvironmentVariable("DAFTAR_SHOT_DIR") + QStringLiteral("/entry-notice-long.png"), 100);

    const QString text = PdfTools::text(pdf);
    for (const QString &piece : {QStringLiteral("دفعة من حساب"), QStringLiteral("E-1"), QStringLiteral("والماء"),
                                 QStringLiteral("123456789012.1234"), QStringLiteral("4502.81")})
        QVERIFY2(text.contains(piece), qPrintable(piece + QStringLiteral("\n") + text));

    QList<ReportRenderer::Band> rows;
    for (const ReportRenderer::Band &band : ReportRenderer::Layout(report)) {
        if (band.section == ReportSection::Detail)
            rows.append(band);
    }
    QCOMPARE(rows.size(), 2);
    QVERIFY(rows[0].height > 2 * 270);
    QCOMPARE(rows[1].height, 270);

    QList<QPair<double, double>> columns;
    for (const ReportControl &c : report.section(ReportSection::Detail).controls) {
        if (c.kind == ReportControl::Field)
            columns.append(edgesOf(report, c));
    }
    QCOMPARE(columns.size(), 6);
    int inRows = 0;
    for (const PdfTools::Word &word : PdfTools::words(pdf)) {
        const double middle = word.box.center().y() * 20;
        const bool inRow = std::any_of(rows.begin(), rows.end(), [&](const ReportRenderer::Band &b) {
            return middle > b.top && middle < b.top + b.height;
        });
        if (!inRow)
            continue;
        ++inRows;
        const bool inColumn = std::any_of(columns.begin(), columns.end(), [&](const QPair<double, double> &c) {
            return word.box.left() >= c.first && word.box.right() <= c.second;
        });
        QVERIFY2(inColumn, qPrintable(QStringLiteral("%1 at %2 to %3").arg(word.text).arg(word.box.left()).arg(word.box.right())));
    }
    QVERIFY(inRows > 40);

    // The column rules run down the whole grown row.
    const QImage page = PdfTools::page(pdf, 1, {}, 150);
    const int foot = (rows[0].top + rows[0].height - 40) * 150 / 1440;
    for (const int x : {283, 2976, 4677, 11480}) {
        const int px = (report.leftMargin + x) * 150 / 1440;
        const bool dark = qGray(page.pixel(px, foot)) < 128 || qGray(page.pixel(px + 1, foot)) < 128
            || qGray(page.pixel(px - 1, foot)) < 128;
        QVERIFY2(dark, qPrintable(QString::number(x)));
    }
}

// Each total stands under the column it adds up, on the page as in the layout.
void TestEntryNotice::totalsStandUnderTheirColumns()
{
    ReportDocument report = EntryNotice::ActiveReport005();
    EntryNotice::Fill(report, noticeOf({{QStringLiteral("محمد علي"), QStringLiteral("$"), QStringLiteral("3.75"),
                                         QStringLiteral("375"), QStringLiteral("0"), QStringLiteral("بيان")}},
                                       1234.5, 678.25));
    const QByteArray pdf = ReportRenderer::RenderPdf(report);
    const QList<PdfTools::Word> words = PdfTools::words(pdf);
    for (const auto &[total, column, shown] : {std::tuple{"Label64", "Field4", "1234.5"}, std::tuple{"Label65", "Field5", "678.25"}}) {
        const ReportControl *box = report.control(QStringLiteral("ReportFooter"), QString::fromLatin1(total));
        const ReportControl *field = report.control(QStringLiteral("Detail"), QString::fromLatin1(column));
        QCOMPARE(edgesOf(report, *box), edgesOf(report, *field));
        const auto word = std::find_if(words.begin(), words.end(),
                                       [&](const PdfTools::Word &w) { return w.text == QLatin1String(shown); });
        QVERIFY2(word != words.end(), shown);
        const auto [left, right] = edgesOf(report, *field);
        QVERIFY2(qAbs(word->box.center().x() - (left + right) / 2) < 1,
                 qPrintable(QStringLiteral("%1 centred at %2, its column at %3").arg(shown).arg(word->box.center().x()).arg((left + right) / 2)));
    }
}

// A name prints whole in every column, the dots under a final ya too: its
// letters stand clear of the row's edges and the account and the
// description draw it alike.
void TestEntryNotice::namesPrintWhole()
{
    ReportDocument report = EntryNotice::ActiveReport005();
    // Without rules and frames, only letters are dark.
    for (const QString section : {QStringLiteral("PageHeader"), QStringLiteral("Detail"), QStringLiteral("ReportFooter")}) {
        QList<ReportControl> &controls = report.section(section)->controls;
        controls.removeIf([](const ReportControl &c) { return c.kind == ReportControl::Line; });
        for (ReportControl &c : controls)
            c.border = false;
    }
    QList<EntryNoticeRow> rows;
    for (const QString &name : {QStringLiteral("محمد علي"), QStringLiteral("الصندوق الرئيسي"), QStringLiteral("أحمد")})
        rows.append({name, {}, {}, {}, {}, name});
    EntryNotice::Fill(report, noticeOf(rows));
    const QByteArray pdf = ReportRenderer::RenderPdf(report);
    // One Arabic face for every column; Latin letters and digits come from its sister face.
    const QStringList fonts = PdfTools::fonts(pdf);
    QVERIFY(fonts.contains(QStringLiteral("NotoSansArabic-Regular")));
    for (const QString &font : fonts)
        QVERIFY2(font.startsWith(QLatin1String("NotoSansArabic-")) || font.startsWith(QLatin1String("NotoSans-")), qPrintable(font));
    const int dpi = 300;
    const QImage page = PdfTools::page(pdf, 1, {}, dpi);
    auto px = [&](double twips) { return int(twips * dpi / 1440); };

    const ReportControl *account = report.control(QStringLiteral("Detail"), QStringLiteral("Field1"));
    const ReportControl *notes = report.control(QStringLiteral("Detail"), QStringLiteral("Field6"));
    int checked = 0;
    for (const ReportRenderer::Band &band : ReportRenderer::Layout(report)) {
        if (band.section != ReportSection::Detail)
            continue;
        QList<QRect> inks;
        for (const ReportControl *c : {account, notes}) {
            const QRect cell(px(report.leftMargin + c->place.left()), px(band.top), px(c->place.width()), px(band.height));
            const QRect ink = PdfTools::inkBounds(page, cell);
            const QString where = QStringLiteral("row %1 %2: ink %3 to %4, row %5 to %6").arg(band.row).arg(c->name)
                .arg(ink.top()).arg(ink.bottom()).arg(cell.top()).arg(cell.bottom());
            QVERIFY2(!ink.isEmpty(), qPrintable(where));
            QVERIFY2(ink.top() > cell.top() + 1 && ink.bottom() < cell.bottom() - 1, qPrintable(where));
            inks.append(ink);
        }
        QVERIFY(qAbs(inks[0].height() - inks[1].height()) <= 1);
        QVERIFY(qAbs(inks[0].width() - inks[1].width()) <= 1);
        ++checked;
    }
    QCOMPARE(checked, 3);
}

// A description taller than the page goes on over the next page: every
// word once and in order, the lines after it each once, the totals at the end.
void TestEntryNotice::longDescriptionPrintsWhole()
{
    ReportDocument report = EntryNotice::ActiveReport005();
    EntryNotice::Fill(report, noticeOf({{QStringLiteral("محمد علي"), QStringLiteral("$"), QStringLiteral("1"),
                                         QStringLiteral("100"), QStringLiteral("0"), QStringLiteral("سطر اول")},
                                        {QStringLiteral("الصندوق الرئيسي"), QStringLiteral("$"), QStringLiteral("1"),
                                         QStringLiteral("0"), QStringLiteral("60"), PdfTools::numberedText(160)},
                                        {QStringLiteral("شركة النور"), QStringLiteral("$"), QStringLiteral("1"),
                                         QStringLiteral("0"), QStringLiteral("40"), QStringLiteral("سطر ثالث")}}));
    const QByteArray pdf = ReportRenderer::RenderPdf(report);
    const int pages = ReportRenderer::PageCount(report);
    QVERIFY(pages >= 2);
    if (qEnvironmentVariableIsSet("DAFTAR_SHOT_DIR")) {
        for (int page = 1; page <= pages; ++page)
            PdfTools::page(pdf, page, qEnvironmentVariable("DAFTAR_SHOT_DIR") + QStringLiteral("/entry-notice-tall-%1.png").arg(page), 100);
    }
    const QString text = PdfTools::text(pdf);
    QList<int> all(160);
    std::iota(all.begin(), all.end(), 1);
    QCOMPARE(PdfTools::numberedWords(text), all);
    QCOMPARE(text.count(QStringLiteral("سطر اول")), 1);
    QCOMPARE(text.count(QStringLiteral("سطر ثالث")), 1);
    QVERIFY(text.indexOf(QStringLiteral("سطر اول")) < text.indexOf(PdfTools::numberedText(1)));
    QVERIFY(text.indexOf(QStringLiteral("سطر ثالث")) > text.lastIndexOf(PdfTools::numberedText(160).section(QLatin1Char(' '), -1)));
    QCOMPARE(text.count(QStringLiteral("الاجماليات بالعملة الاساسية")), 1);
    QVERIFY(PdfTools::text(pdf, pages).contains(QStringLiteral("الاجماليات بالعملة الاساسية")));
    for (const ReportRenderer::Band &band : ReportRenderer::Layout(report))
        QVERIFY(band.top + band.height <= report.pageHeight - report.bottomMargin);
}

// A description of two lines prints on two lines, its words apart.
void TestEntryNotice::lineBreakInDescription()
{
    ReportDocument report = EntryNotice::ActiveReport005();
    EntryNotice::Fill(report, noticeOf({{QStringLiteral("محمد علي"), QStringLiteral("$"), QStringLiteral("1"),
                                         QStringLiteral("100"), QStringLiteral("0"),
                                         QStringLiteral("دفعة ايجار\nشهر آذار")}}));
    const QString text = PdfTools::text(ReportRenderer::RenderPdf(report));
    QVERIFY2(!text.contains(QStringLiteral("ايجارشهر")), qPrintable(text));
    const QStringList lines = text.split(QLatin1Char('\n'));
    const auto first = std::find_if(lines.begin(), lines.end(), [](const QString &l) { return l.contains(QStringLiteral("دفعة ايجار")); });
    const auto second = std::find_if(lines.begin(), lines.end(), [](const QString &l) { return l.contains(QStringLiteral("شهر آذار")); });
    QVERIFY2(first != lines.end() && second != lines.end() && first < second, qPrintable(text));
}

// Pages 2 to 2 of a long notice print one page: the preview's second.
void TestEntryNotice::printsTheChosenPages()
{
    TestBooks books;
    ScriptedPrompts prompts;
    QList<EntryNoticeRow> rows;
    for (int i = 1; i <= 240; ++i)
        rows.append({QStringLiteral("حساب %1").arg(i), QStringLiteral("$"), QStringLiteral("1"), QString::number(i),
                     QStringLiteral("0"), QStringLiteral("بيان")});
    const QString file = books.path(QStringLiteral("printed.pdf"));
    ReportPreview::setPrinterChooser([&](QPrinter &printer, int, QWidget *) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(2, 2);
        return true;
    });
    auto *preview = qobject_cast<ReportPreview *>(EntryNotice::Show(noticeOf(rows), nullptr));
    QVERIFY(preview);
    QVERIFY(preview->pageCount() >= 15);
    QTest::mouseClick(preview->findChild<QPushButton *>(QStringLiteral("cmdPrint")), Qt::LeftButton);

    QPdfDocument printed;
    QCOMPARE(printed.load(file), QPdfDocument::Error::None);
    QCOMPARE(printed.pageCount(), 1);
    QCOMPARE(PdfTools::fileText(file).simplified(), PdfTools::text(preview->pdf(), 2).simplified());
    QVERIFY(prompts.asked.isEmpty());
}

QTEST_MAIN(TestEntryNotice)
#include "test_entry_notice.moc"
