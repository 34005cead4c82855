#include "BoxTools.h"
#include "EntriesFixture.h"
#include "EntryGrid.h"
#include "EntrySave.h"
#include "EntryTemplates.h"
#include "Fonts.h"
#include "GridTools.h"
#include "HeldLock.h"
#include "JournalEntryWindow.h"
#include "MainWindow.h"
#include "MainWindowHooks.h"
#include "NumberText.h"
#include "ReadOnlyBooks.h"
#include "RefusingBooks.h"
#include "ScriptedPrompts.h"
#include "WindowLook.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

namespace {

using E = EntrySheet;

struct WindowFixture : EntryBooks
{
    ScriptedPrompts prompts;
    FakeChooser chooser;
    QPointer<JournalEntryWindow> window;

    WindowFixture()
    {
        books.useExportTool();
        open(static_cast<JournalEntryWindow *>(JournalEntryWindow::NewJournalEntryWindow(nullptr)));
    }
    ~WindowFixture() { delete window; }

    // Puts `opened` in place of the window the fixture opened.
    void open(JournalEntryWindow *opened)
    {
        delete window;
        window = opened;
        window->show();
        QApplication::setActiveWindow(window);
        if (!QTest::qWaitForWindowActive(window))
            qWarning("window not active");
        grid()->setFocus();
    }

    EntryGrid *grid() const { return window->findChild<EntryGrid *>(QStringLiteral("MSFlexGrid1")); }
    const EntrySheet &sheet() const { return grid()->sheet(); }
    QString text(const char *name) const { return window->findChild<QLineEdit *>(QLatin1String(name))->text(); }
    QTextEdit *editor() const { return window->findChild<QTextEdit *>(QStringLiteral("TextNots")); }
    void click(const char *name) const
    {
        QTest::mouseClick(window->findChild<QPushButton *>(QLatin1String(name)), Qt::LeftButton);
    }
    void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) const { QTest::keyClick(grid(), k, m); }
    void enter() const { key(Qt::Key_Return); }
    void type(const QString &text) const
    {
        for (const QChar ch : text)
            QTest::sendKeyEvent(QTest::Click, grid(), Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
    QPoint current() const { return {sheet().currentRow(), sheet().currentColumn()}; }
    void clearCell() const
    {
        for (int i = 0; i < 1000 && !sheet().text(sheet().currentRow(), sheet().currentColumn()).isEmpty(); ++i)
            key(Qt::Key_Backspace);
    }
    // What a cell shows of its text: its column less the text margins the
    // style draws inside it and the grid line.
    int cellRoom(int column) const
    {
        const int margin = grid()->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid()) + 1;
        return grid()->columnWidth(column) - 2 * margin - 1;
    }
    // The face a cell is drawn in: its own, or the grid's.
    QFont shownFont(const QTableWidgetItem *cell) const
    {
        return cell->data(Qt::FontRole).isValid() ? cell->font() : grid()->font();
    }

    // Account name, amount on the given side, currency, rate, reference,
    // description: one line walked with Enter as a user walks it.
    void walkLine(qint64 number, const QString &name, const QString &debit, const QString &credit,
                  const QString &currency = {}, const QString &rate = {})
    {
        chooser.queue(number, name);
        enter();   // the picker, then the debit
        if (debit.isEmpty()) {
            enter();   // to the credit
            type(credit);
        } else {
            type(debit);
        }
        enter();       // to the currency
        if (!currency.isEmpty()) {
            for (int i = 0; i < 8; ++i)
                key(Qt::Key_Backspace);
            type(currency);
        }
        enter();       // to the rate
        if (!rate.isEmpty()) {
            clearCell();
            type(rate);
        }
        enter();       // to the reference
        enter();       // to the description
        enter();       // its editor
        QTest::keyClick(editor(), Qt::Key_Return);
    }
};

} // namespace

class TestEntryWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { MapProgramFonts(); }

    void opensReadyForANewEntry()
    {
        WindowFixture f;
        QCOMPARE(f.window->objectName(), QStringLiteral("Form13"));
        QCOMPARE(f.window->windowTitle(), QStringLiteral("اشعار قيد"));
        QCOMPARE(f.text("Text10"), QStringLiteral("1"));
        QCOMPARE(f.sheet().lineCount(), 2);
        QCOMPARE(f.current(), QPoint(1, E::AccountNameColumn));
        QCOMPARE(f.grid()->rowCount(), 2);
        QCOMPARE(f.grid()->horizontalHeaderItem(E::RateColumn)->text(), QStringLiteral("الصرف "));
        QCOMPARE(f.grid()->item(0, E::CurrencyColumn)->text(), QStringLiteral("محلي"));
        for (const char *name : {"Text110", "Text111", "Text112"})
            QCOMPARE(f.text(name), QStringLiteral("0"));
        QCOMPARE(f.window->exchangeDifferenceAccount().accountNo, 240001.0);
        for (const char *name : {"Command8", "Command2", "Command4", "cmdclose", "Command1", "Command3"})
            QVERIFY(f.window->findChild<QPushButton *>(QLatin1String(name)));
    }

    void threeLinesInTwoCurrenciesAreSavedWithTheDifference()
    {
        WindowFixture f;
        f.walkLine(20001, QStringLiteral("محمد علي"), QStringLiteral("100"), {}, QStringLiteral("2"));
        QCOMPARE(f.current(), QPoint(2, E::AccountNameColumn));
        QCOMPARE(f.sheet().text(1, E::BaseDebitColumn), QStringLiteral("375"));
        QCOMPARE(f.text("Text110"), QStringLiteral("375"));
        f.walkLine(30001, QStringLiteral("شركة النور"), {}, QStringLiteral("300"));
        f.walkLine(60002, QStringLiteral("صندوق الفرع"), {}, QStringLiteral("70"));
        QCOMPARE(f.chooser.calls, 3);
        QCOMPARE(f.text("Text110"), QStringLiteral("375"));
        QCOMPARE(f.text("Text111"), QStringLiteral("370"));
        QCOMPARE(f.text("Text112"), QStringLiteral("5"));
        QCOMPARE(f.grid()->item(0, E::RateColumn)->text(), QStringLiteral("3.75"));
        QCOMPARE(f.grid()->item(1, E::BaseCreditColumn)->text(), QStringLiteral("300"));

        f.click("Command8");
        QVERIFY2(f.prompts.messages().isEmpty(), qPrintable(f.prompts.messages().join(QLatin1Char('\n'))));
        QCOMPARE(f.stored(), QStringList({
            "1|20001|375|0|100|0|2|3.75|0||2",
            "1|30001|0|300|0|300|1|1|0||2",
            "1|60002|0|70|0|70|1|1|0||2",
            "1|240001|0|5|0|5|1|1|0|فارق سعر صرف عمله|2"}));
        const QStringList notices = f.books.exportedRecords();
        QCOMPARE(notices.size(), 4);
        QVERIFY(notices[0].startsWith(QStringLiteral("N*MY*3*1*")));
        QVERIFY(notices[3].contains(QStringLiteral("*240001*")));
        // A new entry: the next number, a fresh grid.
        QCOMPARE(f.text("Text10"), QStringLiteral("2"));
        QCOMPARE(f.sheet().lineCount(), 2);
        QCOMPARE(f.text("Text110"), QStringLiteral("0"));
    }

    // An entry of many lines refused by the books says why once, not once a line.
    void aRefusedSaveSaysWhyOnce_data() { RefusingBooks::addCauses(); }
    void aRefusedSaveSaysWhyOnce()
    {
        QFETCH(int, cause);
        WindowFixture f;
        for (int i = 1; i <= 4; ++i) {
            f.walkLine(20001, QStringLiteral("محمد علي"), QString::number(i * 10), {});
            f.walkLine(30001, QStringLiteral("شركة النور"), {}, QString::number(i * 10));
        }
        const int lines = f.sheet().lineCount();
        QVERIFY(lines > 8);
        RefusingBooks refusing(f.books, RefusingBooks::Cause(cause));
        if (!refusing.ok())
            QSKIP("these books cannot be made to refuse a save here");
        f.click("Command8");
        QCOMPARE(f.prompts.messages(), QStringList{refusing.message()});
        QCOMPARE(f.stored(), QStringList());
        QCOMPARE(f.books.exportedRecords(), QStringList());
        QCOMPARE(f.sheet().lineCount(), lines);
        QCOMPARE(f.text("Text10"), QStringLiteral("1"));
    }

    // Books held by another program while the window opens cost one wait
    // and one message; what was not read then is read when it is needed, so
    // an entry that does not balance still takes its difference line.
    void anOpeningThatCannotReadWaitsOnceAndReadsTheRestLater()
    {
        WindowFixture f;
        QVERIFY(EntryTemplates::Save(f.db(), QStringLiteral("رواتب"), {{"", "", "محمد علي", "1"}}, 1));
        constexpr int wait = 300;
        f.db().setBusyTimeout(wait);
        const auto held = [&](const std::function<void()> &action) {
            HeldLock lock(f.books.dbPath(), TestBooks::key(), std::chrono::milliseconds(1500));
            QVERIFY(lock.taken());
            QElapsedTimer clock;
            clock.start();
            action();
            QVERIFY2(clock.elapsed() < 2 * wait, qPrintable(QString::number(clock.elapsed())));
        };
        const DbResult lockedOut = DbResult::failure(5, {}, {});

        held([&] { f.open(static_cast<JournalEntryWindow *>(JournalEntryWindow::NewJournalEntryWindow(nullptr))); });
        QCOMPARE(f.prompts.messages(), QStringList{ReadFailureMessage(lockedOut, QStringLiteral("رقم القيد التالي"))});
        QCOMPARE(f.text("Text10"), QString());
        QCOMPARE(f.window->List1->count(), 0);

        f.prompts.clear();
        f.walkLine(20001, QStringLiteral("محمد علي"), QStringLiteral("100"), {}, QStringLiteral("2"));
        f.walkLine(30001, QStringLiteral("شركة النور"), {}, QStringLiteral("370"));
        f.window->Text10->setText(QStringLiteral("1"));
        held([&] { f.click("Command8"); });
        QCOMPARE(f.prompts.messages(), QStringList{ReadFailureMessage(lockedOut, QStringLiteral("حساب فارق سعر الصرف"))});
        QCOMPARE(f.stored(), QStringList());
        QCOMPARE(f.sheet().text(2, E::CreditColumn), QStringLiteral("370"));

        f.db().setBusyTimeout(Connection::BusyTimeoutMs);
        f.prompts.clear();
        f.click("Command8");
        QVERIFY2(f.prompts.messages().isEmpty(), qPrintable(f.prompts.messages().join(QLatin1Char('\n'))));
        QCOMPARE(f.stored(), QStringList({
            "1|20001|375|0|100|0|2|3.75|0||2",
            "1|30001|0|370|0|370|1|1|0||2",
            "1|240001|0|5|0|5|1|1|0|فارق سعر صرف عمله|2"}));
        QCOMPARE(f.text("Text10"), QStringLiteral("2"));
        QCOMPARE(f.window->List1->count(), 1);
        QCOMPARE(f.window->List1->item(0)->text(), QStringLiteral("رواتب"));
    }

    // A currency typed while another program holds the books is told as
    // unread, once and after one wait, never as one that does not exist.
    void aCurrencyThatCannotBeReadIsKeptAsTyped()
    {
        WindowFixture f;
        constexpr int wait = 300;
        f.chooser.queue(20001, QStringLiteral("محمد علي"));
        f.enter();
        f.type(QStringLiteral("100"));
        f.enter();   // to the currency
        f.clearCell();
        f.type(QStringLiteral("2"));
        f.prompts.clear();
        f.db().setBusyTimeout(wait);
        {
            HeldLock lock(f.books.dbPath(), TestBooks::key(), std::chrono::milliseconds(1500));
            QVERIFY(lock.taken());
            QElapsedTimer clock;
            clock.start();
            f.enter();
            QVERIFY2(clock.elapsed() < 2 * wait, qPrintable(QString::number(clock.elapsed())));
        }
        f.db().setBusyTimeout(Connection::BusyTimeoutMs);
        QCOMPARE(f.prompts.messages(),
                 QStringList{ReadFailureMessage(DbResult::failure(5, {}, {}), QStringLiteral("العملة"))});
        QCOMPARE(f.sheet().text(1, E::CurrencyColumn), QStringLiteral("2"));
        QCOMPARE(f.grid()->item(0, E::CurrencyColumn)->text(), QStringLiteral("2"));
        QCOMPARE(f.sheet().text(1, E::RateColumn), QString());
        QCOMPARE(f.sheet().text(1, E::BaseDebitColumn), QString());

        f.prompts.clear();
        f.grid()->setCurrentCell(0, E::CurrencyColumn);
        f.clearCell();
        f.type(QStringLiteral("2"));
        f.enter();
        QVERIFY2(f.prompts.messages().isEmpty(), qPrintable(f.prompts.messages().join(QLatin1Char('\n'))));
        QCOMPARE(f.sheet().text(1, E::CurrencyColumn), QStringLiteral("$"));
        QCOMPARE(f.sheet().text(1, E::RateColumn), QStringLiteral("3.75"));
        QCOMPARE(f.sheet().text(1, E::BaseDebitColumn), QStringLiteral("375"));
    }

    void aStoredEntryIsReplacedOnlyWithPermissionAndAYes()
    {
        WindowFixture f;
        f.walkLine(20001, QStringLiteral("محمد علي"), QStringLiteral("100"), {});
        f.walkLine(30001, QStringLiteral("شركة النور"), {}, QStringLiteral("100"));
        f.click("Command8");
        QCOMPARE(f.lines(), 2);

        auto fillAndSave = [&](const QString &number) {
            f.walkLine(20001, QStringLiteral("محمد علي"), QStringLiteral("40"), {});
            f.walkLine(60002, QStringLiteral("صندوق الفرع"), {}, QStringLiteral("40"));
            QLineEdit *box = f.window->findChild<QLineEdit *>(QStringLiteral("Text10"));
            box->setText(number);
            f.click("Command8");
        };
        Program().EntryEditAllowed = 0;
        fillAndSave(QStringLiteral("1"));
        QCOMPARE(f.prompts.messages().last(), EntrySave::message(EntrySave::NumberTakenMessage));
        QCOMPARE(f.sheet().text(1, E::DebitColumn), QStringLiteral("40"));   // the grid is kept
        QCOMPARE(f.lines(QStringLiteral("maden_money = 40")), 0);

        Program().EntryEditAllowed = 1;
        f.prompts.answer(vbNo);
        f.click("Command8");
        QCOMPARE(f.prompts.messages().last(), EntrySave::message(EntrySave::CancelledMessage));
        QCOMPARE(f.lines(QStringLiteral("maden_money = 40")), 0);

        f.prompts.answer(vbYes);
        f.click("Command8");
        QCOMPARE(f.lines(), 2);
        QCOMPARE(f.lines(QStringLiteral("maden_money = 40")), 1);
        QCOMPARE(f.text("Text10"), QStringLiteral("2"));
        QVERIFY(f.prompts.unexpected.isEmpty());
    }

    void anAmountTypedAndSavedInItsCellIsRecomputedFirst()
    {
        WindowFixture f;
        f.walkLine(20001, QStringLiteral("محمد علي"), QStringLiteral("100"), {});
        f.chooser.queue(30001, QStringLiteral("شركة النور"));
        f.enter();
        f.enter();
        f.type(QStringLiteral("100"));   // still in the credit cell
        QCOMPARE(f.text("Text111"), QStringLiteral("0"));
        f.click("Command8");
        QVERIFY(f.prompts.messages().isEmpty());
        QCOMPARE(f.stored(), QStringList({"1|20001|100|0|100|0|1|1|0||2", "1|30001|0|100|0|100|1|1|0||2"}));
    }

    void aPastedBlockIsSavedWithItsBaseAmounts()
    {
        WindowFixture f;
        QApplication::clipboard()->setText(QStringLiteral("محمد علي\t1,500\r\nشركة النور\t\t1500\r\n"));
        f.grid()->setCurrentCell(0, E::AccountNameColumn);
        f.grid()->setRangeSelected(QTableWidgetSelectionRange(0, E::AccountNameColumn, 1, E::CreditColumn), true);
        f.key(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(f.sheet().text(2, E::CreditColumn), QStringLiteral("1500"));
        QCOMPARE(f.text("Text110"), QStringLiteral("0"));   // not recomputed yet
        f.key(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(),
                 QStringLiteral("محمد علي\t1,500\t\rشركة النور\t\t1500"));
        f.click("Command8");
        QVERIFY(f.prompts.messages().isEmpty());
        QCOMPARE(f.lines(QStringLiteral("maden_money = 1500 AND hesab_money = 20001")), 1);
        QCOMPARE(f.lines(QStringLiteral("daen_money = 1500 AND hesab_money = 30001")), 1);
    }

    void aCurrencyTypedOverTheBaseSymbolIsNotStoredInTheBaseCurrency()
    {
        WindowFixture f;
        f.db().exec(QStringLiteral("INSERT INTO umlaat (id_umlat, name_umlat, sarf_umlat, rmz_umlat) "
                                   "VALUES (3, 'دولار امريكي', 3.75, 'USD')"));
        f.chooser.queue(20001, QStringLiteral("محمد علي"));
        f.enter();
        f.type(QStringLiteral("100"));
        f.enter();   // to the currency, which shows the base symbol
        QCOMPARE(f.sheet().text(1, E::CurrencyColumn), QStringLiteral("محلي"));
        f.type(QStringLiteral("USD"));
        f.enter();
        const QString typed = QStringLiteral("محليUSD");
        QCOMPARE(f.prompts.messages(), QStringList{EntrySheet::unmatchedCurrencyMessage(typed)});
        QCOMPARE(f.sheet().text(1, E::CurrencyColumn), typed);
        QCOMPARE(f.grid()->item(0, E::CurrencyColumn)->text(), typed);
        f.enter();
        f.enter();
        f.enter();
        QTest::keyClick(f.editor(), Qt::Key_Return);
        f.walkLine(30001, QStringLiteral("شركة النور"), {}, QStringLiteral("300"));
        f.walkLine(60002, QStringLiteral("صندوق الفرع"), {}, QStringLiteral("75"));

        f.prompts.clear();
        f.click("Command8");
        QCOMPARE(f.prompts.messages(), QStringList{EntrySave::message(EntrySave::AmountsMessage)});
        QCOMPARE(f.lines(), 0);
        QCOMPARE(f.sheet().text(1, E::CurrencyColumn), typed);

        // Corrected, it is stored in dollars and balances.
        f.grid()->setCurrentCell(0, E::CurrencyColumn);
        for (int i = 0; i < typed.size(); ++i)
            f.key(Qt::Key_Backspace);
        f.type(QStringLiteral("USD"));
        f.enter();
        f.click("Command8");
        QCOMPARE(f.prompts.messages().size(), 1);
        QCOMPARE(f.stored(), QStringList({
            "1|20001|375|0|100|0|3|3.75|0||2",
            "1|30001|0|300|0|300|1|1|0||2",
            "1|60002|0|75|0|75|1|1|0||2"}));
        QVERIFY(f.prompts.unexpected.isEmpty());
    }

    void totalsPastTenToTheElevenAreStoredBalanced()
    {
        WindowFixture f;
        for (const char *rate : {"3.75", "4.12", "4.5"})
            f.walkLine(20001, QStringLiteral("محمد علي"), QStringLiteral("10000000000.01"), {}, QStringLiteral("$"),
                       QLatin1String(rate));
        f.walkLine(30001, QStringLiteral("شركة النور"), {}, QStringLiteral("123700000000.12"));
        QCOMPARE(f.text("Text110"), QStringLiteral("123700000000.1237"));
        QCOMPARE(f.text("Text111"), QStringLiteral("123700000000.12"));
        QCOMPARE(f.text("Text112"), QStringLiteral("0.0037"));
        f.click("Command8");
        QVERIFY2(f.prompts.messages().isEmpty(), qPrintable(f.prompts.messages().join(QLatin1Char('\n'))));
        QCOMPARE(f.stored().size(), 5);
        QCOMPARE(f.stored().last(), QStringLiteral("1|240001|0|0.0037|0|0.0037|1|1|0|فارق سعر صرف عمله|2"));
        QCOMPARE(f.storedBalance().signAt(4), 0);
    }

    void aFigurePastFifteenDigitsIsRefused_data()
    {
        QTest::addColumn<QString>("debit");
        QTest::addColumn<QString>("rate");
        QTest::newRow("amount") << "99999999999999999999.99" << "";
        QTest::newRow("rate") << "100" << "3.7500000000000001";
    }
    void aFigurePastFifteenDigitsIsRefused()
    {
        QFETCH(QString, debit);
        QFETCH(QString, rate);
        WindowFixture f;
        f.walkLine(20001, QStringLiteral("محمد علي"), debit, {}, {}, rate);
        f.walkLine(30001, QStringLiteral("شركة النور"), {}, debit);
        f.click("Command8");
        QCOMPARE(f.prompts.messages(), QStringList{EntrySave::message(EntrySave::AmountsMessage)});
        QCOMPARE(f.lines(), 0);
        QCOMPARE(f.sheet().text(1, E::DebitColumn), debit);
    }

    // A comma groups thousands or makes the cell no amount, typed or pasted.
    void aCommaCountsOnlyWhereItGroupsThousands_data()
    {
        QTest::addColumn<bool>("pasted");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<double>("stored");
        for (const bool pasted : {false, true}) {
            const char *how = pasted ? "pasted" : "typed";
            QTest::addRow("%s decimal comma", how) << pasted << "1500,75" << "1" << true << 0.0;
            QTest::addRow("%s decimal comma after two digits", how) << pasted << "12,5" << "1" << true << 0.0;
            QTest::addRow("%s decimal comma after 0", how) << pasted << "0,5" << "1" << true << 0.0;
            QTest::addRow("%s commas between single digits", how) << pasted << "1,5,0" << "1" << true << 0.0;
            QTest::addRow("%s decimal comma in the rate", how) << pasted << "100" << "0,5" << true << 0.0;
            QTest::addRow("%s thousands and decimals", how) << pasted << "1,500.50" << "1" << false << 1500.5;
            QTest::addRow("%s millions", how) << pasted << "1,500,000" << "1" << false << 1500000.0;
            QTest::addRow("%s arabic thousands", how) << pasted << QStringLiteral("١٬٥٠٠٫٥") << "1" << false << 1500.5;
            QTest::addRow("%s no separator", how) << pasted << "1500.75" << "1" << false << 1500.75;
        }
    }
    void aCommaCountsOnlyWhereItGroupsThousands()
    {
        QFETCH(bool, pasted);
        QFETCH(QString, amount);
        QFETCH(QString, rate);
        QFETCH(bool, refused);
        QFETCH(double, stored);
        WindowFixture f;
        // The party's debit and rate, and the cash box's credit, in the base currency.
        if (pasted) {
            QApplication::clipboard()->setText(QStringLiteral("محمد علي\t%1\t\t\t%2\r\nشركة النور\t\t%1\r\n")
                                                   .arg(amount, rate));
            f.grid()->setCurrentCell(0, E::AccountNameColumn);
            f.grid()->setRangeSelected(QTableWidgetSelectionRange(0, E::AccountNameColumn, 1, E::RateColumn), true);
            f.key(Qt::Key_V, Qt::ControlModifier);
        } else {
            f.chooser.queue(20001, QStringLiteral("محمد علي"));
            f.enter();
            f.type(amount);
            f.grid()->setCurrentCell(0, E::RateColumn);
            f.clearCell();
            f.type(rate);
            f.grid()->setCurrentCell(1, E::AccountNameColumn);
            f.chooser.queue(30001, QStringLiteral("شركة النور"));
            f.enter();
            f.grid()->setCurrentCell(1, E::CreditColumn);
            f.type(amount);
        }
        f.click("Command8");
        if (refused) {
            QCOMPARE(f.prompts.messages(), QStringList{EntrySave::message(EntrySave::AmountsMessage)});
            QCOMPARE(f.lines(), 0);
        } else {
            QCOMPARE(f.prompts.messages(), QStringList());
            QCOMPARE(f.lines("hesab_money = 20001 AND maden_money = ? AND maden2_money = ?", {stored, stored}), 1);
            QCOMPARE(f.lines("hesab_money = 30001 AND daen_money = ? AND daen2_money = ?", {stored, stored}), 1);
            QCOMPARE(f.lines(), 2);
        }
    }

    void aTypedBaseNoNumberHoldsIsRefused_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("derived");   // the rate from a base of 500 afterwards
        const QString tooLarge = QStringLiteral("1") + QString(309, QLatin1Char('0'));
        QTest::newRow("1 and 309 zeros, multiply") << 2 << tooLarge << "5";
        QTest::newRow("1 and 309 zeros, divide") << 0 << tooLarge << "0.2";
        QTest::newRow("22 digits, multiply") << 2 << "99999999999999999999.99" << "5";
        QTest::newRow("22 digits, divide") << 0 << "99999999999999999999.99" << "0.2";
    }
    void aTypedBaseNoNumberHoldsIsRefused()
    {
        QFETCH(int, method);
        QFETCH(QString, base);
        QFETCH(QString, derived);
        WindowFixture f;
        Program().ExchangeRateMethod = method;
        f.walkLine(20001, QStringLiteral("محمد علي"), QStringLiteral("100"), {});
        f.grid()->setCurrentCell(0, E::BaseDebitColumn);
        f.clearCell();
        f.type(base);
        f.enter();
        QCOMPARE(f.prompts.messages(), QStringList{EntrySave::message(EntrySave::AmountsMessage)});
        QCOMPARE(f.prompts.asked.last().title, QStringLiteral("دفتر"));
        // Nothing derived: the typed figure stays in its cell to be corrected.
        QCOMPARE(f.current(), QPoint(1, E::BaseDebitColumn));
        QCOMPARE(f.sheet().text(1, E::RateColumn), QStringLiteral("1"));
        QCOMPARE(f.grid()->item(0, E::BaseDebitColumn)->text(), base);

        f.clearCell();
        f.type(QStringLiteral("500"));
        f.enter();
        QCOMPARE(f.prompts.messages().size(), 1);
        QCOMPARE(f.sheet().text(1, E::RateColumn), derived);
        QCOMPARE(f.sheet().text(1, E::BaseDebitColumn), QStringLiteral("500"));
    }

    void saveFinishesTheCurrencyCellBeingTyped()
    {
        WindowFixture f;
        f.walkLine(30001, QStringLiteral("شركة النور"), {}, QStringLiteral("375"));
        f.chooser.queue(20001, QStringLiteral("محمد علي"));
        f.enter();
        f.type(QStringLiteral("100"));
        f.enter();
        for (int i = 0; i < 8; ++i)
            f.key(Qt::Key_Backspace);
        f.type(QStringLiteral("2"));   // the dollar's id, still in its cell
        f.click("Command8");
        QVERIFY2(f.prompts.messages().isEmpty(), qPrintable(f.prompts.messages().join(QLatin1Char('\n'))));
        QCOMPARE(f.stored(), QStringList({"1|30001|0|375|0|375|1|1|0||2", "1|20001|375|0|100|0|2|3.75|0||2"}));
    }

    void pastedLinesWithoutARateTakeTheirCurrencys()
    {
        WindowFixture f;
        // A spreadsheet's block with the rate column left empty.
        QApplication::clipboard()->setText(QStringLiteral("محمد علي\t100\t\t$\t\r\nشركة النور\t\t375\t\t\r\n"));
        f.grid()->setCurrentCell(0, E::AccountNameColumn);
        f.grid()->setRangeSelected(QTableWidgetSelectionRange(0, E::AccountNameColumn, 1, E::RateColumn), true);
        f.key(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(f.sheet().text(1, E::CurrencyColumn), QStringLiteral("$"));
        QCOMPARE(f.sheet().text(1, E::RateColumn), QString());
        f.click("Command8");
        QVERIFY(f.prompts.messages().isEmpty());
        QCOMPARE(f.stored(), QStringList({"1|20001|375|0|100|0|2|3.75|0||2", "1|30001|0|375|0|375|1|1|0||2"}));
    }

    // Keys whose text is a control character, and an empty clipboard's
    // Ctrl+V, leave the cell as it was.
    void controlCharactersNeverEnterACell_data() { GridTools::controlCharacterKeys(); }
    void controlCharactersNeverEnterACell()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(QString, cell);
        WindowFixture f;
        QApplication::clipboard()->clear();
        f.type(QStringLiteral("ab"));
        QTest::sendKeyEvent(QTest::Click, f.grid(), Qt::Key(key), text, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(f.sheet().text(1, E::AccountNameColumn), cell);

        // Nor does a paste bring one in.
        QApplication::clipboard()->setText(QStringLiteral("محمد\x01 علي\t1\x07" "500"));
        f.key(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(f.sheet().text(1, E::AccountNameColumn), QStringLiteral("محمد علي"));
    }

    void theDescriptionEditorWritesBackWhenItLosesTheFocus()
    {
        WindowFixture f;
        f.grid()->setCurrentCell(1, E::DescriptionColumn);   // the last line: one is added
        QCOMPARE(f.sheet().lineCount(), 3);
        f.enter();
        QVERIFY(f.editor()->isVisible());
        QTRY_VERIFY(f.editor()->hasFocus());
        QTest::keyClicks(f.editor(), QStringLiteral("note"));
        f.window->findChild<QLineEdit *>(QStringLiteral("Text10"))->setFocus();
        QTRY_VERIFY(!f.editor()->isVisible());
        QCOMPARE(f.sheet().text(2, E::DescriptionColumn), QStringLiteral("note"));
        QCOMPARE(f.current(), QPoint(3, E::AccountNameColumn));
        QCOMPARE(f.sheet().lineCount(), 4);
        QTRY_VERIFY(f.grid()->hasFocus());
    }

    // The editor covers its own cell only: not the reference beside it, nor
    // the line below, on a line of its own and on the last line.
    void theDescriptionEditorStaysOverItsCell_data()
    {
        QTest::addColumn<int>("row");
        QTest::newRow("first line") << 0;
        QTest::newRow("last line") << 1;
    }
    void theDescriptionEditorStaysOverItsCell()
    {
        QFETCH(int, row);
        WindowFixture f;
        f.grid()->setCurrentCell(row, E::DescriptionColumn);
        f.enter();
        QVERIFY(f.editor()->isVisible());
        QCOMPARE(f.grid()->layoutDirection(), Qt::RightToLeft);
        const int line = f.window->findChild<QLineEdit *>(QStringLiteral("TextRow"))->text().toInt();
        QCOMPARE(line, row + 1);
        const QRect cell = f.grid()->visualRect(f.grid()->model()->index(row, E::DescriptionColumn));
        const QRect placed(f.grid()->viewport()->mapFromGlobal(f.editor()->mapToGlobal(QPoint(0, 0))), f.editor()->size());
        const QString shot = qEnvironmentVariable("DAFTAR_SHOT_DIR");
        if (!shot.isEmpty())
            f.window->grab().save(shot + QStringLiteral("/EntryDescriptionEditor-%1.png").arg(row));
        QCOMPARE(placed, cell);
        QTest::keyClick(f.editor(), Qt::Key_Return);
    }

    void deleteAndF7ChangeTheRows()
    {
        WindowFixture f;
        f.type(QStringLiteral("ا"));
        f.key(Qt::Key_F7);
        QCOMPARE(f.grid()->rowCount(), 3);
        QCOMPARE(f.grid()->item(1, E::AccountNameColumn)->text(), QStringLiteral("ا"));
        QCOMPARE(f.grid()->item(2, E::LineNumberColumn)->text(), QStringLiteral("3"));
        for (int i = 0; i < 4; ++i)
            f.key(Qt::Key_Delete);
        QCOMPARE(f.grid()->rowCount(), 1);
        QCOMPARE(f.grid()->item(0, E::LineNumberColumn)->text(), QStringLiteral("1"));
    }

    void aTypedNameShowsGreen()
    {
        WindowFixture f;
        f.type(QStringLiteral("محمد علي"));
        f.grid()->setCurrentCell(0, E::DebitColumn);
        QCOMPARE(f.grid()->item(0, E::AccountNameColumn)->background().color(), QColor(0, 255, 0));
        f.grid()->setCurrentCell(0, E::AccountNameColumn);
        f.chooser.queue(20001, QStringLiteral("محمد علي"));
        f.enter();
        QVERIFY(f.grid()->item(0, E::AccountNameColumn)->background().color() != QColor(0, 255, 0));
    }

    void aNumberCellShowsTheWholeNumber_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::newRow("debit with decimals") << int(E::DebitColumn) << "1234567.891";
        QTest::newRow("negative credit") << int(E::CreditColumn) << "-1234228.6666";
        QTest::newRow("rate of 1e200") << int(E::RateColumn) << PlainNumber(1e200);
        QTest::newRow("base debit") << int(E::BaseDebitColumn) << "123456789012.25";
        QTest::newRow("base credit") << int(E::BaseCreditColumn) << "-0.000012345678";
        QTest::newRow("reference") << int(E::ReferenceColumn) << "12345678901";
        QTest::newRow("line number") << int(E::LineNumberColumn) << "32766";
    }
    void aNumberCellShowsTheWholeNumber()
    {
        QFETCH(int, column);
        QFETCH(QString, text);
        WindowFixture f;
        f.grid()->sheet().setText(1, column, text);
        f.grid()->syncFromSheet();
        const QTableWidgetItem *cell = f.grid()->item(0, column);
        QCOMPARE(cell->text(), text);
        // In the plain face and in the current cell's larger one.
        QVERIFY2(QFontMetricsF(f.shownFont(cell)).horizontalAdvance(text) <= f.cellRoom(column), "plain face");
        if (column != E::LineNumberColumn) {
            f.grid()->setCurrentCell(0, column);
            QCOMPARE(f.current(), QPoint(1, column));
            QVERIFY(f.shownFont(cell).pointSizeF() > f.grid()->font().pointSizeF());
            QVERIFY2(QFontMetricsF(f.shownFont(cell)).horizontalAdvance(text) <= f.cellRoom(column), "current face");
        }
        // A fresh entry has the design's widths again.
        f.click("Command2");
        QCOMPARE(f.grid()->columnWidth(column), TwipsToPixels(E::columnWidths()[column], f.grid()));
    }

    void aTextCellThatIsCutShowsItsTextAsATip_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("tip");
        QTest::newRow("long account name") << int(E::AccountNameColumn)
                                           << QStringLiteral("شركة النور للتجارة العامة والمقاولات المحدودة") << true;
        QTest::newRow("short account name") << int(E::AccountNameColumn) << QStringLiteral("محمد علي") << false;
        QTest::newRow("long description") << int(E::DescriptionColumn)
                                          << QStringLiteral("دفعة من حساب الفاتورة INV-2026-0042 نقدا عن شهر مارس") << true;
        QTest::newRow("short description") << int(E::DescriptionColumn) << QStringLiteral("نقدا") << false;
    }
    void aTextCellThatIsCutShowsItsTextAsATip()
    {
        QFETCH(int, column);
        QFETCH(QString, text);
        QFETCH(bool, tip);
        WindowFixture f;
        const int width = f.grid()->columnWidth(column);
        f.grid()->sheet().setText(1, column, text);
        f.grid()->syncFromSheet();
        const QTableWidgetItem *cell = f.grid()->item(0, column);
        QCOMPARE(cell->text(), text);
        QCOMPARE(f.grid()->columnWidth(column), width);
        QCOMPARE(cell->toolTip(), tip ? text : QString());
        QFont current = f.shownFont(cell);
        current.setPointSizeF(13);
        QCOMPARE(QFontMetricsF(current).horizontalAdvance(text) > f.cellRoom(column), tip);
    }

    void theTotalsShowTheWholeFigureInTheTextColour()
    {
        WindowFixture f;
        f.walkLine(20001, QStringLiteral("محمد علي"), QStringLiteral("1234567.891"), {});
        f.walkLine(30001, QStringLiteral("شركة النور"), {}, QStringLiteral("2468796.5576"));
        QCOMPARE(f.text("Text110"), QStringLiteral("1234567.891"));
        QCOMPARE(f.text("Text111"), QStringLiteral("2468796.5576"));
        QCOMPARE(f.text("Text112"), QStringLiteral("-1234228.6666"));
        for (const char *name : {"Text110", "Text111", "Text112"}) {
            const QLineEdit *box = f.window->findChild<QLineEdit *>(QLatin1String(name));
            QVERIFY(!box->isEnabled());
            QVERIFY(box->isReadOnly());
            QVERIFY2(BoxTools::showsWholeText(box), name);
            QCOMPARE(box->palette().color(QPalette::Disabled, QPalette::Text),
                     box->palette().color(QPalette::Active, QPalette::Text));
        }
        // The figure shrinks only as far as it must: a short one is drawn in the design's face.
        f.click("Command2");
        QCOMPARE(f.window->Text110->font().pointSizeF(), 20.25);
    }

    void everyButtonCaptionStaysOnOneLine_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *name : {"Command8", "Command2", "Command4", "cmdclose", "Command1", "Command3", "Command5"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void everyButtonCaptionStaysOnOneLine()
    {
        QFETCH(QString, name);
        WindowFixture f;
        const QPushButton *button = f.window->findChild<QPushButton *>(name);
        QStyleOptionButton option;
        option.initFrom(button);
        const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        QVERIFY(QFontMetrics(button->font()).horizontalAdvance(button->text()) <= contents.width());
        // No smaller than the window's picture buttons are designed.
        QVERIFY(button->font().pointSizeF() >= 9);
    }

    void theTemplatePictureIsNotTheSearchPicture()
    {
        WindowFixture f;
        const QSize size = f.window->Image1->iconSize();
        const QImage keep = f.window->Image1->icon().pixmap(size).toImage();
        const QImage search = f.window->Image5->icon().pixmap(size).toImage();
        QVERIFY(!keep.isNull());
        QVERIFY(keep != search);
    }

    void theMainWindowBringsItUpAsItIs()
    {
        EntryBooks books;
        books.books.useExportTool();
        ScriptedPrompts prompts;
        FakeChooser chooser;
        mainWindowHooks().journalEntry = &JournalEntryWindow::NewJournalEntryWindow;
        auto main = std::make_unique<MainWindow>();
        QVERIFY(main->Load([](QWidget *, std::function<void(const QString &)> showUserName) {
            showUserName(QStringLiteral("علي"));
            return true;
        }));
        auto *button = main->findChild<QWidget *>(QStringLiteral("Image6"));
        QTest::mouseClick(button, Qt::LeftButton);
        QPointer<JournalEntryWindow> window = main->findChild<JournalEntryWindow *>(QStringLiteral("Form13"));
        QVERIFY(window);
        QTRY_VERIFY(window->isVisible());
        EntryGrid *grid = window->grid();
        grid->setFocus();
        chooser.queue(20001, QStringLiteral("محمد علي"));
        QTest::keyClick(grid, Qt::Key_Return);
        QTest::keyClicks(grid, QStringLiteral("250"));
        QTest::keyClick(grid, Qt::Key_Return);
        QCOMPARE(window->Text110->text(), QStringLiteral("250"));

        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(main->findChildren<JournalEntryWindow *>().size(), 1);
        QCOMPARE(main->findChild<JournalEntryWindow *>(), window.data());
        QCOMPARE(window->grid()->sheet().text(1, E::AccountNameColumn), QStringLiteral("محمد علي"));

        window->close();
        QTRY_VERIFY(!window);
        QTest::mouseClick(button, Qt::LeftButton);
        window = main->findChild<JournalEntryWindow *>(QStringLiteral("Form13"));
        QVERIFY(window);
        QCOMPARE(window->grid()->sheet().text(1, E::AccountNameColumn), QString());
        main.reset();
        mainWindowHooks() = MainWindowHooks();
    }

    void screenshot()
    {
        const QString folder = qEnvironmentVariable("DAFTAR_SHOT_DIR");
        if (folder.isEmpty())
            QSKIP("set DAFTAR_SHOT_DIR to a folder to look at the window");
        WindowFixture f;
        f.walkLine(20001, QStringLiteral("محمد علي"), QStringLiteral("100"), {}, QStringLiteral("$"));
        f.walkLine(30001, QStringLiteral("شركة النور"), {}, QStringLiteral("300"));
        f.walkLine(60002, QStringLiteral("صندوق الفرع"), {}, QStringLiteral("70"));
        f.grid()->sheet().setText(1, E::DescriptionColumn, QStringLiteral("INV-12 paid"));
        f.grid()->sheet().setText(2, E::DescriptionColumn, QStringLiteral("فاتورة INV-12 نقدا"));
        f.grid()->syncFromSheet();
        f.grid()->setCurrentCell(2, E::DescriptionColumn);
        f.enter();
        QTest::keyClicks(f.editor(), QStringLiteral("note"));
        f.window->grab().save(folder + QStringLiteral("/journal-entry.png"));

        // Long figures, a long name and a cut description.
        QTest::keyClick(f.editor(), Qt::Key_Return);
        f.walkLine(20001, QStringLiteral("شركة النور للتجارة العامة والمقاولات المحدودة"), QStringLiteral("1234567.891"), {});
        f.walkLine(30001, QStringLiteral("شركة النور"), {}, QStringLiteral("2468796.5576"));
        f.grid()->sheet().setText(5, E::DescriptionColumn, QStringLiteral("دفعة من حساب الفاتورة INV-2026-0042 نقدا عن شهر مارس"));
        f.grid()->syncFromSheet();
        f.grid()->setCurrentCell(3, E::DebitColumn);
        f.window->grab().save(folder + QStringLiteral("/journal-entry-long-figures.png"));

        // Totals past 10^11, shown whole to the ten-thousandth.
        f.click("Command2");
        for (const char *rate : {"3.75", "4.12", "4.5"})
            f.walkLine(20001, QStringLiteral("محمد علي"), QStringLiteral("10000000000.01"), {}, QStringLiteral("$"),
                       QLatin1String(rate));
        f.walkLine(30001, QStringLiteral("شركة النور"), {}, QStringLiteral("123700000000.12"));
        f.window->grab().save(folder + QStringLiteral("/journal-entry-large-totals.png"));
    }
};

QTEST_MAIN(TestEntryWindow)
#include "test_entry_window.moc"
