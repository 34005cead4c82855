#include "Notes.h"
#include "RecordSet.h"
#include "Reminders.h"
#include "TestBooks.h"

#include <QTest>

namespace {

const QDate Opened(2026, 5, 10);

QStringList listed(const std::optional<QVector<Reminders::Row>> &rows)
{
    QStringList out;
    for (const Reminders::Row &r : rows.value())
        out << r.date + '|' + r.text + '|' + r.stopped;
    return out;
}

QStringList listed(const std::optional<QVector<Notes::Row>> &rows)
{
    QStringList out;
    for (const Notes::Row &r : rows.value())
        out << r.title + '|' + r.text + '|' + r.stopped;
    return out;
}

} // namespace

class TestRemindersLogic : public QObject
{
    Q_OBJECT

private slots:
    void savesOnlyFutureRealDates_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("date");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("stored");
        using S = Reminders::Saved;
        QTest::newRow("tomorrow") << "pay rent" << "2026/05/11" << int(S::Stored) << "2026/05/11";
        QTest::newRow("unpadded date stored padded") << "pay rent" << "2026/6/1" << int(S::Stored) << "2026/06/01";
        QTest::newRow("today") << "pay rent" << "2026/05/10" << int(S::NotInFuture) << "";
        QTest::newRow("yesterday") << "pay rent" << "2026/05/09" << int(S::NotInFuture) << "";
        QTest::newRow("no such day") << "pay rent" << "2026/2/30" << int(S::NoDate) << "";
        QTest::newRow("no date") << "pay rent" << "" << int(S::NoDate) << "";
        QTest::newRow("a year with a minus") << "pay rent" << "-2912/05/11" << int(S::NoDate) << "";
        QTest::newRow("a year with a plus") << "pay rent" << "+2912/05/11" << int(S::NoDate) << "";
        QTest::newRow("empty text, past date") << "" << "2020/01/01" << int(S::EmptyText) << "";
        QTest::newRow("blanks kept") << "   " << "2026/05/11" << int(S::Stored) << "2026/05/11";
        QTest::newRow("apostrophe") << "Ali's cheque" << "2027/01/01" << int(S::Stored) << "2027/01/01";
    }
    void savesOnlyFutureRealDates()
    {
        QFETCH(QString, text);
        QFETCH(QString, date);
        QFETCH(int, outcome);
        QFETCH(QString, stored);
        TestBooks books;
        QCOMPARE(int(Reminders::SaveReminder(books.db(), text, date, Opened, 2)), outcome);
        RecordSet rows;
        QVERIFY(books.db().query("SELECT name_tnbihat, time_tnbihat, stop_tnbihat, user_tnbihat FROM tnbihat", rows));
        QCOMPARE(rows.recordCount(), stored.isEmpty() ? 0 : 1);
        if (!stored.isEmpty()) {
            QCOMPARE(rows.text(0, "name_tnbihat"), text);
            QCOMPARE(rows.text(0, "time_tnbihat"), stored);
            QCOMPARE(rows.text(0, "stop_tnbihat"), QString("0"));
            QCOMPARE(rows.text(0, "user_tnbihat"), QString("2"));
        }
    }

    void listsCurrentAndAllAndStopsEqualRows()
    {
        TestBooks books;
        Connection &db = books.db();
        QVERIFY(Reminders::SaveReminder(db, "later", "2026/07/01", Opened, 1) == Reminders::Saved::Stored);
        QVERIFY(Reminders::SaveReminder(db, "it's due", "2026/06/01", Opened, 1) == Reminders::Saved::Stored);
        QVERIFY(Reminders::SaveReminder(db, "it's due", "2026/06/01", Opened, 1) == Reminders::Saved::Stored);
        QVERIFY(Reminders::SaveReminder(db, "it's due", "2026/06/02", Opened, 1) == Reminders::Saved::Stored);

        QCOMPARE(listed(Reminders::ListReminders(db, false, "2026/06/01")),
                 QStringList({"2026/06/01|it's due|0", "2026/06/01|it's due|0"}));
        QVERIFY(Reminders::StopReminders(db, "it's due", "2026/06/01"));
        QCOMPARE(listed(Reminders::ListReminders(db, false, "2026/06/30")), QStringList({"2026/06/02|it's due|0"}));
        QCOMPARE(listed(Reminders::ListReminders(db, true, "2026/05/10")),
                 QStringList({"2026/06/01|it's due|1", "2026/06/01|it's due|1", "2026/06/02|it's due|0", "2026/07/01|later|0"}));
        // Stopping a stopped reminder keeps it stopped.
        QVERIFY(Reminders::StopReminders(db, "it's due", "2026/06/01"));
        QCOMPARE(books.count("tnbihat", "stop_tnbihat = 1"), 2);
    }

    void notesCheckTextFirstAndStopByTitleAndText()
    {
        TestBooks books;
        Connection &db = books.db();
        QCOMPARE(Notes::SaveNote(db, "", "", 1), Notes::Saved::EmptyText);
        QCOMPARE(Notes::SaveNote(db, "", "text", 1), Notes::Saved::EmptyTitle);
        QCOMPARE(books.count("molahdat"), 0);
        QCOMPARE(Notes::SaveNote(db, "Ali's", "call back", 3), Notes::Saved::Stored);
        QCOMPARE(Notes::SaveNote(db, "Ali's", "call back", 3), Notes::Saved::Stored);
        QCOMPARE(Notes::SaveNote(db, " ", " ", 3), Notes::Saved::Stored);
        QVERIFY(Notes::StopNotes(db, "Ali's", "call back"));
        QCOMPARE(listed(Notes::ListNotes(db, false)), QStringList({" | |0"}));
        QCOMPARE(listed(Notes::ListNotes(db, true)), QStringList({"Ali's|call back|1", "Ali's|call back|1", " | |0"}));
        QCOMPARE(books.count("molahdat", "user_molahdat = 3"), 3);
    }

    void aFailedListingSaysSo()
    {
        TestBooks books;
        books.db().setFailureHook([](const QString &sql) { return sql.startsWith("SELECT"); });
        QVERIFY(!Reminders::ListReminders(books.db(), true, {}).has_value());
        QVERIFY(!Notes::ListNotes(books.db(), true).has_value());
        books.db().setFailureHook({});
    }
};

QTEST_GUILESS_MAIN(TestRemindersLogic)
#include "test_reminders_logic.moc"
