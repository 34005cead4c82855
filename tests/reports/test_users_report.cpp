#include "BoxTools.h"
#include "ExactSum.h"
#include "GridTools.h"
#include "HeldLock.h"
#include "JournalFixture.h"
#include "NumberText.h"
#include "ProgramState.h"
#include "ReadOnlyBooks.h"
#include "ScriptedPrompts.h"
#include "Transaction.h"
#include "UsersReport.h"
#include "UsersReportModel.h"
#include "UsersReportWindow.h"

#include <QAbstractItemDelegate>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QStyleOptionViewItem>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTableView>
#include <QTest>

#include <optional>

namespace {

QStringList rowOf(const UsersReportModel *model, int row)
{
    QStringList cells;
    for (int c = 0; c < UsersReportModel::ColumnCount; ++c)
        cells << model->cellText(row, c);
    return cells;
}

void shoot(QWidget *w, const QString &name)
{
    if (qEnvironmentVariableIsSet("DAFTAR_SHOT_DIR"))
        w->grab().save(qEnvironmentVariable("DAFTAR_SHOT_DIR") + "/" + name + ".png");
}

// Receipt 7 of 500 by user 2, a payment and an unbalanced entry by user 1,
// and lines the report never shows.
void postDay(TestBooks &books)
{
    books.setSetting(1101, "s5", "أحمد");
    books.setSetting(1102, "s5", "Sara K.");
    const qint64 customer = books.addAccount(20001, "شركة النور", 2);
    addLine(books, customer, 0, 500, 1, 7, 2, "2026/03/05");
    addLine(books, 60001, 500, 0, 1, 7, 2, "2026/03/05");
    addLine(books, customer, 1500, 0, 2, 3, 1, "2026/03/06");
    addLine(books, 60001, 0, 1500, 2, 3, 1, "2026/03/06");
    addLine(books, customer, 250, 0, 3, 4, 1, "2026/03/07");
    addLine(books, 60001, 0, 249.5, 3, 4, 1, "2026/03/07");
    addLine(books, customer, 99, 0, 9, 1, 2);     // a document type the books do not have
    addLine(books, customer, 99, 0, 1, 8, 4);     // no such user
}

} // namespace

class TestUsersReport : public QObject
{
    Q_OBJECT

private slots:
    // The connection outlives each case; a failing query or a short wait is
    // for its own case only.
    void cleanup()
    {
        Program().DbConnection.setFailureHook({});
        Program().DbConnection.setBusyTimeout(Connection::BusyTimeoutMs);
    }

    void listsEachUsersLinesNewestFirstWithTheirTotals()
    {
        TestBooks books;
        ScriptedPrompts prompts;
        postDay(books);
        UsersReportWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.objectName(), "Form6");
        QCOMPARE(w.windowTitle(), "تقرير المستخدمين");
        QCOMPARE(w.linesModel()->rowCount(), 2);
        QCOMPARE(w.MSFlexGrid1->model()->headerData(1, Qt::Horizontal).toString(), "نوع المستند");
        QCOMPARE(w.Text8->text(), "0");

        QTest::mouseClick(w.Command2, Qt::LeftButton);
        QCOMPARE(w.reportUserNo(), 2);
        QCOMPARE(w.Text9->text(), "Sara K.");
        QCOMPARE(w.linesModel()->rowCount(), 4);
        QCOMPARE(rowOf(w.linesModel(), 0), (QStringList{"1", "سند قبض", "7", "05/03/2026", "500", "0"}));
        QCOMPARE(rowOf(w.linesModel(), 1), (QStringList{"2", "سند قبض", "7", "05/03/2026", "0", "500"}));
        QCOMPARE(rowOf(w.linesModel(), 2), QStringList(6, QString()));
        QCOMPARE(w.Text8->text(), "500");
        QCOMPARE(w.Text10->text(), "500");
        QCOMPARE(w.Text11->text(), "0");
        QCOMPARE(w.documentsModel()->listedCount(), 0);
        QCOMPARE(w.documentsModel()->rowCount(), 2);

        QTest::mouseClick(w.Command1, Qt::LeftButton);
        QCOMPARE(w.Text9->text(), "أحمد");
        QCOMPARE(w.linesModel()->listedCount(), 4);
        QCOMPARE(rowOf(w.linesModel(), 0), (QStringList{"1", "قيد يومية", "4", "07/03/2026", "0", "249.5"}));
        QCOMPARE(rowOf(w.linesModel(), 3), (QStringList{"4", "سند صرف", "3", "06/03/2026", "1500", "0"}));
        QCOMPARE(w.Text8->text(), "1750");
        QCOMPARE(w.Text10->text(), "1749.5");
        QCOMPARE(w.Text11->text(), "0.5");
        QCOMPARE(w.documentsModel()->listedCount(), 1);
        QCOMPARE(rowOf(w.documentsModel(), 0), (QStringList{"1", "قيد يومية", "4", "07/03/2026", "250", "249.5"}));
        shoot(&w, "UsersReportWindow");

        QTest::mouseClick(w.Command1, Qt::LeftButton);
        QCOMPARE(w.Text8->text(), "1750");
        QCOMPARE(w.linesModel()->listedCount(), 4);

        QTest::mouseClick(w.Command3, Qt::LeftButton);
        QCOMPARE(w.Text9->text(), "");
        QCOMPARE(w.linesModel()->rowCount(), 2);
        QCOMPARE(w.documentsModel()->rowCount(), 2);
        QCOMPARE(w.Text8->text(), "0");
        QCOMPARE(w.Text10->text(), "0");
        QCOMPARE(w.Text11->text(), "0");
        QVERIFY(prompts.asked.isEmpty());
    }

    void theBalanceIsDebitLessCredit_data()
    {
        QTest::addColumn<double>("debit");
        QTest::addColumn<double>("credit");
        QTest::addColumn<QString>("balance");
        QTest::newRow("more debit") << 1500.0 << 1000.0 << "500";
        QTest::newRow("more credit") << 1000.0 << 1500.0 << "-500";
    }
    void theBalanceIsDebitLessCredit()
    {
        QFETCH(double, debit);
        QFETCH(double, credit);
        QFETCH(QString, balance);
        TestBooks books;
        addLine(books, 60001, debit, 0, 3, 1, 3);
        addLine(books, 60001, 0, credit, 3, 1, 3);
        UsersReportWindow w;
        QTest::mouseClick(w.Command3, Qt::LeftButton);
        QCOMPARE(w.Text11->text(), balance);
        shoot(w.Frame2, QStringLiteral("UsersReportTotals-%1").arg(QTest::currentDataTag()).replace(' ', '-'));
        QCOMPARE(w.Text11->isReadOnly(), true);
        QCOMPARE(w.Text11->focusPolicy(), Qt::NoFocus);
    }

    // Amounts of many digits (200/3 shows as "66.6666666666667") stand whole
    // in the grids' cells and in the total boxes; a long type name is cut
    // short in its cell but whole in its tip.
    void everyDigitOfANumberShows()
    {
        TestBooks books;
        ScriptedPrompts prompts;
        const QString longType = QStringLiteral("سند قبض نقدي من العملاء عن طريق الصندوق الرئيسي");
        QVERIFY(books.db().exec("UPDATE moneyType SET name_moneyType = ? WHERE id_moneyType = 1", {longType}));
        addLine(books, 60001, 200.0 / 3, 0, 1, 123456789, 1);
        addLine(books, 60001, 0, -1.0 / 7, 1, 123456789, 1);
        addLine(books, 60001, 98765432109.8765, 0, 3, 5, 1);
        UsersReportWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::mouseClick(w.Command1, Qt::LeftButton);
        QCOMPARE(w.linesModel()->cellText(2, UsersReportModel::DebitColumn), "66.6666666666667");
        QCOMPARE(w.linesModel()->cellText(1, UsersReportModel::CreditColumn), "-0.142857142857143");
        QCOMPARE(w.Text8->text(), "98765432176.5432");
        QCOMPARE(w.Text10->text(), "-0.1429");
        QVERIFY(w.Text11->text().startsWith("98765432176.6"));
        shoot(&w, "UsersReportLongNumbers");

        // The designed faces are too wide for these numbers; what is shown is not.
        QVERIFY(QFontMetrics(w.MSFlexGrid1->font()).horizontalAdvance("-0.142857142857143") + 8
                > w.MSFlexGrid1->columnWidth(UsersReportModel::CreditColumn));
        QVERIFY(QFontMetrics(w.Text8->font()).horizontalAdvance("0") * 16 > BoxTools::textRoom(w.Text8)
                || w.Text8->font().pointSizeF() < 20);
        for (QLineEdit *box : {w.Text8, w.Text10, w.Text11})
            QVERIFY2(QFontMetrics(box->font()).horizontalAdvance(box->text()) <= BoxTools::textRoom(box),
                     qPrintable(box->objectName() + " " + box->text()));
        for (QTableView *grid : {w.MSFlexGrid1, w.MSFlexGrid2}) {
            const auto *model = static_cast<const UsersReportModel *>(grid->model());
            QVERIFY(model->listedCount() > 0);
            for (int row = 0; row < model->listedCount(); ++row) {
                for (int column : {int(UsersReportModel::NumberColumn), int(UsersReportModel::DocumentColumn),
                                   int(UsersReportModel::DateColumn), int(UsersReportModel::DebitColumn),
                                   int(UsersReportModel::CreditColumn)}) {
                    QVERIFY2(GridTools::neededWidth(grid, row, column) <= grid->columnWidth(column),
                             qPrintable(QStringLiteral("%1 row %2: %3").arg(grid->objectName()).arg(row)
                                            .arg(model->cellText(row, column))));
                }
            }
            QStringList tips;
            for (int row = 0; row < model->listedCount(); ++row)
                tips << grid->model()->index(row, UsersReportModel::TypeColumn).data(Qt::ToolTipRole).toString();
            QVERIFY(tips.contains(longType));
        }

        // A short total takes its designed face back.
        const QFont designed = w.Text8->font();
        QTest::mouseClick(w.Command2, Qt::LeftButton);
        QCOMPARE(w.Text8->text(), "0");
        QVERIFY(w.Text8->font().pointSizeF() > designed.pointSizeF());
        QVERIFY(prompts.asked.isEmpty());
    }

    void onlyDocumentsThatDoNotBalanceAreListed_data()
    {
        QTest::addColumn<QVariantList>("lines");   // debit, credit pairs of one document
        QTest::addColumn<bool>("listed");
        QTest::addColumn<QString>("shown");   // the debit and credit sums listed, where it is
        QTest::newRow("balanced") << QVariantList{500.0, 0.0, 0.0, 500.0} << false << QString();
        QTest::newRow("debits 0.1 + 0.2 against 0.3") << QVariantList{0.1, 0.0, 0.2, 0.0, 0.0, 0.3} << false << QString();
        QTest::newRow("a residue below half of 0.0001") << QVariantList{100.00004, 0.0, 0.0, 100.0} << false << QString();
        QTest::newRow("0.0001 more debit") << QVariantList{100.0001, 0.0, 0.0, 100.0} << true << QString();
        QTest::newRow("0.0001 more credit") << QVariantList{100.0, 0.0, 0.0, 100.0001} << true << QString();
        QTest::newRow("one side only") << QVariantList{75.0, 0.0} << true << QString();
        // Written by another program: an empty side counts as no amount.
        QTest::newRow("a debit whose credit is empty, against a credit") << QVariantList{75.0, QVariant(), 0.0, 75.0} << false << QString();
        QTest::newRow("a debit whose credit is empty, beside a line of 0") << QVariantList{75.0, QVariant(), 0.0, 0.0} << true << QString();
        // Balanced to the ten-thousandth; the doubles that hold these lines
        // differ by 0.000061.
        // Held as 3,000,000,000,000.0297851...: each counts as typed.
        QTest::newRow("1,500,000,000,000.01 and .02 against 3,000,000,000,000.03")
            << QVariantList{1500000000000.01, 0.0, 1500000000000.02, 0.0, 0.0, 3000000000000.03} << false << QString();
        QTest::newRow("2,000,000,000,000.01 and 1,000,000,000,000.02 against 3,000,000,000,000.03")
            << QVariantList{2000000000000.01, 0.0, 1000000000000.02, 0.0, 0.0, 3000000000000.03} << false << QString();
        QTest::newRow("sixteen digits that balance")
            << QVariantList{1234567890123.456, 0.0, 0.0, 1234567890123.456} << false << QString();
        QTest::newRow("lines near 10^12 that balance")
            << QVariantList{633803548562.2269, 0.0, 0.0, 127474461237.9466, 0.0, 506329087324.2803} << false << QString();
        // The sums listed are those counted, rounded once to the totals' four
        // decimals, halves away from zero.
        QTest::newRow("half a ten-thousandth more debit")
            << QVariantList{10.00005, 0.0, 0.0, 10.0} << true << "10.0001|10";
        QTest::newRow("half a ten-thousandth more negative debit")
            << QVariantList{-10.00005, 0.0, 0.0, -10.0} << true << "-10.0001|-10";
        QTest::newRow("a sum of 27 digits")
            << QVariantList{1e16, 0.0, 0.0001234567, 0.0, 0.0001140432, 0.0, 0.0, 1e16} << true
            << "10000000000000000.0002|10000000000000000";
        QTest::newRow("sixteen digits off by a quarter")
            << QVariantList{12345678901234.5, 0.0, 0.25, 0.0, 0.0, 12345678901234.5} << true << "12345678901234.75|12345678901234.5";
        QTest::newRow("quotients off by a ten-billionth are balanced")
            << QVariantList{26.6666666666667, 0.0, 26.6666666666667, 0.0, 0.0, 53.3333333333333} << false << QString();
        QTest::newRow("lines near 10^12 off by 0.0001")
            << QVariantList{633803548562.2269, 0.0, 0.0, 127474461237.9466, 0.0, 506329087324.2802} << true << QString();
    }
    void onlyDocumentsThatDoNotBalanceAreListed()
    {
        QFETCH(QVariantList, lines);
        QFETCH(bool, listed);
        QFETCH(QString, shown);
        TestBooks books;
        for (int i = 0; i + 1 < lines.size(); i += 2)
            addLine(books, 60001, lines[i], lines[i + 1], 3, 12, 1);
        const UsersReport::Documents documents = UsersReport::unbalancedDocuments(books.db(), 1);
        QVERIFY(documents.result.ok);
        QCOMPARE(documents.rows.recordCount(), listed ? 1 : 0);
        if (!shown.isEmpty()) {
            UsersReportModel model;
            model.setRows(documents.rows);
            QCOMPARE(model.cellText(0, 4) + QLatin1Char('|') + model.cellText(0, 5), shown);
        }
        QVERIFY(UsersReport::unbalancedDocuments(books.db(), 2).rows.isEmpty());
    }

    // More lines than a 16-bit row counter reaches: every one is listed and totalled.
    void everyLineIsListedAndTotalled()
    {
        TestBooks books;
        {
            Transaction t(books.db());
            for (int n = 1; n <= 40000; ++n) {
                addLine(books, 60001, 1.25, 0, 1, n, 1);
                addLine(books, 60001, 0, 1.25, 1, n, 1);
            }
            QVERIFY(t.commit().ok);
        }
        ScriptedPrompts prompts;
        UsersReportWindow w;
        QTest::mouseClick(w.Command1, Qt::LeftButton);
        QCOMPARE(w.linesModel()->listedCount(), 80000);
        QCOMPARE(w.linesModel()->rowCount(), 80002);
        QCOMPARE(w.linesModel()->cellText(79999, 0), "80000");
        QCOMPARE(w.linesModel()->cellText(0, 2), "40000");
        // A line stored meanwhile waits for the next listing; the pages read
        // later still show the listing as it was.
        addLine(books, 60001, 7, 0, 1, 40001, 1);
        QCOMPARE(w.linesModel()->cellText(79999, 2), "1");
        QCOMPARE(w.linesModel()->cellText(40000, 2), "20000");
        QCOMPARE(w.linesModel()->rowCount(), 80002);
        QCOMPARE(w.Text8->text(), "50000");
        QCOMPARE(w.Text10->text(), "50000");
        QCOMPARE(w.Text11->text(), "0");
        QCOMPARE(w.documentsModel()->listedCount(), 0);
    }

    // 225 receipts of user 1 (450 lines); while the report is open receipt
    // 200 is deleted, an entry is replaced and another receipt stored. The
    // listing scrolled to its end still shows every line of the click's
    // moment once, in order, and nothing else, and the totals are theirs.
    void aListingStaysTheMomentOfTheClick()
    {
        TestBooks books;
        {
            Transaction t(books.db());
            for (int n = 1; n <= 225; ++n) {
                const double amount = n + n / 100.0;
                addLine(books, 60001, amount, 0, 1, n, 1, QStringLiteral("2026/%1/01").arg(1 + n % 12, 2, 10, QChar('0')));
                addLine(books, 60002, 0, amount, 1, n, 1, QStringLiteral("2026/%1/01").arg(1 + n % 12, 2, 10, QChar('0')));
            }
            addLine(books, 60001, 40, 0, 3, 1, 1);
            addLine(books, 60002, 0, 40, 3, 1, 1);
            QVERIFY(t.commit().ok);
        }
        RecordSet stored;
        QVERIFY(books.db().query("SELECT t.name_moneyType, m.no_money, m.date1_money, m.maden_money, m.daen_money "
                                 "FROM moneylst m JOIN moneyType t ON t.id_moneyType = m.type_money "
                                 "WHERE m.user_money = 1 ORDER BY m.id_money DESC", {}, stored).ok);
        QCOMPARE(stored.recordCount(), 452);

        ScriptedPrompts prompts;
        UsersReportWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::mouseClick(w.Command1, Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(w.linesModel()->cellText(0, 2), "1");

        QVERIFY(books.db().exec("DELETE FROM moneylst WHERE type_money = 1 AND no_money = 200").ok);
        QVERIFY(books.db().exec("DELETE FROM moneylst WHERE type_money = 3 AND no_money = 1").ok);
        addLine(books, 60001, 55, 0, 3, 1, 1);
        addLine(books, 60002, 0, 55, 3, 1, 1);
        addLine(books, 60001, 7, 0, 1, 226, 1);
        addLine(books, 60002, 0, 7, 1, 226, 1);

        w.MSFlexGrid1->scrollToBottom();
        QCoreApplication::processEvents();
        QCOMPARE(w.linesModel()->listedCount(), stored.recordCount());
        QCOMPARE(w.linesModel()->rowCount(), stored.recordCount() + 2);
        ExactSum debit, credit;
        for (int i = 0; i < stored.recordCount(); ++i) {
            const RecordSet::Row &line = stored.row(i);
            QCOMPARE(rowOf(w.linesModel(), i),
                     (QStringList{QString::number(i + 1), line[0].toString(), line[1].toString(),
                                  UsersReportModel::dateText(line[2]), PlainNumber(line[3].toDouble()),
                                  PlainNumber(line[4].toDouble())}));
            debit.add(line[3].toDouble());
            credit.add(line[4].toDouble());
        }
        QCOMPARE(rowOf(w.linesModel(), stored.recordCount()), QStringList(6, QString()));
        QCOMPARE(rowOf(w.linesModel(), stored.recordCount() + 1), QStringList(6, QString()));
        QCOMPARE(w.Text8->text(), debit.plainText(4));
        QCOMPARE(w.Text10->text(), credit.plainText(4));
        QCOMPARE(w.Text11->text(), "0");
        QVERIFY(prompts.asked.isEmpty());
    }

    // A document stored while the click reads the books is in neither grid:
    // the unbalanced documents are those of the lines listed.
    void theUnbalancedDocumentsAreThoseOfTheListedLines()
    {
        TestBooks books;
        ScriptedPrompts prompts;
        postDay(books);
        int reads = 0;
        bool storing = false;
        books.db().setFailureHook([&](const QString &sql) {
            if (!storing && sql.contains("moneylst") && ++reads == 2) {
                storing = true;
                addLine(books, 60001, 80, 0, 2, 9, 1, "2026/03/08");
                storing = false;
            }
            return false;
        });
        UsersReportWindow w;
        QTest::mouseClick(w.Command1, Qt::LeftButton);
        books.db().setFailureHook({});
        QCOMPARE(w.linesModel()->listedCount(), 4);
        QCOMPARE(w.Text8->text(), "1750");
        QCOMPARE(w.documentsModel()->listedCount(), 1);
        QCOMPARE(rowOf(w.documentsModel(), 0), (QStringList{"1", "قيد يومية", "4", "07/03/2026", "250", "249.5"}));
        QVERIFY(prompts.asked.isEmpty());
    }

    // Books written elsewhere: a missing amount, a number or date that is
    // not one, lines stored out of their numbers' order. Each cell shows what
    // is stored, newest line first.
    void cellsShowWhatIsStored()
    {
        TestBooks books;
        ScriptedPrompts prompts;
        for (int n = 1; n <= 100; ++n)
            addLine(books, 60001, n, 0, 1 + n % 3, 1000 - n, 1);
        addLine(books, 60001, QVariant(), 5, 1, 7, 1, "2026/03/05");
        QVERIFY(books.db().exec("INSERT INTO moneylst (date1_money, no_money, type_money, maden_money, daen_money, user_money) "
                                "VALUES ('5-3-2026', '12/ب', 2, 'غير مقروء', 1.5, 1), (NULL, NULL, 3, 2, NULL, 1)").ok);
        UsersReportWindow w;
        QTest::mouseClick(w.Command1, Qt::LeftButton);
        QCOMPARE(w.linesModel()->listedCount(), 103);
        QCOMPARE(rowOf(w.linesModel(), 0), (QStringList{"1", "قيد يومية", "", "", "2", ""}));
        QCOMPARE(rowOf(w.linesModel(), 1), (QStringList{"2", "سند صرف", "12/ب", "5-3-2026", "غير مقروء", "1.5"}));
        QCOMPARE(rowOf(w.linesModel(), 2), (QStringList{"3", "سند قبض", "7", "05/03/2026", "", "5"}));
        for (int i = 3; i < 103; ++i)
            QCOMPARE(w.linesModel()->cellText(i, UsersReportModel::DocumentColumn), QString::number(900 + i - 3));
        // Every document is one-sided; by type, then number, a text after
        // the numbers and none before them.
        QCOMPARE(w.documentsModel()->listedCount(), 103);
        QCOMPARE(rowOf(w.documentsModel(), 0), (QStringList{"1", "سند قبض", "7", "05/03/2026", "", "5"}));
        QCOMPARE(rowOf(w.documentsModel(), 1), (QStringList{"2", "سند قبض", "901", "16/12/2026", "99", "0"}));
        QCOMPARE(rowOf(w.documentsModel(), 68), (QStringList{"69", "سند صرف", "12/ب", "5-3-2026", "0", "1.5"}));
        QCOMPARE(rowOf(w.documentsModel(), 69), (QStringList{"70", "قيد يومية", "", "", "2", ""}));
        QVERIFY(prompts.asked.isEmpty());
    }

    // A user of few lines far apart among another's, stored against their
    // documents' order: still listed newest first.
    void linesFarApartAreListedNewestFirst()
    {
        TestBooks books;
        ScriptedPrompts prompts;
        for (int n = 1; n <= 60; ++n) {
            addLine(books, 60001, 1, 0, 1, n, 2);
            if (n % 10 == 0)
                addLine(books, 60001, 0, n, 3, 1000 - n, 3);
        }
        UsersReportWindow w;
        QTest::mouseClick(w.Command3, Qt::LeftButton);
        QCOMPARE(w.linesModel()->listedCount(), 6);
        for (int i = 0; i < 6; ++i)
            QCOMPARE(rowOf(w.linesModel(), i),
                     (QStringList{QString::number(i + 1), "قيد يومية", QString::number(940 + 10 * i), "16/12/2026", "0",
                                  QString::number(60 - 10 * i)}));
        QCOMPARE(w.documentsModel()->listedCount(), 6);
        QCOMPARE(rowOf(w.documentsModel(), 0), (QStringList{"1", "قيد يومية", "940", "16/12/2026", "0", "60"}));
        QCOMPARE(w.Text10->text(), "210");
        QVERIFY(prompts.asked.isEmpty());
    }

    // Lines past 10^20 or infinite, which only another program stores: each
    // cell shows the 10^20 the totals count it as.
    void linesPastTheCountShowAsCounted()
    {
        TestBooks books;
        ScriptedPrompts prompts;
        addLine(books, 60001, 1e25, 0, 3, 1, 1);
        addLine(books, 60001, 0, qInf(), 3, 1, 1);
        addLine(books, 60001, -qInf(), 0, 3, 2, 1);
        UsersReportWindow w;
        QTest::mouseClick(w.Command1, Qt::LeftButton);
        const QString limit = QStringLiteral("100000000000000000000");
        QCOMPARE(rowOf(w.linesModel(), 0).mid(4), (QStringList{"-" + limit, "0"}));
        QCOMPARE(rowOf(w.linesModel(), 1).mid(4), (QStringList{"0", limit}));
        QCOMPARE(rowOf(w.linesModel(), 2).mid(4), (QStringList{limit, "0"}));
        QCOMPARE(w.Text8->text(), "0");
        QCOMPARE(w.Text10->text(), limit);
        QCOMPARE(w.Text11->text(), "-" + limit);
        QCOMPARE(w.documentsModel()->listedCount(), 1);
        QCOMPARE(rowOf(w.documentsModel(), 0).mid(2), (QStringList{"2", "16/12/2026", "-" + limit, "0"}));
        QVERIFY(prompts.asked.isEmpty());
    }

    // Lines of up to 10^10 with four decimals, totals past 10^13: the three
    // boxes are the exact sums of the user's stored lines, each rounded once.
    void totalsAreExactSums()
    {
        TestBooks books;
        {
            Transaction t(books.db());
            QRandomGenerator random(20261217);
            for (int n = 1; n <= 3000; ++n) {
                const double amount = random.bounded(Q_INT64_C(100000000000000)) / 10000.0;
                addLine(books, 60001, n % 3 ? amount : 0, n % 3 ? 0 : amount, 1 + n % 3, n, 1);
            }
            addLine(books, 60001, 0.065 * 3.75, 0, 1, 3001, 1);   // a base amount of five decimals
            addLine(books, 60001, 123.4567, 0, 1, 3002, 2);        // another user's
            QVERIFY(t.commit().ok);
        }
        RecordSet stored;
        QVERIFY(books.db().query("SELECT maden_money, daen_money FROM moneylst WHERE user_money = 1", {}, stored).ok);
        ExactSum debit, credit;
        for (int i = 0; i < stored.recordCount(); ++i) {
            debit.add(stored.row(i)[0].toDouble());
            credit.add(stored.row(i)[1].toDouble());
        }
        QVERIFY(debit.rounded(0) > 1e13);
        ScriptedPrompts prompts;
        UsersReportWindow w;
        QTest::mouseClick(w.Command1, Qt::LeftButton);
        QCOMPARE(w.linesModel()->listedCount(), 3001);
        QCOMPARE(w.Text8->text(), debit.plainText(4));
        QCOMPARE(w.Text10->text(), credit.plainText(4));
        QCOMPARE(w.Text11->text(), (debit - credit).plainText(4));
    }

    // A click whose reading fails says so once, and again at the next
    // click; it lists nothing and its totals are unknown, not 0.
    void aFailedReadingSaysSoOncePerClick_data()
    {
        QTest::addColumn<bool>("held");   // by another program, past the wait
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("failing query") << false << "أحمد"
            << "تعذر عرض قيود المستخدم ومستنداته غير المتوازنة: لم تُقرأ من قاعدة البيانات.";
        QTest::newRow("books held by another program") << true << "" << LockedOutUsersReportMessage();
    }
    void aFailedReadingSaysSoOncePerClick()
    {
        QFETCH(bool, held);
        QFETCH(QString, name);
        QFETCH(QString, message);
        TestBooks books;
        ScriptedPrompts prompts;
        postDay(books);
        UsersReportWindow w;
        QTest::mouseClick(w.Command1, Qt::LeftButton);
        QCOMPARE(w.Text8->text(), "1750");
        constexpr int wait = 400;
        std::optional<HeldLock> lock;
        if (held) {
            books.db().setBusyTimeout(wait);
            lock.emplace(books.dbPath(), TestBooks::key(), std::chrono::milliseconds(1500));
            QVERIFY(lock->taken());
        } else {
            books.db().setFailureHook([](const QString &sql) { return sql.contains("moneyType"); });
        }
        for (int click = 1; click <= 2; ++click) {
            QElapsedTimer clock;
            clock.start();
            QTest::mouseClick(w.Command1, Qt::LeftButton);
            if (held)
                QVERIFY2(clock.elapsed() < 2 * wait, qPrintable(QString::number(clock.elapsed())));
            QCOMPARE(prompts.messages(), QStringList(click, message));
            QCOMPARE(w.Text9->text(), name);
            QCOMPARE(w.linesModel()->listedCount(), 0);
            QCOMPARE(w.linesModel()->rowCount(), 2);
            QCOMPARE(w.documentsModel()->listedCount(), 0);
            for (QLineEdit *box : {w.Text8, w.Text10, w.Text11})
                QCOMPARE(box->text(), QString());
        }
        lock.reset();
        books.db().setFailureHook({});
        books.db().setBusyTimeout(Connection::BusyTimeoutMs);
        QTest::mouseClick(w.Command1, Qt::LeftButton);
        QCOMPARE(w.Text8->text(), "1750");
        QCOMPARE(w.documentsModel()->listedCount(), 1);
        QCOMPARE(prompts.messages().size(), 2);
        QVERIFY(prompts.unexpected.isEmpty());
    }

    void showingItAgainOnlyBringsItForward()
    {
        TestBooks books;
        ScriptedPrompts prompts;
        postDay(books);
        QPointer<UsersReportWindow> w = UsersReportWindow::ShowWindow();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QTest::mouseClick(w->Command2, Qt::LeftButton);
        QCOMPARE(UsersReportWindow::ShowWindow(), w.data());
        QCOMPARE(w->reportUserNo(), 2);
        QCOMPARE(w->Text8->text(), "500");
        w->close();
        QTRY_VERIFY(!w);
        w = UsersReportWindow::ShowWindow();
        QCOMPARE(w->reportUserNo(), 0);
        QCOMPARE(w->Text8->text(), "0");
        w->close();
        QTRY_VERIFY(!w);
    }
};

QTEST_MAIN(TestUsersReport)
#include "test_users_report.moc"
