#include "ReadOnlyBooks.h"
#include "RefusingBooks.h"
#include "TestBooks.h"
#include "Transaction.h"

#include <QTest>

// A save refused because another program holds the books, reading them or
// saving: the message says the books are in use either way.
class TestHeldBooks : public QObject
{
    Q_OBJECT

private slots:
    void aSaveRefusedByHeldBooksSaysTheyAreInUse_data()
    {
        QTest::addColumn<int>("cause");
        QTest::newRow("another program saving") << int(RefusingBooks::LockedOut);
        QTest::newRow("another program reading") << int(RefusingBooks::HeldForReading);
    }
    void aSaveRefusedByHeldBooksSaysTheyAreInUse()
    {
        QFETCH(int, cause);
        TestBooks books;
        books.setSetting(1101, "s1", 0);
        RefusingBooks refusing(books, RefusingBooks::Cause(cause));
        QVERIFY(refusing.ok());
        DbResult r;
        {
            Transaction t(books.db());
            r = t.begun();
            if (r)
                r = books.db().exec("UPDATE stng SET s1 = 1 WHERE no_stng = 1101");
            if (r)
                r = t.commit();
        }
        QVERIFY(!r.ok);
        QVERIFY(r.lockedOut());
        QCOMPARE(SaveFailureMessage(books.db(), r, "the window's own"),
                 QStringLiteral("لم يحفظ شيء: برنامج آخر يستخدم الدفاتر الآن، يقرأ منها أو يحفظ فيها، "
                                "وقد يكون نسخة ثانية من هذا البرنامج. أغلقه أو انتظر حتى ينتهي ثم احفظ من جديد."));
        QCOMPARE(refusing.message(), SaveFailureMessage(books.db(), r, "the window's own"));
        QVERIFY(books.db().scalar("SELECT s1 FROM stng WHERE no_stng = 1101") != QVariant(1));
    }
};

QTEST_MAIN(TestHeldBooks)
#include "test_held_books.moc"
