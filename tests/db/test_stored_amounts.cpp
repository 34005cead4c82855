#include "Connection.h"
#include "Schema.h"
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

Units keptUnits(const RowReader &row, int whole)
{
    return Units(row.integer(whole)) * StoredAmount::UnitsPerWhole + row.integer(whole + 1);
}

// What SQLite makes of sqlReading for one amount, in the connection given.
bool sqlReading(Connection &db, double amount, Units &units, bool &odd)
{
    bool read = false;
    db.forEachRow(StoredAmount::sqlReading(QStringLiteral("?")), {amount}, [&](const RowReader &row) {
        odd = row.integer(0) != 0;
        units = keptUnits(row, 1);
        read = true;
        return false;
    });
    return read;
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
        QTest::addColumn<QString>("tenBillionths");
        QTest::addColumn<bool>("leftToTheProgram");
        QTest::newRow("typed at thirteen digits") << 3000000000000.03 << "30000000000000300000000" << false;
        QTest::newRow("its halves") << 1500000000000.01 << "15000000000000100000000" << false;
        QTest::newRow("fifteen digits") << 999999999999999.0 << "9999999999999990000000000" << false;
        QTest::newRow("fifteen digits with cents") << 9999999999999.99 << "99999999999999900000000" << false;
        // 100 / 3.75 as a voucher writes it, at fifteen significant digits.
        QTest::newRow("a quotient") << 26.6666666666667 << "266666666667" << false;
        QTest::newRow("a quotient of eleven decimals") << 1234.56789012345 << "12345678901235" << false;
        QTest::newRow("its other side") << -1234.56789012345 << "-12345678901235" << false;
        QTest::newRow("a tie at the tenth decimal") << 0.00000000005 << "1" << false;
        QTest::newRow("under it") << 0.000000000049 << "0" << false;
        QTest::newRow("a product at a tie") << 0.065 * 3.75 << "2437500000" << false;
        QTest::newRow("a product just under") << 0.013 * 3.75 << "487500000" << false;
        // An entry's base amount, kept at four decimals, past the fifteen digits a box takes.
        QTest::newRow("seventeen digits") << 4629629587962.9375 << "46296295879629375000000" << true;
        // Exactly ...4917449951...: a 16-digit amount another program may store.
        QTest::newRow("sixteen digits") << 90994176166.49174 << "909941761664917400000" << true;
        QTest::newRow("0.1 + 0.2") << 0.1 + 0.2 << "3000000000" << false;
        QTest::newRow("2^60") << 1152921504606846976.0 << "11529215046068470000000000000" << true;
        QTest::newRow("10^19") << 1e19 << "100000000000000000000000000000" << true;
        QTest::newRow("infinity") << qInf() << "1000000000000000000000000000000" << true;
        QTest::newRow("nothing") << 0.0 << "0" << false;
    }
    void readAsTheDecimalTheyStandFor()
    {
        QFETCH(double, amount);
        QFETCH(QString, tenBillionths);
        QFETCH(bool, leftToTheProgram);
        QCOMPARE(unitsText(StoredAmount::tenBillionths(amount)), tenBillionths);
        Units plain = 0;
        QCOMPARE(!StoredAmount::plainReading(amount, plain), leftToTheProgram);

        TestBooks books;
        Connection &db = books.db();
        Units sql = 0;
        bool odd = false;
        QVERIFY(sqlReading(db, amount, sql, odd));
        QCOMPARE(odd, leftToTheProgram);
        if (!odd)
            QCOMPARE(unitsText(sql), tenBillionths);

        QVERIFY(db.exec("INSERT INTO moneylst (hesab_money, umlah_money, maden_money, daen_money) VALUES (5, 1, ?, 0)",
                        {amount}));
        QString kept, summed;
        qint64 keptOdd = -1;
        QVERIFY(db.forEachRow("SELECT t.whole, t.fraction, t.odd, amount_total(m.maden_money, m.daen_money) "
                              "FROM moneylst_totals AS t, moneylst AS m WHERE t.hesab_money = 5 AND m.hesab_money = 5",
                              {}, [&](const RowReader &row) {
                                  kept = unitsText(keptUnits(row, 0));
                                  keptOdd = row.integer(2);
                                  summed = row.text(3);
                                  return false;
                              }));
        QCOMPARE(keptOdd, leftToTheProgram ? 1 : 0);
        QCOMPARE(kept, leftToTheProgram ? QStringLiteral("0") : tenBillionths);
        QCOMPARE(summed, tenBillionths);
    }

    // The reading SQL makes and the program's, on amounts of every shape:
    // typed ones, quotients and products of rates as written and unrounded,
    // ties at the tenth decimal and near them, 15 to 17 significant digits,
    // any bits. Where SQL reads an amount it reads the program's figure; it
    // leaves to the program only what plainReading does, and only amounts
    // no box gives.
    void sqlReadsAsTheProgram_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<bool>("allRead");
        QTest::newRow("typed") << 0 << true;
        QTest::newRow("quotients at fifteen digits") << 1 << true;
        QTest::newRow("products rounded to four decimals") << 2 << true;
        QTest::newRow("ties at the tenth decimal") << 3 << true;
        QTest::newRow("unrounded products") << 4 << false;
        QTest::newRow("sixteen and seventeen digits") << 5 << false;
        QTest::newRow("any bits") << 6 << false;
        QTest::newRow("a hair from a tie") << 7 << false;
        QTest::newRow("products past fifteen digits") << 8 << false;
    }
    void sqlReadsAsTheProgram()
    {
        QFETCH(int, shape);
        QFETCH(bool, allRead);
        TestBooks books;
        Connection &db = books.db();
        QRandomGenerator random(20261218 + shape);
        int left = 0;
        constexpr int Count = 20000;
        for (int i = 0; i < Count; ++i) {
            double amount = 0;
            switch (shape) {
            case 0: amount = typedAmount(random); break;
            case 1: amount = QString::number(typedAmount(random) / (1 + random.bounded(100000) / 10000.0), 'g', 15).toDouble(); break;
            case 2: amount = std::round(std::fmod(typedAmount(random) * (1 + random.bounded(100000) / 10000.0), 1e11) * 10000) / 10000; break;
            case 3: amount = QString::number(double(random.bounded(Q_INT64_C(1000000000000000))) / 1e11, 'f', 11).toDouble(); break;
            case 4: amount = typedAmount(random) / 1000 * (1 + random.bounded(100000) / 10000.0); break;
            case 5: amount = QString::number(random.generateDouble() * std::pow(10.0, random.bounded(16)), 'g', 16 + random.bounded(2)).toDouble(); break;
            case 6: {
                const quint64 bits = random.generate64();
                std::memcpy(&amount, &bits, sizeof amount);
                if (!std::isfinite(amount))
                    amount = 1;
                break;
            }
            case 7: {
                const double tie = (2 * double(random.bounded(Q_INT64_C(1000000000000))) + 1) / 2e10;
                amount = std::nextafter(tie, random.bounded(2) ? 0.0 : 1e300);
                break;
            }
            default: amount = std::round(typedAmount(random) * (1 + random.bounded(100000) / 10000.0) * 10000) / 10000; break;
            }
            if (random.bounded(2))
                amount = -amount;
            const Units program = StoredAmount::tenBillionths(amount);
            Units plain = 0;
            const bool plainRead = StoredAmount::plainReading(amount, plain);
            Units sql = 0;
            bool odd = false;
            QVERIFY(sqlReading(db, amount, sql, odd));
            if (odd != !plainRead || (plainRead && (plain != program || sql != program)))
                QFAIL(qPrintable(QStringLiteral("%1: program %2, plain %3 %4, sql %5 %6")
                                     .arg(QString::number(amount, 'g', 17), unitsText(program), unitsText(plain))
                                     .arg(plainRead)
                                     .arg(unitsText(sql))
                                     .arg(odd)));
            left += odd;
            // The triggers' plain expressions for amounts of four decimals at most.
            const QString quick = QStringLiteral("SELECT %1, %2, %3")
                                      .arg(StoredAmount::sqlFourDecimalTest("?1"), StoredAmount::sqlFourDecimalWhole("?1"),
                                           StoredAmount::sqlFourDecimalFraction("?1"));
            bool fourDecimals = false;
            Units quickUnits = 0;
            QVERIFY(db.forEachRow(quick, {amount}, [&](const RowReader &row) {
                fourDecimals = row.integer(0) != 0;
                quickUnits = keptUnits(row, 1);
                return false;
            }));
            if (fourDecimals && quickUnits != program)
                QFAIL(qPrintable(QStringLiteral("%1: program %2, four decimals %3")
                                     .arg(QString::number(amount, 'g', 17), unitsText(program), unitsText(quickUnits))));
        }
        if (allRead)
            QCOMPARE(left, 0);
    }

    // Lines of every shape, written one by one as another program would,
    // then moved and changed and some deleted, as replacing and deleting
    // documents do: the kept totals, with the lines they leave to the
    // program summed apart, are the program's sums.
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
                                {i % 4000, debit, credit}));
            }
            QVERIFY(transaction.commit());
        }
        QVERIFY(db.exec("UPDATE moneylst SET maden_money = daen_money, daen_money = maden_money WHERE id_money % 3 = 1"));
        QVERIFY(db.exec("DELETE FROM moneylst WHERE id_money % 7 = 2"));
        QVERIFY(db.exec("UPDATE moneylst SET hesab_money = hesab_money + 1 WHERE id_money % 5 = 1"));
        QHash<qint64, Units> expected;
        QVERIFY(db.forEachRow("SELECT hesab_money, maden_money, daen_money FROM moneylst", {}, [&](const RowReader &row) {
            expected[row.integer(0)] += StoredAmount::tenBillionths(row.real(1)) - StoredAmount::tenBillionths(row.real(2));
            return true;
        }));
        QHash<qint64, Units> kept;
        int leftToTheProgram = 0;
        QVERIFY(db.forEachRow("SELECT hesab_money, whole, fraction, odd FROM moneylst_totals", {}, [&](const RowReader &row) {
            Units units = keptUnits(row, 1);
            if (row.integer(3) != 0) {
                // The lines left to the program are kept beside the totals, with their amounts.
                ++leftToTheProgram;
                int odd = 0;
                db.forEachRow("SELECT maden_money, daen_money FROM moneylst_odd WHERE hesab_money = ?", {row.integer(0)},
                              [&](const RowReader &line) {
                                  ++odd;
                                  units += StoredAmount::tenBillionths(line.real(0)) - StoredAmount::tenBillionths(line.real(1));
                                  return true;
                              });
                if (odd != row.integer(3))
                    qWarning("account %lld: %d odd lines kept, %lld counted", row.integer(0), odd, row.integer(3));
            }
            kept.insert(row.integer(0), units);
            return true;
        }));
        QVERIFY(leftToTheProgram > 0);
        QCOMPARE(kept.size(), expected.size());
        int differing = 0;
        for (auto line = expected.cbegin(); line != expected.cend(); ++line) {
            if (kept.value(line.key()) != line.value() && ++differing < 5)
                qWarning("account %lld: kept %s, read %s", line.key(), qPrintable(unitsText(kept.value(line.key()))),
                         qPrintable(unitsText(line.value())));
        }
        QCOMPARE(differing, 0);

        // Counted again from the lines, as the installer does for earlier books, the totals are the same.
        QHash<qint64, QList<qint64>> before;
        QVERIFY(db.forEachRow("SELECT hesab_money, lines, whole, fraction, odd FROM moneylst_totals", {}, [&](const RowReader &row) {
            before.insert(row.integer(0), {row.integer(1), row.integer(2), row.integer(3), row.integer(4)});
            return true;
        }));
        const auto oddLines = [&] {
            QStringList lines;
            db.forEachRow("SELECT o.hesab_money, o.id_money, o.maden_money = m.maden_money AND o.daen_money = m.daen_money "
                          "AND o.hesab_money = m.hesab_money FROM moneylst_odd AS o LEFT JOIN moneylst AS m "
                          "ON m.id_money = o.id_money ORDER BY 2",
                          {}, [&](const RowReader &row) {
                              lines << QStringLiteral("%1/%2/%3").arg(row.integer(0)).arg(row.integer(1)).arg(row.integer(2));
                              return true;
                          });
            return lines;
        };
        const QStringList oddBefore = oddLines();
        QVERIFY(!oddBefore.isEmpty());
        QVERIFY(!oddBefore.join(' ').contains("/0"));
        QVERIFY(Schema::recountJournalTotals(db));
        QHash<qint64, QList<qint64>> after;
        QVERIFY(db.forEachRow("SELECT hesab_money, lines, whole, fraction, odd FROM moneylst_totals", {}, [&](const RowReader &row) {
            after.insert(row.integer(0), {row.integer(1), row.integer(2), row.integer(3), row.integer(4)});
            return true;
        }));
        QCOMPARE(after, before);
        QCOMPARE(oddLines(), oddBefore);
    }

    // A line moved to another account, changed and deleted leaves the totals
    // as the lines left stand for them.
    void changedAndDeletedLinesLeaveTheirTotals()
    {
        TestBooks books;
        Connection &db = books.db();
        for (const double amount : {3000000000000.03, 1500000000000.01, 0.065 * 3.75, 90994176166.49174})
            QVERIFY(db.exec("INSERT INTO moneylst (hesab_money, umlah_money, maden_money, daen_money) VALUES (7, 1, ?, 0)",
                            {amount}));
        QVERIFY(db.exec("UPDATE moneylst SET hesab_money = 8, daen_money = 1500000000000.02 WHERE maden_money = ?",
                        {1500000000000.01}));
        QVERIFY(db.exec("DELETE FROM moneylst WHERE maden_money = ?", {0.065 * 3.75}));
        QStringList totals;
        QVERIFY(db.forEachRow("SELECT hesab_money, lines, odd, whole, fraction FROM moneylst_totals ORDER BY 1", {},
                              [&](const RowReader &row) {
                                  totals << QStringLiteral("%1: %2 lines, %3 odd, %4")
                                                .arg(row.integer(0))
                                                .arg(row.integer(1))
                                                .arg(row.integer(2))
                                                .arg(unitsText(keptUnits(row, 3)));
                                  return true;
                              }));
        QCOMPARE(totals, QStringList({"7: 2 lines, 1 odd, 30000000000000300000000", "8: 1 lines, 0 odd, -100000000"}));
        RecordSet rows;
        QVERIFY(db.exec("DELETE FROM moneylst WHERE maden_money = ?", {90994176166.49174}));
        QVERIFY(db.query("SELECT odd, lines FROM moneylst_totals WHERE hesab_money = 7", rows));
        QCOMPARE(rows.value(0, "odd").toInt(), 0);
        QCOMPARE(rows.value(0, "lines").toInt(), 1);
    }
};

QTEST_GUILESS_MAIN(TestStoredAmounts)
#include "test_stored_amounts.moc"
