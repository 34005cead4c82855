#include "Clock.h"
#include "Fonts.h"
#include "OutputsFixture.h"
#include "PdfTools.h"
#include "Random.h"
#include "RecordSet.h"
#include "ReferenceBalances.h"
#include "ReportPreview.h"
#include "ReportRenderer.h"
#include "ScriptedPrompts.h"
#include "StatementLines.h"
#include "StatementOutput.h"
#include "StatementReport.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <algorithm>
#include <numeric>
#include <tuple>

namespace {

RecordSet statementRows(const QList<QStringList> &lines)
{
    RecordSet rs({"t0", "t1", "t2", "t3", "t4", "t5", "t6"});
    for (const QStringList &line : lines)
        rs.appendRow(RecordSet::Row(line.begin(), line.end()));
    rs.moveFirst();
    return rs;
}

// The local-currency statement of account 20001 with those totals and lines.
StatementPrintData statementData(double debitTotal, double creditTotal, const QList<QStringList> &lines = {})
{
    StatementPrintData data;
    data.accountNo = "20001";
    data.currency = "محلي";
    data.debitTotal = ExactSum(debitTotal);
    data.creditTotal = ExactSum(creditTotal);
    data.rows = statementRows(lines);
    return data;
}

void installTemplate(const TestBooks &books)
{
    QDir().mkpath(books.path("Net/S/N"));
    if (!QFile::copy(QStringLiteral(DAFTAR_TEMPLATE), books.path("Net/S/0.aaa")))
        qFatal("template not installed");
}

StatementOutput::HtmlBoxes boxes(const QString &mobile)
{
    return {"20001", "محمد علي", mobile, ExactSum(1500), ExactSum(500), "محلي"};
}

} // namespace

class TestHomeOutputs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { MapProgramFonts(); }
    void cleanup()
    {
        PdfTools::closePreviews();
        Clock::clearFixed();
    }

    void documentForLine_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("number");
        QTest::addColumn<int>("opens");
        QTest::addColumn<QString>("box");
        QTest::newRow("receipt") << "1" << "17" << 1 << "17";
        QTest::newRow("payment") << "2" << "4" << 2 << "4";
        QTest::newRow("journal entry") << "3" << "120" << 3 << "120";
        QTest::newRow("empty row") << "" << "" << 0 << "";
        QTest::newRow("heading row") << "SN مستند" << "رقم المستند" << 0 << "";
        QTest::newRow("other type") << "4" << "17" << 0 << "";
        QTest::newRow("no number") << "1" << "0" << 0 << "";
        QTest::newRow("type not whole") << "1.5" << "17" << 0 << "";
    }
    void documentForLine()
    {
        QFETCH(QString, type);
        QFETCH(QString, number);
        QFETCH(int, opens);
        QFETCH(QString, box);
        const StatementLines::DocumentToOpen d = StatementLines::DocumentForLine(type, number);
        QCOMPARE(d.type, opens);
        if (opens)
            QCOMPARE(d.number, box);
    }

    void pictureForLine_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("file");
        QTest::newRow("journal entry") << "3" << "17" << "/data/PIC/3-17.jpg";
        QTest::newRow("receipt") << "1" << "5" << "/data/PIC/1-5.jpg";
        QTest::newRow("whole numbers") << "2.0" << "17.0" << "/data/PIC/2-17.jpg";
        QTest::newRow("empty row") << "" << "" << "";
        QTest::newRow("no number") << "3" << "" << "";
        QTest::newRow("no type") << "" << "17" << "";
    }
    void pictureForLine()
    {
        QFETCH(QString, type);
        QFETCH(QString, number);
        QFETCH(QString, file);
        QCOMPARE(StatementLines::PictureForLine("/data", type, number), file);
    }

    void checkChoice_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("currency");
        QTest::addColumn<QString>("message");
        QTest::newRow("no account") << "" << "محلي" << " يجب اختيار الحساب اولا !! ";
        QTest::newRow("account 0") << "0" << "" << " يجب اختيار الحساب اولا !! ";
        QTest::newRow("no currency") << "20001" << "" << " يجب اختيار العملة اولا !! ";
        QTest::newRow("both") << "20001" << "محلي" << "";
    }
    void checkChoice()
    {
        QFETCH(QString, account);
        QFETCH(QString, currency);
        QFETCH(QString, message);
        QCOMPARE(StatementOutput::CheckChoice(account, currency), message);
    }

    // The page under Net/S/N and one outbox row naming it, with the number
    // made of every digit of the mobile.
    void htmlExportQueuesOneRow()
    {
        TestBooks books;
        installTemplate(books);
        Clock::setFixed(QDateTime(QDate(2026, 12, 16), QTime(10, 7, 5)));
        Random::setSequence({0, 1, 2, 3, 4, 0, 1, 2, 3, 4});
        Program().StatementExportRs = statementRows({{"2026/12/01", "سند قبض", "1", "1,500", "0", "1,500", ""}});

        QCOMPARE(StatementOutput::ExportHtml(books.db(), boxes("0555 123 456")), StatementOutput::HtmlOutcome::Queued);
        QCOMPARE(Program().LastExportFile, QString("abcde7520001"));
        QFile page(books.path("Net/S/N/abcde7520001.html"));
        QVERIFY(page.open(QIODevice::ReadOnly));
        // The installed template gives the page its right-to-left reading before the statement's own text.
        const QString html = QString::fromUtf8(page.readAll());
        QVERIFY(html.indexOf("<html lang=\"ar\" dir=\"rtl\">") >= 0);
        QVERIFY(html.indexOf("<html lang=\"ar\" dir=\"rtl\">") < html.indexOf("<html lang='en'>"));

        RecordSet rows;
        QVERIFY(books.db().query("SELECT name_stng, s5, s1 FROM stng WHERE no_stng = 7770 ORDER BY id_stng", {}, rows));
        QCOMPARE(rows.recordCount(), 1);
        QCOMPARE(rows.text(0, "name_stng"), QString("abcde7520001"));
        QCOMPARE(rows.text(0, "s5"), QString("555123456"));
        QCOMPARE(rows.value(0, "s1").toDouble(), 0.0);
    }

    // The page is written, but a mobile that gives no number the sender can
    // reach gets no outbox row, and the message says why.
    void htmlExportWithoutAUsableMobile_data()
    {
        QTest::addColumn<QString>("mobile");
        QTest::addColumn<QString>("why");
        QTest::newRow("empty") << "" << "لا يوجد رقم جوال صالح لهذا الحساب !! ";
        QTest::newRow("dashes only") << "---" << "لا يوجد رقم جوال صالح لهذا الحساب !! ";
        QTest::newRow("circled digits") << "①②③456789" << "لا يوجد رقم جوال صالح لهذا الحساب !! ";
        QTest::newRow("superscript digit") << "0555²123456"
                                           << "رقم الجوال لهذا الحساب اقصر من 9 ارقام (يقرأ منه 555)، تأكد منه !! ";
        QTest::newRow("sixteen digits") << "1234567890123456" << "رقم الجوال لهذا الحساب اطول من 15 رقما، تأكد منه !! ";
    }
    void htmlExportWithoutAUsableMobile()
    {
        QFETCH(QString, mobile);
        QFETCH(QString, why);
        TestBooks books;
        installTemplate(books);
        Program().StatementExportRs = statementRows({});
        QCOMPARE(StatementOutput::ExportHtml(books.db(), boxes(mobile)), StatementOutput::HtmlOutcome::NoMobile);
        QVERIFY(QFile::exists(books.path("Net/S/N/" + Program().LastExportFile + ".html")));
        QCOMPARE(books.count("stng", "no_stng = 7770"), 0);
        QCOMPARE(StatementOutput::NoMobileMessage("abc", mobile),
                 QString("تم حفظ الكشف في الملف ") + QChar(0x2066) + "abc.html" + QChar(0x2069) + " لكنه لن يرسل عبر الواتس: " + why);
    }

    void noRowWhenThePageIsNotWritten()
    {
        TestBooks books;
        ScriptedPrompts prompts;
        Program().StatementExportRs = statementRows({});
        QCOMPARE(StatementOutput::ExportHtml(books.db(), boxes("0555")), StatementOutput::HtmlOutcome::NotWritten);
        QCOMPARE(prompts.messages(),
                 QStringList{"لا يمكن التصدير عبر الانترنت لعدم وجود بعض الادوات اللازمة لذلك "});
        QCOMPARE(books.count("stng", "no_stng = 7770"), 0);
    }

    void rowThatCannotBeStoredIsTold()
    {
        TestBooks books;
        installTemplate(books);
        Program().StatementExportRs = statementRows({});
        books.db().setFailureHook([](const QString &sql) { return sql.contains("INSERT INTO stng"); });
        QCOMPARE(StatementOutput::ExportHtml(books.db(), boxes("0555 123 456")), StatementOutput::HtmlOutcome::NotQueued);
        books.db().setFailureHook(nullptr);
        QCOMPARE(books.count("stng", "no_stng = 7770"), 0);
        QVERIFY(QFile::exists(books.path("Net/S/N/" + Program().LastExportFile + ".html")));
        QVERIFY(StatementOutput::NotQueuedMessage("abc").contains(QChar(0x2066) + QString("abc.html") + QChar(0x2069)));
    }

    // Order by balance, credit balances first; the totals; the cash-box
    // and bank accounts only with the box ticked; other references apart.
    void referenceReport()
    {
        JournalBooks books;
        books.addAccount(20001, "عميل أول", 2, "0555", "C1");
        books.addAccount(30001, "مورد", 3, "0666", "S1");
        books.addAccount(20002, "عميل صفر", 2);
        books.addAccount(70001, "بنك", 7);
        books.line(1, 1, 20001, 0, 400, 12);
        books.line(1, 1, 60001, 400, 0, 12);
        books.line(2, 1, 30001, 1000, 0, 12);
        books.line(2, 1, 70001, 0, 1000, 12);
        books.line(3, 1, 20002, 50, 0, 12);
        books.line(3, 1, 20002, 0, 50, 12);
        books.line(3, 2, 20001, 999, 0, 13);

        const ReferenceBalances without = RunReferenceReport(books.db(), 12, false);
        QVERIFY(without.result.ok);
        QStringList order;
        for (const ReferenceBalance &b : without.rows)
            order << b.accountNo + ":" + b.balance.plainText();
        QCOMPARE(order, (QStringList{"20001:-400", "20002:0", "30001:1000"}));
        QCOMPARE(without.rows[0].name, QString("عميل أول"));
        QCOMPARE(without.rows[0].typeName, QString("العملاء"));
        QCOMPARE(without.rows[0].type, QString("2"));
        QCOMPARE(without.rows[0].mobile, QString("0555"));
        QCOMPARE(without.rows[0].code, QString("C1"));
        QCOMPARE(without.debitTotal.plainText(), QString("1000"));
        QCOMPARE(without.creditTotal.plainText(), QString("400"));
        QCOMPARE(without.net.plainText(), QString("600"));

        const ReferenceBalances with = RunReferenceReport(books.db(), 12, true);
        order.clear();
        for (const ReferenceBalance &b : with.rows)
            order << b.accountNo;
        QCOMPARE(order, (QStringList{"70001", "20001", "20002", "60001", "30001"}));
        QCOMPARE(with.debitTotal.plainText(), QString("1400"));
        QCOMPARE(with.creditTotal.plainText(), QString("1400"));
        QCOMPARE(with.net.plainText(), QString("0"));

        QVERIFY(RunReferenceReport(books.db(), 0, true).rows.isEmpty());
        QVERIFY(RunReferenceReport(books.db(), -12, true).rows.isEmpty());
        QVERIFY(RunReferenceReport(books.db(), 99, true).rows.isEmpty());
    }

    // 100.1 less 100 leaves 0.0999999999999943 in doubles.
    void referenceBalancesAreRounded()
    {
        JournalBooks books;
        books.addAccount(20001, "عميل", 2);
        books.addAccount(30001, "مورد", 3);
        books.line(3, 1, 20001, 100.1, 0, 5);
        books.line(3, 1, 30001, 0, 100, 5);
        books.line(3, 2, 30001, 0.1, 0, 5);
        books.line(3, 2, 30001, 0.2, 0, 5);
        books.line(3, 2, 30001, 0, 0.3, 5);
        const ReferenceBalances r = RunReferenceReport(books.db(), 5, false);
        QCOMPARE(r.rows.size(), 2);
        QCOMPARE(r.rows[0].balance.plainText(), QString("-100"));
        QCOMPARE(r.rows[1].balance.plainText(), QString("100.1"));
        QCOMPARE(r.net.plainText(), QString("0.1"));
    }

    // A side another program left empty counts as no amount, as in the statement.
    void referenceBalancesCountAnEmptySideAsNoAmount()
    {
        JournalBooks books;
        books.addAccount(20001, "عميل", 2);
        const QString insert = QStringLiteral(
            "INSERT INTO moneylst (date1_money, no_money, type_money, hesab_money, maden_money, daen_money, "
            "maden2_money, daen2_money, umlah_money, sarf_money, hoaleh_money, notes_money, user_money) "
            "VALUES ('2026/12/01', 1, 3, ?, ?, ?, ?, ?, 1, 1, 5, '', 1)");
        QVERIFY(books.db().exec(insert, {20001, QVariant(), 75.5, QVariant(), 75.5}).ok);
        QVERIFY(books.db().exec(insert, {60001, 75.5, QVariant(), 75.5, QVariant()}).ok);
        const ReferenceBalances r = RunReferenceReport(books.db(), 5, true);
        QCOMPARE(r.rows.size(), 2);
        QCOMPARE(r.rows[0].balance.plainText(), QString("-75.5"));
        QCOMPARE(r.rows[1].balance.plainText(), QString("75.5"));
        QCOMPARE(r.net.plainText(), QString("0"));
    }

    // The printed statement: the account row, one line per statement row,
    // the plain totals and the user's line.
    void printedStatement()
    {
        TestBooks books;
        Program().CurrentUserName = "سالم";
        Clock::setFixed(QDateTime(QDate(2026, 12, 16), QTime(9, 30, 0)));
        StatementPrintData data = statementData(100.1, 100,
                                                {{"2026/12/01", "سند قبض", "17", "100.1", "0", "100.1", "دفعة اولى"},
                                                 {"2026/12/02", "سند صرف", "4", "0", "100", "0.1", "اجور"}});
        data.accountName = "محمد علي";
        data.mobile = "0555123456";
        QWidget owner;
        auto *preview = qobject_cast<ReportPreview *>(ShowStatementReport(data, &owner));
        QVERIFY(preview);
        const QString text = PdfTools::text(preview->pdf());
        for (const char *expected : {"كشف حساب", "20001", "محمد علي", "0555123456", "العملة", "محلي", "التاريخ",
                                     "البيان", "2026/12/01", "دفعة اولى", "2026/12/02", "اجور", "الاجماليات",
                                     "100.1", "التوقيع", "سالم", "2026/12/16", "09:30:00"})
            QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
        QVERIFY(!text.contains("0.0999"));
        QCOMPARE(preview->report().control("ReportFooter", "Label69")->caption, QString("0.1"));
        QCOMPARE(preview->report().control("ReportFooter", "Label64")->caption, QString("100.1"));
        QCOMPARE(preview->report().control("ReportFooter", "Label65")->caption, QString("100"));
        QCOMPARE(preview->pageCount(), 1);
        if (qEnvironmentVariableIsSet("DAFTAR_SHOT_DIR"))
            PdfTools::page(preview->pdf(), 1, qEnvironmentVariable("DAFTAR_SHOT_DIR") + "/statement-print.png");
    }

    // The print is handed the sums the total boxes show and writes them
    // plain, at the boxes' two decimals.
    void printedTotalsArePlain_data()
    {
        QTest::addColumn<double>("debit");
        QTest::addColumn<double>("credit");
        QTest::addColumn<QString>("debitCaption");
        QTest::addColumn<QString>("creditCaption");
        QTest::addColumn<QString>("balanceCaption");
        QTest::newRow("hundreds") << 1500.5 << 500.0 << "1500.5" << "500" << "1000.5";
        QTest::newRow("millions") << 1234567.25 << 1000000.0 << "1234567.25" << "1000000" << "234567.25";
        QTest::newRow("credit side") << 100.0 << 2250.1 << "100" << "2250.1" << "-2150.1";
        QTest::newRow("half cents") << 0.125 << 0.0625 << "0.13" << "0.06" << "0.06";
    }
    void printedTotalsArePlain()
    {
        QFETCH(double, debit);
        QFETCH(double, credit);
        TestBooks books;
        const StatementPrintData data = statementData(debit, credit);
        ReportDocument report = ActiveReport006();
        FillStatementReport(report, data);
        QTEST(report.control("ReportFooter", "Label64")->caption, "debitCaption");
        QTEST(report.control("ReportFooter", "Label65")->caption, "creditCaption");
        QTEST(report.control("ReportFooter", "Label69")->caption, "balanceCaption");
    }

    // Every cell keeps its text inside its rules: the description wraps and
    // its line grows, long figures are drawn smaller. The totals stand under
    // the columns they add up.
    void printedStatementKeepsToItsColumns()
    {
        TestBooks books;
        const QString notes = "دفعة من حساب محمد علي - فاتورة E-1 عن ايجار المحل والمستودع لشهري شباط وآذار";
        StatementPrintData data =
            statementData(1234.5, 678.25,
                          {{"2026/12/01", "سند قبض", "17", "1,234,567,890.25", "0", "1,234,567,890.25", notes},
                           {"2026/12/02", "قيد يومية", "123456", "0", "1,234,568,000", "-109.75", "اجور"}});
        data.accountName = "محمد علي";
        ReportDocument report = ActiveReport006();
        FillStatementReport(report, data);
        const QByteArray pdf = ReportRenderer::RenderPdf(report);
        if (qEnvironmentVariableIsSet("DAFTAR_SHOT_DIR"))
            PdfTools::page(pdf, 1, qEnvironmentVariable("DAFTAR_SHOT_DIR") + "/statement-print-long.png", 100);
        const QString text = PdfTools::text(pdf);
        for (const char *piece : {"دفعة من حساب", "E-1", "وآذار", "1,234,567,890.25", "1,234,568,000", "123456"})
            QVERIFY2(text.contains(QString::fromUtf8(piece)), piece);

        auto edges = [&](const ReportControl &c) {
            return QPair<double, double>((report.leftMargin + c.place.left()) / 20.0,
                                         (report.leftMargin + c.place.left() + c.place.width()) / 20.0);
        };
        QList<ReportRenderer::Band> lines;
        for (const ReportRenderer::Band &band : ReportRenderer::Layout(report)) {
            if (band.section == ReportSection::Detail)
                lines.append(band);
        }
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines[0].height > 420 + 250);
        QCOMPARE(lines[1].height, 420);
        QList<QPair<double, double>> columns;
        for (const ReportControl &c : report.section(ReportSection::Detail).controls) {
            if (c.kind == ReportControl::Field)
                columns.append(edges(c));
        }
        const QList<PdfTools::Word> words = PdfTools::words(pdf);
        int inLines = 0;
        for (const PdfTools::Word &word : words) {
            const double middle = word.box.center().y() * 20;
            if (std::none_of(lines.begin(), lines.end(), [&](const ReportRenderer::Band &b) {
                    return middle > b.top && middle < b.top + b.height;
                }))
                continue;
            ++inLines;
            QVERIFY2(std::any_of(columns.begin(), columns.end(),
                                 [&](const QPair<double, double> &c) {
                                     return word.box.left() >= c.first && word.box.right() <= c.second;
                                 }),
                     qPrintable(QString("%1 at %2 to %3").arg(word.text).arg(word.box.left()).arg(word.box.right())));
        }
        QVERIFY(inLines > 40);

        for (const auto &[total, column, shown] : {std::tuple{"Label64", "Field4", "1234.5"},
                                                   std::tuple{"Label65", "Field5", "678.25"},
                                                   std::tuple{"Label69", "Field6", "556.25"}}) {
            const ReportControl *box = report.control("ReportFooter", total);
            const ReportControl *field = report.control("Detail", column);
            QCOMPARE(edges(*box), edges(*field));
            const auto word = std::find_if(words.begin(), words.end(),
                                           [&](const PdfTools::Word &w) { return w.text == QLatin1String(shown); });
            QVERIFY2(word != words.end(), shown);
            const auto [left, right] = edges(*field);
            QVERIFY2(qAbs(word->box.center().x() - (left + right) / 2) < 1, shown);
        }
    }

    // A description taller than the page goes on over the next page: every
    // word once and in order, the lines after it each once, the totals at the end.
    void longDescriptionPrintsWhole()
    {
        TestBooks books;
        const StatementPrintData data = statementData(
            100, 100,
            {{"2026/12/01", "سند قبض", "17", "100", "0", "100", "دفعة اولى"},
             {"2026/12/02", "قيد يومية", "4", "0", "60", "40", PdfTools::numberedText(160)},
             {"2026/12/03", "سند صرف", "5", "0", "40", "0", "دفعة ثالثة"}});
        ReportDocument report = ActiveReport006();
        FillStatementReport(report, data);
        const QByteArray pdf = ReportRenderer::RenderPdf(report);
        const int pages = ReportRenderer::PageCount(report);
        QVERIFY(pages >= 2);
        if (qEnvironmentVariableIsSet("DAFTAR_SHOT_DIR")) {
            for (int page = 1; page <= pages; ++page)
                PdfTools::page(pdf, page, qEnvironmentVariable("DAFTAR_SHOT_DIR") + QString("/statement-print-tall-%1.png").arg(page), 100);
        }
        const QString text = PdfTools::text(pdf);
        QList<int> all(160);
        std::iota(all.begin(), all.end(), 1);
        QCOMPARE(PdfTools::numberedWords(text), all);
        for (const char *date : {"2026/12/01", "2026/12/02", "2026/12/03", "دفعة اولى", "دفعة ثالثة"})
            QCOMPARE(text.count(QString::fromUtf8(date)), 1);
        QVERIFY(text.indexOf("2026/12/01") < text.indexOf("2026/12/02"));
        QVERIFY(text.indexOf("دفعة ثالثة") > text.lastIndexOf(PdfTools::numberedText(160).section(' ', -1)));
        QCOMPARE(text.count("الاجماليات"), 1);
        QVERIFY(PdfTools::text(pdf, pages).contains("الاجماليات"));
        const int footerTop = report.pageHeight - report.bottomMargin - report.section(ReportSection::PageFooter).height;
        for (const ReportRenderer::Band &band : ReportRenderer::Layout(report)) {
            if (band.section == ReportSection::PageFooter)
                QCOMPARE(band.top, footerTop);
            else
                QVERIFY(band.top + band.height <= footerTop);
        }
    }

    // A description of two lines prints on two lines, its words apart.
    void lineBreakInDescription()
    {
        TestBooks books;
        const StatementPrintData data = statementData(
            100, 0, {{"2026/12/01", "سند قبض", "17", "100", "0", "100", "دفعة ايجار\r\nشهر آذار"}});
        ReportDocument report = ActiveReport006();
        FillStatementReport(report, data);
        const QString text = PdfTools::text(ReportRenderer::RenderPdf(report));
        QVERIFY2(!text.contains("ايجارشهر"), qPrintable(text));
        const QStringList lines = text.split('\n');
        const auto first = std::find_if(lines.begin(), lines.end(), [](const QString &l) { return l.contains("دفعة ايجار"); });
        const auto second = std::find_if(lines.begin(), lines.end(), [](const QString &l) { return l.contains("شهر آذار"); });
        QVERIFY2(first != lines.end() && second != lines.end() && first < second, qPrintable(text));
    }

    void printedStatementWithoutLines()
    {
        TestBooks books;
        const StatementPrintData data = statementData(0, 0);
        ReportDocument report = ActiveReport006();
        FillStatementReport(report, data);
        QVERIFY(report.hasRows());
        QCOMPARE(report.rowCount(), 0);
        QCOMPARE(report.control("ReportFooter", "Label69")->caption, QString("0"));
    }
};

QTEST_MAIN(TestHomeOutputs)
#include "test_home_outputs.moc"
