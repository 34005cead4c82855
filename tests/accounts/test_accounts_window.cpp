#include "AccountChooser.h"
#include "AccountSheetGrid.h"
#include "AccountsFixture.h"
#include "Clock.h"
#include "Fonts.h"
#include "GridTools.h"
#include "HeldLock.h"
#include "AccountsWindow.h"
#include "MainWindow.h"
#include "Immutable.h"
#include "MainWindowHooks.h"
#include "ReadOnlyBooks.h"
#include "ScriptedPrompts.h"
#include "TextDirectionDelegate.h"

#include <QApplication>
#include <QClipboard>
#include <QAbstractItemView>
#include <QComboBox>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QFile>
#include <QTest>

#include <optional>

namespace {

const QString NumberMessage = QStringLiteral("تأكد من رقم الحساب !! ");
const QString TypeMessage = QStringLiteral("تأكد من نوع الحساب !! ");
const QString NameMessage = QStringLiteral("تأكد من الاسم !! ");
const QString DuplicateMessage = QStringLiteral("تأكد من احد البيانات لانها موجودة من سابق !! ");
const QString ReplaceQuestion = QStringLiteral("هل تريد حقا استبدال بيانات هذا الحساب  ؟ ");
const QString SheetTypeMessage = QStringLiteral("اولا يجب اختيار نوع الحساب !! ");
const QString StoreFailed = QStringLiteral("تعذر الحفظ في قاعدة البيانات، ولم يتغير شيء من البيانات !! ");

// Hands back a fixed account, as the picker would.
struct FixedChooser : AccountChooser
{
    std::optional<ChosenAccount> answer;
    FixedChooser() { AccountChoosers::set(this); }
    ~FixedChooser() override { AccountChoosers::set(nullptr); }
    std::optional<ChosenAccount> choose(QWidget *) override { return answer; }
};

void chooseType(QComboBox *box, int type)
{
    const int index = box->findData(type);
    QVERIFY(index >= 0);
    box->setCurrentIndex(index);
    emit box->activated(index);
}

QStringList listColumn(QAbstractItemView *grid, int column)
{
    QStringList out;
    for (int row = 0; row < grid->model()->rowCount(); ++row)
        out << grid->model()->index(row, column).data().toString();
    return out;
}

// A mouse drag over the sheet, as a user makes it: press on one cell, move
// through the cells of the way, release on the last.
void dragOver(QTableWidget *grid, const QList<QPoint> &cells)
{
    auto centre = [grid](const QPoint &cell) { return grid->visualRect(grid->model()->index(cell.x(), cell.y())).center(); };
    QWidget *port = grid->viewport();
    QTest::mousePress(port, Qt::LeftButton, Qt::NoModifier, centre(cells.first()));
    for (const QPoint &cell : cells.mid(1)) {
        const QPoint at = centre(cell);
        QMouseEvent move(QEvent::MouseMove, at, port->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(port, &move);
    }
    QTest::mouseRelease(port, Qt::LeftButton, Qt::NoModifier, centre(cells.last()));
}

QString selectedBlock(QTableWidget *grid)
{
    QStringList out;
    for (const QTableWidgetSelectionRange &r : grid->selectedRanges())
        out << QStringLiteral("%1,%2-%3,%4").arg(r.topRow()).arg(r.leftColumn()).arg(r.bottomRow()).arg(r.rightColumn());
    return out.join(QLatin1Char(' '));
}

} // namespace

class TestAccountsWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { MapProgramFonts(); }

    // A reading that fails says so once and shows nothing of it: no type to
    // choose, no account listed, no number proposed. Books held by another
    // program cost the opening one wait.
    void aReadingThatFailsShowsNothingOfIt_data()
    {
        QTest::addColumn<bool>("held");
        QTest::addColumn<QString>("failing");
        QTest::addColumn<int>("type");   // chosen after the opening; 0 for none
        QTest::addColumn<QString>("what");
        QTest::addColumn<int>("types");
        QTest::newRow("books held at the opening") << true << "" << 0 << "أنواع الحسابات" << 0;
        QTest::newRow("the types") << false << "SELECT no_HesabatType, name_HesabatType FROM HesabatType" << 0 << "أنواع الحسابات" << 0;
        QTest::newRow("the list") << false << "INNER JOIN HesabatType ON" << 0 << "قائمة الحسابات" << -1;
        QTest::newRow("the next number") << false << "WHERE type_hesabat = ? AND no_hesabat >" << 3
            << "رقم الحساب التالي" << -1;
    }
    void aReadingThatFailsShowsNothingOfIt()
    {
        QFETCH(bool, held);
        QFETCH(QString, failing);
        QFETCH(int, type);
        QFETCH(QString, what);
        QFETCH(int, types);
        AccountsBooks b;
        ScriptedPrompts prompts;
        constexpr int wait = 300;
        std::optional<HeldLock> lock;
        if (held) {
            b.books.db().setBusyTimeout(wait);
            lock.emplace(b.books.dbPath(), TestBooks::key(), std::chrono::milliseconds(1500));
            QVERIFY(lock->taken());
        } else {
            b.books.db().setFailureHook([failing](const QString &sql) { return sql.contains(failing); });
        }
        QElapsedTimer clock;
        clock.start();
        std::optional<AccountsWindow> w(std::in_place);
        const qint64 elapsed = clock.elapsed();
        if (type)
            chooseType(w->Combo2, type);
        lock.reset();
        b.books.db().setFailureHook({});
        b.books.db().setBusyTimeout(Connection::BusyTimeoutMs);
        if (held)
            QVERIFY2(elapsed < 2 * wait, qPrintable(QString::number(elapsed)));
        QCOMPARE(prompts.messages(), QStringList{ReadFailureMessage(DbResult::failure(held ? 5 : 1, {}, {}), what)});
        if (types == 0)
            QCOMPARE(w->Combo2->count(), 0);
        QCOMPARE(w->Text1->text(), QString());
        QCOMPARE(listColumn(w->MSFlexGrid1, 0).join(""), QString());
    }

    void proposesTypeNumbersAndStoresANewAccount()
    {
        AccountsBooks b;
        ScriptedPrompts prompts;
        AccountsWindow w;
        QCOMPARE(w.windowTitle(), QStringLiteral("الحسابات"));
        QCOMPARE(w.Combo2->currentIndex(), -1);
        QVERIFY(!w.Command1->isVisible());

        chooseType(w.Combo2, 3);
        QCOMPARE(w.Text1->text(), QStringLiteral("30001"));
        QCOMPARE(w.ListTypeCode, 3);
        w.Text2->setText(QStringLiteral("شركة الأمل"));
        w.Text6->setText(QStringLiteral("0599"));
        w.Command8->click();
        QVERIFY(prompts.asked.isEmpty());
        QCOMPARE(b.accounts().filter("|3|"), QStringList{"30001|شركة الأمل|3|0599|30001"});
        QCOMPARE(b.queued(), QStringList{"N*HB*30001*0*3*599*30001*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0"});

        // Back to a new account of the same type with the next number.
        QCOMPARE(w.Text1->text(), QStringLiteral("30002"));
        QVERIFY(w.Text2->text().isEmpty() && w.Text6->text().isEmpty() && w.Text7->text().isEmpty());
        QCOMPARE(listColumn(w.MSFlexGrid1, 0), (QStringList{"30001", "", ""}));
        QCOMPARE(w.MSFlexGrid1->currentIndex().row(), 1);

        // A number typed by hand is kept; the next proposal follows the highest.
        w.Text1->setText(QStringLiteral("39990"));
        w.Text2->setText(QStringLiteral("O'Neil"));
        w.Command8->click();
        QCOMPARE(w.Text1->text(), QStringLiteral("39991"));
        QVERIFY(b.accounts().contains("39990|O'Neil|3|39990|39990"));

        // One outside the type's range is stored, but the proposals keep to the range.
        w.Text1->setText(QStringLiteral("99999"));
        w.Text2->setText(QStringLiteral("رقم باليد"));
        w.Command8->click();
        QVERIFY(b.accounts().contains("99999|رقم باليد|3|99999|99999"));
        QCOMPARE(w.Text1->text(), QStringLiteral("39991"));
        chooseType(w.Combo1, 3);
        QCOMPARE(w.Text9->text(), QStringLiteral("39991"));
        QVERIFY(prompts.asked.isEmpty());
    }

    void editorMessages_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("mobile");
        QTest::addColumn<QStringList>("messages");

        QTest::newRow("no number, no type") << "" << 0 << "س" << "" << QStringList{NumberMessage};
        QTest::newRow("number of letters") << "abc" << 2 << "س" << "" << QStringList{NumberMessage};
        QTest::newRow("number too long to store") << "12345678901234567890" << 2 << "س" << "" << QStringList{NumberMessage};
        QTest::newRow("no type") << "20005" << 0 << "س" << "" << QStringList{TypeMessage};
        QTest::newRow("no name") << "#" << 2 << "" << "" << QStringList{NameMessage};
        QTest::newRow("number held by another type") << "60001" << 2 << "جديد" << "" << QStringList{DuplicateMessage};
        QTest::newRow("name held by another type") << "#" << 2 << "الصندوق الرئيسي" << "" << QStringList{DuplicateMessage};
        QTest::newRow("mobile held") << "#" << 2 << "جديد" << "0501" << QStringList{DuplicateMessage};
        QTest::newRow("defaulted mobile held as a code") << "20002" << 2 << "جديد" << "" << QStringList{DuplicateMessage};
        QTest::newRow("type out of numbers") << "#" << 1 << "جديد" << "" << QStringList{NumberMessage};
    }

    void editorMessages()
    {
        QFETCH(QString, number);
        QFETCH(int, type);
        QFETCH(QString, name);
        QFETCH(QString, mobile);
        AccountsBooks b;
        b.books.addAccount(20001, "أحمد", 2, "0501", "20002");
        b.books.addAccount(19999, "آخر الأصول", 1);
        ScriptedPrompts prompts;
        const QStringList before = b.accounts();
        AccountsWindow w;
        if (type)
            chooseType(w.Combo2, type);
        if (number != "#")
            w.Text1->setText(number);
        w.Text2->setText(name);
        w.Text6->setText(mobile);
        w.Command8->click();
        QTEST(prompts.messages(), "messages");
        QCOMPARE(prompts.asked.last().title, QStringLiteral("دفتر"));
        QCOMPARE(b.accounts(), before);
        QVERIFY(b.queued().isEmpty());
        QVERIFY(prompts.unexpected.isEmpty());
    }

    // A duplicate check that cannot run is a failed save, not data that exists.
    void aCheckThatCannotRunSaysTheSaveFailed()
    {
        AccountsBooks b;
        ScriptedPrompts prompts;
        const QStringList before = b.accounts();
        AccountsWindow w;
        chooseType(w.Combo2, 3);
        w.Text2->setText(QStringLiteral("شركة الأمل"));
        b.books.db().setFailureHook([](const QString &sql) { return sql.startsWith("SELECT COUNT(*) FROM hesabat WHERE no_hesabat = ? OR"); });
        w.Command8->click();
        b.books.db().setFailureHook({});
        QCOMPARE(prompts.messages(), QStringList{StoreFailed});
        QCOMPARE(b.accounts(), before);
        QVERIFY(b.queued().isEmpty());
        QCOMPARE(w.Text2->text(), QStringLiteral("شركة الأمل"));
    }

    // The type or the loaded account is deleted elsewhere while the window
    // stays open: the save stores nothing and says what is gone; a gone type
    // is no longer offered.
    void aSaveOnARowDeletedMeanwhileIsRefused_data()
    {
        QTest::addColumn<QString>("save");
        QTest::newRow("editor onto a type") << "editor";
        QTest::newRow("sheet onto a type") << "sheet";
        QTest::newRow("replacing an account") << "replace";
    }
    void aSaveOnARowDeletedMeanwhileIsRefused()
    {
        QFETCH(QString, save);
        AccountsBooks b;
        b.books.addAccount(20001, "أحمد", 2, "0501", "A1");
        ScriptedPrompts prompts;
        FixedChooser chooser;
        chooser.answer = ChosenAccount{20001, "أحمد", 2, "العملاء", 1, "0501", "A1", 0};
        AccountsWindow w;
        if (save == "editor") {
            chooseType(w.Combo2, 3);
            w.Text2->setText(QStringLiteral("شركة الأمل"));
        } else if (save == "sheet") {
            chooseType(w.Combo1, 3);
            w.MSFlexGrid2->sheet().setText(0, 1, "أ");
        } else {
            w.Image2->click();
            w.Text2->setText(QStringLiteral("أحمد سالم"));
            prompts.answer(vbYes);
        }
        if (save == "replace")
            b.books.db().exec("DELETE FROM hesabat WHERE no_hesabat = 20001");
        else
            b.books.db().exec("DELETE FROM HesabatType WHERE no_HesabatType = 3");
        const QStringList before = b.accounts();
        (save == "sheet" ? w.Command2 : w.Command8)->click();
        QCOMPARE(prompts.messages().size(), save == "replace" ? 2 : 1);
        QVERIFY2(prompts.messages().last().contains("لم يعد موجودا"), qPrintable(prompts.messages().last()));
        QCOMPARE(b.accounts(), before);
        QVERIFY(b.queued().isEmpty());
        if (save != "replace") {
            QCOMPARE(w.Combo1->findData(3), -1);
            QCOMPARE(w.Combo2->findData(3), -1);
        }
        QVERIFY(prompts.unexpected.isEmpty());
    }

    void emptyMobileAndCodeTakeTheNumberEvenWhenTheSaveStops()
    {
        AccountsBooks b;
        ScriptedPrompts prompts;
        AccountsWindow w;
        chooseType(w.Combo2, 3);
        w.Text6->setText(QStringLiteral("0"));
        w.Text7->setText(QStringLiteral("012"));
        w.Command8->click();
        QCOMPARE(prompts.messages(), QStringList{NameMessage});
        QCOMPARE(w.Text6->text(), QStringLiteral("30001"));
        QCOMPARE(w.Text7->text(), QStringLiteral("012"));
    }

    void replacingKeepsNumberAndTypeAndQueuesDeletionThenLine()
    {
        AccountsBooks b;
        b.books.addAccount(20001, "أحمد", 2, "0501", "A1");
        b.books.db().exec("INSERT INTO moneylst (hesab_money, maden_money) VALUES (20001, 50)");
        ScriptedPrompts prompts;
        FixedChooser chooser;
        chooser.answer = ChosenAccount{20001, "أحمد", 2, "العملاء", 1, "0501", "A1", 50};
        AccountsWindow w;
        w.show();
        w.Image2->click();
        QCOMPARE(w.Text1->text(), QStringLiteral("20001"));
        QCOMPARE(w.Text2->text(), QStringLiteral("أحمد"));
        QCOMPARE(w.Combo2->currentText(), QStringLiteral("العملاء"));
        QVERIFY(!w.Text1->isEnabled() && !w.Combo2->isEnabled());
        QVERIFY(w.Command1->isVisible());
        QCOMPARE(w.ListTypeCode, 2);

        w.Text2->setText(QStringLiteral("أحمد سالم"));
        w.Text6->setText(QStringLiteral("0777"));
        prompts.answer(vbNo);
        w.Command8->click();
        QCOMPARE(prompts.messages(), QStringList{ReplaceQuestion});
        QCOMPARE(b.accounts().filter("|2|"), QStringList{"20001|أحمد|2|0501|A1"});

        prompts.answer(vbYes);
        w.Command8->click();
        QCOMPARE(prompts.asked.last().buttons, int(vbYesNo));
        QCOMPARE(b.accounts().filter("|2|"), QStringList{"20001|أحمد سالم|2|0777|20001"});
        QCOMPARE(b.queued(), (QStringList{"D*HB*20001*0*0", "N*HB*20001*0*2*777*20001*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0"}));
        QCOMPARE(b.books.count("moneylst", "hesab_money = 20001"), 1);
        // New-account mode again, with the type's next number.
        QVERIFY(w.Text1->isEnabled() && w.Combo2->isEnabled());
        QVERIFY(!w.Command1->isVisible());
        QCOMPARE(w.Text1->text(), QStringLiteral("20002"));
        QVERIFY(prompts.unexpected.isEmpty());
    }

    // The sheet may store accounts that share a mobile or a code; either
    // must be correctable, and a replaced account may take what another holds.
    void replacingChecksNothingAgainstOtherAccounts_data()
    {
        QTest::addColumn<QString>("otherMobile");
        QTest::addColumn<QString>("otherCode");
        QTest::addColumn<QString>("name");
        QTest::newRow("shares a mobile") << "0501" << "72" << "أحمد سالم";
        QTest::newRow("shares a code") << "0777" << "71" << "أحمد سالم";
        QTest::newRow("takes another's name") << "0777" << "72" << "سالم";
    }
    void replacingChecksNothingAgainstOtherAccounts()
    {
        QFETCH(QString, otherMobile);
        QFETCH(QString, otherCode);
        QFETCH(QString, name);
        AccountsBooks b;
        b.books.addAccount(20001, "أحمد", 2, "0501", "71");
        b.books.addAccount(20002, "سالم", 2, otherMobile, otherCode);
        ScriptedPrompts prompts;
        FixedChooser chooser;
        chooser.answer = ChosenAccount{20001, "أحمد", 2, "العملاء", 1, "0501", "71", 0};
        AccountsWindow w;
        w.show();
        w.Image2->click();

        w.Text2->setText(name);
        prompts.answer(vbYes);
        w.Command8->click();
        QCOMPARE(prompts.messages(), QStringList{ReplaceQuestion});
        QCOMPARE(b.accounts().filter("|2|"),
                 (QStringList{"20001|" + name + "|2|0501|71", "20002|سالم|2|" + otherMobile + "|" + otherCode}));
        QCOMPARE(b.queued().size(), 2);
        QVERIFY(w.Text1->isEnabled());
        QCOMPARE(w.Text1->text(), QStringLiteral("20003"));
    }

    void aReplacementTheDatabaseRefusesKeepsTheAccount()
    {
        AccountsBooks b;
        b.books.addAccount(20001, "أحمد", 2, "0501", "A1");
        ScriptedPrompts prompts;
        FixedChooser chooser;
        chooser.answer = ChosenAccount{20001, "أحمد", 2, "العملاء", 1, "0501", "A1", 0};
        AccountsWindow w;
        w.Image2->click();
        const QStringList before = b.accounts();

        // The add after the delete fails: the stored account stays.
        w.Text2->setText(QStringLiteral("أحمد علي"));
        b.books.db().setFailureHook([](const QString &sql) { return sql.startsWith("INSERT INTO hesabat"); });
        prompts.answer(vbYes);
        w.Command8->click();
        QCOMPARE(prompts.messages(), (QStringList{ReplaceQuestion, StoreFailed}));
        b.books.db().setFailureHook({});
        QCOMPARE(b.accounts(), before);
        QVERIFY(b.queued().isEmpty());
        QCOMPARE(w.Text2->text(), QStringLiteral("أحمد علي"));
    }

    void newLeavesReplaceModeForTheLoadedType()
    {
        AccountsBooks b;
        b.books.addAccount(20001, "أحمد", 2, "0501", "A1");
        b.books.addAccount(20007, "سالم", 2);
        FixedChooser chooser;
        chooser.answer = ChosenAccount{20001, "أحمد", 2, "العملاء", 1, "0501", "A1", 0};
        AccountsWindow w;
        w.show();
        w.Image2->click();
        QCOMPARE(listColumn(w.MSFlexGrid1, 0).size(), 6);   // not refilled by the load
        w.Command1->click();
        QVERIFY(!w.Command1->isVisible());
        QVERIFY(w.Text1->isEnabled() && w.Combo2->isEnabled());
        QCOMPARE(w.Text1->text(), QStringLiteral("20008"));
        QVERIFY(w.Text2->text().isEmpty() && w.Text6->text().isEmpty() && w.Text7->text().isEmpty());
        QCOMPARE(listColumn(w.MSFlexGrid1, 0), (QStringList{"20001", "20007", "", ""}));
    }

    void nothingChosenInThePickerChangesNothing()
    {
        AccountsBooks b;
        FixedChooser chooser;
        AccountsWindow w;
        chooseType(w.Combo2, 6);
        w.Image2->click();
        QCOMPARE(w.Text1->text(), QStringLiteral("60002"));
        QVERIFY(w.Text1->isEnabled());
    }

    void enterWalksTheBoxesAndTypeBoxesTakeNoCharacters()
    {
        AccountsBooks b;
        ScriptedPrompts prompts;
        AccountsWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.Combo2->setFocus();
        QTest::keyClicks(w.Combo2, "a");
        QCOMPARE(w.Combo2->currentIndex(), -1);
        QTest::keyClick(w.Combo2, Qt::Key_Return);
        QTRY_VERIFY(w.Text1->hasFocus());
        QTest::keyClick(w.Text1, Qt::Key_Return);
        QVERIFY(w.Text2->hasFocus());
        QTest::keyClick(w.Text2, Qt::Key_Return);
        QVERIFY(w.Text6->hasFocus());
        QTest::keyClick(w.Text6, Qt::Key_Return);
        QVERIFY(w.Text7->hasFocus());
        QTest::keyClick(w.Text7, Qt::Key_Return);
        QVERIFY(w.Command8->hasFocus());
        QVERIFY(prompts.asked.isEmpty());
    }

    void typeBoxesChooseWithTheListKeys()
    {
        AccountsBooks b;
        ScriptedPrompts prompts;
        AccountsWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.Combo2->setFocus();
        QTest::keyClick(w.Combo2, Qt::Key_Down);
        QTest::keyClick(w.Combo2, Qt::Key_Down);
        QCOMPARE(w.Combo2->currentIndex(), 1);
        const int second = w.Combo2->itemData(1).toInt();
        QCOMPARE(w.Text4->text(), QString::number(second));
        QCOMPARE(w.Text1->text(), QString::number(second * 10000 + 1));
        QTest::keyClick(w.Combo2, Qt::Key_Up);
        QCOMPARE(w.Combo2->currentIndex(), 0);
        QCOMPARE(w.ListTypeCode, w.Combo2->itemData(0).toInt());

        w.Combo1->setFocus();
        QTest::keyClick(w.Combo1, Qt::Key_Down);
        QCOMPARE(w.Text8->text(), QString::number(w.Combo1->itemData(0).toInt()));
        QTest::keyClick(w.Combo1, Qt::Key_Space);
        QTRY_VERIFY(w.Combo1->view()->isVisible());
        w.Combo1->hidePopup();
    }

    void enterOnTheFocusedSaveButtonSaves()
    {
        AccountsBooks b;
        ScriptedPrompts prompts;
        AccountsWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        chooseType(w.Combo2, 4);
        w.Text2->setText(QStringLiteral("مورد"));
        w.Text7->setFocus();
        QTest::keyClick(w.Text7, Qt::Key_Return);
        QVERIFY(w.Command8->hasFocus());
        QCOMPARE(b.books.count("hesabat", "type_hesabat = 4"), 0);
        QTest::keyClick(w.Command8, Qt::Key_Return);
        QCOMPARE(b.books.count("hesabat", "no_hesabat = 40001"), 1);
        QVERIFY(w.Text2->hasFocus());
        QVERIFY(prompts.asked.isEmpty());
    }

    void listShowsTheEditorsTypeAndCopiesRows()
    {
        AccountsBooks b;
        b.books.addAccount(20001, "أحمد", 2, "0501", "A1");
        b.books.addAccount(20002, "بلا جوال", 2);
        b.books.db().exec("UPDATE hesabat SET tel_hesabat = NULL WHERE no_hesabat = 20002");
        b.books.addAccount(990001, "نوع مفقود", 99);
        AccountsWindow w;
        QCOMPARE(listColumn(w.MSFlexGrid1, 0), (QStringList{"20001", "20002", "60001", "240001", "", ""}));
        QCOMPARE(w.MSFlexGrid1->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("الرقم "));
        // A type name wider than its column reads in full on hover.
        QCOMPARE(w.MSFlexGrid1->model()->index(3, 2).data(Qt::ToolTipRole).toString(), QStringLiteral("فروقات أسعار الصرف"));
        chooseType(w.Combo2, 2);
        QCOMPARE(listColumn(w.MSFlexGrid1, 0), (QStringList{"20001", "20002", "", ""}));
        QCOMPARE(listColumn(w.MSFlexGrid1, 5), (QStringList{"0501", "", "", ""}));
        chooseType(w.Combo2, 7);
        QCOMPARE(listColumn(w.MSFlexGrid1, 0), (QStringList{"", ""}));

        chooseType(w.Combo2, 2);
        w.MSFlexGrid1->selectionModel()->select(w.MSFlexGrid1->model()->index(0, 0),
                                                QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QTest::keyClick(w.MSFlexGrid1, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("أحمد\tالعملاء\t0\t2\t0501\tA1"));
    }

    void sheetStoresPastedRowsUnderConsecutiveNumbers_data()
    {
        QTest::addColumn<QString>("lineEnd");
        QTest::newRow("CR LF") << "\r\n";
        QTest::newRow("LF") << "\n";
    }

    void sheetStoresPastedRowsUnderConsecutiveNumbers()
    {
        QFETCH(QString, lineEnd);
        AccountsBooks b;
        b.books.addAccount(60005, "صندوق قديم", 6);
        ScriptedPrompts prompts;
        AccountsWindow w;
        w.show();
        chooseType(w.Combo2, 7);
        chooseType(w.Combo1, 6);
        QCOMPARE(w.Text9->text(), QStringLiteral("60006"));

        AccountSheetGrid *grid = w.MSFlexGrid2;
        grid->setFocus();
        grid->setCurrentCell(1, 1);   // the sheet grows under the current row
        grid->setCurrentCell(2, 1);
        QCOMPARE(grid->rowCount(), 4);
        grid->setCurrentCell(0, 1);
        grid->setRangeSelected(QTableWidgetSelectionRange(0, 1, 3, 3), true);
        QApplication::clipboard()->setText(QStringList{"صندوق الفرع\t0501\tF1", "صندوق قديم\t0502\tF2",
                                                       "صندوق السوق\t0503\tF3", "خزنة\t\t"}.join(lineEnd) + lineEnd);
        QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(grid->item(2, 2)->text(), QStringLiteral("0503"));

        w.Command2->click();
        QVERIFY(prompts.asked.isEmpty());
        QCOMPARE(b.accounts().filter("|6|"), (QStringList{"60001|الصندوق الرئيسي|6||", "60005|صندوق قديم|6||",
                                                          "60006|صندوق الفرع|6|0501|F1", "60007|صندوق السوق|6|0503|F3",
                                                          "60008|خزنة|6||"}));
        QCOMPARE(b.queued().size(), 3);
        QVERIFY(b.queued().first().startsWith("N*HB*60006*0*6*501*0*"));
        QCOMPARE(w.Text9->text(), QStringLiteral("60009"));
        // The list keeps the editor's type.
        QCOMPARE(listColumn(w.MSFlexGrid1, 0), (QStringList{"", ""}));
        // The sheet stays as it was; a second save stores nothing.
        QCOMPARE(grid->item(0, 1)->text(), QStringLiteral("صندوق الفرع"));
        w.Command2->click();
        QCOMPARE(b.queued().size(), 3);
        QCOMPARE(w.Text9->text(), QStringLiteral("60009"));
    }

    void sheetDragSelectsOneBlock_data()
    {
        QTest::addColumn<int>("rowsBefore");   // rows the sheet has when the drag starts
        QTest::addColumn<int>("lastRow");      // the row the drag ends on
        QTest::newRow("ends inside the sheet") << 7 << 5;
        QTest::newRow("ends on the row that grows the sheet") << 6 << 5;
        QTest::newRow("grows the sheet on the way") << 2 << 1;
    }

    void sheetDragSelectsOneBlock()
    {
        QFETCH(int, rowsBefore);
        QFETCH(int, lastRow);
        AccountsBooks b;
        ScriptedPrompts prompts;
        AccountsWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        chooseType(w.Combo1, 3);
        AccountSheetGrid *grid = w.MSFlexGrid2;
        grid->setFocus();
        for (int row = 1; row < rowsBefore - 1; ++row)
            grid->setCurrentCell(row, 1);
        grid->setCurrentCell(0, 1);
        QCOMPARE(grid->rowCount(), rowsBefore);

        QList<QPoint> way;
        for (int row = 0; row <= lastRow; ++row)
            way << QPoint(row, 1);
        way << QPoint(lastRow, 2) << QPoint(lastRow, 3);
        dragOver(grid, way);
        const QString block = QStringLiteral("0,1-%1,3").arg(lastRow);
        QCOMPARE(selectedBlock(grid), block);
        QCOMPARE(grid->rowCount(), qMax(rowsBefore, lastRow + 2));

        QStringList copied;
        for (int row = 0; row < 6; ++row)
            copied << QStringLiteral("مورد %1\t050%1\tC%1").arg(row + 1);
        QApplication::clipboard()->setText(copied.join("\r\n") + "\r\n");
        QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(selectedBlock(grid), block);
        const int filled = qMin(6, lastRow + 1);
        for (int row = 0; row < filled; ++row)
            QCOMPARE(grid->item(row, 3)->text(), QStringLiteral("C%1").arg(row + 1));
        QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), copied.mid(0, filled).join("\r"));

        w.Command2->click();
        QVERIFY(prompts.asked.isEmpty());
        QCOMPARE(b.accounts().filter("|3|").size(), filled);
        QCOMPARE(b.accounts().filter("|3|").last(), QStringLiteral("%1|مورد %2|3|050%2|C%2").arg(30000 + filled).arg(filled));
        QCOMPARE(selectedBlock(grid), block);
    }

    void sheetKeysKeepTheSelection()
    {
        AccountsBooks b;
        AccountsWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        AccountSheetGrid *grid = w.MSFlexGrid2;
        grid->setFocus();
        for (int row = 1; row < 4; ++row)
            grid->setCurrentCell(row, 1);
        dragOver(grid, {{1, 1}, {2, 1}, {2, 2}});
        QCOMPARE(selectedBlock(grid), QStringLiteral("1,1-2,2"));
        QCOMPARE(grid->currentRow(), 2);
        QTest::keyClick(grid, Qt::Key_F7);
        QCOMPARE(grid->rowCount(), 6);
        QCOMPARE(selectedBlock(grid), QStringLiteral("1,1-2,2"));
        QCOMPARE(grid->currentRow(), 2);
        QTest::keyClick(grid, Qt::Key_Delete);
        QCOMPARE(grid->rowCount(), 5);
        QCOMPARE(selectedBlock(grid), QStringLiteral("1,1-2,2"));
        QCOMPARE(grid->currentRow(), 2);
    }

    void sheetTakesNumbersStoredMeanwhileIntoAccount()
    {
        AccountsBooks b;
        ScriptedPrompts prompts;
        AccountsWindow w;
        chooseType(w.Combo1, 3);
        QCOMPARE(w.Text9->text(), QStringLiteral("30001"));
        chooseType(w.Combo2, 3);
        w.Text2->setText("من المحرر");
        w.Command8->click();
        b.books.addAccount(30003, "رقم يدوي", 2);
        w.MSFlexGrid2->sheet().setText(0, 1, "أ");
        w.MSFlexGrid2->sheet().setText(1, 1, "ب");
        w.Command2->click();
        QCOMPARE(b.accounts().filter("|3|"), (QStringList{"30001|من المحرر|3|30001|30001", "30002|أ|3||", "30004|ب|3||"}));
    }

    void sheetSaveMessages_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("message");
        QTest::newRow("no type") << 0 << SheetTypeMessage;
        QTest::newRow("type out of numbers") << 1 << NumberMessage;
    }

    void sheetSaveMessages()
    {
        QFETCH(int, type);
        QFETCH(QString, message);
        AccountsBooks b;
        b.books.addAccount(19998, "قبل الأخير", 1);
        ScriptedPrompts prompts;
        AccountsWindow w;
        if (type)
            chooseType(w.Combo1, type);
        chooseType(w.Combo2, 2);
        w.MSFlexGrid2->sheet().setText(0, 1, "أ");
        w.MSFlexGrid2->sheet().setText(1, 1, "ب");
        const QStringList before = b.accounts();
        w.Command2->click();
        QCOMPARE(prompts.messages(), QStringList{message});
        QCOMPARE(b.accounts(), before);
        QVERIFY(b.queued().isEmpty());
    }

    void sheetKeysInTheGrid()
    {
        AccountsBooks b;
        AccountsWindow w;
        w.show();
        AccountSheetGrid *grid = w.MSFlexGrid2;
        grid->setFocus();
        QCOMPARE(grid->currentRow(), 0);
        QCOMPARE(grid->currentColumn(), 1);
        QTest::keyClicks(grid, "ab");
        QTest::sendKeyEvent(QTest::Click, grid, Qt::Key_unknown, QStringLiteral("ج"), Qt::NoModifier);
        QTest::keyClick(grid, Qt::Key_Backspace);
        QCOMPARE(grid->item(0, 1)->text(), QStringLiteral("ab"));
        QInputMethodEvent committed;
        committed.setCommitString(QStringLiteral("سم"));
        QApplication::sendEvent(grid, &committed);
        QCOMPARE(grid->item(0, 1)->text(), QStringLiteral("abسم"));
        QTest::keyClick(grid, Qt::Key_Backspace);
        QTest::keyClick(grid, Qt::Key_Backspace);
        QTest::keyClick(grid, Qt::Key_Return);
        QTest::keyClick(grid, Qt::Key_Return);
        QTest::keyClick(grid, Qt::Key_Return);
        QCOMPARE(grid->currentRow(), 1);
        QCOMPARE(grid->rowCount(), 3);
        QCOMPARE(listColumn(grid, 0), (QStringList{"1", "2", "3"}));
        QCOMPARE(grid->rowHeight(1) > grid->rowHeight(0), true);
        QTest::keyClick(grid, Qt::Key_F7);
        QCOMPARE(grid->rowCount(), 4);
        QCOMPARE(listColumn(grid, 1), (QStringList{"ab", "", "", ""}));
        QTest::keyClick(grid, Qt::Key_Delete);
        QCOMPARE(grid->rowCount(), 3);
        QCOMPARE(listColumn(grid, 0), (QStringList{"1", "2", "3"}));
        if (qEnvironmentVariableIsSet("DAFTAR_SHOT_DIR"))
            w.grab().save(qEnvironmentVariable("DAFTAR_SHOT_DIR") + "/AccountsWindow.png");
    }

    // Keys whose text is a control character, and an empty clipboard's Ctrl+V, leave the cell as it was.
    void sheetCellsTakeNoControlCharacters_data() { GridTools::controlCharacterKeys(); }
    void sheetCellsTakeNoControlCharacters()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(QString, cell);
        AccountsBooks b;
        AccountsWindow w;
        w.show();
        AccountSheetGrid *grid = w.MSFlexGrid2;
        grid->setFocus();
        QApplication::clipboard()->clear();
        QTest::keyClicks(grid, "ab");
        QTest::sendKeyEvent(QTest::Click, grid, Qt::Key(key), text, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(grid->item(0, 1)->text(), cell);
        QCOMPARE(grid->rowCount(), 2);

        // Nor does a paste bring one in.
        QApplication::clipboard()->setText(QStringLiteral("س\x01م\t05\x07" "99"));
        QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(grid->item(0, 1)->text(), QStringLiteral("سم"));
    }

    // A twelve-digit mobile stands whole in the sheet, in the current row's
    // larger face and after the row is left.
    void aLongMobileShowsWholeInTheSheet()
    {
        AccountsBooks b;
        AccountsWindow w;
        w.resize(1366, 740);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        AccountSheetGrid *grid = w.MSFlexGrid2;
        grid->setFocus();
        QTest::keyClicks(grid, "Ali");
        QTest::keyClick(grid, Qt::Key_Return);
        QTest::keyClicks(grid, "218910001234");
        QCOMPARE(grid->currentColumn(), int(AccountSheet::MobileColumn));
        QCOMPARE(grid->item(0, AccountSheet::MobileColumn)->font().pointSizeF(), 13.0);
        QCOMPARE(GridTools::cutNumbers(grid), QString());
        if (qEnvironmentVariableIsSet("DAFTAR_SHOT_DIR"))
            w.grab().save(qEnvironmentVariable("DAFTAR_SHOT_DIR") + "/AccountsWindow-long-mobile.png");
        QTest::keyClick(grid, Qt::Key_Return);
        QCOMPARE(grid->item(0, AccountSheet::MobileColumn)->font().pointSizeF(), 10.0);
        QCOMPARE(GridTools::cutNumbers(grid), QString());
    }

    void numbersShowWholeInTheList_data()
    {
        QTest::addColumn<QString>("mobile");
        QTest::addColumn<QString>("code");
        QTest::newRow("two mobiles") << "0501234567 / 0551234567" << "C1";
        QTest::newRow("a long numeric code") << "0501" << "123456789012345678";
        QTest::newRow("a negative code") << "-5" << "-98765432109876.5432";
    }
    // Mobiles and codes of many digits stand whole in their columns at the
    // designed widths; a name too long for its column is whole in its tip.
    void numbersShowWholeInTheList()
    {
        QFETCH(QString, mobile);
        QFETCH(QString, code);
        AccountsBooks b;
        const QString longName = QStringLiteral("شركة الأمانة للصرافة والتحويلات المالية الدولية المحدودة فرع الرياض");
        b.books.addAccount(20001, longName, 2, mobile, code);
        b.books.addAccount(20002, "Sara K.", 2, "0501", "A1");
        AccountsWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(listColumn(w.MSFlexGrid1, 5).first(), mobile);
        QCOMPARE(listColumn(w.MSFlexGrid1, 6).first(), code);
        QCOMPARE(GridTools::cutNumbers(w.MSFlexGrid1), QString());
        QCOMPARE(GridTools::textsWithoutTip(w.MSFlexGrid1), QString());
        QVERIFY(w.MSFlexGrid1->fontMetrics().horizontalAdvance(longName) > w.MSFlexGrid1->columnWidth(1));
        if (qEnvironmentVariableIsSet("DAFTAR_SHOT_DIR"))
            w.grab().save(qEnvironmentVariable("DAFTAR_SHOT_DIR") + "/AccountsWindow-long-numbers-"
                          + QString(QTest::currentDataTag()).replace(' ', '-') + ".png");
    }

    void latinTextInTheGridsReadsAsTyped()
    {
        AccountsBooks b;
        b.books.addAccount(20011, "Branch 2", 2, "+966 50", "E-1");
        b.books.addAccount(20012, "100% _x_ %%", 2, "-5", "-5x");
        b.books.addAccount(20013, "'; DROP TABLE hesabat; --", 2);
        AccountsWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        AccountSheetGrid *grid = w.MSFlexGrid2;
        grid->sheet().setText(0, 1, QStringLiteral("E-1"));
        grid->sheet().setText(0, 2, QStringLiteral("-5"));
        grid->sheet().setText(1, 1, QStringLiteral("فرع Branch 2"));
        grid->sheet().setText(1, 2, QStringLiteral("-5"));
        grid->sheet().setText(1, 3, QStringLiteral("-5"));
        grid->sheet().setText(0, 3, QStringLiteral("-5"));
        grid->syncFromSheet();
        for (QAbstractItemView *view : {static_cast<QAbstractItemView *>(w.MSFlexGrid1), static_cast<QAbstractItemView *>(grid)}) {
            QVERIFY(qobject_cast<TextDirectionDelegate *>(view->itemDelegate()));
            QCOMPARE(view->layoutDirection(), Qt::RightToLeft);
        }
        if (qEnvironmentVariableIsSet("DAFTAR_SHOT_DIR"))
            w.grab().save(qEnvironmentVariable("DAFTAR_SHOT_DIR") + "/AccountsWindow-latin.png");
    }

    void withoutTheExportToolEachNoticeSaysSo()
    {
        TestBooks books;
        ScriptedPrompts prompts;
        const QString noExport = QStringLiteral("لا يمكن التصدير عبر الانترنت لعدم وجود بعض الادوات اللازمة لذلك ");
        FixedChooser chooser;
        chooser.answer = ChosenAccount{60001, "الصندوق الرئيسي", 6, "الصناديق", 1, "", "", 0};
        AccountsWindow w;
        chooseType(w.Combo2, 6);
        w.Text2->setText("صندوق");
        w.Command8->click();
        QCOMPARE(prompts.messages(), QStringList{noExport});
        QCOMPARE(books.count("hesabat", "no_hesabat = 60002"), 1);

        prompts.clear();
        w.Image2->click();
        prompts.answer(vbYes);
        w.Command8->click();
        QCOMPARE(prompts.messages(), (QStringList{ReplaceQuestion, noExport, noExport}));

        prompts.clear();
        chooseType(w.Combo1, 6);
        w.MSFlexGrid2->sheet().setText(0, 1, "أ");
        w.MSFlexGrid2->sheet().setText(1, 1, "ب");
        w.Command2->click();
        QCOMPARE(prompts.messages(), (QStringList{noExport, noExport}));
        QCOMPARE(books.count("hesabat", "type_hesabat = 6"), 4);
    }

    void sheetRowTheDatabaseRefusesStoresNothing()
    {
        AccountsBooks b;
        ScriptedPrompts prompts;
        AccountsWindow w;
        chooseType(w.Combo1, 4);
        w.MSFlexGrid2->sheet().setText(0, 1, "أ");
        w.MSFlexGrid2->sheet().setText(1, 1, "ب");
        int inserts = 0;
        b.books.db().setFailureHook([&inserts](const QString &sql) { return sql.startsWith("INSERT INTO hesabat") && ++inserts == 2; });
        const QStringList before = b.accounts();
        w.Command2->click();
        b.books.db().setFailureHook({});
        QCOMPARE(prompts.messages(), QStringList{StoreFailed});
        QCOMPARE(b.accounts(), before);
        QVERIFY(b.queued().isEmpty());
        QCOMPARE(w.Text9->text(), QStringLiteral("40001"));
    }

    // Books that cannot be written: the editor's and the sheet's saves say
    // so instead of asking for another try that could never work.
    void readOnlyBooksSaySoOnSave_data()
    {
        QTest::addColumn<QString>("locked");
        QTest::newRow("books file") << "ab/Vasks.sam";
        QTest::newRow("books folder") << "ab";
    }
    void readOnlyBooksSaySoOnSave()
    {
        QFETCH(QString, locked);
        AccountsBooks b;
        ScriptedPrompts prompts;
        const QStringList before = b.accounts();
        // A folder that takes no new file, and no journal kept from earlier saves.
        QFile::remove(b.books.dbPath() + QStringLiteral("-journal"));
        Immutable lock(b.books.path(locked));
        if (!lock.ok())
            QSKIP("chattr +i is not available here");
        b.books.db().close();
        QVERIFY(b.books.db().open(b.books.dbPath(), TestBooks::key()));
        AccountsWindow w;

        chooseType(w.Combo2, 3);
        w.Text2->setText(QStringLiteral("شركة الأمل"));
        w.Command8->click();
        chooseType(w.Combo1, 4);
        w.MSFlexGrid2->sheet().setText(0, 1, "أ");
        w.Command2->click();
        QCOMPARE(prompts.messages(), (QStringList{ReadOnlySaveMessage(), ReadOnlySaveMessage()}));
        QCOMPARE(b.accounts(), before);
        QCOMPARE(w.Text2->text(), QStringLiteral("شركة الأمل"));
    }

    void mainWindowButtonOpensTheAccountsWindow()
    {
        AccountsBooks b;
        ScriptedPrompts prompts;
        mainWindowHooks().accounts = [](QWidget *parent) -> QWidget * { return new AccountsWindow(parent); };
        {
            MainWindow main;
            QVERIFY(main.Load([](QWidget *, std::function<void(const QString &)> showUserName) {
                showUserName("علي");
                Program().CurrentUserNo = 1;
                return true;
            }));
            QTest::mouseClick(main.findChild<QWidget *>("Image3"), Qt::LeftButton);
            auto *w = main.findChild<AccountsWindow *>("Form18");
            QVERIFY(w);
            QVERIFY(w->isVisible());
            chooseType(w->Combo2, 5);
            QCOMPARE(w->Text1->text(), QStringLiteral("50001"));
            w->Text2->setText("موظف");
            w->Command8->click();
            QCOMPARE(b.books.count("hesabat", "no_hesabat = 50001"), 1);
            QCOMPARE(listColumn(w->MSFlexGrid1, 1).first(), QStringLiteral("موظف"));

            // Replace it, picked as the picker would hand it back.
            FixedChooser chooser;
            chooser.answer = ChosenAccount{50001, "موظف", 5, "الموظفون", 1, "50001", "50001", 0};
            w->Image2->click();
            w->Text2->setText("موظف المبيعات");
            prompts.answer(vbYes);
            w->Command8->click();
            QCOMPARE(listColumn(w->MSFlexGrid1, 1).first(), QStringLiteral("موظف المبيعات"));
            QCOMPARE(w->Text1->text(), QStringLiteral("50002"));

            // Three rows copied from a spreadsheet, one of them a name that exists.
            chooseType(w->Combo1, 5);
            w->MSFlexGrid2->setCurrentCell(1, 1);
            w->MSFlexGrid2->setCurrentCell(0, 1);
            w->MSFlexGrid2->setRangeSelected(QTableWidgetSelectionRange(0, 1, 2, 3), true);
            QApplication::clipboard()->setText("سائق\t0591\tD1\r\nموظف المبيعات\t0592\tD2\r\nمحاسب\t0593\tD3\r\n");
            QTest::keyClick(w->MSFlexGrid2, Qt::Key_V, Qt::ControlModifier);
            w->Command2->click();
            QCOMPARE(b.accounts().filter("|5|"), (QStringList{"50001|موظف المبيعات|5|50001|50001",
                                                               "50002|سائق|5|0591|D1", "50003|محاسب|5|0593|D3"}));
            QCOMPARE(b.queued().size(), 5);
            QVERIFY(prompts.unexpected.isEmpty());
        }
        mainWindowHooks() = MainWindowHooks();
    }
};

QTEST_MAIN(TestAccountsWindow)
#include "test_accounts_window.moc"
