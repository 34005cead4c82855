#include "Clock.h"
#include "Fonts.h"
#include "PdfTools.h"
#include "ProgramState.h"
#include "ReportDocument.h"
#include "ReportPreview.h"
#include "ReportRenderer.h"
#include "ScriptedPrompts.h"
#include "TestBooks.h"
#include "VoucherPrint.h"
#include "VoucherReport.h"

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QRegularExpression>
#include <QtTest>

namespace {

VoucherPrintData receipt12()
{
    VoucherPrintData d;
    d.title = QStringLiteral("قبض");
    d.partyCaption = QStringLiteral("استلمت من");
    d.number = QStringLiteral("12");
    d.date = QStringLiteral("2026/03/15");
    d.party = QStringLiteral("محمد عبدالله السالم");
    d.amount = QStringLiteral("1500");
    d.words = QStringLiteral("ألف وخمسمائة ");
    d.notes = QStringLiteral("دفعة من حساب الإيجار");
    d.currency = QStringLiteral("ر.س");
    return d;
}

} // namespace

class TestVoucherReport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { MapProgramFonts(); }
    void cleanup()
    {
        PdfTools::closePreviews();
        Clock::clearFixed();
    }

    void printedVoucher_data();
    void printedVoucher();
    void missingLetterhead();
    void nothingToPrint_data();
    void nothingToPrint();
    void twoPrintsTwoPreviews();
    void layoutFitsThePage();
    void footerCaptionsUseTheFooterFace();
    void previewFitsTheScreen();
    void notesKeepTheirLineBreak();
};

void TestVoucherReport::printedVoucher_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("partyCaption");
    QTest::newRow("receipt") << QStringLiteral("قبض") << QStringLiteral("استلمت من");
    QTest::newRow("payment") << QStringLiteral("صرف") << QStringLiteral("يصرف لحساب");
}

void TestVoucherReport::printedVoucher()
{
    QFETCH(QString, title);
    QFETCH(QString, partyCaption);
    TestBooks books;
    ScriptedPrompts prompts;
    Program().CurrentUserName = QStringLiteral("أحمد");
    Clock::setFixed(QDateTime(QDate(2026, 3, 16), QTime(10, 5, 7)));
    QVERIFY(PdfTools::writePicture(books.path(QStringLiteral("ig011.dll")), QColor(200, 40, 40)));
    QVERIFY(PdfTools::writePicture(books.path(QStringLiteral("ig101.dll")), QColor(40, 160, 40), "JPEG"));
    QVERIFY(PdfTools::writePicture(books.path(QStringLiteral("ig110.dll")), QColor(40, 40, 200), "BMP"));

    VoucherPrintData data = receipt12();
    data.title = title;
    data.partyCaption = partyCaption;
    data.notes = QStringLiteral("_");
    QWidget owner;
    auto *preview = qobject_cast<ReportPreview *>(ShowVoucherReport(data, &owner));
    QVERIFY(preview);
    QVERIFY(preview->isWindow());
    QCOMPARE(preview->parentWidget(), &owner);
    QCOMPARE(preview->pageCount(), 1);

    const QString text = PdfTools::text(preview->pdf());
    const QStringList expected{
        QStringLiteral("الرقم"), title, QStringLiteral("التاريخ"), QStringLiteral("2026/03/15"), partyCaption,
        QStringLiteral("محمد عبدالله السالم"), QStringLiteral("مبلغ وقدره"), QStringLiteral("1500"),
        QStringLiteral("ألف وخمسمائة"), QStringLiteral("البيان"), QStringLiteral("_"), QStringLiteral("ر.س"),
        QStringLiteral("اسم المستلم"), QStringLiteral("التوقيع"),
        QStringLiteral("المستخدم أحمد تاريخ الطباعة"), QStringLiteral("2026/03/16"), QStringLiteral("10:05:07"),
    };
    for (const QString &piece : expected)
        QVERIFY2(text.contains(piece), qPrintable(piece + QStringLiteral("\n") + text));
    QVERIFY(QRegularExpression(QStringLiteral("\\b12\\b")).match(text).hasMatch());

    const QImage page = PdfTools::page(preview->pdf());
    QCOMPARE(PdfTools::barcodes(page), QStringList{QStringLiteral("12")});
    // The letterhead strip: left, centre and right pictures.
    const int y = (567 + 780) * 150 / 1440;
    QVERIFY(PdfTools::near(page.pixelColor((305 + 1900) * 150 / 1440, y), QColor(200, 40, 40)));
    QVERIFY(PdfTools::near(page.pixelColor((305 + 5700) * 150 / 1440, y), QColor(40, 160, 40)));
    QVERIFY(PdfTools::near(page.pixelColor((305 + 9400) * 150 / 1440, y), QColor(40, 40, 200)));
    QVERIFY(prompts.asked.isEmpty());
}

void TestVoucherReport::missingLetterhead()
{
    TestBooks books;
    QVERIFY(PdfTools::writePicture(books.path(QStringLiteral("ig011.dll")), QColor(200, 40, 40)));
    QVERIFY(PdfTools::writePicture(books.path(QStringLiteral("ig110.dll")), QColor(40, 40, 200)));
    auto *preview = qobject_cast<ReportPreview *>(ShowVoucherReport(receipt12(), nullptr));
    QVERIFY(preview);
    QVERIFY(!preview->report().control(QStringLiteral("PageHeader"), QStringLiteral("Image011"))->picture.isNull());
    QVERIFY(preview->report().control(QStringLiteral("PageHeader"), QStringLiteral("Image101"))->picture.isNull());
    QVERIFY(!preview->report().control(QStringLiteral("PageHeader"), QStringLiteral("Image110"))->picture.isNull());
    const QImage page = PdfTools::page(preview->pdf());
    const int y = (567 + 780) * 150 / 1440;
    QCOMPARE(page.pixelColor((305 + 5700) * 150 / 1440, y), QColor(Qt::white));
    QVERIFY(PdfTools::near(page.pixelColor((305 + 1900) * 150 / 1440, y), QColor(200, 40, 40)));
    QVERIFY(PdfTools::near(page.pixelColor((305 + 9400) * 150 / 1440, y), QColor(40, 40, 200)));
    QVERIFY(PdfTools::text(preview->pdf()).contains(QStringLiteral("محمد عبدالله السالم")));
}

void TestVoucherReport::nothingToPrint_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("party");
    QTest::newRow("empty number") << QString() << QStringLiteral("محمد");
    QTest::newRow("number 0") << QStringLiteral("0") << QStringLiteral("محمد");
    QTest::newRow("no leading number") << QStringLiteral("abc") << QStringLiteral("محمد");
    QTest::newRow("no party") << QStringLiteral("12") << QString();
}

void TestVoucherReport::nothingToPrint()
{
    QFETCH(QString, number);
    QFETCH(QString, party);
    TestBooks books;
    ScriptedPrompts prompts;
    VoucherPrintData data = receipt12();
    data.number = number;
    data.party = party;
    QCOMPARE(ShowVoucherReport(data, nullptr), nullptr);
    for (QWidget *w : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<ReportPreview *>(w));
    QVERIFY(prompts.asked.isEmpty());
}

void TestVoucherReport::twoPrintsTwoPreviews()
{
    TestBooks books;
    Program().CurrentUserName = QStringLiteral("أحمد");
    QWidget owner;
    owner.show();
    Clock::setFixed(QDateTime(QDate(2026, 3, 16), QTime(10, 0, 0)));
    QPointer<QWidget> first = ShowVoucherReport(receipt12(), &owner);
    Clock::setFixed(QDateTime(QDate(2026, 3, 16), QTime(10, 1, 30)));
    QPointer<QWidget> second = ShowVoucherReport(receipt12(), &owner);
    QVERIFY(first && second && first != second);
    QVERIFY(first->isVisible() && second->isVisible());
    QVERIFY(owner.isEnabled());
    QVERIFY(!QApplication::activeModalWidget());

    const QString firstText = PdfTools::text(qobject_cast<ReportPreview *>(first.data())->pdf());
    const QString secondText = PdfTools::text(qobject_cast<ReportPreview *>(second.data())->pdf());
    QVERIFY(firstText.contains(QStringLiteral("10:00:00")));
    QVERIFY(secondText.contains(QStringLiteral("10:01:30")));
    QVERIFY(!secondText.contains(QStringLiteral("10:00:00")));
}

void TestVoucherReport::layoutFitsThePage()
{
    const ReportDocument report = ActiveReport004();
    QVERIFY(report.printableWidth() >= 11295);
    QCOMPARE(report.section(ReportSection::PageHeader).height, 2235);
    QCOMPARE(report.section(ReportSection::Detail).height, 2580);
    QCOMPARE(report.section(ReportSection::ReportFooter).height, 885);
    for (const ReportSection &section : report.sections()) {
        for (const ReportControl &control : section.controls) {
            QVERIFY2(control.place.x() >= 0 && control.place.x() + control.place.width() <= 11295, qPrintable(control.name));
            QVERIFY2(control.place.y() + control.place.height() <= section.height, qPrintable(control.name));
        }
    }
}

void TestVoucherReport::footerCaptionsUseTheFooterFace()
{
    const ReportDocument report = ActiveReport004();
    for (const ReportControl &control : report.section(ReportSection::ReportFooter).controls)
        QCOMPARE(control.fontName, QStringLiteral("Arabic Transparent"));
    QCOMPARE(report.section(ReportSection::ReportFooter).controls.size(), 3);
}

void TestVoucherReport::previewFitsTheScreen()
{
    ReportPreview *preview = ReportPreview::Show(ActiveReport004(), nullptr);
    QVERIFY(preview);
    QVERIFY(QTest::qWaitForWindowExposed(preview));
    const QRect room = preview->screen()->availableGeometry();
    QVERIFY2(room.contains(preview->frameGeometry()), qPrintable(QStringLiteral("%1x%2 at %3,%4 in %5x%6")
        .arg(preview->frameGeometry().width()).arg(preview->frameGeometry().height())
        .arg(preview->frameGeometry().x()).arg(preview->frameGeometry().y()).arg(room.width()).arg(room.height())));
    delete preview;
}

// Notes typed on two lines print on two lines of their box, never joined
// into one word.
void TestVoucherReport::notesKeepTheirLineBreak()
{
    VoucherPrintData data = receipt12();
    data.notes = QStringLiteral("دفعة ايجار\nشهر آذار");
    ReportDocument report = ActiveReport004();
    FillVoucherReport(report, data);
    const QByteArray pdf = ReportRenderer::RenderPdf(report);
    if (qEnvironmentVariableIsSet("DAFTAR_SHOT_DIR"))
        PdfTools::page(pdf, 1, qEnvironmentVariable("DAFTAR_SHOT_DIR") + QStringLiteral("/voucher-two-line-notes.png"));
    const QString text = PdfTools::text(pdf);
    QVERIFY2(!text.contains(QStringLiteral("ايجارشهر")), qPrintable(text));
    const QStringList lines = text.split(QLatin1Char('\n'));
    const auto first = std::find_if(lines.begin(), lines.end(), [](const QString &l) { return l.contains(QStringLiteral("دفعة ايجار")); });
    const auto second = std::find_if(lines.begin(), lines.end(), [](const QString &l) { return l.contains(QStringLiteral("شهر آذار")); });
    QVERIFY2(first != lines.end() && second != lines.end() && first < second, qPrintable(text));
    QCOMPARE(ReportRenderer::PageCount(report), 1);
}

QTEST_MAIN(TestVoucherReport)
#include "test_voucher_report.moc"
