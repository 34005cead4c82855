#include "ExactSum.h"
#include "ExchangeDeal.h"
#include "NumberText.h"

#include <QtTest>

namespace {

ExchangeDealInput deal(const QString &amount, const QString &purchase, const QString &sale)
{
    ExchangeDealInput in;
    in.amount = amount;
    in.purchaseRate = purchase;
    in.saleRate = sale;
    in.currency = QStringLiteral("$");
    in.baseCurrency = QStringLiteral("محلي");
    in.seller = {QStringLiteral("20001"), QStringLiteral("محمد علي")};
    in.external = {QStringLiteral("30001"), QStringLiteral("شركة النور")};
    in.buyer = {QStringLiteral("20002"), QStringLiteral("سالم")};
    in.cash = {QStringLiteral("60002"), QStringLiteral("صندوق الفرع")};
    in.difference = {QStringLiteral("90001"), QStringLiteral("فروقات")};
    return in;
}

double sum(const QList<QStringList> &rows, int column)
{
    double total = 0;
    for (const QStringList &r : rows)
        total += r.at(column).toDouble();
    return RoundHalfUp(total, 4);
}

// Debits less credits of two columns, as the entry grid reads the cells.
ExactSum balanceOf(const QList<QStringList> &rows, int debitColumn, int creditColumn)
{
    ExactSum balance;
    for (const QStringList &r : rows) {
        balance.add(ReadAmount(r.at(debitColumn)).value_or(qQNaN()));
        balance.subtract(ReadAmount(r.at(creditColumn)).value_or(qQNaN()));
    }
    return balance;
}

} // namespace

class TestExchangeDeal : public QObject
{
    Q_OBJECT

private slots:
    void amounts_data();
    void amounts();
    void refusedBoxes_data();
    void refusedBoxes();
    void dealsAtTheEdges_data();
    void dealsAtTheEdges();
    void accountsAndDescriptions();
    void emptyBoxes();
};

void TestExchangeDeal::amounts_data()
{
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("purchase");
    QTest::addColumn<QString>("sale");
    QTest::addColumn<double>("A");
    QTest::addColumn<double>("B");
    QTest::addColumn<double>("S");
    QTest::addColumn<QString>("difference");
    QTest::newRow("plain") << "1000" << "3.7" << "3.75" << 1000.0 << 3.7 << 3.75 << "50";
    QTest::newRow("grouped amount") << "1,500" << "3.7" << "3.75" << 1500.0 << 3.7 << 3.75 << "75";
    QTest::newRow("sale below purchase") << "100" << "5" << "4" << 100.0 << 5.0 << 4.0 << "-100";
    QTest::newRow("equal rates") << "100" << "5" << "5" << 100.0 << 5.0 << 5.0 << "0";
    QTest::newRow("rate with trailing zero") << "10" << "5.50" << "5.6" << 10.0 << 5.5 << 5.6 << "1";
    QTest::newRow("four decimals") << "333.33" << "0.0333" << "0.0334" << 333.33 << 0.0333 << 0.0334 << "0.0333";
}

void TestExchangeDeal::amounts()
{
    QFETCH(QString, amount);
    QFETCH(QString, purchase);
    QFETCH(QString, sale);
    QFETCH(double, A);
    QFETCH(double, B);
    QFETCH(double, S);
    QFETCH(QString, difference);
    const ExchangeDealLines out = ExchangeDeal::Build(deal(amount, purchase, sale));
    QVERIFY(out.ok());
    QCOMPARE(out.rows.size(), 9);
    const QString a = PlainNumber(A);
    const QString ab = PlainNumber(RoundHalfUp(A * B, 4));
    const QString as = PlainNumber(RoundHalfUp(A * S, 4));
    const QString b = PlainNumber(B);
    const QString s = PlainNumber(S);
    const QString base = QStringLiteral("محلي");
    const QString c = QStringLiteral("$");
    // columns 3 to 8 of each row
    const QList<QStringList> expected{
        {"0", ab, c, b, "0", a},
        {ab, "0", c, b, a, "0"},
        {as, "0", c, s, a, "0"},
        {"0", ab, c, b, "0", a},
        {"0", difference, base, "1", "0", difference},
        {"0", as, c, s, "0", a},
        {as, "0", base, "1", as, "0"},
        {ab, "0", c, b, a, "0"},
        {"0", ab, base, "1", "0", ab},
    };
    for (int r = 0; r < 9; ++r) {
        QCOMPARE(out.rows[r].size(), 11);
        QCOMPARE(out.rows[r].mid(3, 6), expected[r]);
        QCOMPARE(out.rows[r][9], QStringLiteral("0"));
    }
    // Both column pairs balance.
    QCOMPARE(sum(out.rows, 3), sum(out.rows, 4));
    QCOMPARE(sum(out.rows, 7), sum(out.rows, 8));
}

void TestExchangeDeal::refusedBoxes_data()
{
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("purchase");
    QTest::addColumn<QString>("sale");
    QTest::addColumn<QString>("message");
    QTest::newRow("amount with letters") << "12abc" << "3" << "4" << QStringLiteral("تأكد من المبلغ !! ");
    QTest::newRow("purchase rate with letters") << "12" << "3x" << "4" << QStringLiteral("تأكد من سعر الصرف !! ");
    QTest::newRow("sale rate with letters") << "12" << "3" << "4 4" << QStringLiteral("تأكد من سعر الصرف !! ");
    const QString e200 = QStringLiteral("1") + QString(200, QLatin1Char('0'));
    QTest::newRow("amount no number holds") << QString(400, QLatin1Char('9')) << "3" << "4" << QStringLiteral("تأكد من المبلغ !! ");
    QTest::newRow("rate no number holds") << "12" << QStringLiteral("1") + QString(309, QLatin1Char('0')) << "4"
                                          << QStringLiteral("تأكد من سعر الصرف !! ");
    QTest::newRow("sold amount overflows") << e200 << "3" << e200 << QStringLiteral("تأكد من المبلغ !! ");
    QTest::newRow("amount past 15 digits") << "99999999999999999999.99" << "3" << "4" << QStringLiteral("تأكد من المبلغ !! ");
    QTest::newRow("rate past 15 digits") << "12" << "3" << "3.7500000000000001" << QStringLiteral("تأكد من سعر الصرف !! ");
    QTest::newRow("sold side past 15 digits") << "999999999999999" << "3" << "4" << QStringLiteral("تأكد من المبلغ !! ");
    QTest::newRow("sold side past 15 digits at 4 decimals") << "7,500,000.25" << "14,250.5" << "14,251.75"
                                                            << QStringLiteral("تأكد من المبلغ !! ");
    QTest::newRow("difference past 15 digits") << "12345678901234.5" << "0.00000000000000001" << "1"
                                               << QStringLiteral("تأكد من المبلغ !! ");
    QTest::newRow("negative sale rate") << "999999999" << "999999" << "-999" << QStringLiteral("تأكد من سعر الصرف !! ");
    QTest::newRow("negative purchase rate") << "100" << "-5" << "4" << QStringLiteral("تأكد من سعر الصرف !! ");
    QTest::newRow("decimal comma in the amount") << "1500,75" << "3.7" << "3.75" << QStringLiteral("تأكد من المبلغ !! ");
    QTest::newRow("decimal comma in a rate") << "1500" << "3,7" << "3.75" << QStringLiteral("تأكد من سعر الصرف !! ");
}

// Each figure exact in decimals at four places, and the deal written only
// when its nine lines, as written, balance.
void TestExchangeDeal::dealsAtTheEdges_data()
{
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("purchase");
    QTest::addColumn<QString>("sale");
    QTest::addColumn<QString>("bought");       // empty: refused
    QTest::addColumn<QString>("sold");
    QTest::addColumn<QString>("difference");
    // Sides of 13 and 14 digits whose difference needs 16.
    QTest::newRow("difference of 16 digits") << "987654321" << "3.75" << "14250.5" << "" << "" << "";
    QTest::newRow("difference of 16 digits, a side of 10") << "987654321" << "1.2345" << "375.5" << "" << "" << "";
    // 863543234173.8539 would be written 863543234173.854.
    QTest::newRow("a side of 16 digits") << "874730911.32" << "987.21015" << "537" << "" << "" << "";
    QTest::newRow("15-digit figures") << "99999999999" << "3.7" << "0.6" << "369999999996.3" << "59999999999.4"
                                      << "-309999999996.9";
    QTest::newRow("15-digit figures at four decimals")
        << "10565912004" << "87.792" << "91.1325" << "927602546655.168" << "962897975704.53" << "35295429049.362";
    QTest::newRow("15 whole digits") << "999999999999999" << "1" << "1" << "999999999999999" << "999999999999999"
                                     << "0";
    QTest::newRow("half a ten-thousandth") << "0.065" << "3.75" << "3.7" << "0.2438" << "0.2405" << "-0.0033";
    QTest::newRow("half below 0") << "-0.065" << "3.75" << "1" << "-0.2437" << "-0.065" << "0.1787";
}

void TestExchangeDeal::dealsAtTheEdges()
{
    QFETCH(QString, amount);
    QFETCH(QString, purchase);
    QFETCH(QString, sale);
    QFETCH(QString, bought);
    QFETCH(QString, sold);
    QFETCH(QString, difference);
    const ExchangeDealLines out = ExchangeDeal::Build(deal(amount, purchase, sale));
    if (bought.isEmpty()) {
        QCOMPARE(out.message, QStringLiteral("تأكد من المبلغ !! "));
        QVERIFY(out.rows.isEmpty());
        return;
    }
    QVERIFY2(out.ok(), qPrintable(out.message));
    QCOMPARE(out.rows[0][4], bought);
    QCOMPARE(out.rows[2][3], sold);
    QCOMPARE(out.rows[4][4], difference);
    QCOMPARE(out.rows[6][7], sold);
    QCOMPARE(out.rows[8][8], bought);
    QCOMPARE(balanceOf(out.rows, 3, 4).sign(), 0);
    QCOMPARE(balanceOf(out.rows, 7, 8).sign(), 0);
}

void TestExchangeDeal::refusedBoxes()
{
    QFETCH(QString, amount);
    QFETCH(QString, purchase);
    QFETCH(QString, sale);
    QFETCH(QString, message);
    const ExchangeDealLines out = ExchangeDeal::Build(deal(amount, purchase, sale));
    QVERIFY(!out.ok());
    QCOMPARE(out.message, message);
    QVERIFY(out.rows.isEmpty());
}

void TestExchangeDeal::accountsAndDescriptions()
{
    const ExchangeDealLines out = ExchangeDeal::Build(deal(QStringLiteral("1,500"), QStringLiteral("3.70"),
                                                           QStringLiteral("3.75")));
    QVERIFY(out.ok());
    const QStringList accounts{"20001", "30001", "20002", "30001", "90001", "20002", "60002", "20001", "60002"};
    for (int r = 0; r < 9; ++r)
        QCOMPARE(out.rows[r][1], accounts[r]);
    QCOMPARE(out.rows[2][2], QStringLiteral("سالم"));
    QCOMPARE(out.rows[6][2], QStringLiteral("صندوق الفرع"));
    const QStringList notes{
        QStringLiteral("شراء 1,500 $ بصرف 3.70"),
        QStringLiteral("شراء 1,500 $ بصرف 3.70 من محمد علي"),
        QStringLiteral("بيع 1,500 $ بصرف 3.75 من محمد علي"),
        QStringLiteral("بيع 1,500 $ بصرف 3.75 لـ سالم"),
        QStringLiteral("بيع 1,500 $ بصرف البيع 3.75 صرف الشراء 3.70 لـ سالم"),
        QStringLiteral("استلام 1,500 $ بصرف 3.75 من محمد علي"),
        QStringLiteral("استلام 1,500 $ بصرف 3.75 من سالم"),
        QStringLiteral("دفع 1,500 $ بصرف 3.70"),
        QStringLiteral("دفع 1,500 $ بصرف 3.70 من محمد علي"),
    };
    for (int r = 0; r < 9; ++r)
        QCOMPARE(out.rows[r][10], notes[r]);
    // The rate column carries the number, the description the box's text.
    QCOMPARE(out.rows[0][6], QStringLiteral("3.7"));
    QCOMPARE(out.rows[0][4], QStringLiteral("5550"));
}

void TestExchangeDeal::emptyBoxes()
{
    ExchangeDealInput in;
    in.baseCurrency = QStringLiteral("محلي");
    const ExchangeDealLines out = ExchangeDeal::Build(in);
    QVERIFY(out.ok());
    QCOMPARE(out.rows.size(), 9);
    for (int r = 0; r < 9; ++r) {
        QCOMPARE(out.rows[r][1], QString());
        QCOMPARE(out.rows[r][2], QString());
        for (int c : {3, 4, 7, 8})
            QCOMPARE(out.rows[r][c], QStringLiteral("0"));
        const bool base = r == 4 || r == 6 || r == 8;
        QCOMPARE(out.rows[r][5], base ? QStringLiteral("محلي") : QString());
        QCOMPARE(out.rows[r][6], base ? QStringLiteral("1") : QStringLiteral("0"));
    }
    QCOMPARE(out.rows[0][10], QStringLiteral("شراء   بصرف "));
}

QTEST_GUILESS_MAIN(TestExchangeDeal)
#include "test_exchange_deal.moc"
