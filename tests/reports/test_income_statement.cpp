#include "BalanceSheet.h"
#include "IncomeStatement.h"
#include "JournalFixture.h"
#include "ProgramState.h"

#include <QTest>

namespace {

struct TypeLine
{
    int type;
    double debit;
    double credit;
};

// One account per income-statement type, each with one line.
const QList<TypeLine> Journal = {
    {8, 0, 1000}, {9, 50, 0}, {10, 30, 0},
    {11, 200, 0}, {12, 100, 0}, {13, 100, 0}, {14, 0, 20}, {15, 10, 0}, {16, 0, 5}, {17, 15, 0},
    {30, 0, 60},
    {18, 100, 0}, {19, 10, 0}, {20, 10, 0}, {21, 10, 0}, {22, 10, 0}, {23, 10, 0}, {24, 10, 0}, {25, 10, 0},
    {26, 0, 50},
};

void post(TestBooks &books, const QList<TypeLine> &lines, int leaveOut = 0)
{
    books.db().exec("DELETE FROM hesabat");
    int number = 1;
    for (const TypeLine &line : lines) {
        if (line.type == leaveOut)
            continue;
        addLine(books, accountOfType(books, line.type), line.debit, line.credit, 3, number++);
    }
}

QString typeName(TestBooks &books, int type)
{
    return books.db().scalar("SELECT name_HesabatType FROM HesabatType WHERE no_HesabatType = ?", {type}).toString();
}

QStringList rowOf(const StatementGrid &grid, int row)
{
    QStringList cells;
    for (int c = 0; c < grid.columnCount(); ++c)
        cells << grid.cell(row, c);
    return cells;
}

QList<int> markedRows(const StatementGrid &grid)
{
    QList<int> rows;
    for (int r = 0; r < grid.rowCount(); ++r)
        if (grid.marks[r] == StatementGrid::Mark::Subtotal)
            rows << r;
    return rows;
}

const QList<int> ColouredRows = {4, 13, 15, 16, 27, 30};

// The last row whose text column holds one of the texts, or -1.
int lastRowOf(const StatementGrid &grid, int column, const QStringList &texts)
{
    for (int r = grid.rowCount() - 1; r > 0; --r)
        if (texts.contains(grid.cell(r, column)))
            return r;
    return -1;
}

QString netResult(const StatementGrid &grid)
{
    const int row = lastRowOf(grid, 2, {"صافي ربح", "صافي خسارة"});
    return row > 0 ? grid.cell(row, 5) : QStringLiteral("no net line");
}

} // namespace

class TestIncomeStatement : public QObject
{
    Q_OBJECT

private slots:
    // The connection outlives each case; a failing query is for its own case only.
    void cleanup() { Program().DbConnection.setFailureHook({}); }

    void everyTypeTakesItsPlaceAndTheTotalsFollow()
    {
        TestBooks books;
        post(books, Journal);
        const StatementGrid grid = IncomeStatement::build(books.db());
        QVERIFY(grid.result.ok);
        QCOMPARE(grid.rowCount(), 33);
        QCOMPARE(grid.columnCount(), 6);
        QCOMPARE(rowOf(grid, 0), (QStringList{"م", "الحالة", "البيان", "المبالغ", "النتائج", "الخلاصة"}));
        QCOMPARE(grid.widthsTwips, (QList<int>{400, 600, 4000, 1850, 1850, 1850}));

        auto type = [&](int row, const char *sign, int code, const QString &amount, int column = 3) {
            QStringList cells = {QString::number(row), QString::fromLatin1(sign), typeName(books, code), "", "", ""};
            cells[column] = amount;
            return cells;
        };
        auto fixed = [](int row, const QString &text, const QString &c3, const QString &c4, const QString &c5) {
            return QStringList{QString::number(row), " ", text, c3, c4, c5};
        };
        const QList<QStringList> expected = {
            type(1, "", 8, "1000"),
            type(2, "-", 9, "50"),
            type(3, "-", 10, "30"),
            fixed(4, "صافي المبيعات", "", "920", ""),
            fixed(5, "-", "-", "-", "-"),
            type(6, " ", 11, "200"),
            type(7, "+", 12, "100"),
            type(8, "-", 13, "-100"),
            type(9, "-", 14, "20"),
            type(10, "-", 15, "-10"),
            type(11, "-", 16, "5"),
            type(12, "-", 17, "-15"),
            fixed(13, "تكلفة البضاعة المتاحة للبيع", "", "400", ""),
            type(14, "-", 30, "60", 4),
            fixed(15, "تكلفة البضاعة المباعة", "", "340", ""),
            fixed(16, "مجمل ربح", "", "", "580"),
            fixed(17, "-", "-", "-", "-"),
            fixed(18, "المصاريف", "-", "-", "-"),
            type(19, "", 18, "100"),
            type(20, "+", 19, "10"),
            type(21, "+", 20, "10"),
            type(22, "+", 21, "10"),
            type(23, "+", 22, "10"),
            type(24, "+", 23, "10"),
            type(25, "+", 24, "10"),
            type(26, "+", 25, "10"),
            fixed(27, "اجمالي المصاريف", "", "170", ""),
            fixed(28, "صافي ربح بدون الايرادات الاخرى", "", "", "410"),
            type(29, "+", 26, "50"),
            fixed(30, "صافي ربح", "", "", "460"),
        };
        for (int r = 1; r <= 30; ++r)
            QCOMPARE(rowOf(grid, r), expected[r - 1]);
        QCOMPARE(rowOf(grid, 31), QStringList(6, QString()));
        QCOMPARE(rowOf(grid, 32), QStringList(6, QString()));
        QCOMPARE(markedRows(grid), ColouredRows);
        QCOMPARE(grid.markFirstColumn, 1);
        QCOMPARE(grid.markLastColumn, 5);
        QCOMPARE(grid.currentRow, 30);
        QCOMPARE(grid.currentColumn, 5);
    }

    void aMissingTypeMovesTheLaterLinesAndTheirShadeUp()
    {
        TestBooks books;
        post(books, Journal, 9);
        const StatementGrid grid = IncomeStatement::build(books.db());
        QCOMPARE(grid.cell(2, 2), typeName(books, 10));
        QCOMPARE(rowOf(grid, 3), (QStringList{"3", " ", "صافي المبيعات", "", "970", ""}));
        QCOMPARE(grid.cell(29, 2), "صافي ربح");
        QCOMPARE(grid.cell(29, 5), "510");
        QCOMPARE(rowOf(grid, 30), QStringList(6, QString()));
        QCOMPARE(markedRows(grid), (QList<int>{3, 12, 14, 15, 26, 29}));
        QCOMPARE(grid.currentRow, 29);
        QCOMPARE(grid.currentColumn, 5);
    }

    void withoutTypeEightRowOneStaysEmpty()
    {
        TestBooks books;
        post(books, Journal, 8);
        const StatementGrid grid = IncomeStatement::build(books.db());
        QCOMPARE(rowOf(grid, 1), QStringList(6, QString()));
        QCOMPARE(grid.cell(2, 2), typeName(books, 9));
        QCOMPARE(grid.cell(4, 2), "صافي المبيعات");
        QCOMPARE(grid.cell(4, 4), "-80");
    }

    void withoutAccountsOnlyTheFixedLinesStand()
    {
        TestBooks books;
        books.db().exec("DELETE FROM hesabat");
        const StatementGrid grid = IncomeStatement::build(books.db());
        QVERIFY(grid.result.ok);
        QCOMPARE(rowOf(grid, 1), QStringList(6, QString()));
        const QList<QStringList> expected = {
            {"2", " ", "صافي المبيعات", "", "0", ""},
            {"3", " ", "-", "-", "-", "-"},
            {"4", " ", "تكلفة البضاعة المتاحة للبيع", "", "0", ""},
            {"5", " ", "تكلفة البضاعة المباعة", "", "0", ""},
            {"6", " ", "مجمل ربح", "", "", "0"},
            {"7", " ", "-", "-", "-", "-"},
            {"8", " ", "المصاريف", "-", "-", "-"},
            {"9", " ", "اجمالي المصاريف", "", "0", ""},
            {"10", " ", "صافي ربح بدون الايرادات الاخرى", "", "", "0"},
            {"11", " ", "صافي ربح", "", "", "0"},
        };
        for (int r = 2; r <= 11; ++r)
            QCOMPARE(rowOf(grid, r), expected[r - 2]);
        QCOMPARE(rowOf(grid, 12), QStringList(6, QString()));
        QCOMPARE(markedRows(grid), (QList<int>{2, 4, 5, 6, 9, 11}));
        QCOMPARE(grid.currentRow, 11);
    }

    // The books come with the exchange-difference account (type 24) and no lines.
    void aTypeWithAccountsButNoLinesShowsNoAmount()
    {
        TestBooks books;
        const StatementGrid grid = IncomeStatement::build(books.db());
        int row = -1;
        for (int r = 1; r < grid.rowCount(); ++r)
            if (grid.cell(r, 2) == typeName(books, 24))
                row = r;
        QVERIFY(row > 0);
        QCOMPARE(rowOf(grid, row), (QStringList{QString::number(row), "+", typeName(books, 24), "", "", ""}));
        QCOMPARE(grid.cell(row + 1, 2), "اجمالي المصاريف");
        QCOMPARE(grid.cell(row + 1, 4), "0");
    }

    // Books written by another tool may hold lines without amounts: a type
    // whose lines hold none shows no amount, as a type without lines; one
    // amount a line holds still counts, its empty side as nothing.
    void aTypeWhoseLinesHoldNoAmountShowsNone_data()
    {
        QTest::addColumn<QVariant>("debit");
        QTest::addColumn<QVariant>("credit");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("expenses");
        QTest::newRow("both empty") << QVariant() << QVariant() << "" << "0";
        QTest::newRow("the credit empty") << QVariant(40.5) << QVariant() << "40.5" << "40.5";
        QTest::newRow("the debit empty") << QVariant() << QVariant(10) << "-10" << "-10";
        QTest::newRow("zero, not empty") << QVariant(0) << QVariant(0) << "0" << "0";
    }
    void aTypeWhoseLinesHoldNoAmountShowsNone()
    {
        QFETCH(QVariant, debit);
        QFETCH(QVariant, credit);
        QFETCH(QString, shown);
        QFETCH(QString, expenses);
        TestBooks books;
        books.db().exec("DELETE FROM hesabat");
        const qint64 account = accountOfType(books, 18);
        addLine(books, account, debit, credit, 3, 1);
        addLine(books, account, QVariant(), QVariant(), 3, 2);
        const StatementGrid grid = IncomeStatement::build(books.db());
        const int row = lastRowOf(grid, 2, {typeName(books, 18)});
        QVERIFY(row > 0);
        QCOMPARE(rowOf(grid, row), (QStringList{QString::number(row), "", typeName(books, 18), shown, "", ""}));
        QCOMPARE(grid.cell(lastRowOf(grid, 2, {"اجمالي المصاريف"}), 4), expenses);
    }

    void costTypesMoveTheCostTheirOwnWay_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("cost");
        QTest::newRow("type 13: a debit shows negative and raises the cost") << 13 << "-100" << "100";
        QTest::newRow("type 14: likewise") << 14 << "-100" << "100";
        QTest::newRow("type 15: a debit is a cost, as on 13") << 15 << "-100" << "100";
        QTest::newRow("type 16: likewise") << 16 << "-100" << "100";
        QTest::newRow("type 17: likewise") << 17 << "-100" << "100";
        QTest::newRow("type 12: a debit raises the cost") << 12 << "100" << "100";
    }
    void costTypesMoveTheCostTheirOwnWay()
    {
        QFETCH(int, type);
        QFETCH(QString, amount);
        QFETCH(QString, cost);
        TestBooks books;
        addLine(books, accountOfType(books, type), 100, 0);
        const StatementGrid grid = IncomeStatement::build(books.db());
        int row = -1;
        for (int r = 1; r < grid.rowCount(); ++r)
            if (grid.cell(r, 2) == typeName(books, type))
                row = r;
        QVERIFY(row > 0);
        QCOMPARE(grid.cell(row, 3), amount);
        for (int r = row; r < grid.rowCount(); ++r) {
            if (grid.cell(r, 2) == "تكلفة البضاعة المتاحة للبيع") {
                QCOMPARE(grid.cell(r, 4), cost);
                return;
            }
        }
        QFAIL("no goods-available line");
    }

    // The installer's own type names, as a bookkeeper picks them for a sale,
    // a purchase, the rent and a phone bill, each against the cash box.
    void aFreshInstallsTypesGiveTheBookkeepersResult()
    {
        TestBooks books;
        const qint64 cash = 60001;
        struct Posting { QString typeName; double debit; double credit; };
        const QList<Posting> postings = {
            {"المبيعات", 0, 1000}, {"المشتريات", 400, 0}, {"الإيجارات", 100, 0}, {"الهاتف والانترنت", 40, 0},
        };
        int number = 1;
        for (const Posting &p : postings) {
            QCOMPARE(books.count("HesabatType", "name_HesabatType = ?", {p.typeName}), 1);
            const int type = books.db().scalar("SELECT no_HesabatType FROM HesabatType WHERE name_HesabatType = ?",
                                               {p.typeName}).toInt();
            addLine(books, accountOfType(books, type), p.debit, p.credit, 3, number);
            addLine(books, cash, p.credit, p.debit, 3, number++);
        }

        const StatementGrid income = IncomeStatement::build(books.db());
        const int netSales = lastRowOf(income, 2, {"صافي المبيعات"});
        QVERIFY(netSales > 0);
        QCOMPARE(income.cell(netSales, 4), "1000");
        const int gross = lastRowOf(income, 2, {"مجمل ربح", "مجمل خسارة"});
        QVERIFY(gross > 0);
        QCOMPARE(income.cell(gross, 2), "مجمل ربح");
        QCOMPARE(income.cell(gross, 5), "600");
        QCOMPARE(income.cell(lastRowOf(income, 2, {"صافي ربح", "صافي خسارة"}), 2), "صافي ربح");
        QCOMPARE(netResult(income), "460");

        const StatementGrid sheet = BalanceSheet::build(books.db());
        const int net = lastRowOf(sheet, BalanceSheet::NameColumn, {"صافي ربح", "صافي خسارة"});
        QVERIFY(net > 0);
        QCOMPARE(sheet.cell(net, BalanceSheet::NameColumn), "صافي ربح");
        QCOMPARE(sheet.cell(net, BalanceSheet::CreditColumn), "460");
    }

    // A balance of 100 on the side of its type's nature moves the net result
    // the way the type's name promises.
    void aNaturalBalanceMovesTheNetResultAsItsTypeSays_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("net");
        const QList<std::pair<int, const char *>> raises = {
            {8, "sales"}, {13, "purchase returns"}, {14, "discounts received"},
            {15, "cost reduction 1"}, {16, "cost reduction 2"}, {17, "cost reduction 3"},
            {30, "closing stock"}, {26, "other revenues"}};
        const QList<std::pair<int, const char *>> lowers = {
            {9, "sales returns"}, {10, "discounts allowed"}, {11, "opening stock"}, {12, "purchases"},
            {18, "rent"}, {19, "salaries"}, {20, "utilities"}, {21, "phone"}, {22, "transport"},
            {23, "maintenance"}, {24, "exchange differences"}, {25, "other expenses"}};
        for (const auto &[type, what] : raises)
            QTest::addRow("%d %s", type, what) << type << "100";
        for (const auto &[type, what] : lowers)
            QTest::addRow("%d %s", type, what) << type << "-100";
    }
    void aNaturalBalanceMovesTheNetResultAsItsTypeSays()
    {
        QFETCH(int, type);
        QFETCH(QString, net);
        TestBooks books;
        const int nature = books.db().scalar("SELECT no01_HesabatType FROM HesabatType WHERE no_HesabatType = ?",
                                             {type}).toInt();
        QVERIFY(nature == 1 || nature == 2);
        const qint64 account = accountOfType(books, type, 2);   // the books' own 240001 is type 24
        if (nature == 1)
            addLine(books, account, 100, 0);
        else
            addLine(books, account, 0, 100);
        QCOMPARE(netResult(IncomeStatement::build(books.db())), net);
    }

    void resultsTakeTheirWordingFromTheRoundedDifference_data()
    {
        QTest::addColumn<QVariantList>("salesLines");   // debit, credit pairs on a type-8 account
        QTest::addColumn<QString>("gross");
        QTest::addColumn<QString>("grossWording");
        QTest::addColumn<QString>("sales");
        QTest::newRow("a loss of 250") << QVariantList{250.0, 0.0} << "-250" << "مجمل خسارة" << "-250";
        QTest::newRow("exactly 0") << QVariantList{100.0, 100.0} << "0" << "مجمل ربح" << "0";
        QTest::newRow("debits 0.1 + 0.2 against 0.3") << QVariantList{0.1, 0.0, 0.2, 0.0, 0.0, 0.3} << "0" << "مجمل ربح" << "0";
        QTest::newRow("a credit of 1/150000") << QVariantList{0.0, 1.0 / 150000} << "0" << "مجمل ربح" << "0";
        QTest::newRow("a profit of 0.0001") << QVariantList{0.0, 0.0001} << "0.0001" << "مجمل ربح" << "0.0001";
        QTest::newRow("a loss of 0.0001") << QVariantList{0.0001, 0.0} << "-0.0001" << "مجمل خسارة" << "-0.0001";
    }
    void resultsTakeTheirWordingFromTheRoundedDifference()
    {
        QFETCH(QVariantList, salesLines);
        QFETCH(QString, gross);
        QFETCH(QString, grossWording);
        QFETCH(QString, sales);
        TestBooks books;
        books.db().exec("DELETE FROM hesabat");
        const qint64 account = accountOfType(books, 8);
        for (int i = 0; i + 1 < salesLines.size(); i += 2)
            addLine(books, account, salesLines[i], salesLines[i + 1], 3, i);
        const StatementGrid grid = IncomeStatement::build(books.db());
        QCOMPARE(grid.cell(1, 3), sales);
        QCOMPARE(grid.cell(2, 4), sales);
        QCOMPARE(grid.cell(6, 2), grossWording);
        QCOMPARE(grid.cell(6, 5), gross);
        QCOMPARE(grid.cell(11, 5), gross);
        QCOMPARE(grid.cell(11, 2), gross.startsWith('-') ? "صافي خسارة" : "صافي ربح");
    }

    void theNetResultAddsTypeTwentySixAfterTheResultWithoutOtherRevenues()
    {
        TestBooks books;
        books.db().exec("DELETE FROM hesabat");
        addLine(books, accountOfType(books, 18), 300, 0, 3, 1);
        addLine(books, accountOfType(books, 26), 0, 500, 3, 2);
        const StatementGrid grid = IncomeStatement::build(books.db());
        // Rows: 2 net sales .. 8 heading, 9 type 18, 10 total, 11 without, 12 type 26, 13 net.
        QCOMPARE(grid.cell(10, 4), "300");
        QCOMPARE(grid.cell(11, 2), "صافي خسارة بدون الايرادات الاخرى");
        QCOMPARE(grid.cell(11, 5), "-300");
        QCOMPARE(grid.cell(12, 3), "500");
        QCOMPARE(grid.cell(13, 2), "صافي ربح");
        QCOMPARE(grid.cell(13, 5), "200");
    }

    void linesOutsideTheIncomeTypesCountNowhere()
    {
        TestBooks books;
        books.db().exec("DELETE FROM hesabat");
        addLine(books, accountOfType(books, 8), 0, 100, 3, 1);
        addLine(books, accountOfType(books, 2), 0, 999, 3, 2);        // a balance-sheet type
        addLine(books, 990001, 0, 999, 3, 3);                          // no such account
        books.db().exec("INSERT INTO HesabatType VALUES (31, 'نوع آخر', 2, 1)");
        addLine(books, accountOfType(books, 31), 0, 999, 3, 4);        // outside the line table
        books.addAccount(440001, "حساب بلا نوع", 44);
        addLine(books, 440001, 0, 999, 3, 5);
        const StatementGrid grid = IncomeStatement::build(books.db());
        QCOMPARE(grid.cell(1, 3), "100");
        QCOMPARE(grid.cell(11, 5), "100");
    }

    void aFailedQueryLeavesNoFigures()
    {
        TestBooks books;
        post(books, Journal);
        books.db().setFailureHook([](const QString &sql) { return sql.contains("HesabatType"); });
        const StatementGrid grid = IncomeStatement::build(books.db());
        QVERIFY(!grid.result.ok);
        QCOMPARE(rowOf(grid, 0).at(2), "البيان");
        for (int r = 1; r < grid.rowCount(); ++r)
            QCOMPARE(rowOf(grid, r), QStringList(6, QString()));
    }
};

QTEST_GUILESS_MAIN(TestIncomeStatement)
#include "test_income_statement.moc"
