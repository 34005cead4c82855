#include "AccountNumbering.h"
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
        QTest::newRow("typed far below the range") << QList<qint64>{12} << qint64(13) << false;
        QTest::newRow("typed far above the range") << QList<qint64>{99999} << qint64(100000) << true;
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
};

QTEST_GUILESS_MAIN(TestAccountNumbering)
#include "test_account_numbering.moc"
