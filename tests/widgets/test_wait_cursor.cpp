#include "Connection.h"
#include "HeldLock.h"
#include "TestBooks.h"
#include "WaitCursor.h"

#include <QApplication>
#include <QCursor>
#include <QTest>

#include <optional>

// While a statement waits for books another program holds, the busy cursor
// shows; once it is done, let in or refused, the cursor is as it was.
class TestWaitCursor : public QObject
{
    Q_OBJECT

    static int shape()
    {
        const QCursor *cursor = QApplication::overrideCursor();
        return cursor ? int(cursor->shape()) : -1;
    }

private slots:
    void theBusyCursorShowsWhileAStatementWaits_data()
    {
        QTest::addColumn<int>("holdMs");   // 0: nobody holds the books
        QTest::addColumn<bool>("letIn");
        QTest::newRow("books free") << 0 << true;
        QTest::newRow("let go within the wait") << 300 << true;
        QTest::newRow("held past the wait") << 1500 << false;
    }
    void theBusyCursorShowsWhileAStatementWaits()
    {
        QFETCH(int, holdMs);
        QFETCH(bool, letIn);
        TestBooks books;
        books.db().setBusyTimeout(800);
        InstallWaitCursor();
        const Connection::WaitNotice program = Connection::waitNotice();
        QVERIFY(program);
        // The cursor as the wait begins and as it ends, seen around the program's notice.
        QList<int> seen;
        Connection::setWaitNotice([&](bool waiting) {
            if (!waiting)
                seen << shape();
            program(waiting);
            if (waiting)
                seen << shape();
        });
        QCOMPARE(shape(), -1);
        std::optional<HeldLock> held;
        if (holdMs)
            held.emplace(books.dbPath(), TestBooks::key(), std::chrono::milliseconds(holdMs));
        const DbResult r = books.db().exec("UPDATE stng SET s1 = 1 WHERE no_stng = 1101");
        const int after = shape();
        held.reset();
        Connection::setWaitNotice({});
        books.db().setBusyTimeout(Connection::BusyTimeoutMs);
        QCOMPARE(r.ok, letIn);
        const QList<int> shown = {Qt::WaitCursor, Qt::WaitCursor};
        QCOMPARE(seen, holdMs ? shown : QList<int>());
        QCOMPARE(after, -1);
    }
};

QTEST_MAIN(TestWaitCursor)
#include "test_wait_cursor.moc"
