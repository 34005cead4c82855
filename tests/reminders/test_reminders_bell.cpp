#include "Clock.h"
#include "DateEdit.h"
#include "MainWindow.h"
#include "MainWindowHooks.h"
#include "MainWindowLook.h"
#include "ProgramExit.h"
#include "ProgramState.h"
#include "RemindersWindow.h"
#include "ScriptedPrompts.h"
#include "TestBooks.h"
#include "UserSettingsStore.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

// From the bell to the stopped reminder, as a user goes through it over two days.
class TestRemindersBell : public QObject
{
    Q_OBJECT

private slots:
    void aReminderRingsTheNextDayUntilStopped()
    {
        TestBooks books;
        ScriptedPrompts prompts;
        ProgramExit::setHandler([] {});
        UserSettingsStore::write("Quenbarix101", "Quenbarix102", "1", "دفتري");
        mainWindowHooks().reminders = [](QWidget *parent) -> QWidget * { return new RemindersWindow(parent); };
        const auto signIn = [](QWidget *, std::function<void(const QString &)> showUserName) {
            showUserName("علي");
            Program().CurrentUserNo = 1;
            return true;
        };

        // Day one: a reminder for tomorrow, from the side panel's label.
        Clock::setFixed(QDateTime(QDate(2026, 5, 10), QTime(9, 0)));
        auto first = std::make_unique<MainWindow>();
        QVERIFY(first->Load(signIn));
        QVERIFY(first->findChild<QLabel *>("Image7")->isHidden());
        QTimer::singleShot(0, [] {
            auto *w = qobject_cast<RemindersWindow *>(QApplication::activeModalWidget());
            QVERIFY(w);
            w->findChild<DateEdit *>("imgdate1")->setValue("2026/05/11");
            w->findChild<QTextEdit *>("Text2")->setPlainText("call the supplier");
            QTest::mouseClick(w->findChild<QPushButton *>("Command8"), Qt::LeftButton);
            QTest::mouseClick(w->findChild<QPushButton *>("cmdclose"), Qt::LeftButton);
        });
        QTest::mouseClick(first->findChild<QLabel *>("Label1"), Qt::LeftButton);
        QCOMPARE(books.count("tnbihat", "time_tnbihat = '2026/05/11' AND stop_tnbihat = 0"), 1);
        first.reset();

        // Day two: the bell rings; the window stops the reminder; home hides the bell.
        Clock::setFixed(QDateTime(QDate(2026, 5, 11), QTime(9, 0)));
        auto second = std::make_unique<MainWindow>();
        QVERIFY(second->Load(signIn));
        QTRY_VERIFY(second->findChild<QLabel *>("Image7")->isVisible());
        QTimer::singleShot(0, [] {
            auto *w = qobject_cast<RemindersWindow *>(QApplication::activeModalWidget());
            QVERIFY(w);
            QTableWidget *grid = w->findChild<QTableWidget *>("MSFlexGrid1");
            QCOMPARE(grid->item(0, 2)->text(), QString("call the supplier"));
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(0, 2)).center());
            QTest::keyClick(grid, Qt::Key_Delete);
            w->close();
        });
        QTest::mouseClick(second->findChild<QLabel *>("Image7"), Qt::LeftButton);
        QCOMPARE(books.count("tnbihat", "stop_tnbihat = 1"), 1);
        QTest::mouseClick(second->findChild<QLabel *>("Image2"), Qt::LeftButton);
        QVERIFY(second->findChild<QLabel *>("Image7")->isHidden());
        QVERIFY(prompts.unexpected.isEmpty());

        second.reset();
        mainWindowHooks() = MainWindowHooks();
        MainWindowLook::Reset();
        ProgramExit::setHandler({});
        Clock::clearFixed();
    }
};

QTEST_MAIN(TestRemindersBell)
#include "test_reminders_bell.moc"
