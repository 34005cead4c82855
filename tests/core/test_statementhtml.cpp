#include "Clock.h"
#include "Immutable.h"
#include "ProgramState.h"
#include "Random.h"
#include "RecordSet.h"
#include "ScriptedPrompts.h"
#include "StatementHtml.h"
#include "TestBooks.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

namespace {

const QString NoTemplateMessage = QStringLiteral("لا يمكن التصدير عبر الانترنت لعدم وجود بعض الادوات اللازمة لذلك ");

QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A program folder with the installed template and Net/S/N, at 10:07:05,
// with the letters "abcde" to come.
struct Export
{
    TestBooks books;
    QByteArray templateText;

    Export()
    {
        QDir().mkpath(books.path("Net/S/N"));
        templateText = contents(QStringLiteral(DAFTAR_TEMPLATE));
        if (templateText.isEmpty() || !QFile::copy(QStringLiteral(DAFTAR_TEMPLATE), books.path("Net/S/0.aaa")))
            qFatal("template not installed");
        Clock::setFixed(QDateTime(QDate(2026, 12, 16), QTime(10, 7, 5)));
        Random::setSequence({0, 1, 2, 3, 4});
    }
    void rows(const QList<QStringList> &lines)
    {
        RecordSet rs({"t0", "t1", "t2", "t3", "t4", "t5", "t6"});
        for (const QStringList &line : lines)
            rs.appendRow(RecordSet::Row(line.begin(), line.end()));
        rs.moveFirst();
        Program().StatementExportRs = rs;
    }
    QString page(const QString &name) const { return books.path("Net/S/N/" + name + ".html"); }
};

// Files of this process grow no larger than `bytes` while it lives, as on a
// disk that fills up: a write past it fails instead of stopping the process.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_before);
        rlimit limit = m_before;
        limit.rlim_cur = bytes;
        m_ok = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, SIG_DFL);
    }
    bool ok() const { return m_ok; }

private:
    rlimit m_before{};
    bool m_ok = false;
};

QByteArray expectedPage(const char *file)
{
    const QString path = QFINDTESTDATA(QString("data/") + file);
    return contents(path);
}

} // namespace

class TestStatementHtml : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { Clock::clearFixed(); }

    void wholePages_data()
    {
        QTest::addColumn<QList<QStringList>>("lines");
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("debit");
        QTest::addColumn<double>("credit");
        QTest::addColumn<QString>("golden");
        QTest::newRow("no rows") << QList<QStringList>{} << QString("صندوق المحل") << 0.0 << 0.0
                                 << "statement-0-rows.html";
        QTest::newRow("three rows")
            << QList<QStringList>{{"2026/12/01", "سند قبض", "1", "0", "1,500.25", "-1,500.25", "دفعة اولى"},
                                  {"2026/12/02", "سند صرف", "4", "500", "0", "-1,000.25", "اجور نقل"},
                                  {"2026/12/03", "اشعار قيد", "2", "1,000", "0", "-0.25", ""}}
            << QString("محمد علي") << 1500.0 << 1500.25 << "statement-3-rows.html";
        QTest::newRow("markup in texts")
            << QList<QStringList>{{"2026/12/01", "سند قبض", "7", "10", "0", "10", "<b>تجربة</b> & \"قوسان\" 'و'"}}
            << QString("شركة <النور> & اخوانه") << 10.0 << 0.0 << "statement-markup.html";
    }
    void wholePages()
    {
        QFETCH(QList<QStringList>, lines);
        QFETCH(QString, name);
        QFETCH(double, debit);
        QFETCH(double, credit);
        QFETCH(QString, golden);
        Export exp;
        exp.rows(lines);
        ScriptedPrompts prompts;

        QCOMPARE(ExportStatementHtml("70002", name, "0791234567", ExactSum(debit), ExactSum(credit), "$"), 0);
        QCOMPARE(Program().LastExportFile, QString("abcde7570002"));
        const QByteArray written = contents(exp.page("abcde7570002"));
        QVERIFY(written.startsWith(exp.templateText));
        QCOMPARE(written, exp.templateText + expectedPage(golden.toUtf8().constData()));
        QVERIFY(prompts.asked.isEmpty());
        QVERIFY(Program().StatementExportRs.eof());
    }

    // The page reads right to left; its tables keep the cells in the order
    // the rows list them (the date rightmost), and each cell takes the
    // direction of its own text: a mixed description reads as typed, a
    // negative figure with its minus in front.
    void pageReadsRightToLeft()
    {
        Export exp;
        const QString notes = "دفعة من حساب محمد علي - فاتورة E-1";
        exp.rows({{"2026/12/01", "سند قبض", "1", "0", "4,502.81", "-4,502.81", notes}});
        QCOMPARE(ExportStatementHtml("70002", "محمد علي", "", ExactSum(), ExactSum(4502.81), "$"), 0);
        const QString page = QString::fromUtf8(contents(exp.page(Program().LastExportFile)));
        const int text = page.indexOf("<html lang='en'>");
        QVERIFY(text > 0);
        const QString head = page.left(text);
        const QRegularExpressionMatch root = QRegularExpression("<html\\b[^>]*>").match(head);
        QVERIFY2(root.hasMatch(), qPrintable(head));
        QVERIFY(root.captured().contains("dir=\"rtl\""));
        QVERIFY(root.captured().contains("lang=\"ar\""));
        const QString style = head.mid(head.indexOf("<style>"), head.indexOf("</style>") - head.indexOf("<style>"));
        QVERIFY2(style.contains("th, td { unicode-bidi: plaintext; }"), qPrintable(head));
        QVERIFY2(style.contains("table { direction: ltr; }"), qPrintable(head));
        QVERIFY(page.contains("<td>  " + notes + "   </td>  <td> -4,502.81  </td>"));
        QVERIFY(page.indexOf("البيان") < page.indexOf("التاريخ </th>"));
    }

    void rowsAreReadFromTheCurrentRowOn()
    {
        Export exp;
        exp.rows({{"2026/12/01", "a", "1", "1", "0", "1", "first"}, {"2026/12/02", "b", "2", "1", "0", "2", "second"}});
        Program().StatementExportRs.moveNext();
        QCOMPARE(ExportStatementHtml("70002", "x", "", ExactSum(1), ExactSum(), "$"), 0);
        const QString page = QString::fromUtf8(contents(exp.page(Program().LastExportFile)));
        QVERIFY(!page.contains("first"));
        QVERIFY(page.contains("  <tr>  <td>  second"));
    }

    // The totals show as the home screen's boxes do, the balance plain, all
    // rounded once from the exact sums.
    void balanceIsDebitMinusCredit_data()
    {
        QTest::addColumn<QList<double>>("debits");
        QTest::addColumn<QList<double>>("credits");
        QTest::addColumn<QString>("debit");
        QTest::addColumn<QString>("credit");
        QTest::addColumn<QString>("balance");
        QTest::newRow("grouped") << QList<double>{1500.25} << QList<double>{500} << "1,500.25" << "500" << "1000.25";
        QTest::newRow("negative") << QList<double>{100} << QList<double>{250} << "100" << "250" << "-150";
        QTest::newRow("millions") << QList<double>{1234567.5} << QList<double>{0.5} << "1,234,567.5" << "0.5"
                                  << "1234567";
        QTest::newRow("equal") << QList<double>{12.1} << QList<double>{12.1} << "12.1" << "12.1" << "0";
        QTest::newRow("a tenth left over") << QList<double>{100.1} << QList<double>{100} << "100.1" << "100" << "0.1";
        QTest::newRow("half a cent up") << QList<double>{0.005} << QList<double>{} << "0.01" << "0" << "0.01";
        QTest::newRow("half a cent down") << QList<double>{} << QList<double>{0.005} << "0" << "0.01" << "-0.01";
        QTest::newRow("sixteen digits") << QList<double>{6172839450617.28, 6172839450617.28}
                                        << QList<double>{2000000000000.5} << "12,345,678,901,234.56"
                                        << "2,000,000,000,000.5" << "10345678901234.06";
        QTest::newRow("twenty digits") << QList<double>{999999999999999, 999999999999999, 999999999999999, 0.25}
                                       << QList<double>{} << "2,999,999,999,999,997.25" << "0"
                                       << "2999999999999997.25";
    }
    void balanceIsDebitMinusCredit()
    {
        QFETCH(QList<double>, debits);
        QFETCH(QList<double>, credits);
        QFETCH(QString, debit);
        QFETCH(QString, credit);
        QFETCH(QString, balance);
        ExactSum debitTotal, creditTotal;
        for (double amount : debits)
            debitTotal.add(amount);
        for (double amount : credits)
            creditTotal.add(amount);
        Export exp;
        exp.rows({});
        const QString page = StatementPageText("x", debitTotal, creditTotal, "$");
        QVERIFY2(page.contains("<th> " + debit + "  </th>  <th>  عليه"), qPrintable(page));
        QVERIFY2(page.contains("<td> " + credit + "   </td>  <td>  له"), qPrintable(page));
        QVERIFY2(page.contains("<tr  bgcolor = '#ebeff7'>  <td> " + balance + "   </td>  <td>    الرصيد"), qPrintable(page));
    }

    void missingTemplateShowsTheMessage()
    {
        Export exp;
        QVERIFY(QFile::remove(exp.books.path("Net/S/0.aaa")));
        Program().LastExportFile = "earlier";
        ScriptedPrompts prompts;
        QCOMPARE(ExportStatementHtml("70002", "x", "", ExactSum(1), ExactSum(), "$"), 1);
        QCOMPARE(prompts.messages(), QStringList{NoTemplateMessage});
        QCOMPARE(prompts.asked[0].title, QString());
        QVERIFY(prompts.asked[0].plain);
        QCOMPARE(Program().LastExportFile, QString("earlier"));
        QVERIFY(QDir(exp.books.path("Net/S/N")).isEmpty());
    }

    void noPageFolderFailsSilently()
    {
        Export exp;
        exp.rows({});
        QVERIFY(QDir(exp.books.path("Net/S/N")).removeRecursively());
        ScriptedPrompts prompts;
        QCOMPARE(ExportStatementHtml("70002", "x", "", ExactSum(1), ExactSum(), "$"), 1);
        QVERIFY(prompts.asked.isEmpty());
    }

    // A page that cannot be written whole leaves nothing under its name:
    // an earlier page of that name stays as it was, and no part of the new
    // one is left in the folder.
    void aFailedWriteLeavesTheEarlierPage_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::newRow("the disk fills up midway") << "full";
        QTest::newRow("a folder that cannot be written") << "read-only";
    }
    void aFailedWriteLeavesTheEarlierPage()
    {
        QFETCH(QString, failure);
        Export exp;
        QList<QStringList> lines;
        for (int i = 0; i < 200; ++i)
            lines.append({"2026/12/01", "سند قبض", QString::number(i + 1), "1,500.25", "0", "1,500.25", "دفعة"});
        exp.rows(lines);
        const QString page = exp.page("abcde7570002");
        const QByteArray earlier = exp.templateText + "<p>earlier page</p>\r\n";
        QFile file(page);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(earlier) == earlier.size());
        file.close();
        ScriptedPrompts prompts;

        int result = -1;
        if (failure == "full") {
            FileSizeLimit limit(rlim_t(exp.templateText.size() + 4096));
            QVERIFY(limit.ok());
            result = ExportStatementHtml("70002", "محمد علي", "", ExactSum(300050), ExactSum(), "$");
        } else {
            Immutable locked(exp.books.path("Net/S/N"));
            if (!locked.ok())
                QSKIP("chattr +i is not available here");
            result = ExportStatementHtml("70002", "محمد علي", "", ExactSum(300050), ExactSum(), "$");
        }
        QCOMPARE(result, 1);
        QCOMPARE(Program().LastExportFile, QString("abcde7570002"));
        QCOMPARE(contents(page), earlier);
        QCOMPARE(QDir(exp.books.path("Net/S/N")).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"abcde7570002.html"});
        QVERIFY(prompts.asked.isEmpty());

        // With room again the same export replaces the earlier page whole.
        Random::setSequence({0, 1, 2, 3, 4});
        exp.rows(lines);
        QCOMPARE(ExportStatementHtml("70002", "محمد علي", "", ExactSum(300050), ExactSum(), "$"), 0);
        const QByteArray written = contents(page);
        QVERIFY(written.startsWith(exp.templateText));
        QVERIFY(written.endsWith("</html>\r\n"));
        QCOMPARE(written.count("دفعة   </td>"), 200);
    }

    void fileNameKeepsToLettersAndDigits()
    {
        Export exp;
        exp.rows({});
        Random::setSequence({51, 26, 25, 0, 30});
        Clock::setFixed(QDateTime(QDate(2026, 12, 16), QTime(10, 0, 59)));
        QCOMPARE(ExportStatementHtml("../70002<x>", "x", "", ExactSum(1), ExactSum(), "$"), 0);
        QCOMPARE(Program().LastExportFile, QString("ZAzaE0590"));
        QVERIFY(QFile::exists(exp.page("ZAzaE0590")));
    }

    void fileExistsTrimsAndWantsAPlainFile()
    {
        Export exp;
        QString padded = "  " + exp.books.path("Net/S/0.aaa") + " ";
        QVERIFY(FileExists(padded));
        QCOMPARE(padded, exp.books.path("Net/S/0.aaa"));
        QString folder = exp.books.path("Net/S");
        QVERIFY(!FileExists(folder));
        QString empty = "   ";
        QVERIFY(!FileExists(empty));
        QFile::copy(exp.books.path("Net/S/0.aaa"), exp.books.path("Net/S/.hidden"));
        QString hidden = exp.books.path("Net/S/.hidden");
        QVERIFY(!FileExists(hidden));
    }

    void randomLettersComeFromTheChosenSet()
    {
        Random::setSequence({0, 25, 26, 51});
        QCOMPARE(RandomLetters(4, false, false), QString("azAZ"));
        Random::setSequence({0, 25});
        QCOMPARE(RandomLetters(2, true, false), QString("az"));
        Random::setSequence({0, 25});
        QCOMPARE(RandomLetters(2, false, true), QString("AZ"));
        Random::setSequence({});
        const QString drawn = RandomLetters(200, false, false);
        QCOMPARE(drawn.size(), 200);
        for (const QChar c : drawn)
            QVERIFY(c.isLetter() && c.unicode() < 128);
    }
};

QTEST_GUILESS_MAIN(TestStatementHtml)
#include "test_statementhtml.moc"
