#include "AccountNumbering.h"
#include "AccountSheetSave.h"
#include "RecordSet.h"
#include "ScriptedPrompts.h"
#include "TestBooks.h"

#include <QTest>

class TestAccountNumbering : public QObject
{
    Q_OBJECT

private slots:
    void nextNumber_data()
    {
        QTest::addColumn<QList<qint64>>("stored");   // numbers stored under type 3
        QTest::addColumn<qint64>("next");
        QTest::addColumn<bool>("full");

        QTest::newRow("first of the type") << QList<qint64>{} << qint64(30001) << false;
        QTest::newRow("highest plus one") << QList<qint64>{30001, 30017, 30005} << qint64(30018) << false;
        QTest::newRow("last serial") << QList<qint64>{39998} << qint64(39999) << false;
        QTest::newRow("serial would pass 9999") << QList<qint64>{39999} << qint64(40000) << true;
        QTest::newRow("typed far below the range") << QList<qint64>{12} << qint64(30001) << false;
        QTest::newRow("typed far above the range") << QList<qint64>{99999} << qint64(30001) << false;
        QTest::newRow("typed by hand among the type's") << QList<qint64>{30001, 99999, 30004, -5} << qint64(30005) << false;
        QTest::newRow("the base itself is outside") << QList<qint64>{30000} << qint64(30001) << false;
    }

    void nextNumber()
    {
        QFETCH(QList<qint64>, stored);
        TestBooks books;
        books.addAccount(40001, "نوع آخر", 4);
        for (qint64 n : stored)
            books.addAccount(n, QStringLiteral("حساب %1").arg(n), 3);
        const AccountNumbering::Next next = AccountNumbering::next(books.db(), 3);
        QTEST(next.number, "next");
        QTEST(next.full, "full");
    }

    void takenLooksAtEveryType()
    {
        TestBooks books;
        books.addAccount(30001, "مورد", 3);
        QVERIFY(AccountNumbering::taken(books.db(), 30001));
        QVERIFY(AccountNumbering::taken(books.db(), 60001));   // a reference row
        QVERIFY(!AccountNumbering::taken(books.db(), 30002));
    }
    void handTypedNumberDoesNotLockTheType()
    {
        TestBooks books;
        ScriptedPrompts prompts;
        books.addAccount(30001, "مورد", 3);
        QCOMPARE(AccountStore::addNew(books.db(), {99999, "رقم باليد", 3, "1", "1"}), AccountStore::Stored);
        QCOMPARE(AccountNumbering::next(books.db(), 3).number, qint64(30002));
        const AccountSheetSave::Result sheet = AccountSheetSave::save(books.db(), 3, {{"أ", "", ""}, {"ب", "", ""}});
        QCOMPARE(sheet.outcome, AccountStore::Stored);
        QCOMPARE(sheet.stored.size(), 2);
        QCOMPARE(sheet.stored.at(0).number, qint64(30002));
        QCOMPARE(sheet.nextNumber, qint64(30004));
        QCOMPARE(AccountStore::addNew(books.db(), {30004, "ج", 3, "2", "2"}), AccountStore::Stored);
    }

    // Rows as "name|mobile|code"; stored accounts as "number|name|mobile|code".
    void sheetSaveTakesRowsInOrder_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<qint64>("next");

        QTest::newRow("consecutive numbers after the highest")
            << QStringList{"أ|0501|A", "ب||", "ج|0503|"} << QStringList{"30018|أ|0501|A", "30019|ب||", "30020|ج|0503|"}
            << qint64(30021);
        QTest::newRow("a row with only a mobile is passed over")
            << QStringList{"أ||", "|0502|B", "ج||"} << QStringList{"30018|أ||", "30019|ج||"} << qint64(30020);
        QTest::newRow("an existing name is passed over and uses no number")
            << QStringList{"مورد قديم|0501|", "ب||"} << QStringList{"30018|ب||"} << qint64(30019);
        QTest::newRow("the same new name twice makes one account")
            << QStringList{"أ|1|", "أ|2|", "ب||"} << QStringList{"30018|أ|1|", "30019|ب||"} << qint64(30020);
        QTest::newRow("a name of another type counts as existing")
            << QStringList{"الصندوق الرئيسي||", "ب||"} << QStringList{"30018|ب||"} << qint64(30019);
        QTest::newRow("blanks make a different name") << QStringList{" مورد قديم||"} << QStringList{"30018| مورد قديم||"}
                                                      << qint64(30019);
        QTest::newRow("nothing to store") << QStringList{"||", "مورد قديم||"} << QStringList{} << qint64(30018);
    }

    void sheetSaveTakesRowsInOrder()
    {
        QFETCH(QStringList, rows);
        TestBooks books;
        ScriptedPrompts prompts;   // the export tool is not set up here
        books.addAccount(30017, "مورد قديم", 3);
        QList<AccountSheet::Row> sheet;
        for (const QString &r : rows) {
            const QStringList cells = r.split('|');
            sheet.append({cells[0], cells[1], cells[2]});
        }
        const AccountSheetSave::Result result = AccountSheetSave::save(books.db(), 3, sheet);
        QCOMPARE(result.outcome, AccountStore::Stored);
        QTEST(result.nextNumber, "next");
        RecordSet rs;
        books.db().query("SELECT no_hesabat, nam_hesabat, tel_hesabat, code_hesabat FROM hesabat "
                         "WHERE type_hesabat = 3 AND no_hesabat > 30017 ORDER BY no_hesabat", rs);
        QStringList stored;
        for (int i = 0; i < rs.recordCount(); ++i)
            stored << QStringList{rs.text(i, "no_hesabat"), rs.text(i, "nam_hesabat"), rs.text(i, "tel_hesabat"),
                                  rs.text(i, "code_hesabat")}.join('|');
        QTEST(stored, "stored");
        QCOMPARE(result.stored.size(), stored.size());
    }
};

QTEST_GUILESS_MAIN(TestAccountNumbering)
#include "test_account_numbering.moc"
