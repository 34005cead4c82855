#include "AccountChooser.h"
#include "AccountSearch.h"
#include "ProgramState.h"
#include "RecordSet.h"
#include "ScriptedPrompts.h"
#include "TestBooks.h"
#include "AccountPicker.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

namespace {

// Reference rows bring 60001 and 240001; these make the searches interesting.
void addSearchAccounts(TestBooks &books)
{
    books.addAccount(20001, QStringLiteral("أحمد سالم"), 2, QStringLiteral("0501234567"), QStringLiteral("A1"));
    books.addAccount(20002, QStringLiteral("محمد علي"), 2, QStringLiteral("0559"), QStringLiteral("X9"));
    books.addAccount(30001, QStringLiteral("شركة 50%_نور"), 3, QString(), QStringLiteral("500"));
    books.addAccount(30002, QStringLiteral("O'Brien"), 3, QStringLiteral("777"), QStringLiteral("B'7"));
    books.addAccount(990001, QStringLiteral("نوع مفقود"), 99, QStringLiteral("0501234567"), QString());
}

QString numbersOf(const RecordSet &list)
{
    QStringList out;
    for (int i = 0; i < list.recordCount(); ++i)
        out << list.text(i, QStringLiteral("no_hesabat"));
    return out.join(QLatin1Char(','));
}

// Runs code once the modal picker is up, then lets it go on.
template<typename F>
void whenPickerOpens(F f)
{
    QTimer::singleShot(0, [f] {
        auto *picker = qobject_cast<AccountPicker *>(QApplication::activeModalWidget());
        QVERIFY(picker);
        f(picker);
    });
}

// The search accounts listed in a picker on screen, as LoadAccountList shows it.
struct ShownPicker
{
    TestBooks books;
    RecordSet list;
    AccountPicker picker;

    ShownPicker()
    {
        addSearchAccounts(books);
        if (!AccountSearch::loadList(books.db(), list).ok)
            qFatal("the account list could not be read");
        picker.bindList(&list);
        picker.show();
    }
};

} // namespace

class TestAccountPicker : public QObject
{
    Q_OBJECT

private slots:
    void listHasEveryKnownAccountWithItsBalance()
    {
        TestBooks books;
        addSearchAccounts(books);
        books.db().exec("INSERT INTO moneylst (hesab_money, maden_money, daen_money) VALUES (20001, 100, 0), (20001, 0, 30.5), (60001, 7, 0)");
        RecordSet list;
        QVERIFY(AccountSearch::loadList(books.db(), list).ok);
        QCOMPARE(numbersOf(list), QStringLiteral("20001,20002,30001,30002,60001,240001"));
        QCOMPARE(list.position(), 0);
        QCOMPARE(list.value(0, "ttoottllll").toDouble(), 69.5);
        QVERIFY(list.value(1, "ttoottllll").isNull());
        QCOMPARE(list.text(0, "name_HesabatType"), QStringLiteral("العملاء"));
        QCOMPARE(list.value(2, "no01_HesabatType").toInt(), 2);
    }

    void searches_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<bool>("enter");
        QTest::addColumn<QString>("expected");

        const QString all = QStringLiteral("20001,20002,30001,30002,60001,240001");
        QTest::newRow("nothing typed") << QStringList() << false << all;
        QTest::newRow("part of a name") << QStringList{"محمد"} << false << "20002";
        QTest::newRow("type name") << QStringList{"العملاء"} << false << "20001,20002";
        QTest::newRow("emptied box keeps last filter") << QStringList{"محمد", ""} << false << "20002";
        QTest::newRow("mobile with leading zero") << QStringList{"0501234567"} << false << "20001";
        QTest::newRow("code") << QStringList{"500"} << false << "30001";
        QTest::newRow("exact number") << QStringList{"20002"} << false << "20002";
        QTest::newRow("part of a number finds nothing by number") << QStringList{"2000"} << false << "";
        QTest::newRow("zero searches names only") << QStringList{"0"} << false << "30001";
        QTest::newRow("zero with enter searches all terms") << QStringList{"0"} << true << "20001,20002,30001";
        QTest::newRow("minus five searches names only") << QStringList{"-5"} << false << "";
        QTest::newRow("digits then letters keep last filter") << QStringList{"محمد", "12abc"} << false << "20002";
        QTest::newRow("enter on a name keeps the name filter") << QStringList{"أحمد"} << true << "20001";
        QTest::newRow("quote") << QStringList{"'"} << false << "30002";
        QTest::newRow("percent is literal") << QStringList{"%"} << false << "30001";
        QTest::newRow("underscore is literal") << QStringList{"_"} << false << "30001";
        QTest::newRow("letter case is ignored") << QStringList{"o'brien"} << false << "30002";
        QTest::newRow("no match") << QStringList{"xyz"} << false << "";
        QTest::newRow("no match then enter stays empty") << QStringList{"xyz"} << true << "";
    }

    void searches()
    {
        QFETCH(QStringList, typed);
        QFETCH(bool, enter);
        QFETCH(QString, expected);
        TestBooks books;
        addSearchAccounts(books);
        RecordSet list;
        QVERIFY(AccountSearch::loadList(books.db(), list).ok);
        for (const QString &t : typed)
            AccountSearch::searchOnChange(list, AccountSearch::searchText(t));
        if (enter && !typed.isEmpty())
            AccountSearch::searchOnEnter(list, AccountSearch::searchText(typed.last()));
        QCOMPARE(numbersOf(list), expected);
        QCOMPARE(list.position(), list.isEmpty() ? -1 : 0);
    }

    void closingAtOnceHandsBackTheLowestNumber()
    {
        TestBooks books;
        addSearchAccounts(books);
        whenPickerOpens([](AccountPicker *picker) {
            QCOMPARE(picker->windowTitle(), QStringLiteral("قائمة الحسابات"));
            QVERIFY(picker->Text2->hasFocus() || !QApplication::focusWidget());
            picker->cmdclos->click();
        });
        const std::optional<ChosenAccount> chosen = AccountChoosers::current().choose(nullptr);
        QVERIFY(chosen);
        QCOMPARE(chosen->number, 20001);
        QCOMPARE(chosen->name, QStringLiteral("أحمد سالم"));
        QCOMPARE(chosen->type, 2);
        QCOMPARE(chosen->typeName, QStringLiteral("العملاء"));
        QCOMPARE(chosen->nature, 1);
        QCOMPARE(chosen->mobile, QStringLiteral("0501234567"));
        QCOMPARE(chosen->code, QStringLiteral("A1"));
    }

    void movingInTheGridThenCloseHandsBackThatRow()
    {
        TestBooks books;
        addSearchAccounts(books);
        whenPickerOpens([](AccountPicker *picker) {
            QTest::keyClick(picker->Text2, Qt::Key_Down);
            QVERIFY(picker->DataGrid1->hasFocus() || picker->focusWidget() == picker->DataGrid1);
            QTest::keyClick(picker->DataGrid1, Qt::Key_Down);
            QTest::keyClick(picker->DataGrid1, Qt::Key_Down);
            QTest::keyClick(picker->DataGrid1, Qt::Key_Return);
        });
        const std::optional<ChosenAccount> chosen = AccountChoosers::current().choose(nullptr);
        QVERIFY(chosen);
        QCOMPARE(chosen->number, 30001);
    }

    void enterPicksTheOnlyMatchAndStaysOpenOnTwo()
    {
        ShownPicker shown;
        RecordSet &list = shown.list;
        AccountPicker &picker = shown.picker;
        picker.Text2->setText(QStringLiteral("العملاء"));
        QTest::keyClick(picker.Text2, Qt::Key_Return);
        QVERIFY(picker.isVisible());
        QCOMPARE(list.recordCount(), 2);

        picker.Text2->setText(QStringLiteral("0559"));
        QTest::keyClick(picker.Text2, Qt::Key_Return);
        QVERIFY(!picker.isVisible());
        QCOMPARE(list.recordCount(), 1);
        QCOMPARE(chosenAccountOf(list)->number, 20002);
    }

    void enterOnTheFocusedCloseButtonCloses()
    {
        ShownPicker shown;
        RecordSet &list = shown.list;
        AccountPicker &picker = shown.picker;
        picker.cmdclos->setFocus();
        QTest::keyClick(picker.cmdclos, Qt::Key_Return);
        QVERIFY(!picker.isVisible());
        QCOMPARE(chosenAccountOf(list)->number, 20001);
    }

    void trailingBlankLeavesTheBoxAtOnce()
    {
        ShownPicker shown;
        RecordSet &list = shown.list;
        AccountPicker &picker = shown.picker;
        QTest::keyClicks(picker.Text2, "O'B ");
        QCOMPARE(picker.Text2->text(), QStringLiteral("O'B"));
        QCOMPARE(numbersOf(list), QStringLiteral("30002"));
        QCOMPARE(picker.DataGrid1->model()->rowCount(), 1);
        QCOMPARE(picker.DataGrid1->model()->index(0, 1).data(Qt::ToolTipRole).toString(), QStringLiteral("O'Brien"));
        if (qEnvironmentVariableIsSet("DAFTAR_SHOT_DIR")) {
            picker.Text2->setText(QStringLiteral("العملاء"));
            picker.grab().save(qEnvironmentVariable("DAFTAR_SHOT_DIR") + "/AccountPicker.png");
        }
    }

    void noMatchHandsBackNothing()
    {
        TestBooks books;
        addSearchAccounts(books);
        whenPickerOpens([](AccountPicker *picker) {
            picker->Text2->setText(QStringLiteral("لا يوجد"));
            QCOMPARE(picker->DataGrid1->model()->rowCount(), 0);
            picker->close();
        });
        QVERIFY(!AccountChoosers::current().choose(nullptr));
    }

    void failedListQueryOpensEmptyAndHandsBackNothing()
    {
        TestBooks books;
        addSearchAccounts(books);
        ScriptedPrompts prompts;
        books.db().setFailureHook([](const QString &sql) { return sql.contains("ttoottllll"); });
        whenPickerOpens([](AccountPicker *picker) {
            QCOMPARE(picker->DataGrid1->model()->rowCount(), 0);
            picker->Text2->setText(QStringLiteral("1"));
            QTest::keyClick(picker->Text2, Qt::Key_Return);
            picker->cmdclos->click();
        });
        QVERIFY(!AccountChoosers::current().choose(nullptr));
        QVERIFY(prompts.asked.isEmpty());
    }

    void fakeChooserStandsInForThePicker()
    {
        struct Fake : AccountChooser
        {
            std::optional<ChosenAccount> choose(QWidget *) override
            {
                ChosenAccount a;
                a.number = 7;
                return a;
            }
        } fake;
        AccountChoosers::set(&fake);
        QCOMPARE(AccountChoosers::current().choose(nullptr)->number, 7);
        AccountChoosers::set(nullptr);
        QVERIFY(&AccountChoosers::current() != &fake);
    }
};

QTEST_MAIN(TestAccountPicker)
#include "test_account_picker.moc"
