#include "RecordSet.h"
#include "TestBooks.h"
#include "WhatsAppOutbox.h"

#include <QTest>

using namespace WhatsAppOutbox;

class TestWhatsAppOutbox : public QObject
{
    Q_OBJECT

private slots:
    void replacesWithoutOverlapping_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("find");
        QTest::addColumn<QString>("with");
        QTest::addColumn<QString>("result");
        QTest::newRow("blanks") << "a b  c" << " " << "_" << "a_b__c";
        QTest::newRow("three of two") << "aaa" << "aa" << "b" << "ba";
        QTest::newRow("case differs") << "Aa" << "a" << "x" << "Ax";
        QTest::newRow("empty source") << "" << " " << "_" << "";
        QTest::newRow("empty find") << "a b" << "" << "_" << "a b";
        QTest::newRow("longer replacement") << "ab" << "b" << "bbb" << "abbb";
        QTest::newRow("arabic") << "موعد الدفع" << " " << "_" << "موعد_الدفع";
    }
    void replacesWithoutOverlapping()
    {
        QFETCH(QString, source);
        QFETCH(QString, find);
        QFETCH(QString, with);
        QFETCH(QString, result);
        QCOMPARE(ReplaceAll(source, find, with), result);
    }

    void noticeTrimsOnlyBlanks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("notice");
        QTest::newRow("outer and double") << "  pay  the rent " << "pay__the_rent";
        QTest::newRow("blanks only") << "   " << "";
        QTest::newRow("two lines") << "first line\nsecond one" << "first_line\nsecond_one";
        QTest::newRow("tab kept at the end") << "due\t" << "due\t";
        QTest::newRow("apostrophe") << "it's due" << "it's_due";
    }
    void noticeTrimsOnlyBlanks()
    {
        QFETCH(QString, text);
        QFETCH(QString, notice);
        QCOMPARE(NoticeText(text), notice);
    }

    void readsTheMobilesDigits_data()
    {
        QTest::addColumn<QString>("mobile");
        QTest::addColumn<QString>("digits");
        QTest::addColumn<int>("check");
        const int valid = int(Mobile::Valid), none = int(Mobile::None), shortOne = int(Mobile::TooShort),
                  longOne = int(Mobile::TooLong);
        QTest::newRow("leading zero") << "0791234567" << "791234567" << valid;
        QTest::newRow("99999999") << "99999999" << "99999999" << shortOne;
        QTest::newRow("100000000") << "100000000" << "100000000" << valid;
        QTest::newRow("nine digits from 0") << "012345678" << "12345678" << shortOne;
        QTest::newRow("blanks between groups") << "079 123 4567" << "791234567" << valid;
        QTest::newRow("tab and line feed") << "079\t123\n4567" << "791234567" << valid;
        QTest::newRow("dashes") << "079-123-4567" << "79" << shortOne;
        QTest::newRow("international") << "+962 79 123 4567" << "962791234567" << valid;
        QTest::newRow("arabic-indic") << "٠٧٩١٢٣٤٥٦٧" << "791234567" << valid;
        QTest::newRow("sixteen digits") << "1234567890123456" << "1234567890123456" << longOne;
        QTest::newRow("fifteen digits") << "123456789012345" << "123456789012345" << valid;
        QTest::newRow("empty") << "" << "" << none;
        QTest::newRow("no number") << "none" << "" << none;
        QTest::newRow("negative") << "-791234567" << "" << none;
        QTest::newRow("eastern arabic-indic") << "۰۷۹۱۲۳۴۵۶۷" << "791234567" << valid;
        QTest::newRow("dashes only") << "---" << "" << none;
        // Characters Qt gives a digit value that no typed number holds.
        QTest::newRow("circled digits") << "①②③456789" << "" << none;
        QTest::newRow("superscript digit") << "0555²123456" << "555" << shortOne;
        QTest::newRow("fullwidth digits") << "０７９１２３４５６７" << "" << none;
        QTest::newRow("devanagari digits") << "०७९१२३४५६७" << "" << none;
        QTest::newRow("circled after the digits") << "791234567①" << "791234567" << valid;
    }
    void readsTheMobilesDigits()
    {
        QFETCH(QString, mobile);
        QFETCH(QString, digits);
        QFETCH(int, check);
        QCOMPARE(MobileDigits(mobile), digits);
        QCOMPARE(int(CheckMobile(digits)), check);
    }

    void addsOneRowPerCall()
    {
        TestBooks books;
        QVERIFY(AddRow(books.db(), "it's_due", "1234567890123456"));
        QVERIFY(AddRow(books.db(), "it's_due", "1234567890123456"));
        RecordSet rows;
        QVERIFY(books.db().query("SELECT name_stng, s5, s1 FROM stng WHERE no_stng = 7770", rows));
        QCOMPARE(rows.recordCount(), 2);
        QCOMPARE(rows.text(0, "name_stng"), QString("it's_due"));
        QCOMPARE(rows.text(0, "s5"), QString("1234567890123456"));
        QCOMPARE(rows.value(0, "s1").toDouble(), 0.0);
    }
};

QTEST_GUILESS_MAIN(TestWhatsAppOutbox)
#include "test_whatsappoutbox.moc"
