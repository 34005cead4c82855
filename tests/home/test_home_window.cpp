// The home screen driven as a user drives it: the overview and its filters,
// the warning, the statement from each way of choosing an account, the
// wrong-side list, the panel and the resize, inside the main window.

#include "BoxTools.h"
#include "ExactSum.h"
#include "Fonts.h"
#include "GridTools.h"
#include "HeldLock.h"
#include "HomeFixture.h"
#include "HomeGridModel.h"
#include "HomeScreenWindow.h"
#include "InkTools.h"
#include "MainWindow.h"
#include "MainWindowHooks.h"
#include "NumberText.h"
#include "PictureButton.h"
#include "ReadOnlyBooks.h"
#include "ProgramState.h"
#include "RecordSet.h"
#include "Transaction.h"
#include "WaitCursor.h"
#include "WindowLook.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPointer>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <memory>
#include <optional>

namespace {

// The main window with its home screen, maximised on a screen of 1366 by
// 768 (the test's screen is smaller); nullptr when it did not load.
HomeScreenWindow *homeAt1366(MainWindow &main)
{
    main.resize(1366, 768);
    if (!main.Load([](QWidget *, std::function<void(const QString &)>) { return true; }))
        return nullptr;
    main.showNormal();
    main.setGeometry(0, 0, 1366, 768);
    QCoreApplication::processEvents();
    return main.findChild<HomeScreenWindow *>("Form6677");
}

struct Screen
{
    HomeBooks h;
    std::unique_ptr<HomeScreenWindow> window;

    Screen()
    {
        h.books.addAccount(20001, "عميل أول", 2, "0551234567", "C1");
        h.books.addAccount(30001, "مورد", 3, "0559999999", "S1");
        h.books.addAccount(60001 + 1, "صندوق فرعي", 6);
    }
    // Two balanced documents: a receipt and a dollar entry.
    void addBalancedBooks()
    {
        h.line(20001, 0, 100, 1, 1, "2026/01/02", 1, 1, 0, "قبض");
        h.line(60001, 100, 0, 1, 1, "2026/01/02", 1, 1, 0, "قبض");
        h.line(20001, 30, 0, 2, 3.75, "2026/01/03", 1, 3, 7, "قيد");
        h.line(30001, 0, 30, 2, 3.75, "2026/01/03", 1, 3, 7, "قيد");
    }
    HomeScreenWindow &open()
    {
        window = std::make_unique<HomeScreenWindow>();
        window->resize(TwipsToPixels(18000, window.get()), TwipsToPixels(10000, window.get()));
        window->show();
        return *window;
    }
    template<typename T = QWidget> T *find(const char *name) { return window->findChild<T *>(name); }
    QString text(const char *name) { return find<QLineEdit>(name)->text(); }
    QTableView *grid(const char *name) { return find<QTableView>(name); }
    QString cell(const char *gridName, int row, int column)
    {
        return static_cast<HomeGridModel *>(grid(gridName)->model())->cellText(row, column);
    }
    void clickRow(const char *gridName, int row, int column = 1)
    {
        QTableView *view = grid(gridName);
        const QRect r = view->visualRect(view->model()->index(row, column));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
    }
    void choose(QComboBox *combo, const QString &text)
    {
        const int index = combo->findText(text);
        QVERIFY(index >= 0);
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
    int overviewRow(const QString &account, const QString &symbol)
    {
        for (int row = 0; row < window->overviewModel()->dataRows(); ++row) {
            if (cell("MSFlexGrid1", row, AccountBalances::Number) == account
                && cell("MSFlexGrid1", row, AccountBalances::Symbol) == symbol)
                return row;
        }
        return -1;
    }
    // A click where the user sees `target`, on whatever lies there.
    void clickAt(QWidget *target)
    {
        const QPoint place = target->mapTo(window.get(), target->rect().center());
        QWidget *under = window->childAt(place);
        QVERIFY(under);
        QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(window.get(), place));
    }
    int twips(int pixels) { return qRound(pixels * 1440.0 / TwipsToPixels(1440, window.get())); }
    int px(int twips) { return TwipsToPixels(twips, window.get()); }
};

} // namespace

class HomeWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // The faces the program draws with, as at its start.
    void initTestCase() { MapProgramFonts(); }
    void init() { QApplication::setLayoutDirection(Qt::RightToLeft); }

    void freshScreen()
    {
        Screen s;
        s.addBalancedBooks();
        HomeScreenWindow &w = s.open();
        QCOMPARE(w.objectName(), QStringLiteral("Form6677"));
        QCOMPARE(w.windowTitle(), QStringLiteral("الرئيسية"));
        QVERIFY(s.find("Frame1")->isVisible());
        // The overview: four rows and two empty ones under them.
        QCOMPARE(s.grid("MSFlexGrid1")->model()->rowCount(), 6);
        QCOMPARE(s.grid("MSFlexGrid1")->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("الرقم "));
        QVERIFY(s.grid("MSFlexGrid1")->isColumnHidden(4));
        QCOMPARE(s.grid("MSFlexGrid1")->currentIndex().row(), 4);
        // The statement: headings and two empty rows, totals 0.
        QCOMPARE(s.grid("MSFlexGrid2")->model()->rowCount(), 2);
        QCOMPARE(s.grid("MSFlexGrid2")->model()->columnCount(), 16);
        QCOMPARE(s.grid("MSFlexGrid2")->model()->headerData(10, Qt::Horizontal).toString(), QStringLiteral("الصرف "));
        for (const char *total : {"Text8", "Text10", "Text11", "Text110", "Text111", "Text112"})
            QCOMPARE(s.text(total), QStringLiteral("0"));
        QVERIFY(!s.find<QLineEdit>("Text8")->isEnabled());
        // 20001 is debit-natured with a credit balance; 30001 credit-natured, credit: only one wrong side.
        QCOMPARE(s.grid("MSFlexGrid3")->model()->rowCount(), 1);
        QCOMPARE(s.cell("MSFlexGrid3", 0, 0), QStringLiteral("20001"));
        QCOMPARE(s.find<QComboBox>("Combo2")->count(), 30);
        QCOMPARE(s.find<QComboBox>("Combo1")->count(), 2);
        QCOMPARE(s.find<QComboBox>("Combo1")->currentText(), QString());
        QVERIFY(!w.warningRunning());
        QVERIFY(s.h.prompts.asked.isEmpty());
    }

    void statementTotalsShowWholeInTheTextColour_data()
    {
        QTest::addColumn<double>("debit");
        QTest::addColumn<double>("credit");
        QTest::newRow("millions") << 1234567.89 << 2468796.55;
        QTest::newRow("hundreds of billions") << 123456789012.34 << 0.5;
        QTest::newRow("a credit balance of billions") << 0.25 << 987654321098.75;
    }
    void statementTotalsShowWholeInTheTextColour()
    {
        QFETCH(double, debit);
        QFETCH(double, credit);
        MapProgramFonts();
        Screen s;
        s.h.line(20001, debit, 0);
        s.h.line(20001, 0, credit);
        s.open();
        int row = 0;
        while (s.cell("MSFlexGrid1", row, 0) != QStringLiteral("20001"))
            ++row;
        s.clickRow("MSFlexGrid1", row);
        QCOMPARE(s.text("Text8"), FormatAmount(debit));
        QCOMPARE(s.text("Text10"), FormatAmount(credit));
        for (const char *name : {"Text8", "Text10", "Text11"}) {
            const QLineEdit *box = s.find<QLineEdit>(name);
            QVERIFY(!box->isEnabled());
            QVERIFY2(BoxTools::showsWholeText(box), name);
            QCOMPARE(box->palette().color(QPalette::Disabled, QPalette::Text),
                     box->palette().color(QPalette::Active, QPalette::Text));
        }
    }

    // A statement in the billions, its balance past 10^12: every running
    // balance, the three totals and the balance of the account in the
    // overview and the wrong-side list are the exact sums of the stored
    // lines rounded once to the cent.
    void statementInTheBillionsAgreesToTheCent_data()
    {
        QTest::addColumn<double>("opening");
        QTest::addColumn<int>("lines");
        QTest::newRow("a credit of less than half a cent above .81") << -9942287.81499 << 0;
        QTest::newRow("billions on a balance past 10^12") << 1234567890123.4567 << 2000;
    }
    void statementInTheBillionsAgreesToTheCent()
    {
        QFETCH(double, opening);
        QFETCH(int, lines);
        Screen s;
        {
            Transaction t(s.h.db());
            s.h.line(20001, opening > 0 ? opening : 0, opening < 0 ? -opening : 0, 1, 1, "2026/01/01");
            QRandomGenerator random(20261217);
            for (int i = 0; i < lines; ++i) {
                const double amount = random.bounded(Q_INT64_C(100000000000000)) / 10000.0;   // below 10^10
                s.h.line(20001, i % 3 ? amount : 0, i % 3 ? 0 : amount, 1, 1,
                         QStringLiteral("2026/01/%1").arg(2 + i % 27, 2, 10, QLatin1Char('0')));
            }
            QVERIFY(t.commit());
        }
        RecordSet stored;
        QVERIFY(s.h.db().query(QStringLiteral("SELECT maden2_money, daen2_money FROM moneylst WHERE hesab_money = 20001 "
                                              "ORDER BY date1_money, id_money"), {}, stored));
        ExactSum debit, credit;
        QStringList running;
        for (int i = 0; i < stored.recordCount(); ++i) {
            debit.add(stored.row(i)[0].toDouble());
            credit.add(stored.row(i)[1].toDouble());
            running.append((debit - credit).formatted());
        }

        s.open();
        const QString local = s.h.db().scalar(QStringLiteral("SELECT rmz_umlat FROM umlaat WHERE id_umlat = 1")).toString();
        const int row = s.overviewRow(QStringLiteral("20001"), local);
        QVERIFY(row >= 0);
        QCOMPARE(s.cell("MSFlexGrid1", row, AccountBalances::Balance), running.last());
        s.clickRow("MSFlexGrid1", row);
        QStringList shown;
        for (int line = 0; line < stored.recordCount(); ++line)
            shown.append(s.cell("MSFlexGrid2", line, AccountStatement::RunningBalance));
        QCOMPARE(shown, running);
        QCOMPARE(s.text("Text8"), debit.formatted());
        QCOMPARE(s.text("Text10"), credit.formatted());
        QCOMPARE(s.text("Text11"), running.last());
        // A customer's credit balance stands in the wrong-side list, the same.
        if (running.last().startsWith('-')) {
            int wrong = 0;
            while (wrong < s.window->wrongSideModel()->dataRows() && s.cell("MSFlexGrid3", wrong, 0) != QStringLiteral("20001"))
                ++wrong;
            QVERIFY(wrong < s.window->wrongSideModel()->dataRows());
            QCOMPARE(s.cell("MSFlexGrid3", wrong, WrongSideBalances::Balance), running.last());
        }
    }

    void overviewRowShowsItsStatement()
    {
        Screen s;
        s.addBalancedBooks();
        s.open();
        // Rows by name: صندوق الرئيسي (60001), عميل أول $ , عميل أول محلي, مورد $.
        QCOMPARE(s.cell("MSFlexGrid1", 1, 0), QStringLiteral("20001"));
        QCOMPARE(s.cell("MSFlexGrid1", 1, 7), QStringLiteral("$"));
        QCOMPARE(s.cell("MSFlexGrid1", 1, 3), QStringLiteral("8"));
        s.clickRow("MSFlexGrid1", 1);
        QCOMPARE(s.text("Text1"), QStringLiteral("20001"));
        QCOMPARE(s.text("Text2"), QStringLiteral("عميل أول"));
        QCOMPARE(s.text("Text6"), QStringLiteral("0551234567"));
        QCOMPARE(s.text("Text7"), QStringLiteral("C1"));
        QCOMPARE(s.find<QComboBox>("Combo1")->currentText(), QStringLiteral("$"));
        QCOMPARE(s.grid("MSFlexGrid2")->model()->rowCount(), 3);
        QCOMPARE(s.cell("MSFlexGrid2", 0, 5), QStringLiteral("30"));
        QCOMPARE(s.cell("MSFlexGrid2", 0, 7), QStringLiteral("30"));
        QCOMPARE(s.text("Text8"), QStringLiteral("30"));
        QCOMPARE(s.text("Text11"), QStringLiteral("30"));
        QCOMPARE(s.window->currentStatementRow(), 1);
        QCOMPARE(s.grid("MSFlexGrid2")->currentIndex().column(), 15);
        QCOMPARE(int(s.window->statement().lines.size()), 1);
        // An empty row under the list leaves the statement without an account.
        s.clickRow("MSFlexGrid1", 4);
        QCOMPARE(s.text("Text1"), QString());
        QCOMPARE(s.text("Text2"), QString());
        QCOMPARE(s.find<QComboBox>("Combo1")->currentText(), QString());
        QCOMPARE(s.grid("MSFlexGrid2")->model()->rowCount(), 2);
        QCOMPARE(s.text("Text11"), QStringLiteral("0"));
        QCOMPARE(int(s.window->statement().lines.size()), 0);
    }

    void statementForAllCurrenciesAndReference()
    {
        Screen s;
        s.addBalancedBooks();
        s.open();
        s.clickRow("MSFlexGrid3", 0);   // all currencies
        QCOMPARE(s.text("Text1"), QStringLiteral("20001"));
        QCOMPARE(s.find<QComboBox>("Combo1")->currentText(), QString());
        QCOMPARE(s.grid("MSFlexGrid2")->model()->rowCount(), 4);
        QCOMPARE(s.cell("MSFlexGrid2", 0, 7), QStringLiteral("-100"));
        QCOMPARE(s.cell("MSFlexGrid2", 1, 7), QStringLiteral("-92"));
        QCOMPARE(s.text("Text8"), QStringLiteral("8"));
        QCOMPARE(s.text("Text10"), QStringLiteral("100"));
        QCOMPARE(s.text("Text11"), QStringLiteral("-92"));
        QCOMPARE(s.text("Text112"), QStringLiteral("-92"));
        // A reference applies on Enter only.
        QLineEdit *reference = s.find<QLineEdit>("Text9");
        QTest::keyClicks(reference, "7");
        QCOMPARE(s.grid("MSFlexGrid2")->model()->rowCount(), 4);
        QTest::keyClick(reference, Qt::Key_Return);
        QCOMPARE(s.grid("MSFlexGrid2")->model()->rowCount(), 3);
        QCOMPARE(s.cell("MSFlexGrid2", 0, 14), QStringLiteral("قيد"));
        // Choosing a currency rebuilds with the reference still on.
        s.choose(s.find<QComboBox>("Combo1"), QStringLiteral("محلي"));
        QCOMPARE(s.grid("MSFlexGrid2")->model()->rowCount(), 2);
    }

    void emptyReferenceTablesLeaveTheListsEmpty()
    {
        Screen s;
        HomeBooks::check(s.h.db().exec(QStringLiteral("DELETE FROM umlaat")));
        HomeBooks::check(s.h.db().exec(QStringLiteral("DELETE FROM HesabatType")));
        s.open();
        QCOMPARE(s.find<QComboBox>("Combo1")->count(), 0);
        QCOMPARE(s.find<QComboBox>("Combo2")->count(), 0);
        QCOMPARE(s.grid("MSFlexGrid1")->model()->rowCount(), 2);
        QVERIFY(s.h.prompts.asked.isEmpty());
    }

    // Opening lists that cannot be read are told once, after one wait, and
    // none of them, nor what comes after them, is shown as read.
    void openingListsThatCannotBeReadShowNothing_data()
    {
        QTest::addColumn<QString>("failing");   // a statement's text; empty: books held by another program
        QTest::addColumn<QString>("what");
        QTest::addColumn<bool>("listsRead");
        QTest::newRow("books held by another program") << QString() << QStringLiteral("قوائم الأنواع والعملات") << false;
        QTest::newRow("currencies") << QStringLiteral("FROM umlaat") << QStringLiteral("قوائم الأنواع والعملات") << false;
        QTest::newRow("overview") << QStringLiteral("AS sums") << QStringLiteral("أرصدة الحسابات") << true;
    }
    void openingListsThatCannotBeReadShowNothing()
    {
        QFETCH(QString, failing);
        QFETCH(QString, what);
        QFETCH(bool, listsRead);
        Screen s;
        s.addBalancedBooks();
        s.h.line(20001, 5, 0, 1, 1, "2026/01/04", 9, 3);
        constexpr int wait = 300;
        std::optional<HeldLock> lock;
        if (failing.isEmpty()) {
            s.h.db().setBusyTimeout(wait);
            lock.emplace(s.h.books.dbPath(), TestBooks::key(), std::chrono::milliseconds(1500));
            QVERIFY(lock->taken());
        } else {
            s.h.db().setFailureHook([failing](const QString &sql) { return sql.contains(failing); });
        }
        QElapsedTimer clock;
        clock.start();
        HomeScreenWindow &w = s.open();
        const qint64 elapsed = clock.elapsed();
        lock.reset();
        s.h.db().setFailureHook({});
        s.h.db().setBusyTimeout(Connection::BusyTimeoutMs);

        const DbResult failure = DbResult::failure(failing.isEmpty() ? 5 : 1, {}, {});
        QCOMPARE(s.h.prompts.messages(), QStringList{ReadFailureMessage(failure, what)});
        if (failing.isEmpty())
            QVERIFY2(elapsed < 2 * wait, qPrintable(QString::number(elapsed)));
        QCOMPARE(s.find<QComboBox>("Combo1")->count(), listsRead ? 2 : 0);
        QCOMPARE(w.overviewModel()->dataRows(), 0);
        QCOMPARE(s.grid("MSFlexGrid3")->model()->rowCount(), 0);
        // Books that do not balance, not read as such, raise no warning.
        QVERIFY(!w.warningRunning());
    }

    void typingIntoTheListsChangesNothing()
    {
        Screen s;
        s.open();
        for (const char *name : {"Combo1", "Combo2"}) {
            QComboBox *combo = s.find<QComboBox>(name);
            QTest::keyClicks(combo->lineEdit(), "ab");
            QTest::sendKeyEvent(QTest::Click, combo->lineEdit(), Qt::Key_unknown, QString(QChar(0x0628)), Qt::NoModifier);
            QCOMPARE(combo->currentText(), QString());
        }
    }

    void warningBlinksOnlyWhenTheBooksDoNotBalance()
    {
        Screen s;
        s.addBalancedBooks();
        HomeScreenWindow &w = s.open();
        QVERIFY(!w.warningRunning());
        // A type filter lists unbalanced rows of balanced books: no warning.
        s.choose(s.find<QComboBox>("Combo2"), QStringLiteral("العملاء"));
        QCOMPARE(w.TypeFilter(), 2);
        QCOMPARE(s.grid("MSFlexGrid1")->model()->rowCount(), 4);
        QVERIFY(!w.warningRunning());
        s.h.line(20001, 0.01, 0);
        w.ListAccountBalances();
        QVERIFY(w.warningRunning());
        QTRY_VERIFY(s.find<QLabel>("Label10")->isVisible());
        const QColor first = s.find<QLabel>("Label10")->palette().color(QPalette::WindowText);
        QTRY_VERIFY(s.find<QLabel>("Label10")->palette().color(QPalette::WindowText) != first);
        QTest::mouseClick(s.find<QLabel>("Label10"), Qt::LeftButton);
        QCOMPARE(s.h.prompts.messages().size(), 1);
        QVERIFY(s.h.prompts.messages()[0].startsWith(QStringLiteral("لمعرفة القيود الغير متزنة")));
        s.h.line(20001, 0, 0.01);
        w.ListAccountBalances();
        QVERIFY(!w.warningRunning());
        QVERIFY(!s.find<QLabel>("Label10")->isVisible());
    }

    // Balances of some 10^11 in two currencies: the kept totals still add up
    // to exactly zero.
    void largeBalancedBooksShowNoWarning()
    {
        Screen s;
        s.h.addLargeReceipts(300000, 40);
        HomeScreenWindow &w = s.open();
        QVERIFY(!w.warningRunning());
        QVERIFY(!s.find<QLabel>("Label10")->isVisible());
        if (qEnvironmentVariableIsSet("DAFTAR_SHOT_DIR"))
            w.grab().save(qEnvironmentVariable("DAFTAR_SHOT_DIR") + "/LargeBalancedBooks.png");
    }

    void numbersShowWholeInTheGrids_data()
    {
        GridTools::largeAmounts();
    }
    // Balances this large, on either side, stand whole in the overview, the
    // statement (debit, credit, running balance) and the wrong-side list at
    // the designed column widths; a name too long for its column is whole in
    // its tip.
    void numbersShowWholeInTheGrids()
    {
        QFETCH(double, amount);
        QFETCH(QString, shown);
        Screen s;
        const QString longName = QStringLiteral("شركة الأمانة للصرافة والتحويلات المالية الدولية المحدودة");
        s.h.books.addAccount(20002, longName, 2);
        s.h.line(20002, amount, 0, 1, 1, "2026/01/04", 1, 1);
        s.h.line(20002, 0, 2 * amount, 1, 1, "2026/01/05", 2, 1);
        s.h.line(30001, amount, 0, 1, 1, "2026/01/05", 2, 1);
        s.h.line(60001, 0, amount / 7, 1, 1, "2026/01/06", 3, 2);
        s.h.line(20001, amount / 7, 0, 1, 1, "2026/01/06", 3, 2);
        HomeScreenWindow &w = s.open();
        w.resize(1366, 768);
        int row = 0;
        while (row < w.overviewModel()->dataRows() && s.cell("MSFlexGrid1", row, 0) != QStringLiteral("20002"))
            ++row;
        QCOMPARE(s.cell("MSFlexGrid1", row, AccountBalances::Balance), "-" + shown);
        s.clickRow("MSFlexGrid1", row);
        QCOMPARE(s.grid("MSFlexGrid2")->model()->rowCount(), 4);
        QCOMPARE(s.cell("MSFlexGrid2", 1, AccountStatement::RunningBalance), "-" + shown);
        QVERIFY(s.grid("MSFlexGrid3")->model()->rowCount() >= 2);
        for (const char *name : {"MSFlexGrid1", "MSFlexGrid2", "MSFlexGrid3"}) {
            QTableView *grid = s.grid(name);
            QCOMPARE(GridTools::cutNumbers(grid), QString());
            QCOMPARE(GridTools::textsWithoutTip(grid), QString());
        }
        const QTableView *overview = s.grid("MSFlexGrid1");
        QVERIFY(QFontMetrics(overview->font()).horizontalAdvance(longName) > overview->columnWidth(AccountBalances::Name));
        if (qEnvironmentVariableIsSet("DAFTAR_SHOT_DIR"))
            w.grab().save(qEnvironmentVariable("DAFTAR_SHOT_DIR") + "/home-large-numbers-"
                          + QString(QTest::currentDataTag()).replace(' ', '-') + ".png");
    }

    void pickerNarrowsThePanel()
    {
        Screen s;
        s.addBalancedBooks();
        HomeScreenWindow &w = s.open();
        s.choose(s.find<QComboBox>("Combo2"), QStringLiteral("الموردون"));
        ChosenAccount account;
        account.number = 20001;
        account.name = QStringLiteral("عميل أول");
        account.mobile = QStringLiteral("0551234567");
        account.code = QStringLiteral("C1");
        {
            FixedChooser chooser(account);
            QTest::mouseClick(s.find<PictureButton>("Image2"), Qt::LeftButton);
            QCOMPARE(chooser.asked, 1);
        }
        QCOMPARE(w.TypeFilter(), 0);
        QCOMPARE(w.PickedAccountNo(), 20001.0);
        QCOMPARE(s.text("Text3"), QStringLiteral("عميل أول"));
        QCOMPARE(s.find<QComboBox>("Combo2")->currentText(), QString());
        QCOMPARE(s.text("Text1"), QStringLiteral("20001"));
        QCOMPARE(s.text("Text7"), QStringLiteral("C1"));
        QCOMPARE(s.grid("MSFlexGrid1")->model()->rowCount(), 4);
        QCOMPARE(s.grid("MSFlexGrid2")->model()->rowCount(), 4);
        // Delete in the name box brings every account back.
        QTest::keyClick(s.find<QLineEdit>("Text3"), Qt::Key_Delete);
        QCOMPARE(s.text("Text3"), QString());
        QCOMPARE(w.PickedAccountNo(), 0.0);
        QCOMPARE(s.grid("MSFlexGrid1")->model()->rowCount(), 6);
        QCOMPARE(s.text("Text1"), QStringLiteral("20001"));
        // A search that matched nothing: no account, every account listed.
        {
            FixedChooser nothing(std::nullopt);
            QTest::keyClick(s.find<QLineEdit>("Text3"), Qt::Key_Return);
            QCOMPARE(nothing.asked, 1);
        }
        QCOMPARE(s.text("Text1"), QString());
        QCOMPARE(s.text("Text2"), QStringLiteral("عميل أول"));
        QCOMPARE(s.grid("MSFlexGrid2")->model()->rowCount(), 2);
        QCOMPARE(s.grid("MSFlexGrid1")->model()->rowCount(), 6);
    }

    void copyOfTheOverview()
    {
        Screen s;
        s.addBalancedBooks();
        s.open();
        QTableView *view = s.grid("MSFlexGrid1");
        view->setFocus();
        view->selectionModel()->select(QItemSelection(view->model()->index(0, 0), view->model()->index(1, 1)),
                                       QItemSelectionModel::ClearAndSelect);
        QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(),
                 QStringLiteral("60001\tالصندوق الرئيسي\r20001\tعميل أول"));
    }

    // A statement that cannot be read says why at each attempt, and its
    // totals are unknown rather than 0.
    void failedReadingSaysSoEachTime_data()
    {
        QTest::addColumn<bool>("held");   // by another program, past the wait
        QTest::addColumn<QString>("message");
        QTest::newRow("failing statement") << false << QStringLiteral("تعذرت قراءة كشف الحساب من قاعدة البيانات، فالكشف ناقص.");
        QTest::newRow("books held by another program") << true << LockedOutStatementMessage();
    }
    void failedReadingSaysSoEachTime()
    {
        QFETCH(bool, held);
        QFETCH(QString, message);
        Screen s;
        s.addBalancedBooks();
        s.open();
        std::optional<HeldLock> lock;
        if (held) {
            s.h.db().setBusyTimeout(300);
            lock.emplace(s.h.books.dbPath(), TestBooks::key(), std::chrono::milliseconds(1500));
        } else {
            s.h.db().setFailureHook([](const QString &sql) { return sql.contains(QStringLiteral("ORDER BY moneylst.date1_money")); });
        }
        s.clickRow("MSFlexGrid3", 0);
        QCOMPARE(s.h.prompts.messages(), QStringList{message});
        QCOMPARE(s.grid("MSFlexGrid2")->model()->rowCount(), 2);
        for (const char *total : {"Text8", "Text10", "Text11", "Text110", "Text111", "Text112"})
            QCOMPARE(s.text(total), QString());
        s.clickRow("MSFlexGrid3", 0);
        QCOMPARE(s.h.prompts.messages(), (QStringList{message, message}));
        lock.reset();
        s.h.db().setFailureHook({});
        s.h.db().setBusyTimeout(Connection::BusyTimeoutMs);
        // Read again, the statement shows its totals.
        s.clickRow("MSFlexGrid3", 0);
        QCOMPARE(s.text("Text8"), QStringLiteral("8"));
        QCOMPARE(s.grid("MSFlexGrid2")->model()->rowCount(), 4);
    }

    // A click or a request queued while a statement waits for books another
    // program holds runs after the statement, not inside it: the statement
    // reads its own account's lines, and its window outlives it.
    void aQueuedEventRunsAfterTheStatementThatWaits_data()
    {
        QTest::addColumn<QString>("queued");
        QTest::newRow("another account asked for") << "account";
        QTest::newRow("a click on the bar's home button") << "home";
    }
    void aQueuedEventRunsAfterTheStatementThatWaits()
    {
        QFETCH(QString, queued);
        HomeBooks h;
        h.books.addAccount(20001, "عميل أول", 2);
        h.books.addAccount(20002, "عميل ثان", 2);
        for (int n = 1; n <= 10; ++n)
            h.line(20001, 100, 0, 1, 1, "2026/01/02", n, 1);
        h.line(20002, 10, 0, 1, 1, "2026/01/03", 11, 1);
        h.line(20002, 4, 0, 1, 1, "2026/01/04", 12, 1);
        mainWindowHooks().homeScreen = &HomeScreenWindow::NewHomeScreen;
        MainWindow main;
        QPointer<HomeScreenWindow> home = homeAt1366(main);
        QVERIFY(home);
        InstallWaitCursor();
        const Connection::WaitNotice program = Connection::waitNotice();
        int waits = 0;
        Connection::setWaitNotice([&](bool waiting) {
            waits += waiting;
            program(waiting);
        });
        bool ran = false;
        QLabel *homeButton = main.findChild<QWidget *>("ButtonBar")->findChild<QLabel *>("Image2");
        QVERIFY(homeButton);
        if (queued == "account") {
            QMetaObject::invokeMethod(home, [&] {
                ran = true;
                home->Text1->setText(QStringLiteral("20002"));
            }, Qt::QueuedConnection);
        } else {
            const QPointF at = homeButton->rect().center();
            QCoreApplication::postEvent(homeButton, new QMouseEvent(QEvent::MouseButtonRelease, at, homeButton->mapToGlobal(at),
                                                                    Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
            QMetaObject::invokeMethod(&main, [&] { ran = true; }, Qt::QueuedConnection);
        }
        {
            HeldLock lock(h.books.dbPath(), TestBooks::key(), std::chrono::milliseconds(300));
            QVERIFY(lock.taken());
            home->Text1->setText(QStringLiteral("20001"));
        }
        QVERIFY(waits > 0);
        QVERIFY(!ran);
        QVERIFY(home);
        const auto statement = [&] {
            const Statement &shown = home->statement();
            return QStringLiteral("%1 lines, %2").arg(shown.lines.size()).arg(shown.debitTotal.formatted());
        };
        QCOMPARE(statement(), QStringLiteral("10 lines, 1,000"));
        QCOMPARE(home->findChild<QLineEdit *>("Text8")->text(), QStringLiteral("1,000"));
        QTRY_VERIFY(ran);
        Connection::setWaitNotice({});
        if (queued == "account") {
            QCOMPARE(statement(), QStringLiteral("2 lines, 14"));
        } else {
            QTRY_VERIFY(!home);
            QVERIFY(main.findChild<HomeScreenWindow *>("Form6677"));
        }
        QVERIFY(h.prompts.asked.isEmpty());
        mainWindowHooks().homeScreen = nullptr;
    }

    void panelHidesAndShows()
    {
        Screen s;
        HomeScreenWindow &w = s.open();
        const int W = s.twips(w.width());
        QCOMPARE(s.find("MSFlexGrid2")->width(), s.px(W - 7900));
        QCOMPARE(s.find("Label1")->x(), s.px(W - 9300));
        QCOMPARE(s.find("Frame1")->x(), s.px(W - 7600));
        QCOMPARE(s.find("Image5")->x(), s.px(W - 800));
        QTest::mouseClick(s.find<PictureButton>("Image3"), Qt::LeftButton);
        QVERIFY(!w.panelShown());
        QVERIFY(!s.find("Frame1")->isVisible());
        QVERIFY(s.find("Frame3")->isVisible());
        QCOMPARE(s.find("MSFlexGrid2")->width(), s.px(W - 600));
        QCOMPARE(s.find("Label6")->x(), s.px(W - 3800));
        // A resize while hidden keeps the wide layout and leaves Image5 in place.
        const int image5 = s.find("Image5")->x();
        w.resize(TwipsToPixels(15000, &w), w.height());
        QTRY_COMPARE(s.find("MSFlexGrid2")->width(), s.px(s.twips(w.width()) - 600));
        QCOMPARE(s.find("Image5")->x(), image5);
        QTest::mouseClick(s.find<PictureButton>("Image5"), Qt::LeftButton);
        QVERIFY(w.panelShown());
        QVERIFY(s.find("Frame1")->isVisible());
        QCOMPARE(s.find("Label1")->x(), s.px(s.twips(w.width()) - 9300));
        QCOMPARE(s.find("Text2")->width(), s.px(s.twips(w.width()) - 13200));
    }

    // The user clicks the arrow where it shows, not a widget: the one the
    // panel shows hides it, the one left in the corner brings it back.
    void cornerArrowTogglesThePanel()
    {
        Screen s;
        HomeScreenWindow &w = s.open();
        s.clickAt(s.find("Image3"));
        QVERIFY(!w.panelShown());
        QVERIFY(!s.find("Frame1")->isVisible());
        QVERIFY(s.find("Image5")->isVisible());
        s.clickAt(s.find("Image5"));
        QVERIFY(w.panelShown());
        QVERIFY(s.find("Frame1")->isVisible());
        s.clickAt(s.find("Image3"));
        QVERIFY(!w.panelShown());
    }

    // On a screen of 1366 by 768 with the panel hidden, the statement shows
    // every column, the description last, without the scroll bar.
    void wideStatementShowsEveryColumnAt1366()
    {
        HomeBooks h;
        h.books.addAccount(20001, QStringLiteral("عميل أول"), 2);
        h.line(20001, 1234567.25, 0, 2, 3.75, "2026/01/04", 12, 1, 77, QStringLiteral("دفعة من الحساب عن فاتورة 12"));
        h.line(20001, 0, 250000, 1, 1, "2026/01/05", 13, 2, 77, QStringLiteral("سداد"));
        mainWindowHooks().homeScreen = &HomeScreenWindow::NewHomeScreen;
        {
            MainWindow main;
            HomeScreenWindow *home = homeAt1366(main);
            QVERIFY(home);
            QVERIFY(main.width() == 1366 && home->width() > 1100);
            home->Text1->setText(QStringLiteral("20001"));
            const QPoint arrow = home->Image3->mapTo(home, home->Image3->rect().center());
            QWidget *under = home->childAt(arrow);
            QVERIFY(under);
            QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(home, arrow));
            QVERIFY(!home->panelShown());
            QCoreApplication::processEvents();
            const QString shots = qEnvironmentVariable("DAFTAR_SHOT_DIR");
            if (!shots.isEmpty())
                main.grab().save(shots + QStringLiteral("/home-1366-wide.png"));
            QTableView *statement = home->MSFlexGrid2;
            QCOMPARE(statement->horizontalScrollBar()->maximum(), 0);
            for (int c = 0; c < AccountStatement::ColumnCount; ++c) {
                if (statement->isColumnHidden(c))
                    continue;
                const int left = statement->columnViewportPosition(c);
                QVERIFY2(left >= 0 && left + statement->columnWidth(c) <= statement->viewport()->width(),
                         qPrintable(AccountStatement::headings().at(c)));
            }
        }
        mainWindowHooks().homeScreen = nullptr;
    }

    // More accounts than the list has room for: it opens at its first
    // account, its current row still the first empty one.
    void overviewStaysAtItsTop_data()
    {
        QTest::addColumn<bool>("filtered");
        QTest::newRow("opened") << false;
        QTest::newRow("rebuilt by a type") << true;
    }
    void overviewStaysAtItsTop()
    {
        QFETCH(bool, filtered);
        Screen s;
        const int accounts = 40;
        for (int i = 0; i < accounts; ++i) {
            s.h.books.addAccount(20100 + i, QStringLiteral("عميل %1").arg(100 + i), 2);
            s.h.line(20100 + i, 10 + i, 0);
        }
        HomeScreenWindow &w = s.open();
        w.resize(1366, 620);
        QCoreApplication::processEvents();
        if (filtered)
            s.choose(s.find<QComboBox>("Combo2"), QStringLiteral("العملاء"));
        QCoreApplication::processEvents();
        QTableView *overview = s.grid("MSFlexGrid1");
        QCOMPARE(overview->currentIndex().row(), accounts);
        QVERIFY(overview->verticalScrollBar()->maximum() > 0);
        QCOMPARE(overview->verticalScrollBar()->value(), 0);
        QCOMPARE(overview->rowAt(0), 0);
        QCOMPARE(overview->rowViewportPosition(0), 0);
    }

    // After a statement from the wrong-side list no row of the overview
    // stays marked as the one shown.
    void wrongSideClickClearsTheOverviewsRow()
    {
        Screen s;
        s.addBalancedBooks();
        s.open();
        QTableView *overview = s.grid("MSFlexGrid1");
        s.clickRow("MSFlexGrid1", 2);
        QVERIFY(overview->selectionModel()->hasSelection());
        s.clickRow("MSFlexGrid3", 0);
        QCOMPARE(s.text("Text1"), QStringLiteral("20001"));
        QVERIFY(!overview->selectionModel()->hasSelection());
    }

    // Three wrong-side accounts all show in the frame, in rows no lower than
    // the grid's face; the frame keeps clear of the panel and the window's
    // foot, and covers no more of the wide statement than it did.
    void wrongSideFrameHoldsThreeRows()
    {
        Screen s;
        for (int i = 0; i < 3; ++i) {
            s.h.books.addAccount(20200 + i, QStringLiteral("عميل دائن %1").arg(i + 1), 2);
            s.h.line(20200 + i, 0, 5 + i);
        }
        HomeScreenWindow &w = s.open();
        w.resize(1366, 620);
        QCoreApplication::processEvents();
        QTableView *list = s.grid("MSFlexGrid3");
        QCOMPARE(list->model()->rowCount(), 3);
        const QRect viewport = list->viewport()->rect();
        for (int r = 0; r < 3; ++r) {
            QVERIFY(list->rowHeight(r) >= list->fontMetrics().height());
            const QRect cell = list->visualRect(list->model()->index(r, 1));
            QVERIFY2(viewport.contains(cell), qPrintable(QStringLiteral("row %1 is cut").arg(r)));
        }
        QVERIFY(list->horizontalHeader()->height() >= list->horizontalHeader()->fontMetrics().height());
        QWidget *frame = s.find("Frame3");
        QVERIFY(frame->rect().contains(list->geometry()));
        QVERIFY(frame->geometry().bottom() < w.height());
        QVERIFY(!frame->geometry().intersects(s.find("Frame1")->geometry()));
        QTest::mouseClick(s.find<PictureButton>("Image3"), Qt::LeftButton);
        const QRect covered = frame->geometry() & s.find("MSFlexGrid2")->geometry();
        QVERIFY(covered.height() <= s.px(20) + 1);
    }

    // Read from the drawn pixels: a negative balance shows its "-" left of
    // its digits in the overview and in the wrong-side list, beside the
    // same digits of a positive balance in the same column.
    void negativeBalancesShowTheirMinusInFront_data()
    {
        QTest::addColumn<double>("amount");
        QTest::newRow("-7") << 7.0;
        QTest::newRow("-7.5") << 7.5;
        QTest::newRow("-4,502.81") << 4502.81;
    }
    void negativeBalancesShowTheirMinusInFront()
    {
        QFETCH(double, amount);
        Screen s;
        // A customer in credit and a supplier in debit: both on the wrong side.
        s.h.line(20001, 0, amount);
        s.h.line(30001, amount, 0);
        s.open();
        QVERIFY(QTest::qWaitForWindowExposed(s.window.get()));
        for (const char *name : {"MSFlexGrid1", "MSFlexGrid3"}) {
            QTableView *grid = s.grid(name);
            grid->clearSelection();
            int negative = -1, positive = -1;
            for (int row = 0; row < grid->model()->rowCount(); ++row) {
                if (s.cell(name, row, 0) == QLatin1String("20001"))
                    negative = row;
                else if (s.cell(name, row, 0) == QLatin1String("30001"))
                    positive = row;
            }
            QVERIFY2(negative >= 0 && positive >= 0, name);
            const int balance = 3;
            QCOMPARE(s.cell(name, negative, balance), QLatin1Char('-') + s.cell(name, positive, balance));
            const InkTools::MinusSide side = InkTools::minusSide(InkTools::cellPicture(grid, negative, balance),
                                                                 InkTools::cellPicture(grid, positive, balance));
            QVERIFY2(side == InkTools::MinusSide::Left, qPrintable(QStringLiteral("%1: the minus is drawn %2")
                                                                       .arg(QLatin1String(name), QLatin1String(InkTools::name(side)))));
        }
    }

    // On a screen of 1366 by 768 a twelve-digit mobile and a long code show
    // whole in their boxes, whichever list chose the account.
    void aLongMobileShowsWholeAt1366()
    {
        HomeBooks h;
        h.books.addAccount(20001, QStringLiteral("عميل أول"), 2, QStringLiteral("218910001234"),
                           QStringLiteral("C-2026-00017"));
        h.line(20001, 0, 500);
        mainWindowHooks().homeScreen = &HomeScreenWindow::NewHomeScreen;
        {
            MainWindow main;
            HomeScreenWindow *home = homeAt1366(main);
            QVERIFY(home);
            for (QTableView *list : {home->MSFlexGrid1, home->MSFlexGrid3}) {
                home->Text6->clear();
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                                  list->visualRect(list->model()->index(0, 1)).center());
                QCOMPARE(home->Text6->text(), QStringLiteral("218910001234"));
                QCOMPARE(home->Text7->text(), QStringLiteral("C-2026-00017"));
                QVERIFY2(BoxTools::showsWholeText(home->Text6), qPrintable(list->objectName()));
                QVERIFY2(BoxTools::showsWholeText(home->Text7), qPrintable(list->objectName()));
            }
            // A short one keeps the box's own face.
            home->Text6->setText(QStringLiteral("0551234567"));
            QCOMPARE(home->Text6->font().pointSizeF(), 11.25);
            home->Text6->setText(QStringLiteral("218910001234"));
            QCoreApplication::processEvents();
            const QString shots = qEnvironmentVariable("DAFTAR_SHOT_DIR");
            if (!shots.isEmpty())
                main.grab().save(shots + QStringLiteral("/home-1366-mobile.png"));
        }
        mainWindowHooks().homeScreen = nullptr;
    }

    void screenshot()
    {
        const QString shots = qEnvironmentVariable("DAFTAR_SHOT_DIR");
        if (shots.isEmpty())
            QSKIP("set DAFTAR_SHOT_DIR to a folder to look at the windows");
        Screen s;
        s.addBalancedBooks();
        s.h.line(20001, 1234.5, 0, 1, 1, "2026/01/04", 2, 2, 0, "دفعة من الحساب Invoice 12");
        HomeScreenWindow &w = s.open();
        w.resize(1600, 860);
        s.clickRow("MSFlexGrid1", 2);
        QCoreApplication::processEvents();
        w.grab().save(shots + QStringLiteral("/home-statement.png"));
        QTest::mouseClick(s.find<PictureButton>("Image3"), Qt::LeftButton);
        QCoreApplication::processEvents();
        w.grab().save(shots + QStringLiteral("/home-wide.png"));
    }

    // A full screen of 1366 by 768: forty accounts, four on the wrong side
    // (one more than the frame shows), the statement of one of those.
    void crowdedScreenshot()
    {
        const QString shots = qEnvironmentVariable("DAFTAR_SHOT_DIR");
        if (shots.isEmpty())
            QSKIP("set DAFTAR_SHOT_DIR to a folder to look at the windows");
        HomeBooks h;
        for (int i = 0; i < 40; ++i) {
            h.books.addAccount(20100 + i, QStringLiteral("عميل رقم %1").arg(i + 1), 2);
            h.line(20100 + i, i < 3 ? 0 : 100 + i, i < 3 ? 25.5 + i : 0, 1, 1, "2026/01/05", i + 1, 1, 0, "دفعة Invoice");
        }
        h.line(60001, 0, 4000);
        mainWindowHooks().homeScreen = &HomeScreenWindow::NewHomeScreen;
        {
            MainWindow main;
            main.resize(1366, 768);
            QVERIFY(main.Load([](QWidget *, std::function<void(const QString &)>) { return true; }));
            main.resize(1366, 768);
            auto *home = main.findChild<HomeScreenWindow *>("Form6677");
            QVERIFY(home);
            QCoreApplication::processEvents();
            main.grab().save(shots + QStringLiteral("/home-1366-opened.png"));
            QTableView *overview = home->MSFlexGrid1;
            QTest::mouseClick(overview->viewport(), Qt::LeftButton, {},
                              overview->visualRect(overview->model()->index(2, 1)).center());
            QTableView *list = home->MSFlexGrid3;
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(1, 1)).center());
            QCoreApplication::processEvents();
            main.grab().save(shots + QStringLiteral("/home-1366-wrong-side.png"));
        }
        mainWindowHooks().homeScreen = nullptr;
    }

    void mainWindowOpensTheHomeScreen()
    {
        HomeBooks h;
        h.books.addAccount(20001, "عميل", 2);
        h.line(20001, 5, 0);
        h.line(60001, 0, 5);
        mainWindowHooks().homeScreen = &HomeScreenWindow::NewHomeScreen;
        {
            MainWindow main;
            QVERIFY(main.Load([](QWidget *, std::function<void(const QString &)>) { return true; }));
            auto *home = main.findChild<HomeScreenWindow *>("Form6677");
            QVERIFY(home);
            QVERIFY(home->isVisible());
            QCOMPARE(main.clientArea()->subWindowList().size(), 1);
            QVERIFY(main.clientArea()->subWindowList()[0]->isMaximized());
            QCOMPARE(home->overviewModel()->dataRows(), 2);
            const QString shots = qEnvironmentVariable("DAFTAR_SHOT_DIR");
            if (!shots.isEmpty()) {
                QCoreApplication::processEvents();
                main.grab().save(shots + QStringLiteral("/home-screen.png"));
            }
        }
        mainWindowHooks().homeScreen = nullptr;
    }
};

QTEST_MAIN(HomeWindowTest)
#include "test_home_window.moc"
