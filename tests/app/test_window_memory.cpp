#include "AccountsWindow.h"
#include "Clock.h"
#include "HomeScreenWindow.h"
#include "MainWindow.h"
#include "MainWindowHooks.h"
#include "MainWindowLook.h"
#include "ProgramExit.h"
#include "ProgramState.h"
#include "ScriptedPrompts.h"
#include "SharedPaletteStyle.h"
#include "StatementOutputsAttachment.h"
#include "TestBooks.h"
#include "UserSettingsStore.h"
#include "VoucherWindow.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QPixmapCache>
#include <QPointer>
#include <QTest>

#include <algorithm>
#include <malloc.h>

#include "AddressSanitizer.h"

namespace {

// The heap in use once everything closed has gone and the free memory is back with the system.
qint64 heapInUse()
{
    QPixmapCache::clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    malloc_trim(0);
    return qint64(mallinfo2().uordblks);
}

} // namespace

class TestWindowMemory : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        SharedPaletteStyle::Install();   // as main() does
        Clock::setFixed(QDateTime(QDate(2026, 3, 15), QTime(9, 30, 0)));
        ProgramExit::setHandler([] {});
        UserSettingsStore::write("Quenbarix101", "Quenbarix102", "1", "دفتري");
    }

    void cleanupTestCase()
    {
        ProgramExit::setHandler({});
        mainWindowHooks() = MainWindowHooks();
        homeScreenHooks() = HomeScreenHooks();
        MainWindowLook::Reset();
        Clock::clearFixed();
    }

    void aClosedWindowKeepsNothing_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("receipt") << "Form14";
        QTest::newRow("accounts") << "Form18";
        QTest::newRow("home screen") << "Form6677";
    }

    // Each window opened and closed through the main window as the program
    // does, many times: once closed, it leaves under 1 KiB an opening (the
    // median of rounds of 20 openings, after a few to warm up).
    void aClosedWindowKeepsNothing()
    {
        QFETCH(QString, window);
        TestBooks books;
        ScriptedPrompts prompts;
        mainWindowHooks().homeScreen = &HomeScreenWindow::NewHomeScreen;
        homeScreenHooks().onLoad.push_back(&StatementOutputsAttachment::Attach);
        mainWindowHooks().receipt = &VoucherWindow::NewReceiptWindow;
        mainWindowHooks().accounts = [](QWidget *parent) -> QWidget * { return new AccountsWindow(parent); };

        MainWindow main;
        QVERIFY(main.Load([](QWidget *, std::function<void(const QString &)> showUserName) {
            showUserName("علي");
            Program().CurrentUserNo = 1;
            return true;
        }));
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        const auto openAndClose = [&] {
            QWidget *opened = nullptr;
            if (window == "Form14") {
                main.OpenReceiptWindow();
            } else if (window == "Form18") {
                main.OpenAccountsWindow();
            } else {
                main.ShowHomeScreen();
            }
            QCoreApplication::processEvents();
            for (QWidget *w : QApplication::allWidgets()) {
                if (w->objectName() == window && w->isVisible())
                    opened = w;
            }
            if (!opened)
                return false;
            QPointer<QWidget> gone = opened;
            if (auto *frame = qobject_cast<QMdiSubWindow *>(opened->parentWidget()); frame && window == "Form6677")
                frame->close();
            else
                opened->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return gone.isNull();
        };
#ifdef DAFTAR_ASAN
        QVERIFY(openAndClose());
        QSKIP("the heap the sanitizer keeps says nothing of what a window keeps");
#endif
        for (int i = 0; i < 5; ++i)
            QVERIFY(openAndClose());
        constexpr int Rounds = 7;
        constexpr int Openings = 20;
        QVector<double> kept;
        for (int round = 0; round < Rounds; ++round) {
            const qint64 before = heapInUse();
            for (int i = 0; i < Openings; ++i)
                QVERIFY(openAndClose());
            kept.push_back(double(heapInUse() - before) / Openings);
        }
        std::sort(kept.begin(), kept.end());
        const double median = kept[Rounds / 2];
        qInfo("%s keeps %.0f bytes an opening (rounds from %.0f to %.0f)", qPrintable(window), median, kept.first(),
              kept.last());
        QVERIFY2(median < 1024, qPrintable(QStringLiteral("%1 bytes an opening").arg(median)));
        QVERIFY(prompts.unexpected.isEmpty());
    }
};

QTEST_MAIN(TestWindowMemory)
#include "test_window_memory.moc"
