#include "Connection.h"
#include "StoredAmount.h"
#include "TestBooks.h"
#include "Transaction.h"

#include <QRandomGenerator>
#include <QTest>

#include <cmath>
#include <cstring>

namespace {

using Units = StoredAmount::Units;

QString unitsText(Units u)
{
    const bool negative = u < 0;
    if (negative)
        u = -u;
    QString text;
    do {
        text.prepend(QChar(char('0' + int(u % 10))));
        u /= 10;
    } while (u > 0);
    return negative ? QLatin1Char('-') + text : text;
}

// An amount as a box takes it: up to 15 significant digits, up to six decimals.
double typedAmount(QRandomGenerator &random)
{
    const int digits = 1 + int(random.bounded(15));
    const qint64 mantissa = qint64(random.bounded(std::pow(10.0, digits)));
    const int decimals = int(random.bounded(std::min(digits, 6) + 1));
    QString text = QString::number(mantissa).rightJustified(decimals + 1, QLatin1Char('0'));
    if (decimals > 0)
        text.insert(text.size() - decimals, QLatin1Char('.'));
    return text.toDouble();
}

} // namespace

// The books read each stored amount by the same rule as the program: the
// kept totals (counted in SQL alone, so that lines another program writes
// count too) and the sums the program asks of SQL agree with it line by line.
class TestStoredAmounts : public QObject
{
    Q_OBJECT

private slots:
    void readAsTheDecimalTheyStandFor_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("tenThousandths");
        QTest::newRow("typed at thirteen digits") << 3000000000000.03 << "30000000000000300";
        QTest::newRow("its halves") << 1500000000000.01 << "15000000000000100";
        QTest::newRow("fifteen digits") << 999999999999999.0 << "9999999999999990000";
        QTest::newRow("fifteen digits with cents") << 9999999999999.99 << "99999999999999900";
        QTest::newRow("a half up") << 0.00005 << "1";
        QTest::newRow("a half down") << -0.00005 << "-1";
        QTest::newRow("under a half") << 0.000049 << "0";
        QTest::newRow("a product at a tie") << 0.065 * 3.75 << "2438";
        QTest::newRow("a product just under") << 0.013 * 3.75 << "487";
        QTest::newRow("seventeen digits") << 4629629587962.9375 << "46296295879629375";
        // Two of seventeen digits read back as it: the one half up takes.
        QTest::newRow("a tie at seventeen digits") << 1536036570101044.25 << "15360365701010443000";
        QTest::newRow("0.1 + 0.2") << 0.1 + 0.2 << "3000";
        QTest::newRow("nothing") << 0.0 << "0";
    }
    void readAsTheDecimalTheyStandFor()
    {
        QFETCH(double, amount);
        QFETCH(QString, tenThousandths);
        QCOMPARE(unitsText(StoredAmount::tenThousandths(amount)), tenThousandths);

        TestBooks books;
        Connection &db = books.db();
        QVERIFY(db.exec("INSERT INTO moneylst (hesab_money, umlah_money, maden_money, daen_money) VALUES (5, 1, ?, 0)",
                        {amount}));
        RecordSet rows;
        QVERIFY(db.query("SELECT t.whole, t.fraction, amount_whole(m.maden_money) AS w, amount_fraction(m.maden_money) AS f "
                         "FROM moneylst_totals AS t, moneylst AS m WHERE t.hesab_money = 5 AND m.hesab_money = 5",
                         rows));
        QCOMPARE(rows.recordCount(), 1);
        const auto units = [&](const char *whole, const char *fraction) {
            return unitsText(Units(rows.value(0, whole).toLongLong()) * 10000 + rows.value(0, fraction).toLongLong());
        };
        QCOMPARE(units("whole", "fraction"), tenThousandths);
        QCOMPARE(units("w", "f"), tenThousandths);
    }

    // Lines of every shape: typed amounts, their products with rates, amounts
    // that other programs may have written (any bits), half ties. The totals
    // the triggers keep, counted line by line, equal the program's reading.
    void theKeptTotalsCountAsTheProgramReads()
    {
        TestBooks books;
        Connection &db = books.db();
        QRandomGenerator random(20261217);
        QList<std::pair<double, double>> lines;
        {
            Transaction transaction(db);
            for (int i = 0; i < 20000; ++i) {
                double debit = 0, credit = 0;
                switch (i % 5) {
                case 0: debit = typedAmount(random); break;
                case 1: debit = std::fmod(typedAmount(random), 1e12) * (1 + typedAmount(random) / 1e15 * 1000); break;
                case 2: credit = typedAmount(random) / (1 + random.bounded(1000)); break;
                case 3: {
                    const quint64 bits = random.generate64();
                    double any;
                    std::memcpy(&any, &bits, sizeof any);
                    debit = std::isfinite(any) ? std::fmod(std::fabs(any), 1e15) : 1;
                    break;
                }
                default: credit = double(random.bounded(100000000)) / 20000 + 0.00005 * random.bounded(3); break;
                }
                if (random.bounded(2))
                    std::swap(debit, credit);
                lines.append({debit, credit});
                QVERIFY(db.exec("INSERT INTO moneylst (hesab_money, umlah_money, maden_money, daen_money) "
                                "VALUES (?, 1, ?, ?)",
                                {i, debit, credit}));
            }
            QVERIFY(transaction.commit());
        }
        // Lines moved and changed, and some deleted, as replacing and
        // deleting documents do: the removing triggers take off what the
        // adding ones put on.
        QVERIFY(db.exec("UPDATE moneylst SET maden_money = daen_money, daen_money = maden_money WHERE hesab_money % 3 = 1"));
        QVERIFY(db.exec("DELETE FROM moneylst WHERE hesab_money % 3 = 2"));
        QVERIFY(db.exec("UPDATE moneylst SET hesab_money = hesab_money + 1 WHERE hesab_money % 3 = 1"));
        QHash<qint64, Units> expected;
        for (int i = 0; i < lines.size(); ++i) {
            const Units debit = StoredAmount::tenThousandths(lines[i].first);
            const Units credit = StoredAmount::tenThousandths(lines[i].second);
            if (i % 3 == 0)
                expected[i] += debit - credit;
            else if (i % 3 == 1)
                expected[i + 1] += credit - debit;
        }
        QHash<qint64, Units> kept;
        QVERIFY(db.forEachRow("SELECT hesab_money, whole, fraction FROM moneylst_totals", {}, [&](const RowReader &row) {
            kept.insert(row.integer(0), Units(row.integer(1)) * 10000 + row.integer(2));
            return true;
        }));
        QCOMPARE(kept.size(), expected.size());
        int differing = 0;
        for (auto line = expected.cbegin(); line != expected.cend(); ++line) {
            if (kept.value(line.key()) != line.value() && ++differing < 5)
                qWarning("account %lld: kept %s, read %s", line.key(), qPrintable(unitsText(kept.value(line.key()))),
                         qPrintable(unitsText(line.value())));
        }
        QCOMPARE(differing, 0);
    }

    // A line moved to another account, changed and deleted leaves the totals
    // as the lines left stand for them.
    void changedAndDeletedLinesLeaveTheirTotals()
    {
        TestBooks books;
        Connection &db = books.db();
        for (const double amount : {3000000000000.03, 1500000000000.01, 0.065 * 3.75})
            QVERIFY(db.exec("INSERT INTO moneylst (hesab_money, umlah_money, maden_money, daen_money) VALUES (7, 1, ?, 0)",
                            {amount}));
        QVERIFY(db.exec("UPDATE moneylst SET hesab_money = 8, daen_money = 1500000000000.02 WHERE maden_money = ?",
                        {1500000000000.01}));
        QVERIFY(db.exec("DELETE FROM moneylst WHERE maden_money = ?", {0.065 * 3.75}));
        RecordSet rows;
        QVERIFY(db.query("SELECT hesab_money, lines, whole * 10000 + fraction AS units FROM moneylst_totals ORDER BY 1",
                         rows));
        QCOMPARE(rows.recordCount(), 2);
        QCOMPARE(rows.value(0, "units").toLongLong(), 30000000000000300LL);
        QCOMPARE(rows.value(1, "units").toLongLong(), -1LL * 100);
        QCOMPARE(rows.value(1, "lines").toInt(), 1);
    }
};

QTEST_GUILESS_MAIN(TestStoredAmounts)
#include "test_stored_amounts.moc"
