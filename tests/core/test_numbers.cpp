#include "ArabicWords.h"
#include "ExactSum.h"
#include "NumberText.h"

#include <QRandomGenerator>
#include <QTest>

#include <cmath>
#include <limits>
#include <optional>

class TestNumbers : public QObject
{
    Q_OBJECT

private slots:
    void formatAmount_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0.0 << "0";
        QTest::newRow("12") << 12.0 << "12";
        QTest::newRow("0.5") << 0.5 << "0.5";
        QTest::newRow("0.004") << 0.004 << "0";
        QTest::newRow("999") << 999.0 << "999";
        QTest::newRow("1000") << 1000.0 << "1,000";
        QTest::newRow("1001") << 1001.0 << "1,001";
        QTest::newRow("1005") << 1005.0 << "1,005";
        QTest::newRow("1234.5") << 1234.5 << "1,234.5";
        QTest::newRow("1234.05") << 1234.05 << "1,234.05";
        QTest::newRow("10^6+5") << 1000005.0 << "1,000,005";
        QTest::newRow("10^9") << 1e9 << "1,000,000,000";
        QTest::newRow("1234567.891") << 1234567.891 << "1,234,567.89";
        QTest::newRow("10^12-0.01") << 1e12 - 0.01 << "999,999,999,999.99";
        QTest::newRow("10.1") << 10.1 << "10.1";
        QTest::newRow("10.10") << 10.10 << "10.1";
        QTest::newRow("10") << 10.0 << "10";
        QTest::newRow("0.125") << 0.125 << "0.13";
        QTest::newRow("-1234.5") << -1234.5 << "-1,234.5";
        QTest::newRow("-0.004") << -0.004 << "-0";
        QTest::newRow("-0.005") << -0.005 << "-0.01";
        // An amount shows as the sums count it: the decimal typed, rounded
        // once to the cent; every digit of it.
        QTest::newRow("-8.655, held just under") << -8.655 << "-8.66";
        QTest::newRow("sixteen digits") << 12345678901234.56 << "12,345,678,901,234.56";
        QTest::newRow("3,000,000,000,000.03") << 3000000000000.03 << "3,000,000,000,000.03";
        QTest::newRow("fifteen digits") << 999999999999999.0 << "999,999,999,999,999";
        QTest::newRow("1.00495") << 1.00495 << "1";
        QTest::newRow("-326,517.97499") << -326517.97499 << "-326,517.97";
        QTest::newRow("a quotient") << 26.6666666666667 << "26.67";
        QTest::newRow("9.3e16") << 9.3e16 << "93,000,000,000,000,000";
        QTest::newRow("9.3e18") << 9.3e18 << "9,300,000,000,000,000,000";
        QTest::newRow("10^19") << 1e19 << "10,000,000,000,000,000,000";
        QTest::newRow("not a number") << qQNaN() << "0";
    }
    void formatAmount()
    {
        QFETCH(double, amount);
        QFETCH(QString, text);
        QCOMPARE(FormatAmount(amount), text);
    }

    // Amounts past 10^20 and the infinities, which only another program
    // stores, show as the 10^20 the sums count them as, plainly or grouped.
    void amountsPastTheCountShowAsCounted_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("plain");
        const QString limit = QStringLiteral("100000000000000000000");
        QTest::newRow("10^13") << 1e13 << "10000000000000";
        QTest::newRow("9.3e19") << 9.3e19 << "93000000000000000000";
        QTest::newRow("10^20") << 1e20 << limit;
        QTest::newRow("1.5e20") << 1.5e20 << limit;
        QTest::newRow("10^200") << 1e200 << limit;
        QTest::newRow("-1.8e306") << -1.8e306 << "-" + limit;
        QTest::newRow("largest double") << std::numeric_limits<double>::max() << limit;
        QTest::newRow("minus largest double") << -std::numeric_limits<double>::max() << "-" + limit;
        QTest::newRow("infinity") << qInf() << limit;
        QTest::newRow("minus infinity") << -qInf() << "-" + limit;
        QTest::newRow("not a number") << qQNaN() << "0";
    }
    void amountsPastTheCountShowAsCounted()
    {
        QFETCH(double, amount);
        QFETCH(QString, plain);
        const ExactSum counted(amount);
        QCOMPARE(PlainAmount(amount), plain);
        QCOMPARE(PlainAmount(amount), counted.plainText(10));
        QCOMPARE(FormatAmount(amount), counted.formatted());
        QCOMPARE(QString(FormatAmount(amount)).remove(QLatin1Char(',')), plain);
        // A box that takes the text back reads the figure shown.
        const std::optional<double> typed = ReadAmount(FormatAmount(amount));
        QVERIFY(!typed || ExactSum(*typed) == counted);
    }

    // A line's amount shows as a total of that line alone does.
    void formatAmountAgreesWithTheTotals()
    {
        QRandomGenerator random(11);
        for (int i = 0; i < 200000; ++i) {
            const double scale = std::pow(10.0, random.bounded(15)) / 1000.0;
            const double amount = (random.generateDouble() - 0.5) * scale;
            const QString total = ExactSum(amount).formatted();
            QCOMPARE(FormatAmount(amount), total == QLatin1String("0") && amount < 0 ? QStringLiteral("-0") : total);
        }
        QCOMPARE(PlainNumber(123456789012345.0), QStringLiteral("123456789012345"));
        QCOMPARE(PlainNumber(-42.0), QStringLiteral("-42"));
    }

    void roundHalfUp_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("n");
        QTest::addColumn<double>("expected");
        QTest::newRow("2.5,0") << 2.5 << 0 << 3.0;
        QTest::newRow("-2.5,0") << -2.5 << 0 << -2.0;
        QTest::newRow("-1.5,0") << -1.5 << 0 << -1.0;
        QTest::newRow("1234.5678,2") << 1234.5678 << 2 << 1234.57;
        QTest::newRow("1.23456,4") << 1.23456 << 4 << 1.2346;
        QTest::newRow("1.005,2") << 1.005 << 2 << 1.0;
        QTest::newRow("1.8e306,2") << 1.8e306 << 2 << 1.8e306;
        QTest::newRow("-1.8e306,4") << -1.8e306 << 4 << -1.8e306;
        QTest::newRow("largest double,4") << std::numeric_limits<double>::max() << 4
                                          << std::numeric_limits<double>::max();
    }
    void roundHalfUp()
    {
        QFETCH(double, x);
        QFETCH(int, n);
        QFETCH(double, expected);
        QCOMPARE(RoundHalfUp(x, n), expected);
    }

    void leadingNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("word") << "abc" << 0.0;
        QTest::newRow("12abc") << "12abc" << 12.0;
        QTest::newRow("blanks") << "  7.5 x" << 7.5;
        QTest::newRow("negative") << "-5" << -5.0;
        QTest::newRow("second point stops") << "1.2.3" << 1.2;
        QTest::newRow("comma stops") << "1,500" << 1.0;
        QTest::newRow("point first") << ".25" << 0.25;
        QTest::newRow("arabic-indic") << QString::fromUtf8("١٥٠٠٫٥") << 1500.5;
        QTest::newRow("sign only") << "-" << 0.0;
        QTest::newRow("1 and 308 zeros") << QStringLiteral("1") + QString(308, QLatin1Char('0')) << 1e308;
        const double largest = std::numeric_limits<double>::max();
        QTest::newRow("1 and 309 zeros") << QStringLiteral("1") + QString(309, QLatin1Char('0')) << largest;
        QTest::newRow("400 nines") << QString(400, QLatin1Char('9')) << largest;
        QTest::newRow("minus 400 nines, then text") << QStringLiteral("-") + QString(400, QLatin1Char('9')) + "abc" << -largest;
        QTest::newRow("400 arabic-indic nines and decimals")
            << QString(400, QChar(0x0669)) + QString::fromUtf8("٫٥") << largest;
        QTest::newRow("400 zeros after the point") << QStringLiteral("0.") + QString(400, QLatin1Char('0')) + "1" << 0.0;
    }
    void leadingNumber()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(LeadingNumber(text), value);
    }

    void readAmount_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<double>("value");
        QTest::newRow("empty") << "" << true << 0.0;
        QTest::newRow("blank") << "  " << true << 0.0;
        QTest::newRow("plain") << "1500.5" << true << 1500.5;
        QTest::newRow("thousands") << "1,500.50" << true << 1500.5;
        QTest::newRow("millions") << "1,234,567" << true << 1234567.0;
        QTest::newRow("arabic separator") << QString::fromUtf8("١٬٥٠٠٫٥") << true << 1500.5;
        QTest::newRow("blanks around") << " 12 " << true << 12.0;
        QTest::newRow("negative") << "-1,000" << true << -1000.0;
        QTest::newRow("point first") << ".25" << true << 0.25;
        QTest::newRow("point last") << "5." << true << 5.0;
        QTest::newRow("letters after") << "12abc" << false << 0.0;
        QTest::newRow("exponent") << "1e5" << false << 0.0;
        QTest::newRow("word") << "abc" << false << 0.0;
        QTest::newRow("second point") << "1.2.3" << false << 0.0;
        QTest::newRow("sign only") << "-" << false << 0.0;
        QTest::newRow("separator first") << ",500" << false << 0.0;
        QTest::newRow("separator last") << "1500," << false << 0.0;
        QTest::newRow("separators doubled") << "1,,500" << false << 0.0;
        QTest::newRow("separator in decimals") << "1.500,5" << false << 0.0;
        QTest::newRow("millions grouped") << "1,500,000" << true << 1500000.0;
        QTest::newRow("grouped with decimals") << "-12,345,678.901" << true << -12345678.901;
        QTest::newRow("decimal comma") << "1500,75" << false << 0.0;
        QTest::newRow("decimal comma after two digits") << "12,5" << false << 0.0;
        QTest::newRow("decimal comma after 0") << "0,5" << false << 0.0;
        QTest::newRow("a comma between single digits") << "1,5,0" << false << 0.0;
        QTest::newRow("four digits after the comma") << "1,5000" << false << 0.0;
        QTest::newRow("two digits before the point") << "1,50.5" << false << 0.0;
        QTest::newRow("four digits before the first comma") << "1500,000" << false << 0.0;
        QTest::newRow("a group begun by 0") << "0,500" << false << 0.0;
        QTest::newRow("arabic decimal comma") << QString::fromUtf8("١٢٬٥") << false << 0.0;
        QTest::newRow("blank inside") << "1 500" << false << 0.0;
        QTest::newRow("1 and 309 zeros") << QStringLiteral("1") + QString(309, QLatin1Char('0')) << false << 0.0;
        QTest::newRow("400 nines") << QString(400, QLatin1Char('9')) << false << 0.0;
        QTest::newRow("minus 400 nines") << QStringLiteral("-") + QString(400, QLatin1Char('9')) << false << 0.0;
        QTest::newRow("1 and 200 zeros") << QStringLiteral("1") + QString(200, QLatin1Char('0')) << false << 0.0;
        // A double keeps 15 significant digits; a 16th would be stored as another number.
        QTest::newRow("20 nines and .99") << "99999999999999999999.99" << false << 0.0;
        QTest::newRow("15 digits") << "123456789012.345" << true << 123456789012.345;
        QTest::newRow("16 digits") << "1234567890123.456" << false << 0.0;
        QTest::newRow("15 grouped digits") << "999,999,999,999,999" << true << 999999999999999.0;
        QTest::newRow("1 and 15 zeros") << "1,000,000,000,000,000" << false << 0.0;
        QTest::newRow("negative 16 digits") << "-0.1234567890123456" << false << 0.0;
        QTest::newRow("leading zeros not counted") << "000.000123456789012345" << true << 0.000123456789012345;
        QTest::newRow("zeros ending the decimals") << "12345678901234.500" << true << 12345678901234.5;
        QTest::newRow("a zero inside the decimals counts") << "12345678901234.05" << false << 0.0;
        QTest::newRow("16 arabic-indic digits") << QString::fromUtf8("١٢٣٤٥٦٧٨٩٠١٢٣٤٥٦") << false << 0.0;
        QTest::newRow("15 arabic-indic digits") << QString::fromUtf8("١٢٣٤٥٦٧٨٩٠١٢٣٤٫٥") << true << 12345678901234.5;
    }
    void readAmount()
    {
        QFETCH(QString, text);
        QFETCH(bool, readable);
        QFETCH(double, value);
        const std::optional<double> read = ReadAmount(text);
        QCOMPARE(read.has_value(), readable);
        if (readable)
            QCOMPARE(*read, value);
    }

    void plainNumber_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0.0 << "0";
        QTest::newRow("-0") << -0.0 << "0";
        QTest::newRow("whole") << 1500.0 << "1500";
        QTest::newRow("decimals") << 1500.5 << "1500.5";
        QTest::newRow("negative") << -2.25 << "-2.25";
        QTest::newRow("division") << 1.0 / 3.0 << "0.333333333333333";
        QTest::newRow("large") << 123456789012345.0 << "123456789012345";
        QTest::newRow("larger than 15 digits") << 1e17 << "100000000000000000";
        QTest::newRow("small") << 0.00001 << "0.00001";
        QTest::newRow("float noise") << 0.1 + 0.2 << "0.3";
        QTest::newRow("largest double") << std::numeric_limits<double>::max()
                                        << QStringLiteral("179769313486231") + QString(294, QLatin1Char('0'));
        QTest::newRow("minus largest double") << -std::numeric_limits<double>::max()
                                              << QStringLiteral("-179769313486231") + QString(294, QLatin1Char('0'));
        QTest::newRow("infinity") << qInf() << "0";
        QTest::newRow("not a number") << qQNaN() << "0";
    }
    void plainNumber()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(PlainNumber(value), text);
    }

    // What PlainNumber writes, both readers take back as the same number, and
    // that number writes the same text again; a number of at most 15
    // significant digits comes back as itself.
    void plainNumberReadsBack_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("itself");
        const double largest = std::numeric_limits<double>::max();
        QTest::newRow("0") << 0.0 << true;
        QTest::newRow("amount") << 1234567.891 << true;
        QTest::newRow("negative") << -0.0001 << true;
        QTest::newRow("15 digits") << 123456789.123456 << true;
        QTest::newRow("float noise") << 0.1 + 0.2 << false;
        QTest::newRow("a third") << 1.0 / 3.0 << false;
        QTest::newRow("10^308") << 1e308 << true;
        QTest::newRow("largest of 15 digits") << 1.79769313486231e308 << true;
        QTest::newRow("largest double") << largest << false;
        QTest::newRow("minus largest double") << -largest << false;
        QTest::newRow("just below the largest") << std::nextafter(largest, 0.0) << false;
        QTest::newRow("smallest normal") << std::numeric_limits<double>::min() << false;
        QTest::newRow("smallest") << std::numeric_limits<double>::denorm_min() << false;
        QTest::newRow("1e-300") << 1e-300 << true;
    }
    void plainNumberReadsBack()
    {
        QFETCH(double, value);
        QFETCH(bool, itself);
        const QString text = PlainNumber(value);
        const double leading = LeadingNumber(text);
        const std::optional<double> read = ReadAmount(text);
        QVERIFY(std::isfinite(leading));
        // A box takes no more than 15 significant digits, and never reads another number.
        QVERIFY2(!read || *read == leading, qPrintable(text.left(40)));
        QCOMPARE(PlainNumber(leading), text);
        if (itself)
            QCOMPARE(leading, value);
    }

    void numberInWords_data()
    {
        QTest::addColumn<qint64>("n");
        QTest::addColumn<QString>("words");
        const auto row = [](qint64 n, const char *words) { QTest::addRow("%lld", n) << n << QString::fromUtf8(words); };
        row(0, "");
        row(1, "واحد");
        row(2, "اثنان");
        row(10, "عشرة");
        row(11, "احدى عشر");
        row(12, "اثنى عشر");
        row(13, "ثلاثة عشر");
        row(19, "تسعة عشر");
        row(20, "عشرون");
        row(21, "واحد وعشرون");
        row(99, "تسعة وتسعون");
        row(100, "مائة");
        row(101, "مائة وواحد");
        row(110, "مائة وعشرة");
        row(111, "مائة واحدى عشر");
        row(115, "مائة وخمسة عشر");
        row(200, "مئتان");
        row(213, "مئتان وثلاثة عشر");
        row(300, "ثلاثمائة");
        row(800, "ثمانيمائة");
        row(999, "تسعمائة وتسعة وتسعون");
        row(1000, "الف");
        row(1001, "الف وواحد");
        row(1100, "الف ومائة");
        row(2000, "الفان");
        row(2500, "الفان وخمسمائة");
        row(3000, "ثلاثة آلاف");
        row(10000, "عشرة آلاف");
        row(10001, "عشرة آلاف وواحد");
        row(11000, "احدى عشر الف");
        row(20000, "عشرون الف");
        row(100000, "مائة الف");
        row(101000, "مائة وواحد الف");
        row(1000000, "مليون");
        row(1001000, "مليون والف");
        row(2000000, "مليونان");
        row(2000002, "مليونان واثنان");
        row(3000000, "ثلاثة ملايين");
        row(11000000, "احدى عشر مليون");
        row(250000000, "مئتان وخمسون مليون");
        row(1000000000, "مليار");
        row(1000000001, "مليار وواحد");
        row(2000000000, "ملياران");
        row(3000000000, "ثلاثة مليار");
        row(100000000000, "مائة مليار");
        row(12345678901, "اثنى عشر مليار وثلاثمائة وخمسة واربعون مليون وستمائة وثمانية وسبعون الف وتسعمائة وواحد");
    }
    void numberInWords()
    {
        QFETCH(qint64, n);
        QFETCH(QString, words);
        QCOMPARE(NumberInArabicWords(n), words);
    }

    void amountInWords_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("words");
        const auto row = [](const char *name, double amount, const QString &words) { QTest::newRow(name) << amount << words; };
        const auto u = [](const char *s) { return QString::fromUtf8(s); };
        row("0", 0, "");
        row("0.004", 0.004, "");
        row("0.05", 0.05, "5");
        row("0.5", 0.5, "50");
        row("0.75", 0.75, "75");
        row("1", 1, u("واحد "));
        row("1000", 1000, u("الف "));
        row("12.5", 12.5, u("اثنى عشر  و 50"));
        row("1500.75", 1500.75, u("الف وخمسمائة  و 75"));
        row("1234567.891", 1234567.891, u("مليون ومئتان واربعة وثلاثون الف وخمسمائة وسبعة وستون  و 89"));
        row("2.999", 2.999, u("اثنان "));
        row("largest", 1e12 - 0.01,
            u("تسعمائة وتسعة وتسعون مليار وتسعمائة وتسعة وتسعون مليون وتسعمائة وتسعة وتسعون الف وتسعمائة وتسعة وتسعون  و 99"));
        row("negative", -5, "");
        row("too large", 1e12, "");
    }
    void amountInWords()
    {
        QFETCH(double, amount);
        QFETCH(QString, words);
        QCOMPARE(AmountInWords(amount), words);
    }
};

QTEST_GUILESS_MAIN(TestNumbers)
#include "test_numbers.moc"
