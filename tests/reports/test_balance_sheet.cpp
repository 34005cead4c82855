#include "BalanceSheet.h"
#include "JournalFixture.h"
#include "ProgramState.h"
#include "NumberText.h"
#include "Transaction.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

QStringList rowOf(const StatementGrid &grid, int row)
{
    QStringList cells;
    for (int c = 0; c < grid.columnCount(); ++c)
        cells << grid.cell(row, c);
    return cells;
}

QList<int> greenRows(const StatementGrid &grid)
{
    QList<int> rows;
    for (int r = 0; r < grid.rowCount(); ++r)
        if (grid.marks[r] == StatementGrid::Mark::AgainstNature)
            rows << r;
    return rows;
}

const QString Dashes = QStringLiteral("----------");

} // namespace

class TestBalanceSheet : public QObject
{
    Q_OBJECT

private slots:
    // The connection outlives each case; a failing query is for its own case only.
    void cleanup() { Program().DbConnection.setFailureHook({}); }

    void anEmptyJournalLeavesTheNetSeparatorAndTotals()
    {
        TestBooks books;
        const StatementGrid grid = BalanceSheet::build(books.db());
        QVERIFY(grid.result.ok);
        QCOMPARE(rowOf(grid, 0), (QStringList{"م", "نوغ الحساب", "رقم الحساب", "اسم الحساب", "عليه", "له", "sn"}));
        QCOMPARE(grid.widthsTwips, (QList<int>{400, 1500, 1500, 3500, 1800, 1800, 2}));
        QCOMPARE(grid.rowCount(), 5);
        QCOMPARE(rowOf(grid, 1), (QStringList{"1", "", "", "صافي خسارة", "0", "", "2"}));
        QCOMPARE(rowOf(grid, 2), (QStringList{"2", Dashes, Dashes, Dashes, Dashes, Dashes, ""}));
        QCOMPARE(rowOf(grid, 3), (QStringList{"3", "", "", "الاجماليات", "0", "0", ""}));
        QCOMPARE(rowOf(grid, 4), QStringList(7, QString()));
        QVERIFY(greenRows(grid).isEmpty());
        QCOMPARE(grid.markFirstColumn, 1);
        QCOMPARE(grid.markLastColumn, 6);
    }

    void balancesStandOnTheirSideAndAgainstTheNatureTurnGreen_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("debit");
        QTest::addColumn<double>("credit");
        QTest::addColumn<QString>("debitCell");
        QTest::addColumn<QString>("creditCell");
        QTest::addColumn<bool>("green");
        QTest::newRow("debit-natured, debit balance") << 2 << 700.0 << 200.0 << "500" << "" << false;
        QTest::newRow("debit-natured, credit balance") << 2 << 200.0 << 700.0 << "" << "500" << true;
        QTest::newRow("credit-natured, credit balance") << 3 << 0.0 << 80.5 << "" << "80.5" << false;
        QTest::newRow("credit-natured, debit balance") << 3 << 80.5 << 0.0 << "80.5" << "" << true;
        QTest::newRow("even account") << 2 << 300.0 << 300.0 << "" << "0" << false;
        QTest::newRow("even credit-natured account") << 3 << 300.0 << 300.0 << "" << "0" << false;
        QTest::newRow("a nature other than 1 or 2") << 32 << 0.0 << 40.0 << "" << "40" << false;
        QTest::newRow("a residue of 0.1 + 0.2 against 0.3") << 3 << 0.30000000000000004 << 0.3 << "" << "0" << false;
        QTest::newRow("a balance of 0.0001 against the nature") << 3 << 0.0001 << 0.0 << "0.0001" << "" << true;
        // 0.065 × 3.75: a half at the fifth decimal rounds away from zero on either side.
        QTest::newRow("a debit balance of 0.24375") << 2 << 0.065 * 3.75 << 0.0 << "0.2438" << "" << false;
        QTest::newRow("a credit balance of 0.24375") << 3 << 0.0 << 0.065 * 3.75 << "" << "0.2438" << false;
        QTest::newRow("a credit balance of 6775.49375") << 3 << 0.0 << 6775.49375 << "" << "6775.4938" << false;
    }
    void balancesStandOnTheirSideAndAgainstTheNatureTurnGreen()
    {
        QFETCH(int, type);
        QFETCH(double, debit);
        QFETCH(double, credit);
        QFETCH(QString, debitCell);
        QFETCH(QString, creditCell);
        QFETCH(bool, green);
        TestBooks books;
        books.db().exec("INSERT INTO HesabatType VALUES (32, 'نوع بلا طبيعة', 0, 2)");
        const qint64 account = accountOfType(books, type);
        addLine(books, account, debit, 0, 3, 1);
        addLine(books, account, 0, credit, 3, 2);
        const StatementGrid grid = BalanceSheet::build(books.db());
        const QString nature = books.db().scalar("SELECT no01_HesabatType FROM HesabatType WHERE no_HesabatType = ?", {type}).toString();
        QCOMPARE(rowOf(grid, 1), (QStringList{"1", books.db().scalar("SELECT name_HesabatType FROM HesabatType WHERE no_HesabatType = ?", {type}).toString(),
                                              QString::number(account), QStringLiteral("حساب %1-1").arg(type), debitCell, creditCell, nature}));
        QCOMPARE(greenRows(grid).contains(1), green);
        QCOMPARE(grid.rowCount(), 6);
        QCOMPARE(grid.cell(4, 4), grid.cell(4, 5));
    }

    void aNetLossIsGreenAndANetProfitIsNot()
    {
        TestBooks books;
        const qint64 cash = accountOfType(books, 6, 2);
        const qint64 capital = accountOfType(books, 27);
        addLine(books, cash, 1000, 0, 3, 1);
        addLine(books, capital, 0, 1500, 3, 1);
        StatementGrid grid = BalanceSheet::build(books.db());
        QCOMPARE(rowOf(grid, 3), (QStringList{"3", "", "", "صافي خسارة", "500", "", "2"}));
        QCOMPARE(rowOf(grid, 5), (QStringList{"5", "", "", "الاجماليات", "1500", "1500", ""}));
        QCOMPARE(greenRows(grid), QList<int>{3});

        addLine(books, cash, 1000, 0, 3, 2);
        grid = BalanceSheet::build(books.db());
        QCOMPARE(rowOf(grid, 3), (QStringList{"3", "", "", "صافي ربح", "", "500", "2"}));
        QCOMPARE(rowOf(grid, 5), (QStringList{"5", "", "", "الاجماليات", "2000", "2000", ""}));
        QVERIFY(greenRows(grid).isEmpty());
    }

    void onlyBalanceSheetAccountsWithLinesAreListed()
    {
        TestBooks books;
        accountOfType(books, 2, 1);                                   // no lines
        addLine(books, accountOfType(books, 8), 0, 900, 3, 1);        // an income-statement type
        addLine(books, 990001, 0, 900, 3, 2);                         // no such account
        books.addAccount(440001, "حساب بلا نوع", 44);
        addLine(books, 440001, 900, 0, 3, 3);
        const qint64 customer = accountOfType(books, 2, 2);
        addLine(books, customer, 250, 0, 3, 4);
        const StatementGrid grid = BalanceSheet::build(books.db());
        QCOMPARE(grid.rowCount(), 6);
        QCOMPARE(grid.cell(1, 2), QString::number(customer));
        QCOMPARE(grid.cell(2, 3), "صافي ربح");
        QCOMPARE(grid.cell(2, 5), "250");
    }

    void accountsFollowTheirTypeCode()
    {
        TestBooks books;
        addLine(books, accountOfType(books, 27), 0, 10, 3, 1);
        addLine(books, accountOfType(books, 2, 2), 10, 0, 3, 1);
        addLine(books, accountOfType(books, 2, 1), 10, 0, 3, 1);
        addLine(books, accountOfType(books, 7), 10, 0, 3, 1);
        const StatementGrid grid = BalanceSheet::build(books.db());
        QCOMPARE((QStringList{grid.cell(1, 2), grid.cell(2, 2), grid.cell(3, 2), grid.cell(4, 2)}),
                 (QStringList{"20001", "20002", "70001", "270001"}));
        QCOMPARE((QStringList{grid.cell(1, 0), grid.cell(5, 0), grid.cell(6, 0), grid.cell(7, 0)}),
                 (QStringList{"1", "5", "6", "7"}));
    }

    // Many accounts with amounts of up to four decimals: the totals always
    // agree, and each is what the side's cells add up to.
    void theTotalsAreAlwaysEqual()
    {
        TestBooks books;
        QRandomGenerator random(1216);
        Transaction t(books.db());
        for (int a = 1; a <= 60; ++a) {
            const qint64 account = accountOfType(books, 1 + a % 7, a);
            for (int n = 0; n < 12; ++n) {
                const double amount = random.bounded(10000000) / 10000.0;
                if (random.bounded(2))
                    addLine(books, account, amount, 0, 3, n);
                else
                    addLine(books, account, 0, amount, 3, n);
            }
        }
        QVERIFY(t.commit().ok);
        const StatementGrid grid = BalanceSheet::build(books.db());
        const int totals = grid.rowCount() - 2;
        QCOMPARE(grid.cell(totals, 3), "الاجماليات");
        QCOMPARE(grid.cell(totals, 4), grid.cell(totals, 5));
        double debit = 0, credit = 0;
        for (int r = 1; r < totals - 1; ++r) {
            debit += LeadingNumber(grid.cell(r, 4));
            credit += LeadingNumber(grid.cell(r, 5));
        }
        QCOMPARE(PlainNumber(RoundHalfUp(debit, 4)), grid.cell(totals, 4));
        QCOMPARE(PlainNumber(RoundHalfUp(credit, 4)), grid.cell(totals, 5));
    }

    void aFailedQueryLeavesOnlyTheHeadings()
    {
        TestBooks books;
        addLine(books, accountOfType(books, 2), 10, 0);
        books.db().setFailureHook([](const QString &sql) { return sql.contains("no02_HesabatType = 2"); });
        const StatementGrid grid = BalanceSheet::build(books.db());
        QVERIFY(!grid.result.ok);
        QCOMPARE(grid.cell(0, 3), "اسم الحساب");
        for (int r = 1; r < grid.rowCount(); ++r)
            QCOMPARE(rowOf(grid, r), QStringList(7, QString()));
    }
};

QTEST_GUILESS_MAIN(TestBalanceSheet)
#include "test_balance_sheet.moc"
