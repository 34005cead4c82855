#include "EntryAmounts.h"
#include "Fonts.h"
#include "HeldLock.h"
#include "InstallSettings.h"
#include "MainWindow.h"
#include "MainWindowHooks.h"
#include "MainWindowLook.h"
#include "NumberText.h"
#include "PdfTools.h"
#include "ReadOnlyBooks.h"
#include "SettingsFixture.h"
#include "SettingsGate.h"
#include "SignIn.h"
#include "VoucherAmounts.h"

#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QStandardPaths>

namespace {

QString column(Connection &db, int code, const char *name)
{
    return db.scalar(QStringLiteral("SELECT %1 FROM stng WHERE no_stng = ?").arg(name), {code}).toString();
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void typeInto(QLineEdit *box, const QString &text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    for (const QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

} // namespace

class TestSettingsWindow : public QObject
{
    Q_OBJECT

private slots:
    // The fonts and the reading direction the program runs with.
    void initTestCase()
    {
        MapProgramFonts();
        QApplication::setLayoutDirection(Qt::RightToLeft);
    }

    void loadFillsTheControls_data()
    {
        QTest::addColumn<QVariant>("method");
        QTest::addColumn<QVariant>("editing");
        QTest::addColumn<bool>("divides");
        QTest::addColumn<int>("check");
        QTest::addColumn<int>("saved");

        QTest::newRow("method 2, editing grey") << QVariant(2) << QVariant(2) << false << int(Qt::PartiallyChecked) << 2;
        QTest::newRow("method 0, editing ticked") << QVariant(0) << QVariant(1) << true << int(Qt::Checked) << 1;
        QTest::newRow("method 3, editing clear") << QVariant(3) << QVariant(0) << true << int(Qt::Unchecked) << 0;
        QTest::newRow("no method, editing 7") << QVariant() << QVariant(7) << true << int(Qt::Unchecked) << 0;
    }
    void loadFillsTheControls()
    {
        QFETCH(QVariant, method);
        QFETCH(QVariant, editing);
        QFETCH(bool, divides);
        QFETCH(int, check);
        QFETCH(int, saved);
        SettingsBooks s;
        s.books.setSetting(1003, "s1", method);
        s.books.setSetting(9002, "s4", editing);
        s.books.setSetting(1001, "name_stng", "/srv/نسخ");
        s.books.setSetting(1101, "s5", QVariant());
        s.books.setSetting(1102, "s5", "سارة");
        s.books.setSetting(1103, "s5", "Omar");
        s.books.setSetting(1102, "name_stng", "plain two");
        s.open();

        QCOMPARE(s.find<QRadioButton>("Option1")->isChecked(), !divides);
        QCOMPARE(s.find<QRadioButton>("Option2")->isChecked(), divides);
        QCOMPARE(int(s.find<QCheckBox>("Check17")->checkState()), check);
        QCOMPARE(s.find<QLineEdit>("TextEmtdad")->text(), QString("/srv/نسخ"));
        QCOMPARE(s.find<QLineEdit>("Text21")->text(), QString("1"));
        QCOMPARE(s.find<QLineEdit>("Text22")->text(), QString("سارة"));
        QCOMPARE(s.find<QLineEdit>("Text23")->text(), QString("Omar"));
        // No box ever shows a stored password.
        for (const char *box : {"Text7", "Text11", "Text14", "Text15"}) {
            QCOMPARE(s.find<QLineEdit>(box)->text(), QString());
            QCOMPARE(s.find<QLineEdit>(box)->echoMode(), QLineEdit::Password);
        }
        QCOMPARE(s.window->windowTitle(), QString("الاعدادات"));
        QCOMPARE(s.window->objectName(), QString("Form2"));

        // Saved as shown: a grey box stores 2, which does not allow replacing entries.
        s.click("cmdsave");
        QCOMPARE(column(s.books.db(), 9002, "s4").toInt(), saved);
        QCOMPARE(Program().EntryEditAllowed, saved);
        QCOMPARE(Program().ExchangeRateMethod, divides ? 0 : 2);
    }

    // A click toggles between clear and ticked; grey shows only a stored 2
    // and goes with the first click.
    void aClickTogglesEntryEditing_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<QList<int>>("afterEachClick");   // stored numbers: 0 clear, 1 ticked, 2 grey
        QTest::newRow("clear, one click") << 0 << QList<int>{1};
        QTest::newRow("clear, two clicks") << 0 << QList<int>{1, 0};
        QTest::newRow("ticked, three clicks") << 1 << QList<int>{0, 1, 0};
        QTest::newRow("grey, one click") << 2 << QList<int>{1};
        QTest::newRow("grey, three clicks") << 2 << QList<int>{1, 0, 1};
    }
    void aClickTogglesEntryEditing()
    {
        QFETCH(int, stored);
        QFETCH(QList<int>, afterEachClick);
        const auto shown = [](int number) {
            return number == 1 ? Qt::Checked : number == 2 ? Qt::PartiallyChecked : Qt::Unchecked;
        };
        SettingsBooks s;
        s.books.setSetting(9002, "s4", stored);
        s.open();
        auto *box = s.find<QCheckBox>("Check17");
        QCOMPARE(box->checkState(), shown(stored));
        for (int expected : afterEachClick) {
            QTest::mouseClick(box, Qt::LeftButton);
            QCOMPARE(box->checkState(), shown(expected));
        }
        s.click("cmdsave");
        QCOMPARE(column(s.books.db(), 9002, "s4").toInt(), afterEachClick.last());
        QCOMPARE(Program().EntryEditAllowed, afterEachClick.last());
    }

    // The exchange-rate options, "قسمة" first, and their examples sit inside
    // their frame, under its caption, and clear of the boxes below the frame.
    void theMethodOptionsSitInsideTheirFrame()
    {
        SettingsBooks s;
        s.open();
        auto *frame = s.find<QGroupBox>("Frame1");
        for (const char *name : {"Option1", "Option2", "Option1Example", "Option2Example"}) {
            const QRect place = s.find(name)->geometry();
            QVERIFY2(frame->contentsRect().contains(place),
                     qPrintable(QString("%1 at %2,%3 %4x%5 outside %6,%7 %8x%9")
                                    .arg(name).arg(place.x()).arg(place.y()).arg(place.width()).arg(place.height())
                                    .arg(frame->contentsRect().x()).arg(frame->contentsRect().y())
                                    .arg(frame->contentsRect().width()).arg(frame->contentsRect().height())));
        }
        QVERIFY(s.find("Option1")->geometry().bottom() < s.find("Option2")->geometry().top());
        for (const char *below : {"Label11", "TextEmtdad"})
            QVERIFY2(!frame->geometry().intersects(s.find(below)->geometry()), below);
    }

    // Under each exchange-rate option, what it makes of 100 at 3.75, whole
    // and read left to right; a document saved under the option converts as
    // its example says.
    void eachRateOptionShowsWhatItDoesToAnExample_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("other");
        QTest::addColumn<QString>("example");
        QTest::addColumn<QString>("base");
        QTest::newRow("قسمة multiplies") << "Option1" << "Option2" << "100 × 3.75 = 375" << "375";
        QTest::newRow("ضرب divides") << "Option2" << "Option1" << "100 ÷ 3.75 = 26.67" << "26.67";
    }
    void eachRateOptionShowsWhatItDoesToAnExample()
    {
        QFETCH(QString, option);
        QFETCH(QString, other);
        QFETCH(QString, example);
        QFETCH(QString, base);
        SettingsBooks s;
        s.open();
        auto *label = s.find<QLabel>(qPrintable(option + "Example"));
        QCOMPARE(label->text(), QString("مثال: ") + QChar(0x2066) + example + QChar(0x2069));
        QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width());
        // On its option's line, after the option as the line reads.
        const QRect place = label->geometry();
        const auto onTheLineOf = [&](const char *name) {
            const QRect o = s.find(name)->geometry();
            return place.top() < o.bottom() && o.top() < place.bottom() && place.right() < o.left();
        };
        QVERIFY(onTheLineOf(qPrintable(option)));
        QVERIFY(!onTheLineOf(qPrintable(other)));

        QTest::mouseClick(s.find(qPrintable(option)), Qt::LeftButton);
        s.click("cmdsave");
        QVERIFY(s.prompts.messages().isEmpty());
        QCOMPARE(FormatAmount(*ReadAmount(VoucherAmounts::BaseAmountText("100", "3.75", Program().ExchangeRateMethod, {}))),
                 base);
        QCOMPARE(FormatAmount(EntryAmounts::BaseAmount(100, 3.75, Program().ExchangeRateMethod)), base);
    }

    void ratesOtherThanOneLockTheMethod_data()
    {
        QTest::addColumn<QList<double>>("rates");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("no lines") << QList<double>{} << true;
        QTest::newRow("rate 1 only") << QList<double>{1, 1} << true;
        QTest::newRow("one line at 3.75") << QList<double>{1, 3.75} << false;
    }
    void ratesOtherThanOneLockTheMethod()
    {
        QFETCH(QList<double>, rates);
        QFETCH(bool, enabled);
        SettingsBooks s;
        for (double rate : rates)
            s.addLine(1, 1, 20001, rate);
        s.open();
        QCOMPARE(s.find("Option1")->isEnabled(), enabled);
        QCOMPARE(s.find("Option2")->isEnabled(), enabled);
    }

    void theSaveStoresWhatTheOwnerChanged()
    {
        SettingsBooks s;
        InstallSettings install;
        install.databasePassword = "k";
        install.initialUserPassword = "first one";
        QVERIFY(install.save(s.books.folder()));
        const QString backup = s.books.path("backup");
        QDir().mkpath(backup);
        const QString picture = s.books.path("head.png");
        QVERIFY(PdfTools::writePicture(picture, QColor(200, 40, 40)));
        s.open();

        typeInto(s.find<QLineEdit>("Text22"), "سارة");
        typeInto(s.find<QLineEdit>("Text14"), "سر سارة");
        QTest::mouseClick(s.find("Option1"), Qt::LeftButton);
        s.prompts.answerFile(backup);
        s.click("Command23");
        QCOMPARE(s.find<QLineEdit>("TextEmtdad")->text(), backup);
        s.prompts.answerFile(picture);
        s.click("Image101");
        QVERIFY(!s.find<QLabel>("Image101")->pixmap().isNull());
        QVERIFY(!QFile::exists(s.books.path("ig101.dll")));   // nothing stored before the save

        s.click("cmdsave");
        QVERIFY(s.prompts.messages().isEmpty());
        Connection &db = s.books.db();
        QCOMPARE(column(db, 1102, "s5"), QString("سارة"));
        QVERIFY(Passwords::matches(column(db, 1102, "name_stng"), "سر سارة"));
        QVERIFY(Passwords::matches(column(db, 1101, "name_stng"), "first one"));
        QCOMPARE(column(db, 1003, "s1").toDouble(), 2.0);
        QCOMPARE(column(db, 1001, "name_stng"), backup);
        QCOMPARE(Program().ExchangeRateMethod, 2);
        QCOMPARE(Program().BackupFolder, backup);
        QCOMPARE(bytesOf(s.books.path("ig101.dll")), bytesOf(picture));
        QVERIFY(!QFile::exists(s.books.path("ig011.dll")));
        QVERIFY(!QFile::exists(s.books.path("ig110.dll")));
        // The window keeps its contents.
        QCOMPARE(s.find<QLineEdit>("Text22")->text(), QString("سارة"));
        // The new user signs in with the new name and password.
        QCOMPARE(SignIn(db, Program()).attempt("سارة", "سر سارة"), SignIn::SignedIn);
        QCOMPARE(Program().CurrentUserNo, 2);
        s.prompts.clear();

        // A second save copies the same file again, and keeps the new password.
        QVERIFY(PdfTools::writePicture(picture, QColor(40, 40, 200)));
        s.find<QLineEdit>("Text14")->clear();
        s.click("cmdsave");
        QCOMPARE(bytesOf(s.books.path("ig101.dll")), bytesOf(picture));
        QVERIFY(Passwords::matches(column(db, 1102, "name_stng"), "سر سارة"));
    }

    // Another copy changes a password and a user name while this window
    // stays open: saving here with the password box empty keeps both, and
    // stores what was changed here.
    void aSaveKeepsWhatAnotherCopyChangedMeanwhile()
    {
        SettingsBooks s;
        s.books.setSetting(1102, "s5", "سارة");
        s.books.setSetting(1102, "name_stng", Passwords::hash("old two"));
        s.open();
        QCOMPARE(s.find<QLineEdit>("Text22")->text(), QString("سارة"));

        Connection other;
        QVERIFY(other.open(s.books.dbPath(), TestBooks::key()));
        const QString newOne = Passwords::hash("new one");
        QVERIFY(other.exec("UPDATE stng SET name_stng = ? WHERE no_stng IN (1101, 4001)", {newOne}));
        QVERIFY(other.exec("UPDATE stng SET name_stng = ?, s5 = 'ليلى' WHERE no_stng = 1102", {Passwords::hash("new two")}));
        other.close();

        typeInto(s.find<QLineEdit>("Text23"), "عمر");
        QVERIFY(s.find<QLineEdit>("Text11")->text().isEmpty());
        s.click("cmdsave");
        QVERIFY(s.prompts.messages().isEmpty());

        Connection &db = s.books.db();
        QCOMPARE(column(db, 1101, "name_stng"), newOne);
        QCOMPARE(column(db, 4001, "name_stng"), newOne);
        QVERIFY(Passwords::matches(column(db, 1102, "name_stng"), "new two"));
        QCOMPARE(column(db, 1102, "s5"), QString("ليلى"));
        QCOMPARE(column(db, 1103, "s5"), QString("عمر"));
        QCOMPARE(SignIn(db, Program()).attempt("ليلى", "new two"), SignIn::SignedIn);
        // The window shows what is stored now, so a later save keeps it too.
        QCOMPARE(s.find<QLineEdit>("Text22")->text(), QString("ليلى"));
    }

    void cancelledOrWrongPicksChangeNothing()
    {
        SettingsBooks s;
        const QString stored = s.books.path("ig011.dll");
        QVERIFY(PdfTools::writePicture(stored, QColor(10, 120, 10)));
        const QByteArray before = bytesOf(stored);
        const QString notPicture = s.books.path("notes.txt");
        QFile text(notPicture);
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("not a picture");
        text.close();
        s.open();
        s.find<QLineEdit>("TextEmtdad")->setText("0");

        s.prompts.cancelNext();
        s.click("Image011");
        s.prompts.cancelNext();
        s.click("Command23");
        QCOMPARE(s.find<QLineEdit>("TextEmtdad")->text(), QString("0"));
        s.prompts.answerFile(notPicture);
        s.click("Image011");
        QCOMPARE(s.prompts.messages(), QStringList{"عذرا   هذا الملف ليس صورة، وبقيت صورة الترويسة السابقة"});
        // Choosing the stored letterhead itself keeps it.
        s.prompts.answerFile(stored);
        s.click("Image110");
        s.prompts.answerFile(stored);
        s.click("Image011");

        s.prompts.clear();
        s.click("cmdsave");
        QVERIFY(s.prompts.messages().isEmpty());
        QCOMPARE(bytesOf(stored), before);
        QCOMPARE(bytesOf(s.books.path("ig110.dll")), before);
        QVERIFY(!QFile::exists(s.books.path("ig101.dll")));
        QVERIFY(s.prompts.unexpected.isEmpty());
    }

    // Each letterhead opens its picker on pictures, in the user's pictures
    // folder (or the home folder when there is none), never on every file in
    // the program's own folder.
    void letterheadPickerOpensOnPictures()
    {
        SettingsBooks s;
        s.open();
        for (const char *name : {"Image011", "Image101", "Image110"}) {
            s.prompts.cancelNext();
            s.click(name);
        }
        QCOMPARE(s.prompts.asked.size(), 3);
        QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        if (!QFileInfo(folder).isDir())
            folder = QDir::homePath();
        for (const PromptRequest &asked : std::as_const(s.prompts.asked)) {
            QCOMPARE(asked.kind, PromptRequest::OpenFile);
            QCOMPARE(asked.filter, QStringLiteral("الصور (*.png *.jpg *.jpeg *.bmp *.gif);;كل الملفات (*)"));
            QCOMPARE(asked.defaultText, folder);
        }
        QVERIFY(s.prompts.unexpected.isEmpty());
    }

    // A picked letterhead that cannot be copied: the preview goes back to
    // the letterhead that is still stored.
    void aFailedLetterheadCopyShowsTheStoredOne_data()
    {
        QTest::addColumn<bool>("earlier");
        QTest::newRow("an earlier letterhead") << true;
        QTest::newRow("none stored") << false;
    }
    void aFailedLetterheadCopyShowsTheStoredOne()
    {
        QFETCH(bool, earlier);
        SettingsBooks s;
        const QColor storedColour(10, 120, 10);
        const QString stored = s.books.path("ig101.dll");
        if (earlier)
            QVERIFY(PdfTools::writePicture(stored, storedColour));
        const QString picked = s.books.path("new head.png");
        QVERIFY(PdfTools::writePicture(picked, QColor(200, 40, 40)));
        s.open();
        s.prompts.answerFile(picked);
        s.click("Image101");
        QVERIFY(!s.find<QLabel>("Image101")->pixmap().isNull());
        // Gone before the save, as from a stick taken out.
        QVERIFY(QFile::remove(picked));

        s.click("cmdsave");
        QCOMPARE(s.prompts.messages().size(), 1);
        QVERIFY(s.prompts.messages()[0].startsWith("عذرا   تعذر نسخ صورة الترويسة"));
        QVERIFY(s.prompts.messages()[0].endsWith(QChar(0x2066) + picked + QChar(0x2069)));
        QCOMPARE(QFile::exists(stored), earlier);
        const QImage shown = s.find<QLabel>("Image101")->pixmap().toImage();
        QCOMPARE(shown.isNull(), !earlier);
        if (earlier)
            QVERIFY(PdfTools::near(shown.pixelColor(shown.rect().center()), storedColour));
    }

    void aMissingBackupFolderIsWarnedAbout()
    {
        SettingsBooks s;
        s.open();
        const QString missing = s.books.path("no/such/folder");
        s.find<QLineEdit>("TextEmtdad")->setText(missing);
        s.click("cmdsave");
        QCOMPARE(s.prompts.messages().size(), 1);
        QVERIFY(s.prompts.messages()[0].endsWith(QChar(0x2066) + missing + QChar(0x2069)));
        QCOMPARE(column(s.books.db(), 1001, "name_stng"), missing);   // stored all the same
    }

    void aLockedMethodChangeIsRefusedAtTheSave()
    {
        SettingsBooks s;
        s.open();
        QTest::mouseClick(s.find("Option1"), Qt::LeftButton);
        s.addLine(1, 1, 20001, 3.75);
        s.find<QLineEdit>("Text23")->setText("عمر");
        s.click("cmdsave");
        QCOMPARE(s.prompts.messages().size(), 1);
        QVERIFY(s.prompts.messages()[0].startsWith("لم تتغير طريقة سعر الصرف"));
        QCOMPARE(column(s.books.db(), 1003, "s1").toDouble(), 0.0);
        QCOMPARE(column(s.books.db(), 1103, "s5"), QString("عمر"));
        QVERIFY(s.find<QRadioButton>("Option2")->isChecked());
        QVERIFY(!s.find("Option1")->isEnabled());
    }

    void aFailedSaveSaysSoAndKeepsTheWindow()
    {
        SettingsBooks s;
        s.open();
        s.find<QLineEdit>("Text22")->setText("سارة");
        s.books.db().setFailureHook([](const QString &sql) { return sql.startsWith("UPDATE stng"); });
        s.click("cmdsave");
        s.books.db().setFailureHook({});
        QCOMPARE(s.prompts.messages(), QStringList{"عذرا   لم تحفظ الاعدادات ولم يتغير شيء منها"});
        QCOMPARE(s.find<QLineEdit>("Text22")->text(), QString("سارة"));
        QCOMPARE(column(s.books.db(), 1102, "s5"), QString(""));
    }

    // Settings that cannot be read show nothing as stored, cost the opening
    // one wait, and are read and shown at Save before anything is written.
    void settingsThatCannotBeReadAreNotSavedOver()
    {
        SettingsBooks s;
        s.books.setSetting(1102, "s5", "سارة");
        constexpr int wait = 300;
        s.books.db().setBusyTimeout(wait);
        {
            HeldLock lock(s.books.dbPath(), TestBooks::key(), std::chrono::milliseconds(1500));
            QVERIFY(lock.taken());
            QElapsedTimer clock;
            clock.start();
            s.open();
            QVERIFY2(clock.elapsed() < 2 * wait, qPrintable(QString::number(clock.elapsed())));
        }
        s.books.db().setBusyTimeout(Connection::BusyTimeoutMs);
        QCOMPARE(s.prompts.messages(), QStringList{ReadFailureMessage(DbResult::failure(5, {}, {}), "الاعدادات")});
        QCOMPARE(s.find<QLineEdit>("Text22")->text(), QString());
        QVERIFY(!s.find<QRadioButton>("Option1")->isEnabled());

        s.prompts.clear();
        s.find<QLineEdit>("Text21")->setText("typed");
        s.books.db().setFailureHook([](const QString &sql) { return sql.contains("s5 FROM stng"); });
        s.click("cmdsave");
        s.books.db().setFailureHook({});
        QCOMPARE(s.prompts.messages(), QStringList{ReadFailureMessage(DbResult::failure(1, {}, {}), "الاعدادات")});

        s.prompts.clear();
        s.click("cmdsave");
        QVERIFY(s.prompts.messages().isEmpty());
        QCOMPARE(s.find<QLineEdit>("Text22")->text(), QString("سارة"));
        QVERIFY(s.find<QLineEdit>("Text21")->text() != QString("typed"));
        QVERIFY(column(s.books.db(), 1101, "s5") != QString("typed"));
    }

    void buttonsOpenTheOtherWindows()
    {
        SettingsBooks s;
        int currencies = 0, finalAccounts = 0, usersReport = 0;
        bool openWhenShown = true;
        QPointer<SettingsWindow> alive;
        settingsHooks().currencies = [&] { ++currencies; };
        settingsHooks().finalAccounts = [&] { ++finalAccounts; openWhenShown = alive && alive->isVisible(); };
        settingsHooks().usersReport = [&] { ++usersReport; openWhenShown = alive && alive->isVisible(); };

        alive = new SettingsWindow;
        alive->show();
        alive->findChild<QLineEdit *>("Text22")->setText("unsaved");
        QTest::mouseClick(alive->findChild<QWidget *>("Command7"), Qt::LeftButton);
        QCOMPARE(currencies, 1);
        QVERIFY(alive->isVisible());
        QCOMPARE(alive->findChild<QLineEdit *>("Text22")->text(), QString("unsaved"));

        QTest::mouseClick(alive->findChild<QWidget *>("Command8"), Qt::LeftButton);
        QCOMPARE(finalAccounts, 1);
        QVERIFY(!openWhenShown);
        QTRY_VERIFY(!alive);

        alive = new SettingsWindow;
        alive->show();
        QTest::mouseClick(alive->findChild<QWidget *>("Command9"), Qt::LeftButton);
        QCOMPARE(usersReport, 1);
        QVERIFY(!openWhenShown);
        QTRY_VERIFY(!alive);
        QCOMPARE(column(s.books.db(), 1102, "s5"), QString(""));
    }

    void theGateOpensTheWindowInsideTheMainWindow()
    {
        SettingsBooks s;
        mainWindowHooks().settings = &SettingsWindow::NewSettingsWindow;
        MainWindow w;
        QVERIFY(w.Load([](QWidget *, std::function<void(const QString &)>) { return true; }));
        auto passGate = [&] {
            QTest::mouseClick(w.findChild<QWidget *>("Image8"), Qt::LeftButton);
            auto *gate = w.findChild<SettingsGate *>("Form3");
            QVERIFY(gate);
            gate->findChild<QLineEdit *>("Text7")->setText("gate");
            QTest::keyClick(gate->findChild<QLineEdit *>("Text7"), Qt::Key_Return);
            QTRY_VERIFY(!w.findChild<SettingsGate *>("Form3"));
        };
        passGate();
        auto *settings = w.findChild<SettingsWindow *>("Form2");
        QVERIFY(settings);
        QCOMPARE(w.clientArea()->subWindowList().size(), 1);
        QVERIFY(w.clientArea()->subWindowList()[0]->isMaximized());
        settings->findChild<QLineEdit *>("Text23")->setText("unsaved");

        // Passing the gate again brings up the same window with its edits.
        passGate();
        QCOMPARE(w.findChild<SettingsWindow *>("Form2"), settings);
        QCOMPARE(settings->findChild<QLineEdit *>("Text23")->text(), QString("unsaved"));

        // Closed, then opened again: the stored values.
        QTest::mouseClick(settings->findChild<QWidget *>("cmdclose"), Qt::LeftButton);
        QTRY_VERIFY(!w.findChild<SettingsWindow *>("Form2"));
        QVERIFY(w.clientArea()->subWindowList().isEmpty());
        passGate();
        settings = w.findChild<SettingsWindow *>("Form2");
        QVERIFY(settings);
        QCOMPARE(settings->findChild<QLineEdit *>("Text23")->text(), QString(""));

        const QString shots = qEnvironmentVariable("DAFTAR_SHOT_DIR");
        if (!shots.isEmpty()) {
            s.addTemplateLine("رواتب شهرية");
            s.addTemplateLine("ايجار المكتب");
            settings->FillTemplateList();
            for (const QSize size : {QSize(1366, 768), QSize(1280, 720)}) {
                w.resize(size);
                QVERIFY(w.grab().save(shots + QString("/SettingsWindow-%1x%2.png").arg(size.width()).arg(size.height())));
            }
        }
        mainWindowHooks() = MainWindowHooks();
        MainWindowLook::Reset();
    }
};

QTEST_MAIN(TestSettingsWindow)
#include "test_settings_window.moc"
