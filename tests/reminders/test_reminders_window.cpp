#include "AccountChooser.h"
#include "Clock.h"
#include "DateEdit.h"
#include "HeldLock.h"
#include "Immutable.h"
#include "ProgramState.h"
#include "ReadOnlyBooks.h"
#include "RecordSet.h"
#include "RemindersWindow.h"
#include "ScriptedPrompts.h"
#include "TestBooks.h"
#include "TextDirectionDelegate.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>

namespace {

const QDateTime OpeningTime(QDate(2026, 5, 10), QTime(9, 30));

class FixedChooser : public AccountChooser
{
public:
    std::optional<ChosenAccount> account;
    int calls = 0;
    std::optional<ChosenAccount> choose(QWidget *) override
    {
        ++calls;
        return account;
    }
};

// The window as the bell opens it, over fresh books, with the boxes answered.
struct OpenWindow
{
    TestBooks books;
    ScriptedPrompts prompts;
    RemindersWindow *window = nullptr;

    OpenWindow()
    {
        Clock::setFixed(OpeningTime);
        Program().CurrentUserNo = 2;
    }
    ~OpenWindow()
    {
        delete window;
        Clock::clearFixed();
        Program().CurrentUserNo = 0;
    }
    RemindersWindow &open()
    {
        window = new RemindersWindow;
        window->show();
        return *window;
    }
    template <typename T> T *find(const char *name) const { return window->findChild<T *>(QLatin1String(name)); }
    QTableWidget *grid(const char *name) const { return find<QTableWidget>(name); }
    void click(const char *name) const { QTest::mouseClick(find<QWidget>(name), Qt::LeftButton); }
    void clickRow(const char *gridName, int row) const
    {
        QTableWidget *g = grid(gridName);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(row, 2)).center());
    }
    void pressDelete(const char *gridName) const { QTest::keyClick(grid(gridName), Qt::Key_Delete); }
    void typeInto(const char *name, const QString &text) const
    {
        QWidget *box = find<QWidget>(name);
        box->setFocus();
        for (const QChar ch : text)
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
    void setDate(const QString &date) const { find<DateEdit>("imgdate1")->setValue(date); }
    QStringList rows(const char *gridName) const
    {
        QTableWidget *g = grid(gridName);
        QStringList out;
        for (int r = 0; r < g->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < g->columnCount(); ++c)
                cells << (g->item(r, c) ? g->item(r, c)->text() : QString());
            out << cells.join('|');
        }
        return out;
    }
};

} // namespace

class TestRemindersWindow : public QObject
{
    Q_OBJECT

private slots:
    void opensWithTheCurrentListsAndTwoEmptyRows()
    {
        OpenWindow o;
        o.books.db().exec("INSERT INTO tnbihat (name_tnbihat, time_tnbihat, stop_tnbihat) VALUES ('due', '2026/05/01', 0), "
                          "('stopped', '2026/05/02', 1), ('future', '2026/06/01', 0)");
        o.books.db().exec("INSERT INTO molahdat (name_molahdat, Addrs_molahdat, stop_molahdat) VALUES ('text', 'title', 0), ('old', 'gone', 1)");
        RemindersWindow &w = o.open();
        QCOMPARE(w.objectName(), QString("Form1"));
        QCOMPARE(w.windowTitle(), QString("التنبيهات"));
        QCOMPARE(o.find<DateEdit>("imgdate1")->value(), QString("2026/05/10"));
        QCOMPARE(o.rows("MSFlexGrid1"), QStringList({"1|2026/05/01|due|0", "|||", "|||"}));
        QCOMPARE(o.rows("MSFlexGrid2"), QStringList({"1|title|text|0", "|||", "|||"}));
        QCOMPARE(o.find<QLabel>("Label1")->text(), QString("لاظهار كل التنبيهات اضغط هنا"));
        QVERIFY(o.prompts.asked.isEmpty());
        // Latin text in a cell reads as typed.
        for (const char *name : {"MSFlexGrid1", "MSFlexGrid2"})
            QVERIFY(qobject_cast<TextDirectionDelegate *>(o.grid(name)->itemDelegate()));
    }

    void savesATomorrowReminderAndRefusesToday()
    {
        OpenWindow o;
        o.open();
        o.typeInto("Text2", "موعد الدفع");
        o.click("Command8");
        QCOMPARE(o.prompts.messages(), QStringList({"يجب ان يكون تاريخ التنبيه في المستقبل وليس ماضي او حاضر !! "}));
        QCOMPARE(o.books.count("tnbihat"), 0);

        o.setDate("2026/05/11");
        o.click("Command8");
        o.click("Command8");
        QCOMPARE(o.rows("MSFlexGrid1"),
                 QStringList({"1|2026/05/11|موعد الدفع|0", "2|2026/05/11|موعد الدفع|0", "|||", "|||"}));
        QCOMPARE(o.books.count("tnbihat", "user_tnbihat = 2 AND stop_tnbihat = 0"), 2);
        QCOMPARE(o.find<QTextEdit>("Text2")->toPlainText(), QString("موعد الدفع"));

        // Delete on either equal row stops both; the date box shows their date.
        o.clickRow("MSFlexGrid1", 1);
        o.pressDelete("MSFlexGrid1");
        QCOMPARE(o.books.count("tnbihat", "stop_tnbihat = 1"), 2);
        QCOMPARE(o.rows("MSFlexGrid1"), QStringList({"|||", "|||"}));
        QCOMPARE(o.find<DateEdit>("imgdate1")->value(), QString("2026/05/11"));
    }

    void refusesAnEmptyTextAndADateThatIsNone()
    {
        OpenWindow o;
        o.open();
        o.setDate("2026/05/20");
        o.click("Command8");
        o.typeInto("Text2", "x");
        auto *day = o.find<DateEdit>("imgdate1")->findChild<QLineEdit *>("txtd");
        auto *month = o.find<DateEdit>("imgdate1")->findChild<QLineEdit *>("txtm");
        // Typed without leaving the boxes, so nothing corrects them first.
        month->setText("2");
        day->setText("30");
        o.click("Command8");
        QCOMPARE(o.prompts.messages(), QStringList({"تأكد من البيان !! ", "تأكد من التاريخ !! "}));
        QCOMPARE(o.books.count("tnbihat"), 0);
    }

    // A year the date box reads as no date (a minus before it) is a missing
    // date, not a date in the past.
    void aYearWithAMinusIsAMissingDate()
    {
        OpenWindow o;
        o.open();
        o.typeInto("Text2", "x");
        auto *date = o.find<DateEdit>("imgdate1");
        // Typed without leaving the box, so nothing corrects it first.
        date->findChild<QLineEdit *>("txty")->setText("-2912");
        QCOMPARE(date->value(), QString("-2912/05/10"));
        o.click("Command8");
        QCOMPARE(o.prompts.messages(), QStringList({"تأكد من التاريخ !! "}));
        QCOMPARE(o.books.count("tnbihat"), 0);
    }

    void aReminderThatCannotBeStoredIsReported()
    {
        OpenWindow o;
        o.open();
        o.typeInto("Text2", "x");
        o.setDate("2026/05/11");
        o.books.db().setFailureHook([](const QString &sql) { return sql.startsWith("INSERT INTO tnbihat"); });
        o.click("Command8");
        o.books.db().setFailureHook({});
        QCOMPARE(o.prompts.messages(), QStringList({"تعذر حفظ التنبيه، حاول مرة أخرى !! "}));
        QCOMPARE(o.find<QTextEdit>("Text2")->toPlainText(), QString("x"));
    }

    // A list that cannot be read says so and is left empty; behind reminders
    // that cannot be read the notes are not tried, so held books cost the
    // opening one wait.
    void aListThatCannotBeReadSaysSoAndShowsNothing_data()
    {
        QTest::addColumn<bool>("held");
        QTest::addColumn<QString>("failing");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("reminders");
        const QStringList empty{"|||", "|||"};
        QTest::newRow("books held by another program") << true << ""
            << ReadFailureMessage(DbResult::failure(5, {}, {}), "التنبيهات") << empty;
        QTest::newRow("the reminders") << false << "FROM tnbihat"
            << ReadFailureMessage(DbResult::failure(1, {}, {}), "التنبيهات") << empty;
        QTest::newRow("the notes") << false << "FROM molahdat"
            << ReadFailureMessage(DbResult::failure(1, {}, {}), "الملاحظات")
            << QStringList{"1|2026/05/01|due|0", "|||", "|||"};
    }
    void aListThatCannotBeReadSaysSoAndShowsNothing()
    {
        QFETCH(bool, held);
        QFETCH(QString, failing);
        QFETCH(QString, message);
        QFETCH(QStringList, reminders);
        OpenWindow o;
        o.books.db().exec("INSERT INTO tnbihat (name_tnbihat, time_tnbihat, stop_tnbihat) VALUES ('due', '2026/05/01', 0)");
        o.books.db().exec("INSERT INTO molahdat (name_molahdat, Addrs_molahdat, stop_molahdat) VALUES ('text', 'title', 0)");
        constexpr int wait = 300;
        std::optional<HeldLock> lock;
        if (held) {
            o.books.db().setBusyTimeout(wait);
            lock.emplace(o.books.dbPath(), TestBooks::key(), std::chrono::milliseconds(1500));
            QVERIFY(lock->taken());
        } else {
            o.books.db().setFailureHook([failing](const QString &sql) { return sql.contains(failing); });
        }
        QElapsedTimer clock;
        clock.start();
        o.open();
        const qint64 elapsed = clock.elapsed();
        lock.reset();
        o.books.db().setFailureHook({});
        o.books.db().setBusyTimeout(Connection::BusyTimeoutMs);
        if (held)
            QVERIFY2(elapsed < 2 * wait, qPrintable(QString::number(elapsed)));
        QCOMPARE(o.prompts.messages(), QStringList{message});
        QCOMPARE(o.rows("MSFlexGrid1"), reminders);
        QCOMPARE(o.rows("MSFlexGrid2"), QStringList({"|||", "|||"}));

        o.prompts.clear();
        o.click("Label1");
        QCOMPARE(o.rows("MSFlexGrid1"), QStringList({"1|2026/05/01|due|0", "|||", "|||"}));
        QCOMPARE(o.rows("MSFlexGrid2"), QStringList({"1|title|text|0", "|||", "|||"}));
        QVERIFY(o.prompts.asked.isEmpty());
    }

    // A list asked for by its link and not read leaves the link offering it again.
    void aToggledListThatCannotBeReadKeepsItsLink_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("failing");
        QTest::addColumn<QString>("what");
        QTest::newRow("reminders") << "Label1" << "FROM tnbihat" << "التنبيهات";
        QTest::newRow("notes") << "Label6" << "FROM molahdat" << "الملاحظات";
    }
    void aToggledListThatCannotBeReadKeepsItsLink()
    {
        QFETCH(QString, link);
        QFETCH(QString, failing);
        QFETCH(QString, what);
        OpenWindow o;
        o.open();
        QLabel *label = o.find<QLabel>(qPrintable(link));
        const QString offered = label->text();
        o.books.db().setFailureHook([failing](const QString &sql) { return sql.contains(failing); });
        o.click(qPrintable(link));
        o.books.db().setFailureHook({});
        QCOMPARE(o.prompts.messages(), QStringList{ReadFailureMessage(DbResult::failure(1, {}, {}), what)});
        QCOMPARE(label->text(), offered);
        o.click(qPrintable(link));
        QVERIFY(label->text() != offered);
    }

    void togglesBetweenCurrentAndAllReminders()
    {
        OpenWindow o;
        o.books.db().exec("INSERT INTO tnbihat (name_tnbihat, time_tnbihat, stop_tnbihat) VALUES ('stopped', '2026/05/02', 1), "
                          "('future', '2026/06/01', 0)");
        o.open();
        o.click("Label1");
        QCOMPARE(o.rows("MSFlexGrid1"), QStringList({"1|2026/05/02|stopped|1", "2|2026/06/01|future|0", "|||", "|||"}));
        QCOMPARE(o.find<QLabel>("Label1")->text(), QString("لاظهار تنبيهات الفترة الحالية اضغط هنا"));
        // A click copies the row into the boxes; Delete on a stopped row only relists.
        o.clickRow("MSFlexGrid1", 1);
        QCOMPARE(o.find<QTextEdit>("Text2")->toPlainText(), QString("future"));
        QCOMPARE(o.find<DateEdit>("imgdate1")->value(), QString("2026/06/01"));
        o.clickRow("MSFlexGrid1", 0);
        o.pressDelete("MSFlexGrid1");
        QCOMPARE(o.books.count("tnbihat", "stop_tnbihat = 1"), 1);
        QCOMPARE(o.rows("MSFlexGrid1"), QStringList({"|||", "|||"}));
        QCOMPARE(o.find<QLabel>("Label1")->text(), QString("لاظهار كل التنبيهات اضغط هنا"));
        o.click("Label1");
        o.click("Label1");
        QCOMPARE(o.find<QLabel>("Label1")->text(), QString("لاظهار كل التنبيهات اضغط هنا"));
    }

    void headingsAndEmptyRowsDoNothing()
    {
        OpenWindow o;
        o.books.db().exec("INSERT INTO tnbihat (name_tnbihat, time_tnbihat, stop_tnbihat) VALUES ('due', '2026/05/01', 0)");
        o.open();
        o.typeInto("Text2", "kept");
        // Right after a listing no row is current.
        o.pressDelete("MSFlexGrid1");
        o.clickRow("MSFlexGrid1", 2);
        o.pressDelete("MSFlexGrid1");
        QCOMPARE(o.books.count("tnbihat", "stop_tnbihat = 1"), 0);
        QCOMPARE(o.find<QTextEdit>("Text2")->toPlainText(), QString("kept"));
        QCOMPARE(o.find<DateEdit>("imgdate1")->value(), QString("2026/05/10"));
    }

    void keepsAndStopsNotes()
    {
        OpenWindow o;
        o.open();
        o.click("Command2");
        QCOMPARE(o.prompts.messages(), QStringList({"تأكد من الملاحظة !! "}));
        o.typeInto("Text1", "اتصل بعلي");
        o.click("Command2");
        QCOMPARE(o.prompts.messages().last(), QString("تأكد من عنوان الملاحظة !! "));
        o.typeInto("Text3", "Ali's");
        o.click("Command2");
        o.click("Command2");
        QCOMPARE(o.rows("MSFlexGrid2"), QStringList({"1|Ali's|اتصل بعلي|0", "2|Ali's|اتصل بعلي|0", "|||", "|||"}));
        QCOMPARE(o.books.count("molahdat", "user_molahdat = 2"), 2);

        o.click("Label6");
        QCOMPARE(o.find<QLabel>("Label6")->text(), QString("لاظهار ملاحظات الفترة الحالية اضغط هنا"));
        o.clickRow("MSFlexGrid2", 0);
        o.find<QLineEdit>("Text3")->clear();
        o.clickRow("MSFlexGrid2", 0);
        QCOMPARE(o.find<QLineEdit>("Text3")->text(), QString("Ali's"));
        o.pressDelete("MSFlexGrid2");
        QCOMPARE(o.books.count("molahdat", "stop_molahdat = 1"), 2);
        QCOMPARE(o.rows("MSFlexGrid2"), QStringList({"|||", "|||"}));
        QCOMPARE(o.find<QLabel>("Label6")->text(), QString("لاظهار كل الملاحظات اضغط هنا"));
        // Delete on the notes grid stops no reminder, and the other way round.
        QCOMPARE(o.books.count("tnbihat"), 0);
    }

    // A note longer than a line of its box wraps, so its start stays in view.
    void aLongNoteWraps()
    {
        OpenWindow o;
        o.open();
        const QString note = "اتصل بالمورد غدا صباحا لتأكيد موعد تسليم الشحنة الثانية ودفع باقي المبلغ";
        o.typeInto("Text1", note);
        auto *box = o.find<QTextEdit>("Text1");
        const QFontMetrics metrics(box->font());
        QVERIFY(metrics.horizontalAdvance(note) > box->viewport()->width());
        QCOMPARE(box->horizontalScrollBar()->maximum(), 0);
        QVERIFY(box->document()->size().height() > 1.5 * metrics.height());
        QCOMPARE(box->toPlainText(), note);
    }

    void sendsAWhatsAppNoticeAfterConfirming_data()
    {
        QTest::addColumn<QString>("mobile");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("stored");
        QTest::newRow("yes") << "0791 234 567" << int(vbYes) << "تم حفظ اشعار الواتس للارسال" << "791234567";
        QTest::newRow("no") << "0791234567" << int(vbNo) << "" << "";
        QTest::newRow("too short") << "99999999" << -1
                                   << "رقم الجوال لهذا الحساب اقصر من 9 ارقام (يقرأ منه 99999999)، تأكد منه !! " << "";
        QTest::newRow("superscript digit") << "0555²123456" << -1
                                           << "رقم الجوال لهذا الحساب اقصر من 9 ارقام (يقرأ منه 555)، تأكد منه !! " << "";
        QTest::newRow("none") << "" << -1 << "لا يوجد رقم جوال صالح لهذا الحساب !! " << "";
        QTest::newRow("dashes only") << "---" << -1 << "لا يوجد رقم جوال صالح لهذا الحساب !! " << "";
        QTest::newRow("circled digits") << "①②③456789" << -1 << "لا يوجد رقم جوال صالح لهذا الحساب !! " << "";
        QTest::newRow("sixteen digits") << "1234567890123456" << -1 << "رقم الجوال لهذا الحساب اطول من 15 رقما، تأكد منه !! " << "";
    }
    void sendsAWhatsAppNoticeAfterConfirming()
    {
        QFETCH(QString, mobile);
        QFETCH(int, answer);
        QFETCH(QString, message);
        QFETCH(QString, stored);
        OpenWindow o;
        FixedChooser chooser;
        chooser.account = ChosenAccount{};
        chooser.account->name = "شركة النور";
        chooser.account->mobile = mobile;
        AccountChoosers::set(&chooser);
        o.open();
        o.typeInto("Text2", " pay  rent ");
        if (answer >= 0)
            o.prompts.answer(answer);
        o.click("Command3");
        AccountChoosers::set(nullptr);
        QCOMPARE(chooser.calls, 1);
        if (answer >= 0) {
            QCOMPARE(o.prompts.asked.first().buttons, int(vbYesNo));
            QVERIFY(o.prompts.asked.first().prompt.contains("شركة النور"));
            QVERIFY(o.prompts.asked.first().prompt.contains("791234567"));
        }
        QStringList shown = o.prompts.messages();
        if (answer >= 0)
            shown.removeFirst();
        QCOMPARE(shown, message.isEmpty() ? QStringList() : QStringList({message}));
        RecordSet rows;
        QVERIFY(o.books.db().query("SELECT name_stng, s5, s1 FROM stng WHERE no_stng = 7770", rows));
        QCOMPARE(rows.recordCount(), stored.isEmpty() ? 0 : 1);
        if (!stored.isEmpty()) {
            QCOMPARE(rows.text(0, "name_stng"), QString("pay__rent"));
            QCOMPARE(rows.text(0, "s5"), stored);
        }
        QCOMPARE(o.find<QTextEdit>("Text2")->toPlainText(), QString(" pay  rent "));
        QVERIFY(o.prompts.unexpected.isEmpty());
    }

    void anEmptyStatementOpensNoPicker()
    {
        OpenWindow o;
        FixedChooser chooser;
        AccountChoosers::set(&chooser);
        o.open();
        o.click("Command3");
        AccountChoosers::set(nullptr);
        QCOMPARE(chooser.calls, 0);
        QCOMPARE(o.prompts.messages(), QStringList({"تأكد من البيان !! "}));
    }

    void aFailedOutboxRowIsReported()
    {
        OpenWindow o;
        FixedChooser chooser;
        chooser.account = ChosenAccount{};
        chooser.account->mobile = "0791234567";
        AccountChoosers::set(&chooser);
        o.open();
        o.typeInto("Text2", "x");
        o.prompts.answer(vbYes);
        o.books.db().setFailureHook([](const QString &sql) { return sql.startsWith("INSERT INTO stng"); });
        o.click("Command3");
        o.books.db().setFailureHook({});
        AccountChoosers::set(nullptr);
        QCOMPARE(o.prompts.messages().last(), QString("تعذر حفظ اشعار الواتس، حاول مرة أخرى !! "));
    }

    // On books that cannot be written every kind of row gives the message
    // every save gives there, never an invitation to try again.
    // A stop refused by books another program holds costs one wait and one
    // message, and the row stays listed as it was, not stopped.
    void aStopThatFailsOnHeldBooksKeepsTheRow_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QString>("table");
        QTest::newRow("reminder") << "MSFlexGrid1" << "tnbihat";
        QTest::newRow("note") << "MSFlexGrid2" << "molahdat";
    }
    void aStopThatFailsOnHeldBooksKeepsTheRow()
    {
        QFETCH(QString, grid);
        QFETCH(QString, table);
        OpenWindow o;
        o.books.db().exec("INSERT INTO tnbihat (name_tnbihat, time_tnbihat, stop_tnbihat) VALUES ('due', '2026/05/01', 0)");
        o.books.db().exec("INSERT INTO molahdat (name_molahdat, Addrs_molahdat, stop_molahdat) VALUES ('text', 'title', 0)");
        o.open();
        const QStringList reminders = o.rows("MSFlexGrid1");
        const QStringList notes = o.rows("MSFlexGrid2");
        const QByteArray name = grid.toLatin1();
        o.clickRow(name.constData(), 0);
        constexpr int wait = 300;
        o.books.db().setBusyTimeout(wait);
        {
            HeldLock lock(o.books.dbPath(), TestBooks::key(), std::chrono::milliseconds(1500));
            QVERIFY(lock.taken());
            QElapsedTimer clock;
            clock.start();
            o.pressDelete(name.constData());
            QVERIFY2(clock.elapsed() < 2 * wait, qPrintable(QString::number(clock.elapsed())));
        }
        o.books.db().setBusyTimeout(Connection::BusyTimeoutMs);
        QCOMPARE(o.prompts.messages(), QStringList{LockedOutSaveMessage()});
        QCOMPARE(o.rows("MSFlexGrid1"), reminders);
        QCOMPARE(o.rows("MSFlexGrid2"), notes);
        QCOMPARE(o.books.count(table, QStringLiteral("stop_%1 = 0").arg(table)), 1);
    }

    void readOnlyBooksSaySo_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("reminder") << "save reminder";
        QTest::newRow("reminder stop") << "stop reminder";
        QTest::newRow("note") << "save note";
        QTest::newRow("note stop") << "stop note";
        QTest::newRow("outbox row") << "outbox row";
    }
    void readOnlyBooksSaySo()
    {
        QFETCH(QString, action);
        OpenWindow o;
        o.books.db().exec("INSERT INTO tnbihat (name_tnbihat, time_tnbihat, stop_tnbihat) VALUES ('due', '2026/05/01', 0)");
        o.books.db().exec("INSERT INTO molahdat (name_molahdat, Addrs_molahdat, stop_molahdat) VALUES ('text', 'title', 0)");
        QFile::remove(o.books.dbPath() + QStringLiteral("-journal"));
        Immutable lock(o.books.path(QStringLiteral("ab")));
        if (!lock.ok())
            QSKIP("chattr +i is not available here");
        o.books.db().close();
        QVERIFY(o.books.db().open(o.books.dbPath(), TestBooks::key()));
        FixedChooser chooser;
        chooser.account = ChosenAccount{};
        chooser.account->mobile = "0791234567";
        AccountChoosers::set(&chooser);
        o.open();

        if (action == "save reminder") {
            o.typeInto("Text2", "x");
            o.setDate("2026/05/11");
            o.click("Command8");
        } else if (action == "stop reminder") {
            o.clickRow("MSFlexGrid1", 0);
            o.pressDelete("MSFlexGrid1");
        } else if (action == "save note") {
            o.typeInto("Text1", "x");
            o.typeInto("Text3", "y");
            o.click("Command2");
        } else if (action == "stop note") {
            o.clickRow("MSFlexGrid2", 0);
            o.pressDelete("MSFlexGrid2");
        } else {
            o.typeInto("Text2", "x");
            o.prompts.answer(vbYes);
            o.click("Command3");
        }
        AccountChoosers::set(nullptr);
        QVERIFY(!o.prompts.messages().isEmpty());
        QCOMPARE(o.prompts.messages().last(), ReadOnlySaveMessage());
        QCOMPARE(o.books.count("tnbihat", "stop_tnbihat = 0"), 1);
        QCOMPARE(o.books.count("molahdat", "stop_molahdat = 0"), 1);
        QCOMPARE(o.books.count("stng", "no_stng = 7770"), 0);
        QVERIFY(o.prompts.unexpected.isEmpty());
    }

    void screenshot()
    {
        const QString folder = qEnvironmentVariable("DAFTAR_SHOT_DIR");
        if (folder.isEmpty())
            QSKIP("set DAFTAR_SHOT_DIR to a folder to look at the windows");
        OpenWindow o;
        o.books.db().exec("INSERT INTO tnbihat (name_tnbihat, time_tnbihat, stop_tnbihat) VALUES ('تحصيل شيك Branch 2', '2026/05/01', 0)");
        o.books.db().exec("INSERT INTO molahdat (name_molahdat, Addrs_molahdat, stop_molahdat) VALUES ('رقم E-1 للمورد', 'المورد', 0)");
        o.open();
        o.typeInto("Text2", "موعد الدفع");
        o.typeInto("Text3", "المورد");
        o.typeInto("Text1", "اتصل بالمورد غدا صباحا لتأكيد موعد تسليم الشحنة الثانية ودفع باقي المبلغ");
        QVERIFY(o.window->grab().save(folder + "/RemindersWindow.png"));
    }
};

QTEST_MAIN(TestRemindersWindow)
#include "test_reminders_window.moc"
