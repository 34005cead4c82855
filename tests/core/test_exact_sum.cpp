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
        // 0.013 × 3.75 is stored just under 0.04875.
        QTest::newRow("a half stored just under") << QList<double>{0.013 * 3.75} << "0.0488" << "0.05";
        QTest::newRow("three receipts at 3.75")
            << QList<double>{0.065 * 3.75, 1806.798 * 3.75, 0.013 * 3.75} << "6775.785" << "6,775.79";
        QTest::newRow("cents rounded once") << QList<double>{-9942287.81499} << "-9942287.815" << "-9,942,287.81";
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

    void signs()
    {
        QCOMPARE(sumOf({0.00004}).sign(), 1);
        QCOMPARE(sumOf({0.00004}).signAt(4), 0);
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

    // The books keep a compensated total per account; read back, it is the
    // sum of its lines.
    void aCompensatedTotalReadsAsItsLines()
    {
        QRandomGenerator random(7);
        double total = 0, compensation = 0;
        ExactSum lines;
        for (int i = 0; i < 200000; ++i) {
            const double amount = double(qint64(random.bounded(10000000000000.0))) / 10000
                * (random.bounded(2) ? 1 : -1);
            lines.add(amount);
            const double t = total + amount;
            compensation += std::fabs(total) >= std::fabs(amount) ? (total - t) + amount : (amount - t) + total;
            total = t;
        }
        QCOMPARE(ExactSum::fromCompensated(total, compensation).plainText(4), lines.plainText(4));
    }
};

QTEST_APPLESS_MAIN(TestExactSum)
#include "test_exact_sum.moc"
