#include "Clock.h"
#include "EntryNotice.h"
#include "Fonts.h"
#include "PdfTools.h"
#include "ReportPreview.h"
#include "ScriptedPrompts.h"
#include "StoredEntryBooks.h"

#include <QApplication>
#include <QtTest>

class TestEntryNotice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { MapProgramFonts(); }
    void cleanup()
    {
        PdfTools::closePreviews();
        Clock::clearFixed();
    }

    void readsEveryLine();
    void reportModel();
    void printedNotice();
    void noLines();
};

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
    QCOMPARE(d.debitTotal, 100.0);
    QCOMPARE(d.creditTotal, 100.0);
}

void TestEntryNotice::reportModel()
{
    EntryNoticeData d;
    d.number = QStringLiteral("12");
    d.date = QStringLiteral("2026/03/15");
    d.rows = {{QStringLiteral("محمد علي"), QStringLiteral("$"), QStringLiteral("3.75"), QStringLiteral("375"),
               QStringLiteral("0"), QStringLiteral("بيان")}};
    d.debitTotal = 100;
    d.creditTotal = 99.5;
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

QTEST_MAIN(TestEntryNotice)
#include "test_entry_notice.moc"
