#include "FinalAccountsWindow.h"
#include "Fonts.h"
#include "GridTools.h"
#include "InkTools.h"
#include "JournalFixture.h"
#include "ProgramState.h"
#include "TextDirectionDelegate.h"
#include "ScriptedPrompts.h"
#include "StatementGridModel.h"
#include "VoucherPostings.h"

#include <QApplication>
#include <QClipboard>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

namespace {

QString cell(QTableView *grid, int gridRow, int column)
{
    return grid->model()->index(gridRow - 1, column).data(Qt::EditRole).toString();
}

QColor background(QTableView *grid, int gridRow, int column)
{
    return grid->model()->index(gridRow - 1, column).data(Qt::BackgroundRole).value<QColor>();
}

QStringList everyCell(QTableView *grid)
{
    QStringList cells;
    for (int r = 0; r < grid->model()->rowCount(); ++r)
        for (int c = 0; c < grid->model()->columnCount(); ++c)
            cells << grid->model()->index(r, c).data(Qt::EditRole).toString()
                  << grid->model()->index(r, c).data(Qt::BackgroundRole).value<QColor>().name();
    return cells;
}

void shoot(QWidget *w, const QString &name)
{
    if (qEnvironmentVariableIsSet("DAFTAR_SHOT_DIR"))
        w->grab().save(qEnvironmentVariable("DAFTAR_SHOT_DIR") + "/" + name + ".png");
}

// A small year: sales, purchases, expenses, a cash box, a customer in credit.
void postYear(TestBooks &books)
{
    const qint64 sales = books.addAccount(80001, "المبيعات النقدية", 8);
    const qint64 purchases = books.addAccount(100001, "Purchases Ltd.", 10);
    const qint64 rent = books.addAccount(130001, "إيجار المحل", 13);
    const qint64 customer = books.addAccount(20001, "شركة النور", 2);
    addLine(books, 60001, 5000, 0, 1, 1);
    addLine(books, sales, 0, 5000, 1, 1);
    addLine(books, purchases, 3000, 0, 2, 1);
    addLine(books, 60001, 0, 3000, 2, 1);
    addLine(books, rent, 2750.25, 0, 2, 2);
    addLine(books, 60001, 0, 2750.25, 2, 2);
    addLine(books, customer, 0, 120, 3, 1);
    addLine(books, 60001, 120, 0, 3, 1);
    books.addAccount(70001, "Bank ABC Ltd.", 7);
    addLine(books, 70001, 100, 0, 3, 2);
    addLine(books, 60001, 0, 100, 3, 2);
}

// Sales of 5000 and purchases of 3000 against rent of 2000 and the loss.
void postLoss(TestBooks &books, double loss)
{
    const qint64 sales = books.addAccount(80001, "المبيعات النقدية", 8);
    const qint64 purchases = books.addAccount(100001, "Purchases Ltd.", 10);
    const qint64 rent = books.addAccount(130001, "إيجار المحل", 13);
    addLine(books, 60001, 5000, 0, 1, 1);
    addLine(books, sales, 0, 5000, 1, 1);
    addLine(books, purchases, 3000, 0, 2, 1);
    addLine(books, 60001, 0, 3000, 2, 1);
    addLine(books, rent, 2000 + loss, 0, 2, 2);
    addLine(books, 60001, 0, 2000 + loss, 2, 2);
}

} // namespace

class TestFinalAccountsWindow : public QObject
{
    Q_OBJECT

private slots:
    // The connection outlives each case; a failing query is for its own case only.
    void cleanup() { Program().DbConnection.setFailureHook({}); }
    void initTestCase() { MapProgramFonts(); }

    void opensWithBothStatementsOnTheirTabs()
    {
        TestBooks books;
        ScriptedPrompts prompts;
        postYear(books);
        FinalAccountsWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.objectName(), "FRMendYear");
        QCOMPARE(w.windowTitle(), "الحسابات الختامية");
        QCOMPARE(w.SSTab1->currentIndex(), 0);
        QCOMPARE(w.SSTab1->tabText(0), "قائمة الدخل");
        QCOMPARE(w.SSTab1->tabText(1), "الميزانية العمومية");
        QCOMPARE(w.cmdsave->text(), "تحديث / Refresh");
        QCOMPARE(w.cmdclose->text(), "اغلاق / Close");
        QCOMPARE(w.MSFlexGrid1->model()->headerData(2, Qt::Horizontal).toString(), "البيان");
        QCOMPARE(cell(w.MSFlexGrid1, 1, 3), "5000");
        QCOMPARE(cell(w.MSFlexGrid1, 2, 3), "3000");
        QCOMPARE(cell(w.MSFlexGrid1, 14, 2), "صافي خسارة");
        QCOMPARE(cell(w.MSFlexGrid1, 14, 5), "-750.25");
        QCOMPARE(w.MSFlexGrid1->currentIndex().row(), 13);
        QCOMPARE(w.MSFlexGrid1->currentIndex().column(), 5);
        QCOMPARE(background(w.MSFlexGrid1, 3, 2), StatementGridModel::markColor(StatementGrid::Mark::Subtotal));
        QVERIFY(background(w.MSFlexGrid1, 3, 0) != StatementGridModel::markColor(StatementGrid::Mark::Subtotal));
        shoot(&w, "FinalAccountsWindow-income");

        w.SSTab1->setCurrentIndex(1);
        QCOMPARE(w.MSFlexGrid2->model()->headerData(6, Qt::Horizontal).toString(), "sn");
        QCOMPARE(w.MSFlexGrid2->columnWidth(6), 0);
        QCOMPARE(cell(w.MSFlexGrid2, 1, 3), "شركة النور");
        QCOMPARE(cell(w.MSFlexGrid2, 1, 5), "120");
        QCOMPARE(background(w.MSFlexGrid2, 1, 6), QColor(0, 255, 0));
        QVERIFY(background(w.MSFlexGrid2, 1, 0) != QColor(0, 255, 0));
        QCOMPARE(cell(w.MSFlexGrid2, 3, 3), "Bank ABC Ltd.");
        QCOMPARE(cell(w.MSFlexGrid2, 4, 3), "صافي خسارة");
        QCOMPARE(cell(w.MSFlexGrid2, 4, 4), "750.25");
        QCOMPARE(cell(w.MSFlexGrid2, 6, 4), "850.25");
        QCOMPARE(cell(w.MSFlexGrid2, 6, 5), "850.25");
        shoot(&w, "FinalAccountsWindow-balance");
        QVERIFY(prompts.asked.isEmpty());
    }

    // On a fresh install most types have no account, so the result lines
    // stand higher up; the shade and the current cell go with them.
    void theResultLinesAreShadedWhereverTheyStand()
    {
        TestBooks books;
        ScriptedPrompts prompts;
        QVERIFY(postFreshInstallDays(books));
        FinalAccountsWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTableView *grid = w.MSFlexGrid1;
        const QColor shade = StatementGridModel::markColor(StatementGrid::Mark::Subtotal);
        const QStringList results = {"صافي المبيعات", "تكلفة البضاعة المتاحة للبيع", "تكلفة البضاعة المباعة",
                                     "مجمل خسارة", "اجمالي المصاريف", "صافي خسارة"};
        QStringList shaded, plain;
        int netRow = -1;
        for (int r = 1; r <= grid->model()->rowCount(); ++r) {
            const QString text = cell(grid, r, 2);
            if (results.contains(text)) {
                shaded << text;
                for (int c = 1; c <= 5; ++c)
                    QCOMPARE(background(grid, r, c), shade);
                QVERIFY(background(grid, r, 0) != shade);
            } else {
                for (int c = 0; c <= 5; ++c)
                    QVERIFY2(background(grid, r, c) != shade, qPrintable(QStringLiteral("row %1 %2").arg(r).arg(text)));
                if (!text.isEmpty())
                    plain << text;
            }
            if (text == "صافي خسارة")
                netRow = r;
        }
        QCOMPARE(shaded, results);
        QVERIFY(plain.contains("تخفيضات أخرى على التكلفة 1"));
        QVERIFY(netRow > 0);
        QCOMPARE(cell(grid, netRow, 5), "-382.25");
        QCOMPARE(grid->currentIndex().row(), netRow - 1);
        QCOMPARE(grid->currentIndex().column(), 5);
        shoot(&w, "FinalAccounts-income-fresh-install");
        w.SSTab1->setCurrentIndex(1);
        shoot(&w, "FinalAccounts-balance-fresh-install");
        QVERIFY2(prompts.asked.isEmpty(), qPrintable(prompts.messages().join('|')));
    }

    void numbersShowWholeInBothStatements_data()
    {
        QTest::addColumn<double>("sales");
        QTest::addColumn<double>("purchases");
        QTest::addColumn<QString>("net");
        QTest::newRow("a profit of hundreds of billions") << 612691041234.1234 << 1.5 << "612691041232.6234";
        QTest::newRow("a loss of hundreds of billions") << 0.0001 << 987654321098.7654 << "-987654321098.7653";
        QTest::newRow("both sides near a trillion") << 999999999999.9999 << 444444444444.4444 << "555555555555.5555";
    }
    // Amounts this large stand whole in both grids at the designed widths;
    // a name too long for its column is whole in its tip.
    void numbersShowWholeInBothStatements()
    {
        QFETCH(double, sales);
        QFETCH(double, purchases);
        QFETCH(QString, net);
        TestBooks books;
        ScriptedPrompts prompts;
        const QString longName = QStringLiteral("شركة الأمانة للصرافة والتحويلات المالية الدولية المحدودة فرع الرياض");
        books.addAccount(80001, "المبيعات النقدية", 8);
        books.addAccount(100001, "Purchases Ltd.", 10);
        books.addAccount(20001, longName, 2);
        addLine(books, 80001, 0, sales, 1, 1);
        addLine(books, 60001, sales, 0, 1, 1);
        addLine(books, 100001, purchases, 0, 2, 1);
        addLine(books, 20001, 0, purchases, 2, 1);
        FinalAccountsWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QStringList income;
        for (int r = 0; r < w.MSFlexGrid1->model()->rowCount(); ++r)
            income << cell(w.MSFlexGrid1, r + 1, 5);
        QVERIFY2(income.contains(net), qPrintable(income.join(' ')));
        for (QTableView *grid : {w.MSFlexGrid1, w.MSFlexGrid2}) {
            QCOMPARE(GridTools::cutNumbers(grid), QString());
            QCOMPARE(GridTools::textsWithoutTip(grid), QString());
        }
        QVERIFY(w.MSFlexGrid2->fontMetrics().horizontalAdvance(longName) > w.MSFlexGrid2->columnWidth(3));
        const QString tag = QString(QTest::currentDataTag()).replace(' ', '-');
        shoot(&w, "FinalAccounts-income-" + tag);
        w.SSTab1->setCurrentIndex(1);
        shoot(&w, "FinalAccounts-balance-" + tag);
        QVERIFY(prompts.asked.isEmpty());
    }

    void refreshShowsTheNewJournalAndLeavesNothingBehind()
    {
        TestBooks books;
        ScriptedPrompts prompts;
        postYear(books);
        FinalAccountsWindow w;
        w.show();
        QCOMPARE(background(w.MSFlexGrid2, 1, 3), QColor(0, 255, 0));
        const QStringList before = everyCell(w.MSFlexGrid2);
        QTest::mouseClick(w.cmdsave, Qt::LeftButton);
        QCOMPARE(everyCell(w.MSFlexGrid2), before);

        addLine(books, 20001, 200, 0, 3, 2);
        addLine(books, 80001, 0, 200, 3, 2);
        QTest::mouseClick(w.cmdsave, Qt::LeftButton);
        QCOMPARE(cell(w.MSFlexGrid1, 1, 3), "5200");
        QCOMPARE(cell(w.MSFlexGrid2, 1, 4), "80");
        QVERIFY(background(w.MSFlexGrid2, 1, 3) != QColor(0, 255, 0));
        const QStringList income = everyCell(w.MSFlexGrid1);
        QTest::mouseClick(w.cmdsave, Qt::LeftButton);
        QCOMPARE(everyCell(w.MSFlexGrid1), income);
    }

    void showingItAgainOnlyBringsItForward()
    {
        TestBooks books;
        ScriptedPrompts prompts;
        postYear(books);
        QPointer<FinalAccountsWindow> w = FinalAccountsWindow::ShowWindow();
        QVERIFY(w);
        addLine(books, 80001, 0, 1000, 3, 9);
        QCOMPARE(FinalAccountsWindow::ShowWindow(), w.data());
        QCOMPARE(cell(w->MSFlexGrid1, 1, 3), "5000");
        w->cmdclose->click();
        QTRY_VERIFY(!w);
        w = FinalAccountsWindow::ShowWindow();
        QCOMPARE(cell(w->MSFlexGrid1, 1, 3), "6000");
        w->close();
        QTRY_VERIFY(!w);
    }

    void ctrlCCopiesTheSelectedBlock()
    {
        TestBooks books;
        ScriptedPrompts prompts;
        postYear(books);
        FinalAccountsWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QApplication::clipboard()->setText("earlier\tcontent\r\nmore");
        QTableView *grid = w.MSFlexGrid1;
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(0, 2));
        QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), "المبيعات");

        grid->selectionModel()->select(QItemSelection(grid->model()->index(0, 2), grid->model()->index(1, 3)),
                                       QItemSelectionModel::ClearAndSelect);
        QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), "المبيعات\t5000\r" + grid->model()->index(1, 2).data(Qt::EditRole).toString() + "\t3000");

        // A block over the hidden nature column copies it too.
        QTableView *sheet = w.MSFlexGrid2;
        sheet->setFocus();
        sheet->selectionModel()->select(QItemSelection(sheet->model()->index(0, 5), sheet->model()->index(0, 6)),
                                        QItemSelectionModel::ClearAndSelect);
        QTest::keyClick(sheet, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), "120\t1");
    }

    // Read from the drawn pixels: the net loss shows its "-" left of its
    // digits, whatever its digits.
    void theNetLossShowsItsMinusInFront_data()
    {
        QTest::addColumn<double>("loss");
        QTest::addColumn<QString>("shown");
        QTest::newRow("-7") << 7.0 << "-7";
        QTest::newRow("-7.5") << 7.5 << "-7.5";
        QTest::newRow("-4,502.81") << 4502.81 << "-4502.81";
    }
    void theNetLossShowsItsMinusInFront()
    {
        QFETCH(double, loss);
        QFETCH(QString, shown);
        TestBooks books;
        ScriptedPrompts prompts;
        postLoss(books, loss);
        FinalAccountsWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTableView *grid = w.MSFlexGrid1;
        int row = -1;
        for (int r = 0; r < grid->model()->rowCount(); ++r) {
            if (grid->model()->index(r, 2).data().toString() == QStringLiteral("صافي خسارة"))
                row = r;
        }
        QVERIFY(row >= 0);
        const QString figure = grid->model()->index(row, 5).data().toString();
        QCOMPARE(QString(figure).remove(QChar(0x200E)).remove(QLatin1Char(',')), shown);
        grid->setCurrentIndex({});
        grid->clearSelection();
        grid->scrollTo(grid->model()->index(row, 5));
        const QString digits = QString(figure).remove(QChar(0x200E)).mid(1);
        const InkTools::MinusSide side = InkTools::minusSide(InkTools::cellPicture(grid, row, 5),
                                                             InkTools::cellPictureWithText(grid, row, 5, digits));
        QVERIFY2(side == InkTools::MinusSide::Left, InkTools::name(side));
        shoot(&w, "FinalAccountsWindow-loss-" + shown);
    }

    void cellsWithoutArabicLettersReadLeftToRight_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("leftToRight");
        QTest::newRow("a negative amount") << "-750.25" << true;
        QTest::newRow("a date") << "07/03/2026" << true;
        QTest::newRow("a Latin name") << "Bank ABC Ltd." << true;
        QTest::newRow("Arabic") << "صافي خسارة" << false;
        QTest::newRow("Arabic with a number") << "حساب 5" << false;
    }
    void cellsWithoutArabicLettersReadLeftToRight()
    {
        QFETCH(QString, text);
        QFETCH(bool, leftToRight);
        TestBooks books;
        FinalAccountsWindow w;
        QVERIFY(qobject_cast<TextDirectionDelegate *>(w.MSFlexGrid1->itemDelegate()));
        QVERIFY(qobject_cast<TextDirectionDelegate *>(w.MSFlexGrid2->itemDelegate()));
        if (!text.isEmpty())
            QCOMPARE(TextDirectionDelegate::directionOf(text) == Qt::LeftToRight, leftToRight);
    }

    void aFailedQuerySaysSoInsteadOfShowingZeros()
    {
        TestBooks books;
        ScriptedPrompts prompts;
        postYear(books);
        books.db().setFailureHook([](const QString &sql) { return sql.contains("HesabatType"); });
        FinalAccountsWindow w;
        QCOMPARE(prompts.messages().size(), 2);
        QVERIFY(prompts.messages().at(0).contains("قائمة الدخل"));
        QVERIFY(prompts.messages().at(1).contains("الميزانية العمومية"));
        for (int r = 1; r < 33; ++r)
            QVERIFY(cell(w.MSFlexGrid1, r, 5).isEmpty());
        QVERIFY(cell(w.MSFlexGrid2, 1, 3).isEmpty());
        QVERIFY(prompts.unexpected.isEmpty());
    }
};

QTEST_MAIN(TestFinalAccountsWindow)
#include "test_final_accounts_window.moc"
