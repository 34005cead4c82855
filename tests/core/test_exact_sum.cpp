#include "ExactSum.h"

#include <QRandomGenerator>
#include <QTest>

#include <cmath>
#include <limits>

namespace {

ExactSum sumOf(std::initializer_list<double> amounts)
{
    ExactSum s;
    for (double a : amounts)
        s.add(a);
    return s;
}

// The plain text of a whole number of ten-thousandths.
QString tenThousandths(qint64 count)
{
    const bool negative = count < 0;
    const qint64 a = negative ? -count : count;
    QString text = QString::number(a / 10000);
    QString fraction = QString::number(a % 10000).rightJustified(4, QLatin1Char('0'));
    while (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    if (!fraction.isEmpty())
        text += QLatin1Char('.') + fraction;
    return negative && a != 0 ? QLatin1Char('-') + text : text;
}

} // namespace

class TestExactSum : public QObject
{
    Q_OBJECT

private slots:
    void shownOnce_data()
    {
        QTest::addColumn<QList<double>>("amounts");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("formatted");
        QTest::newRow("nothing") << QList<double>{} << "0" << "0";
        QTest::newRow("0.1 + 0.2") << QList<double>{0.1, 0.2} << "0.3" << "0.3";
        QTest::newRow("0.1 + 0.2 - 0.3") << QList<double>{0.1, 0.2, -0.3} << "0" << "0";
        // 0.065 × 3.75 is stored as 0.24375000000000002: it stands for 0.24375.
        QTest::newRow("a half by size, debit") << QList<double>{0.065 * 3.75} << "0.2438" << "0.24";
        QTest::newRow("a half by size, credit") << QList<double>{-(0.065 * 3.75)} << "-0.2438" << "-0.24";
        // 0.013 × 3.75 is stored as 0.048749999999999995, a double of its own:
        // it counts as such, to ten decimals, and so shows half up.
        QTest::newRow("a half stored just under") << QList<double>{0.013 * 3.75} << "0.0488" << "0.05";
        QTest::newRow("three receipts at 3.75")
            << QList<double>{0.065 * 3.75, 1806.798 * 3.75, 0.013 * 3.75} << "6775.785" << "6,775.79";
        QTest::newRow("cents rounded once") << QList<double>{-9942287.81499} << "-9942287.815" << "-9,942,287.81";
        // A receipt of 100 at 3.75 in books that divide keeps 26.6666666666667.
        QTest::newRow("300 quotients") << QList<double>(300, 26.6666666666667) << "8000" << "8,000";
        QTest::newRow("3,000 quotients") << QList<double>(3000, 26.6666666666667) << "80000" << "80,000";
        QTest::newRow("a line past four decimals") << QList<double>{1.00495} << "1.005" << "1";
        QTest::newRow("another") << QList<double>{-326517.97499} << "-326517.975" << "-326,517.97";
        // Held as 3,000,000,000,000.0297851...: it was typed as .03.
        QTest::newRow("typed at thirteen digits")
            << QList<double>{1500000000000.01, 1500000000000.02, -3000000000000.03} << "0" << "0";
        QTest::newRow("typed at fifteen digits")
            << QList<double>{2000000000000.01, 1000000000000.02} << "3000000000000.03" << "3,000,000,000,000.03";
        QTest::newRow("the largest a box takes")
            << QList<double>{999999999999999, 99999999999999.9, 0.0001}
            << "1099999999999998.9001" << "1,099,999,999,999,998.9";
        // 2^60 is 1152921504606846976, and stands for 1.152921504606847e18.
        QTest::newRow("a whole double past 2^53")
            << QList<double>{1152921504606846976.0} << "1152921504606847000" << "1,152,921,504,606,847,000";
        QTest::newRow("ten-thousandths of 10^11")
            << QList<double>{123702000000.1236} << "123702000000.1236" << "123,702,000,000.12";
        QTest::newRow("large lines that cancel")
            << QList<double>{123702000000.1236, 0.0036, -123702000000.1236, -0.0036} << "0" << "0";
        QTest::newRow("a tiny negative is no minus") << QList<double>{-0.00004} << "0" << "0";
        QTest::newRow("a half cent") << QList<double>{0.015} << "0.015" << "0.02";
        QTest::newRow("minus half a cent") << QList<double>{-0.005} << "-0.005" << "-0.01";
        QTest::newRow("no number counts as 0")
            << QList<double>{std::numeric_limits<double>::quiet_NaN(), 5} << "5" << "5";
        QTest::newRow("beyond 10^20")
            << QList<double>{std::numeric_limits<double>::infinity()} << "100000000000000000000"
            << "100,000,000,000,000,000,000";
    }
    void shownOnce()
    {
        QFETCH(QList<double>, amounts);
        QFETCH(QString, plain);
        QFETCH(QString, formatted);
        ExactSum s;
        for (double a : amounts)
            s.add(a);
        QCOMPARE(s.plainText(4), plain);
        QCOMPARE(s.formatted(), formatted);
        QCOMPARE(s.rounded(4), plain.toDouble());
    }

    // The figure as a double is the one its ten-decimal text reads back as,
    // up to the largest sums and on both sides of 2^53 ten-billionths.
    void roundedIsTheNearestDouble()
    {
        QRandomGenerator random(20261218);
        for (int i = 0; i < 200000; ++i) {
            ExactSum s = ExactSum::fromCounts(qint64(random.generate64() >> (1 + random.bounded(60))) * (i % 2 ? 1 : -1),
                                              qint64(random.bounded(Q_INT64_C(10000000000))));
            if (s.rounded(10) != s.plainText(10).toDouble())
                QFAIL(qPrintable(s.plainText(10)));
        }
        for (const qint64 units : {Q_INT64_C(9007199254740991), Q_INT64_C(9007199254740992), Q_INT64_C(9007199254740993),
                                   -Q_INT64_C(9007199254740993), std::numeric_limits<qint64>::min()})
            QCOMPARE(ExactSum::fromCounts(0, units).rounded(10), ExactSum::fromCounts(0, units).plainText(10).toDouble());
        const ExactSum huge = ExactSum(1e20) + ExactSum(1e20) + ExactSum(0.5);
        QCOMPARE(huge.rounded(10), 2e20);
    }

    void signs()
    {
        // An amount counts to ten decimals; a sign at fewer is the sum's, rounded.
        QCOMPARE(sumOf({0.00004}).sign(), 1);
        QCOMPARE(sumOf({0.00004}).signAt(4), 0);
        QCOMPARE(sumOf({0.00000000004}).sign(), 0);
        QCOMPARE(sumOf({0.00000000005}).sign(), 1);
        QCOMPARE(sumOf({0.005}).signAt(2), 1);
        QCOMPARE(sumOf({0.0049}).signAt(2), 0);
        QCOMPARE(sumOf({-0.00005}).signAt(4), -1);
        QCOMPARE(sumOf({}).sign(), 0);
        QCOMPARE((sumOf({1.5}) - sumOf({2})).plainText(), QStringLiteral("-0.5"));
        QCOMPARE((-sumOf({1.5})).plainText(0), QStringLiteral("-2"));
    }

    // Millions of four-decimal amounts up to 10^10 against the same amounts
    // counted as whole ten-thousandths.
    void manyLinesAgreeWithWholeTenThousandths()
    {
        QRandomGenerator random(20261216);
        ExactSum sum;
        qint64 count = 0;
        double plainSum = 0;
        for (int i = 0; i < 1000000; ++i) {
            const qint64 units = qint64(random.bounded(100000000000000.0)) * (random.bounded(2) ? 1 : -1);
            sum.add(double(units) / 10000);
            count += units;
            plainSum += double(units) / 10000;
        }
        QCOMPARE(sum.plainText(4), tenThousandths(count));
        QVERIFY(QString::number(plainSum, 'f', 4) != tenThousandths(count));
    }
};

QTEST_APPLESS_MAIN(TestExactSum)
#include "test_exact_sum.moc"
