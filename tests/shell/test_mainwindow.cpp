#include "Clock.h"
#include "DueReminders.h"
#include "FileOpenDialog.h"
#include "SettingsGate.h"
#include "InstallSettings.h"
#include "MainWindow.h"
#include "MainWindowHooks.h"
#include "MainWindowLook.h"
#include "Passwords.h"
#include "ProgramExit.h"
#include "ProgramState.h"
#include "ScriptedPrompts.h"
#include "TestBooks.h"
#include "UserSettingsStore.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

const QString ExitQuestion = QStringLiteral("هل تريد الخروج من البرنامج فعلاً ؟ ");
const QString WrongPassword = QStringLiteral("عذرا   يرجى التأكد من كلمة المرور فكلمة المرور هذه خاطئة !! ");
const QDateTime Friday(QDate(2024, 3, 15), QTime(9, 30, 0));   // 5 Ramadan 1445

// A signed-in main window over fresh books, with every box scripted and the
// program's end recorded instead of done.
struct Session
{
    TestBooks books;
    ScriptedPrompts prompts;
    int ended = 0;
    std::unique_ptr<MainWindow> window;

    Session()
    {
        Clock::setFixed(Friday);
        ProgramExit::setHandler([this] { ++ended; });
        UserSettingsStore::write("Quenbarix101", "Quenbarix102", "1", "دفتري");
    }
    ~Session()
    {
        window.reset();
        ProgramExit::setHandler({});
        mainWindowHooks() = MainWindowHooks();
        MainWindowLook::Reset();
        Clock::clearFixed();
    }
    MainWindow &open()
    {
        window = std::make_unique<MainWindow>();
        const bool signedIn = window->Load([](QWidget *, std::function<void(const QString &)> showUserName) {
            showUserName("علي");
            Program().CurrentUserNo = 1;
            return true;
        });
        if (!signedIn)
            qFatal("no sign-in");
        return *window;
    }
    template<typename T = QLabel> T *find(const char *name) { return window->findChild<T *>(name); }
    void click(const char *name) { QTest::mouseClick(find<QWidget>(name), Qt::LeftButton); }
    void addReminder(const QString &date, int stop)
    {
        books.db().exec("INSERT INTO tnbihat (name_tnbihat, time_tnbihat, user_tnbihat, stop_tnbihat) VALUES (?, ?, 2, ?)",
                        {"اتصال بالمورد", date, stop});
    }
    QTimer *bellTimer() { return window->findChild<QTimer *>("Timer2"); }
};

// A stand-in for another subsystem's window: a box to type into.
QWidget *windowWithBox(QWidget *parent)
{
    auto *w = new QWidget(parent, parent && !qobject_cast<QMdiArea *>(parent) ? Qt::Window : Qt::Widget);
    auto *box = new QLineEdit(w);
    box->setObjectName("box");
    return w;
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void sidePanelAfterSignIn()
    {
        Session s;
        MainWindow &w = s.open();
        QVERIFY(w.isVisible());
        QCOMPARE(w.windowTitle(), QString("دفتري"));
        QCOMPARE(Program().ProgramTitle, QString("دفتري"));
        QCOMPARE(s.find("Label2")->text(), QString("المستخدم"));
        QCOMPARE(s.find("Label3")->text(), QString("علي"));
        QCOMPARE(s.find("LblName")->text(), QString("الجمعة"));
        QCOMPARE(s.find("LblDateH")->text(), QString("05/09/1445"));
        QCOMPARE(s.find("LblDateM")->text(), QString("15/03/2024"));
        QCOMPARE(s.find("LblTime")->text(), QString("09:30:00"));
        QCOMPARE(s.find("Label1")->text(), QString("اضافة تنبيه"));
        QVERIFY(w.findChild<QTimer *>("Timer1")->isActive());
        QCOMPARE(w.findChild<QTimer *>("Timer1")->interval(), 1000);

        // Nothing of the panel hangs over its right edge, where a long name would be cut.
        const int panelWidth = w.findChild<QWidget *>("SidePanel")->width();
        for (const char *name : {"ImageOrvu", "Label2", "Label3", "LblDateM", "LblDateH", "LblName", "LblTime",
                                 "Label1", "Image7"})
            QVERIFY2(s.find(name)->geometry().right() < panelWidth, name);

        Clock::setFixed(Friday.addSecs(1));
        QTRY_COMPARE(s.find("LblTime")->text(), QString("09:30:01"));
    }

    void startsThroughTheSignInAndEndsWithABackup()
    {
        TestBooks books(false);
        {
            Connection db;
            QVERIFY(db.open(books.dbPath(), TestBooks::key()).ok);
            QVERIFY(db.exec("UPDATE stng SET name_stng = 'pw1', s5 = '' WHERE no_stng = 1101").ok);
            QVERIFY(db.exec("UPDATE stng SET name_stng = ? WHERE no_stng = 1001", {books.path("extra")}).ok);
        }
        QDir().mkpath(books.path("extra"));
        ScriptedPrompts prompts;
        int ended = 0;
        ProgramExit::setHandler([&ended] { ++ended; });
        Clock::setFixed(Friday);

        // The user at the start-up window, once its counter has opened the books.
        QTimer user;
        user.setInterval(20);
        connect(&user, &QTimer::timeout, [&user] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || modal->objectName() != "face1" || !Program().DbConnection.isOpen())
                return;
            modal->findChild<QLineEdit *>("Text6")->setText("سارة");
            modal->findChild<QLineEdit *>("Text5")->setText("pw1");
            QTest::mouseClick(modal->findChild<QPushButton *>("cmdok1"), Qt::LeftButton);
            user.stop();
        });
        user.start();

        {
            MainWindow w;
            QVERIFY(w.Load());
            QVERIFY(w.isVisible());
            QCOMPARE(w.findChild<QLabel *>("Label3")->text(), QString("سارة"));
            QCOMPARE(Program().CurrentUserNo, 1);
            prompts.answer(vbYes);
            w.close();
            QCOMPARE(ended, 1);
        }
        QVERIFY(!Program().DbConnection.isOpen());
        QVERIFY(QFile::exists(books.path("Backup/15-3-2024-KTW.bak")));
        QVERIFY(QFile::exists(books.path("extra/15-3-2024-KTW.bak")));
        QVERIFY(prompts.unexpected.isEmpty());
        ProgramExit::setHandler({});
        Clock::clearFixed();
    }

    void titleMissingLeavesTheCaptionEmpty()
    {
        Session s;
        UserSettingsStore::write("Quenbarix101", "Quenbarix102", "1", "");
        QCOMPARE(s.open().windowTitle(), QString());
        QCOMPARE(Program().ProgramTitle, QString());
    }

    void weekdayNames_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("name");
        QTest::newRow("Sunday") << QDate(2024, 3, 10) << "الأحد";
        QTest::newRow("Monday") << QDate(2024, 3, 11) << "الاثنين";
        QTest::newRow("Tuesday") << QDate(2024, 3, 12) << "الثلاثاء";
        QTest::newRow("Wednesday") << QDate(2024, 3, 13) << "الأربعاء";
        QTest::newRow("Thursday") << QDate(2024, 3, 14) << "الخميس";
        QTest::newRow("Friday") << QDate(2024, 3, 15) << "الجمعة";
        QTest::newRow("Saturday") << QDate(2024, 3, 16) << "السبت";
    }
    void weekdayNames()
    {
        QFETCH(QDate, date);
        QFETCH(QString, name);
        QCOMPARE(WeekdayName(date), name);
    }

    void hijriDates_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("hijri");
        QTest::newRow("Ramadan 1445") << QDate(2024, 3, 15) << "05/09/1445";
        QTest::newRow("new year 1446") << QDate(2024, 7, 8) << "01/01/1446";
    }
    void hijriDates()
    {
        QFETCH(QDate, date);
        QFETCH(QString, hijri);
        QCOMPARE(ConvertCalendarDate(date, 1), hijri);
        QCOMPARE(ConvertCalendarDate(date, 0), date.toString("dd/MM/yyyy"));
    }

    void bellFollowsDueReminders_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<int>("stop");
        QTest::addColumn<bool>("blinks");
        QTest::newRow("due today") << "2024/03/15" << 0 << true;
        QTest::newRow("overdue") << "2023/12/31" << 0 << true;
        QTest::newRow("tomorrow") << "2024/03/16" << 0 << false;
        QTest::newRow("stopped") << "2024/03/01" << 1 << false;
    }
    void bellFollowsDueReminders()
    {
        QFETCH(QString, date);
        QFETCH(int, stop);
        QFETCH(bool, blinks);
        Session s;
        s.addReminder(date, stop);
        s.open();
        QCOMPARE(s.bellTimer()->isActive(), blinks);
        QCOMPARE(s.bellTimer()->interval(), 300);
        if (!blinks) {
            QVERIFY(s.find("Image7")->isHidden());
            return;
        }
        QTRY_VERIFY(s.find("Image7")->isVisible());
        const QImage right = s.find("Image10")->pixmap().toImage();
        const QImage left = s.find("Image11")->pixmap().toImage();
        QVERIFY(right != left);
        QTRY_COMPARE(s.find("Image7")->pixmap().toImage(), left);
        QTRY_COMPARE(s.find("Image7")->pixmap().toImage(), right);
    }

    void checkKeepsTheStartUpDateAfterMidnight()
    {
        Session s;
        s.open();
        QVERIFY(!s.bellTimer()->isActive());
        Clock::setFixed(QDateTime(QDate(2024, 3, 16), QTime(0, 5)));
        s.addReminder("2024/03/16", 0);
        s.click("Image2");
        QVERIFY(!s.bellTimer()->isActive());
        s.addReminder("2024/03/15", 0);
        s.click("Image2");
        QVERIFY(s.bellTimer()->isActive());
    }

    void stoppedReminderKeepsTheBellUntilTheHomeButton()
    {
        Session s;
        s.addReminder("2024/03/15", 0);
        s.open();
        QTRY_VERIFY(s.find("Image7")->isVisible());
        s.books.db().exec("UPDATE tnbihat SET stop_tnbihat = 1");
        QSignalSpy ticks(s.bellTimer(), &QTimer::timeout);
        QTRY_VERIFY(ticks.size() >= 2);
        QVERIFY(s.bellTimer()->isActive());
        s.click("Image2");
        QVERIFY(!s.bellTimer()->isActive());
        QVERIFY(s.find("Image7")->isHidden());
    }

    void exitAsks_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("answer");
        QTest::newRow("exit button, No") << "Image9" << int(vbNo);
        QTest::newRow("close box, No") << "close" << int(vbNo);
        QTest::newRow("exit button, Yes") << "Image9" << int(vbYes);
        QTest::newRow("close box, Yes") << "close" << int(vbYes);
    }
    void exitAsks()
    {
        QFETCH(QString, how);
        QFETCH(int, answer);
        Session s;
        Program().BackupFolder = "0";
        MainWindow &w = s.open();
        mainWindowHooks().receipt = windowWithBox;
        s.click("Image5");
        auto *receipt = w.findChild<QLineEdit *>("box");
        QVERIFY(receipt);
        receipt->setText("نصف مكتوب");

        s.prompts.answer(answer);
        if (how == "close")
            w.close();
        else
            s.click("Image9");

        QCOMPARE(s.prompts.messages(), QStringList{ExitQuestion});
        QCOMPARE(s.prompts.asked[0].title, QString("دفتري"));
        QCOMPARE(s.prompts.asked[0].buttons, int(vbYesNo));
        QCOMPARE(s.prompts.asked[0].icon, int(vbNoIcon));
        QVERIFY(s.prompts.unexpected.isEmpty());
        const QString backup = s.books.path("Backup/15-3-2024-KTW.bak");
        if (answer == vbNo) {
            QVERIFY(w.isVisible());
            QVERIFY(Program().DbConnection.isOpen());
            QCOMPARE(receipt->text(), QString("نصف مكتوب"));
            QCOMPARE(s.ended, 0);
            QVERIFY(!QFile::exists(backup));
        } else {
            QVERIFY(!Program().DbConnection.isOpen());
            QCOMPARE(s.ended, 1);
            QVERIFY(QFile::exists(backup));
        }
    }

    void yesEndsAlsoWhenTheBackupFails()
    {
        Session s;
        MainWindow &w = s.open();
        QFile block(s.books.path("Backup"));
        QVERIFY(block.open(QIODevice::WriteOnly));   // a file where the folder should be
        block.close();
        s.prompts.answer(vbYes);
        w.close();
        QCOMPARE(s.ended, 1);
    }

    void freshWindowsStartAgainUnchangedOnesKeepTheirInput_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("fresh");
        QTest::newRow("payment") << "Image4" << true;
        QTest::newRow("receipt") << "Image5" << true;
        QTest::newRow("accounts") << "Image3" << true;
        QTest::newRow("journal entry") << "Image6" << false;
    }
    void freshWindowsStartAgainUnchangedOnesKeepTheirInput()
    {
        QFETCH(QString, button);
        QFETCH(bool, fresh);
        Session s;
        MainWindowHooks &hooks = mainWindowHooks();
        hooks.payment = hooks.receipt = hooks.accounts = hooks.journalEntry = windowWithBox;
        MainWindow &w = s.open();
        const QByteArray name = button.toLatin1();

        s.click(name.constData());
        QList<QLineEdit *> boxes = w.findChildren<QLineEdit *>("box");
        QCOMPARE(boxes.size(), 1);
        QPointer<QLineEdit> first = boxes[0];
        QVERIFY(first->window()->isVisible());
        QVERIFY(first->window() != &w);
        first->setText("123");

        s.click(name.constData());
        QCoreApplication::processEvents();
        boxes = w.findChildren<QLineEdit *>("box");
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0] != first.data(), fresh);
        QCOMPARE(boxes[0]->text(), fresh ? QString() : QString("123"));
    }

    void homeScreenIsAChildOpenedFresh()
    {
        Session s;
        int made = 0;
        mainWindowHooks().homeScreen = [&made](QWidget *parent) {
            ++made;
            return windowWithBox(parent);
        };
        MainWindow &w = s.open();
        QCOMPARE(made, 1);
        QCOMPARE(w.clientArea()->subWindowList().size(), 1);
        QVERIFY(w.clientArea()->subWindowList()[0]->isMaximized());
        s.click("Image2");
        QCoreApplication::processEvents();
        QCOMPARE(made, 2);
        QCOMPARE(w.clientArea()->subWindowList().size(), 1);
    }

    void childFramesGoWithTheirWindowsInEitherOrder()
    {
        Session s;
        mainWindowHooks().homeScreen = windowWithBox;
        MainWindow &w = s.open();
        QMdiArea *area = w.clientArea();

        // The window closes itself: its empty frame follows it.
        QPointer<QMdiSubWindow> frame = area->subWindowList().value(0);
        QVERIFY(frame);
        QPointer<QWidget> child = frame->widget();
        QVERIFY(child->close());
        QTRY_VERIFY(!frame);
        QVERIFY(!child);
        QVERIFY(area->subWindowList().isEmpty());

        // The frame closes: the window goes with it.
        s.click("Image2");
        frame = area->subWindowList().value(0);
        QVERIFY(frame);
        child = frame->widget();
        QVERIFY(frame->close());
        QTRY_VERIFY(!frame);
        QVERIFY(!child);
        QVERIFY(area->subWindowList().isEmpty());

        // Opened fresh over the open one, which goes frame first.
        s.click("Image2");
        child = area->subWindowList().value(0)->widget();
        s.click("Image2");
        QVERIFY(!child);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(area->subWindowList().size(), 1);
        QVERIFY(area->subWindowList()[0]->widget());

        // The main window goes with a child open.
        child = area->subWindowList()[0]->widget();
        s.window.reset();
        QVERIFY(!child);
    }

    void emptyHooksDoNothing()
    {
        Session s;
        MainWindow &w = s.open();
        for (const char *button : {"Image2", "Image4", "Image5", "Image6", "Image3", "Image1"})
            s.click(button);
        QVERIFY(s.prompts.asked.isEmpty());
        QVERIFY(w.clientArea()->subWindowList().isEmpty());
    }

    void calculatorStartsTheInstalledProgram()
    {
        Session s;
        const QString marker = s.books.path("calculator-ran");
        const QString program = s.books.path("calc with blank.sh");
        QFile script(program);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write(QString("#!/bin/sh\necho started > '%1'\n").arg(marker).toUtf8());
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        InstallSettings install;
        install.databasePassword = TestBooks::key();
        install.calculator = program;
        QVERIFY(install.save(s.books.folder()));

        s.open();
        s.click("Image1");
        QTRY_VERIFY(QFile::exists(marker));
        QVERIFY(s.prompts.asked.isEmpty());
    }

    void reminderWindowIsModal()
    {
        Session s;
        int shown = 0;
        mainWindowHooks().reminders = [&shown](QWidget *parent) -> QWidget * {
            auto *dialog = new QDialog(parent);
            QTimer::singleShot(0, dialog, [dialog, &shown] {
                shown += dialog->isModal() && dialog->isVisible();
                dialog->reject();
            });
            return dialog;
        };
        s.addReminder("2024/03/15", 0);
        s.open();
        QTRY_VERIFY(s.find("Image7")->isVisible());
        s.click("Label1");
        QCOMPARE(shown, 1);
        s.click("Image7");
        QCOMPARE(shown, 2);
        QVERIFY(s.bellTimer()->isActive());
    }

    void gateOpensTheSettingsWindow()
    {
        Session s;
        s.books.setSetting(9009, "name_stng", Passwords::hash("Sirr 9"));
        int made = 0;
        mainWindowHooks().settings = [&made](QWidget *parent) {
            ++made;
            return windowWithBox(parent);
        };
        MainWindow &w = s.open();

        s.click("Image8");
        auto *gate = w.findChild<SettingsGate *>("Form3");
        QVERIFY(gate && gate->isVisible());
        QCOMPARE(gate->windowTitle(), QString("كلمة المرور"));
        auto *text = gate->findChild<QLineEdit *>("Text7");
        QCOMPARE(text->echoMode(), QLineEdit::Password);

        // Pressed again while open: the same gate with its typed text.
        text->setText("sirr 9");
        QCOMPARE(text->displayText(), QString("******"));
        s.click("Image8");
        QCOMPARE(w.findChild<SettingsGate *>("Form3"), gate);
        QCOMPARE(text->text(), QString("sirr 9"));

        // Enter on the focused OK button presses it.
        QTest::keyClick(gate->findChild<QPushButton *>("cmdok"), Qt::Key_Return);
        QCOMPARE(s.prompts.messages(), QStringList{WrongPassword});
        QCOMPARE(s.prompts.asked[0].title, QString("دفتري"));
        QCOMPARE(made, 0);
        QVERIFY(gate->isVisible());

        text->setText("Sirr 9");
        QTest::keyClick(text, Qt::Key_Return);
        QCOMPARE(made, 1);
        QTRY_VERIFY(!w.findChild<SettingsGate *>("Form3"));
        QCOMPARE(w.clientArea()->subWindowList().size(), 1);
        QVERIFY(w.clientArea()->subWindowList()[0]->isMaximized());

        // Reopened: an empty box; the settings window already open stays as it is.
        s.click("Image8");
        gate = w.findChild<SettingsGate *>("Form3");
        QCOMPARE(gate->findChild<QLineEdit *>("Text7")->text(), QString());
        gate->findChild<QLineEdit *>("Text7")->setText("Sirr 9");
        QTest::mouseClick(gate->findChild<QPushButton *>("cmdok"), Qt::LeftButton);
        QCOMPARE(made, 1);
        QCOMPARE(w.clientArea()->subWindowList().size(), 1);
    }

    void gatePasswords_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("hashed");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("plain, right") << "abc" << false << "abc" << true;
        QTest::newRow("plain, other case") << "abc" << false << "ABC" << false;
        QTest::newRow("plain, blank added") << "abc" << false << "abc " << false;
        QTest::newRow("hashed, right") << "كلمة1" << true << "كلمة1" << true;
        QTest::newRow("hashed, wrong") << "كلمة1" << true << "كلمة" << false;
        QTest::newRow("empty matches empty") << "" << false << "" << true;
        QTest::newRow("empty box, password set") << "abc" << false << "" << false;
    }
    void gatePasswords()
    {
        QFETCH(QString, stored);
        QFETCH(bool, hashed);
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        TestBooks books;
        books.setSetting(9009, "name_stng", hashed ? Passwords::hash(stored) : stored);
        QCOMPARE(SettingsGate::PasswordAccepted(typed), accepted);
    }

    void gateWithoutItsRowNeverOpens()
    {
        Session s;
        s.books.db().exec("DELETE FROM stng WHERE no_stng = 9009");
        int made = 0;
        mainWindowHooks().settings = [&made](QWidget *parent) {
            ++made;
            return windowWithBox(parent);
        };
        MainWindow &w = s.open();
        s.click("Image8");
        auto *gate = w.findChild<SettingsGate *>("Form3");
        QTest::mouseClick(gate->findChild<QPushButton *>("cmdok"), Qt::LeftButton);
        QCOMPARE(made, 0);
        QCOMPARE(s.prompts.messages(), QStringList{WrongPassword});
        QTest::mouseClick(gate->findChild<QPushButton *>("cmdcancl"), Qt::LeftButton);
        QTRY_VERIFY(!w.findChild<SettingsGate *>("Form3"));
        QCOMPARE(made, 0);
    }

    void gateColoursFromTheSettings_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QColor>("label");
        QTest::newRow("decimal colour") << "255" << QColor(255, 0, 0);
        QTest::newRow("blue-green") << "16776960" << QColor(0, 255, 255);
        QTest::newRow("not a number keeps the design") << "abc" << QColor(0x80, 0x80, 0xFF);
        QTest::newRow("empty keeps the design") << "" << QColor(0x80, 0x80, 0xFF);
    }
    void gateColoursFromTheSettings()
    {
        QFETCH(QString, setting);
        QFETCH(QColor, label);
        TestBooks books;
        Program().ColorLabelFore = setting;
        Program().ColorTextFore = setting;
        SettingsGate gate(nullptr, {});
        QCOMPARE(gate.findChild<QLabel *>("Label5")->palette().color(QPalette::WindowText), label);
        const QColor text = setting == "abc" || setting.isEmpty() ? QColor(0, 0, 0xC0) : label;
        QCOMPARE(gate.findChild<QLineEdit *>("Text7")->palette().color(QPalette::Text), text);
        QCOMPARE(gate.palette().color(QPalette::Window), QColor(239, 237, 250));
    }

    void fileOpenDialogKeepsTheLastFile()
    {
        ScriptedPrompts prompts;
        FileOpenDialog::Reset();
        FileOpenDialog::Choice first = FileOpenDialog::Show(nullptr);
        QVERIFY(first.cancelled);
        QCOMPARE(first.file, QString());
        prompts.clear();

        prompts.answerFile("/tmp/receipt.jpg");
        QCOMPARE(FileOpenDialog::Show(nullptr).file, QString("/tmp/receipt.jpg"));
        // Another window cancelling gets the file chosen last.
        prompts.cancelNext();
        const FileOpenDialog::Choice cancelled = FileOpenDialog::Show(nullptr);
        QVERIFY(cancelled.cancelled);
        QCOMPARE(cancelled.file, QString("/tmp/receipt.jpg"));
        QCOMPARE(prompts.asked.last().kind, PromptRequest::OpenFile);
        QCOMPARE(prompts.asked.last().title, QString());
        QCOMPARE(prompts.asked.last().defaultText, QString("/tmp/receipt.jpg"));
        FileOpenDialog::Reset();
    }

    void artworkFilesAndBuiltInPictures()
    {
        Session s;
        const QString stage = qEnvironmentVariable("DAFTAR_STAGE_DIR");
        QVERIFY(QFile::exists(stage + "/tools/05.dll"));
        QDir().mkpath(s.books.path("tools"));
        for (const char *file : {"00.dll", "02.dll", "05.dll"})
            QVERIFY(QFile::copy(stage + "/tools/" + file, s.books.path(QString("tools/") + file)));
        QFile broken(s.books.path("tools/06.dll"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not a picture");
        broken.close();

        MainWindow &w = s.open();
        QCOMPARE(s.find("Image05")->pixmap().size(), QSize(48, 48));
        QCOMPARE(MainWindowLook::picture(MainWindowLook::SearchButton).toImage().convertToFormat(QImage::Format_ARGB32),
                 QImage(s.books.path("tools/05.dll"), "PNG").convertToFormat(QImage::Format_ARGB32));
        QVERIFY(!s.find("Image06")->pixmap().isNull());   // built-in
        QVERIFY(!s.find("ImageOrvu")->pixmap().isNull());
        QVERIFY(!w.windowIcon().isNull());

        QWidget other;
        MainWindowLook::Apply(&other);
        QCOMPARE(other.palette().color(QPalette::Window), QColor(239, 237, 250));
        QVERIFY(!other.windowIcon().isNull());
    }

    void screenshot()
    {
        const QString shots = qEnvironmentVariable("DAFTAR_SHOT_DIR");
        if (shots.isEmpty())
            QSKIP("set DAFTAR_SHOT_DIR to a folder to look at the windows");
        Session s;
        const QString stage = qEnvironmentVariable("DAFTAR_STAGE_DIR");
        QDir().mkpath(s.books.path("tools"));
        for (const QString &file : QDir(stage + "/tools").entryList(QDir::Files))
            QFile::copy(stage + "/tools/" + file, s.books.path("tools/" + file));
        s.addReminder("2024/03/15", 0);
        mainWindowHooks().homeScreen = windowWithBox;
        MainWindow &w = s.open();
        w.resize(1280, 800);
        QTRY_VERIFY(s.find("Image7")->isVisible());
        QVERIFY(w.grab().save(shots + "/MainWindow.png"));
        s.click("Image8");
        QVERIFY(w.findChild<SettingsGate *>("Form3")->grab().save(shots + "/SettingsGate.png"));
    }
};

QTEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
