// The home screen's statement taken further, as a user does: a line's
// picture and its document window, Print, HTML, balances by reference and
// F12 on its grids.

#include "DocumentWindows.h"
#include "ExactSum.h"
#include "Fonts.h"
#include "HeldLock.h"
#include "HomeFixture.h"
#include "HomeGridModel.h"
#include "HomeScreenWindow.h"
#include "MainWindow.h"
#include "MainWindowHooks.h"
#include "PdfTools.h"
#include "PictureButton.h"
#include "PictureWindow.h"
#include "ProgramState.h"
#include "ReadOnlyBooks.h"
#include "ReferenceBalancesWindow.h"
#include "ReportPreview.h"
#include "SheetTools.h"
#include "SpreadsheetExport.h"
#include "StatementOutputsAttachment.h"
#include "VoucherWindow.h"
#include "WindowLook.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <memory>
#include <optional>

namespace {

// A customer with a receipt (number 5) and a journal entry (number 9),
// both in the local currency, and a dollar line.
struct Screen
{
    HomeBooks h;
    std::unique_ptr<HomeScreenWindow> window;
    QList<QPointer<QWidget>> opened;

    Screen()
    {
        h.books.addAccount(20001, "عميل أول", 2, "0555 123 456", "C1");
        h.books.addAccount(30001, "مورد", 3);
        h.line(20001, 0, 150.5, 1, 1, "2026/01/02", 5, 1, 12, "دفعة");
        h.line(60001, 150.5, 0, 1, 1, "2026/01/02", 5, 1, 0, "دفعة");
        h.line(20001, 100, 0, 1, 1, "2026/01/03", 9, 3, 12, "قيد");
        h.line(30001, 0, 100, 1, 1, "2026/01/03", 9, 3, 12, "قيد");
        h.line(20001, 30, 0, 2, 3.75, "2026/01/04", 10, 3, 0, "دولار");
        DocumentWindows::setOpener([this](int type) -> QWidget * {
            for (const QPointer<QWidget> &w : std::as_const(opened))
                delete w.data();
            QWidget *w = type == 1 ? VoucherWindow::NewReceiptWindow(nullptr)
                       : type == 2 ? VoucherWindow::NewPaymentWindow(nullptr)
                                   : nullptr;
            if (w) {
                w->show();
                opened.append(w);
            }
            return w;
        });
    }
    ~Screen()
    {
        for (const QPointer<QWidget> &w : std::as_const(opened))
            delete w.data();
        DocumentWindows::setOpener(nullptr);
        PdfTools::closePreviews();
    }
    HomeScreenWindow &open()
    {
        window = std::make_unique<HomeScreenWindow>();
        window->resize(TwipsToPixels(18000, window.get()), TwipsToPixels(10000, window.get()));
        window->show();
        return *window;
    }
    // The customer's statement in the local currency.
    HomeScreenWindow &openStatement()
    {
        HomeScreenWindow &w = open();
        w.Combo1->setEditText(QStringLiteral("محلي"));
        w.Text1->setText(QStringLiteral("20001"));
        w.Text2->setText(QStringLiteral("عميل أول"));
        w.Text6->setText(QStringLiteral("0555 123 456"));
        return w;
    }
    QString cell(int row, int column) { return window->statementModel()->cellText(row, column); }
    // A red picture for the receipt's line, where the statement looks for it.
    bool writeReceiptPicture()
    {
        QDir().mkpath(h.books.path("PIC"));
        return PdfTools::writePicture(h.books.path("PIC/1-5.jpg"), Qt::red, "JPEG");
    }
    bool showsReceiptPicture() const
    {
        return PdfTools::near(window->Image4->pixmap().toImage().pixelColor(2, 2), Qt::red);
    }
    void clickLine(int row)
    {
        QTableView *view = window->MSFlexGrid2;
        const QRect r = view->visualRect(view->model()->index(row, 1));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
    }
};

QWidget *activeModal()
{
    return QApplication::activeModalWidget();
}

} // namespace

class TestStatementOutputsWindow : public QObject
{
    Q_OBJECT

    QStringList sheets;

private slots:
    void initTestCase()
    {
        MapProgramFonts();
        QApplication::setLayoutDirection(Qt::RightToLeft);
        homeScreenHooks().onLoad.push_back(&StatementOutputsAttachment::Attach);
        SpreadsheetOpener::set([this](const QString &path) { sheets.append(path); return true; });
    }
    void init() { sheets.clear(); }
    void cleanup()
    {
        for (const QString &path : std::as_const(sheets))
            QFile::remove(path);
    }

    // Enter on the receipt's line opens the receipt window with its number;
    // Enter there loads the receipt.
    void enterOpensTheLinesDocument()
    {
        Screen s;
        HomeScreenWindow &w = s.openStatement();
        QCOMPARE(s.cell(0, 15), QString("1"));

        // Right after the rebuild the current row is the first empty one: nothing opens.
        QTest::keyClick(w.MSFlexGrid2, Qt::Key_Return);
        QVERIFY(s.opened.isEmpty());

        s.clickLine(0);
        QTest::keyClick(w.MSFlexGrid2, Qt::Key_Return);
        QCOMPARE(s.opened.size(), 1);
        QWidget *receipt = s.opened[0];
        QCOMPARE(receipt->objectName(), QString("Form14"));
        auto *number = receipt->findChild<QLineEdit *>("Text10");
        QCOMPARE(number->text(), QString("5"));
        QVERIFY(QTest::qWaitForWindowActive(receipt));
        QTRY_VERIFY(number->hasFocus());
        QTest::keyClick(number, Qt::Key_Return);
        QTRY_COMPARE(receipt->findChild<QLineEdit *>("Text1")->text(), QString("20001"));

        // Enter again closes that receipt window and opens a fresh one.
        QTest::keyClick(w.MSFlexGrid2, Qt::Key_Return);
        QCOMPARE(s.opened.size(), 2);
        QVERIFY(s.opened[0].isNull());
        QCOMPARE(s.opened[1]->findChild<QLineEdit *>("Text10")->text(), QString("5"));

        // The entry's line asks for the journal-entry window (none here).
        s.clickLine(1);
        QTest::keyClick(w.MSFlexGrid2, Qt::Key_Return);
        QCOMPARE(s.opened.size(), 2);
    }

    // A line's picture shows under the statement, enlarges on a click and
    // closes on a click; a line without one and an empty row show the blank.
    void linePictureShowsAndEnlarges()
    {
        Screen s;
        QVERIFY(s.writeReceiptPicture());
        HomeScreenWindow &w = s.openStatement();
        const QImage blank = w.Image7->pixmap().toImage();

        s.clickLine(0);
        QVERIFY(s.showsReceiptPicture());
        s.clickLine(1);
        QCOMPARE(w.Image4->pixmap().toImage(), blank);
        s.clickLine(0);
        s.clickLine(3);   // an empty row
        QCOMPARE(w.Image4->pixmap().toImage(), blank);

        s.clickLine(0);
        bool shown = false;
        QTimer::singleShot(0, [&] {
            auto *big = qobject_cast<PictureWindow *>(activeModal());
            QVERIFY(big);
            shown = PdfTools::near(big->picture().toImage().pixelColor(2, 2), Qt::red);
            if (qEnvironmentVariableIsSet("DAFTAR_SHOT_DIR"))
                big->grab().save(qEnvironmentVariable("DAFTAR_SHOT_DIR") + "/picture-window.png");
            QTest::mouseClick(big->findChild<QLabel *>("Image1"), Qt::LeftButton);
        });
        QTest::mouseClick(w.Image4, Qt::LeftButton);
        QVERIFY(shown);
        QVERIFY(!activeModal());
    }

    // The picture under the statement belongs to a line of the statement
    // shown: it goes when another account's or currency's statement comes,
    // and stays while the same statement is only rebuilt.
    void linePictureGoesWithItsStatement_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("kept");
        QTest::newRow("all currencies from the wrong-side list") << "wrong side" << false;
        QTest::newRow("another account typed in") << "account" << false;
        QTest::newRow("another currency") << "currency" << false;
        QTest::newRow("the same statement on Enter") << "enter" << true;
        QTest::newRow("the same statement printed") << "print" << true;
    }
    void linePictureGoesWithItsStatement()
    {
        QFETCH(QString, change);
        QFETCH(bool, kept);
        Screen s;
        QVERIFY(s.writeReceiptPicture());
        HomeScreenWindow &w = s.openStatement();
        const QImage blank = w.Image7->pixmap().toImage();
        s.clickLine(0);
        QVERIFY(s.showsReceiptPicture());
        if (change == "wrong side") {
            QTableView *list = w.MSFlexGrid3;
            QVERIFY(list->model()->rowCount() > 0);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(0, 1)).center());
            QCOMPARE(w.Combo1->currentText(), QString());
        } else if (change == "account") {
            w.Text1->setText(QStringLiteral("30001"));
        } else if (change == "currency") {
            const int dollar = w.Combo1->findText(QStringLiteral("$"));
            w.Combo1->setCurrentIndex(dollar);
            emit w.Combo1->activated(dollar);
        } else if (change == "enter") {
            QTest::keyClick(w.Text1, Qt::Key_Return);
        } else {
            QTest::mouseClick(w.Image9, Qt::LeftButton);
            QCOMPARE(w.window()->findChildren<ReportPreview *>().size(), 1);
        }
        QCOMPARE(w.Image4->pixmap().toImage() == blank, !kept);
    }

    void ctrlCCopiesTheSelectedCells()
    {
        Screen s;
        HomeScreenWindow &w = s.openStatement();
        w.MSFlexGrid2->setFocus();
        w.MSFlexGrid2->clearSelection();
        w.MSFlexGrid2->selectionModel()->select(
            QItemSelection(w.statementModel()->index(0, 1), w.statementModel()->index(1, 2)), QItemSelectionModel::Select);
        QTest::keyClick(w.MSFlexGrid2, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QString("2026/01/02\t5\r2026/01/03\t9"));
    }

    void printAndHtmlRefuseWithoutAccountOrCurrency()
    {
        Screen s;
        HomeScreenWindow &w = s.open();
        QTest::mouseClick(w.Image9, Qt::LeftButton);
        QTest::mouseClick(w.Image8, Qt::LeftButton);
        w.Text1->setText("20001");
        w.Combo1->setEditText(QString());
        QTest::mouseClick(w.Image9, Qt::LeftButton);
        QTest::mouseClick(w.Image8, Qt::LeftButton);
        QCOMPARE(s.h.prompts.messages(), (QStringList{" يجب اختيار الحساب اولا !! ", " يجب اختيار الحساب اولا !! ",
                                                       " يجب اختيار العملة اولا !! ", " يجب اختيار العملة اولا !! "}));
        QCOMPARE(s.h.prompts.asked[0].title, Program().ProgramTitle);
        QCOMPARE(s.h.books.count("stng", "no_stng = 7770"), 0);
    }

    // Print rebuilds the statement from the books and previews it.
    void printShowsTheStatement()
    {
        Screen s;
        Program().CurrentUserName = "سالم";
        HomeScreenWindow &w = s.openStatement();
        s.h.line(20001, 0, 50, 1, 1, "2026/01/05", 6, 1, 0, "بعد الفتح");
        QTest::mouseClick(w.Image9, Qt::LeftButton);
        QCOMPARE(s.h.prompts.messages(), QStringList());
        auto previews = w.window()->findChildren<ReportPreview *>();
        QCOMPARE(previews.size(), 1);
        const QString text = PdfTools::text(previews[0]->pdf());
        for (const char *expected : {"كشف حساب", "20001", "عميل أول", "0555 123 456", "محلي", "دفعة", "قيد",
                                     "بعد الفتح", "150.5", "200.5", "-100.5", "سالم"})
            QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
        QVERIFY(!text.contains(QString::fromUtf8("دولار")));
        if (qEnvironmentVariableIsSet("DAFTAR_SHOT_DIR"))
            PdfTools::page(previews[0]->pdf(), 1, qEnvironmentVariable("DAFTAR_SHOT_DIR") + "/home-statement-print.png");
    }

    void htmlWritesThePageAndOneOutboxRow()
    {
        Screen s;
        QDir().mkpath(s.h.books.path("Net/S/N"));
        QVERIFY(QFile::copy(QStringLiteral(DAFTAR_TEMPLATE), s.h.books.path("Net/S/0.aaa")));
        HomeScreenWindow &w = s.openStatement();
        QTest::mouseClick(w.Image8, Qt::LeftButton);
        QCOMPARE(s.h.prompts.messages(), QStringList());
        const QString page = s.h.books.path("Net/S/N/" + Program().LastExportFile + ".html");
        QVERIFY(QFile::exists(page));
        QFile f(page);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(f.readAll()).contains(QString::fromUtf8("دفعة")));

        RecordSet rows;
        QVERIFY(s.h.db().query("SELECT name_stng, s5, s1 FROM stng WHERE no_stng = 7770", {}, rows));
        QCOMPARE(rows.recordCount(), 1);
        QCOMPARE(rows.text(0, "name_stng"), Program().LastExportFile);
        QCOMPARE(rows.text(0, "s5"), QString("555123456"));

        // An outbox row that cannot be stored is told; the page stays.
        s.h.db().setFailureHook([](const QString &sql) { return sql.contains("INSERT INTO stng"); });
        QTest::mouseClick(w.Image8, Qt::LeftButton);
        s.h.db().setFailureHook(nullptr);
        QCOMPARE(s.h.prompts.messages().size(), 1);
        QVERIFY(s.h.prompts.messages()[0].contains(Program().LastExportFile + ".html"));
        QCOMPARE(s.h.books.count("stng", "no_stng = 7770"), 1);

        // A mobile that gives no number to send to: the page, no row, and the reason.
        s.h.prompts.clear();
        w.Text6->setText(QStringLiteral("①②③456789"));
        QTest::mouseClick(w.Image8, Qt::LeftButton);
        QCOMPARE(s.h.prompts.messages(),
                 QStringList{QString("تم حفظ الكشف في الملف ") + QChar(0x2066) + Program().LastExportFile + ".html"
                             + QChar(0x2069) + " لكنه لن يرسل عبر الواتس: لا يوجد رقم جوال صالح لهذا الحساب !! "});
        QVERIFY(QFile::exists(s.h.books.path("Net/S/N/" + Program().LastExportFile + ".html")));
        QCOMPARE(s.h.books.count("stng", "no_stng = 7770"), 1);
    }

    // A statement that cannot be read goes nowhere: Print opens no preview,
    // HTML writes no page and queues no outbox row, and each click says why,
    // the second as the first. The customer owes far more than 0.
    void anUnreadStatementGoesNowhere_data()
    {
        QTest::addColumn<bool>("held");   // by another program, past the wait
        QTest::addColumn<QString>("message");
        QTest::newRow("books held by another program") << true << LockedOutStatementMessage();
        QTest::newRow("failing statement") << false << QStringLiteral("تعذرت قراءة كشف الحساب من قاعدة البيانات، فالكشف ناقص.");
    }
    void anUnreadStatementGoesNowhere()
    {
        QFETCH(bool, held);
        QFETCH(QString, message);
        Screen s;
        s.h.line(20001, 1500000001250.27, 0, 1, 1, "2026/01/05", 7, 3, 0, "دين كبير");
        QDir().mkpath(s.h.books.path("Net/S/N"));
        QVERIFY(QFile::copy(QStringLiteral(DAFTAR_TEMPLATE), s.h.books.path("Net/S/0.aaa")));
        HomeScreenWindow &w = s.openStatement();
        QCOMPARE(w.Text8->text(), QStringLiteral("1,500,000,001,350.27"));
        std::optional<HeldLock> lock;
        if (held) {
            s.h.db().setBusyTimeout(200);
            lock.emplace(s.h.books.dbPath(), TestBooks::key(), std::chrono::milliseconds(2000));
            QVERIFY(lock->taken());
        } else {
            s.h.db().setFailureHook([](const QString &sql) { return sql.contains("ORDER BY moneylst.date1_money"); });
        }
        QTest::mouseClick(w.Image9, Qt::LeftButton);
        QTest::mouseClick(w.Image9, Qt::LeftButton);
        QTest::mouseClick(w.Image8, Qt::LeftButton);
        lock.reset();
        s.h.db().setFailureHook({});
        s.h.db().setBusyTimeout(Connection::BusyTimeoutMs);
        QCOMPARE(s.h.prompts.messages(), (QStringList{message, message, message}));
        QCOMPARE(w.window()->findChildren<ReportPreview *>().size(), 0);
        QCOMPARE(QDir(s.h.books.path("Net/S/N")).entryList(QDir::Files), QStringList());
        QCOMPARE(s.h.books.count("stng", "no_stng = 7770"), 0);
        for (QLineEdit *total : {w.Text8, w.Text10, w.Text11})
            QCOMPARE(total->text(), QString());
    }

    // Sums whose doubles fall just short of a half cent or a round tenth,
    // and sums of more digits than a double keeps, read the same on the
    // screen, the paper and the page: the boxes' texts, written plain on
    // the paper and for the page's balance.
    void totalsAgreeOnScreenPaperAndPage_data()
    {
        QTest::addColumn<QList<double>>("debits");
        QTest::addColumn<QList<double>>("credits");
        QTest::addColumn<QString>("debit");
        QTest::addColumn<QString>("credit");
        QTest::addColumn<QString>("balance");
        QTest::newRow("debits to a half cent") << QList<double>{0.065, 0.7} << QList<double>{} << "0.77" << "0" << "0.77";
        QTest::newRow("credits to a half cent") << QList<double>{0.7} << QList<double>{0.065, 0.7} << "0.7" << "0.77"
                                                << "-0.07";
        QTest::newRow("a tenth left over") << QList<double>{100.1} << QList<double>{100} << "100.1" << "100" << "0.1";
        QTest::newRow("sixteen digits") << QList<double>{6172839450617.28, 6172839450617.28}
                                        << QList<double>{2000000000000.5} << "12,345,678,901,234.56"
                                        << "2,000,000,000,000.5" << "10,345,678,901,234.06";
        QTest::newRow("sixteen digits on the credit side")
            << QList<double>{2000000000000.5} << QList<double>{6172839450617.28, 6172839450617.28}
            << "2,000,000,000,000.5" << "12,345,678,901,234.56" << "-10,345,678,901,234.06";
    }
    void totalsAgreeOnScreenPaperAndPage()
    {
        QFETCH(QList<double>, debits);
        QFETCH(QList<double>, credits);
        QFETCH(QString, debit);
        QFETCH(QString, credit);
        QFETCH(QString, balance);
        Screen s;
        s.h.books.addAccount(20050, "عميل الكسور", 2);
        int number = 20;
        for (double amount : debits)
            s.h.line(20050, amount, 0, 1, 1, "2026/02/01", ++number, 1);
        for (double amount : credits)
            s.h.line(20050, 0, amount, 1, 1, "2026/02/02", ++number, 2);
        QDir().mkpath(s.h.books.path("Net/S/N"));
        QVERIFY(QFile::copy(QStringLiteral(DAFTAR_TEMPLATE), s.h.books.path("Net/S/0.aaa")));
        HomeScreenWindow &w = s.open();
        w.Combo1->setEditText(QStringLiteral("محلي"));
        w.Text1->setText(QStringLiteral("20050"));
        w.Text6->setText(QStringLiteral("0555 123 456"));

        QCOMPARE(w.Text8->text(), debit);
        QCOMPARE(w.Text10->text(), credit);
        QCOMPARE(w.Text11->text(), balance);
        const int last = int(debits.size() + credits.size()) - 1;
        QCOMPARE(s.cell(last, AccountStatement::RunningBalance), balance);

        QTest::mouseClick(w.Image9, Qt::LeftButton);
        auto previews = w.window()->findChildren<ReportPreview *>();
        QCOMPARE(previews.size(), 1);
        // The totals stand on the line of their caption.
        const QString paper = PdfTools::text(previews[0]->pdf());
        const qsizetype caption = paper.lastIndexOf(QStringLiteral("الاجماليات"));
        QVERIFY(caption >= 0);
        const qsizetype from = paper.lastIndexOf(QLatin1Char('\n'), caption) + 1;
        const QString footer = paper.mid(from, paper.indexOf(QLatin1Char('\n'), caption) - from);
        const auto plain = [](QString shown) { return shown.remove(u','); };
        for (const QString &total : {plain(debit), plain(credit), plain(balance)}) {
            const QRegularExpression alone(QStringLiteral("(^|\\s)%1(\\s|$)").arg(QRegularExpression::escape(total)));
            QVERIFY2(footer.contains(alone), qPrintable(footer));
        }
        QCOMPARE(previews[0]->report().control("ReportFooter", "Label64")->caption, plain(debit));
        QCOMPARE(previews[0]->report().control("ReportFooter", "Label65")->caption, plain(credit));
        QCOMPARE(previews[0]->report().control("ReportFooter", "Label69")->caption, plain(balance));
        if (qEnvironmentVariableIsSet("DAFTAR_SHOT_DIR"))
            PdfTools::page(previews[0]->pdf(), 1, qEnvironmentVariable("DAFTAR_SHOT_DIR") + "/statement-totals-"
                                                      + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-') + ".png");

        QTest::mouseClick(w.Image8, Qt::LeftButton);
        QCOMPARE(s.h.prompts.messages(), QStringList());
        QFile f(s.h.books.path("Net/S/N/" + Program().LastExportFile + ".html"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString page = QString::fromUtf8(f.readAll());
        const QString totals = page.mid(page.indexOf(QStringLiteral("<table align='left'>")));
        QVERIFY2(totals.contains("<th> " + debit + "  </th>  <th>  عليه"), qPrintable(totals));
        QVERIFY2(totals.contains("<td> " + credit + "   </td>  <td>  له"), qPrintable(totals));
        QVERIFY2(totals.contains("<td> " + plain(balance) + "   </td>  <td>    الرصيد"), qPrintable(totals));
    }

    // The search picture opens the balances by reference; Enter on a row
    // shows that account's statement within the reference.
    void referenceBalancesHandOver()
    {
        Screen s;
        HomeScreenWindow &w = s.open();
        w.Combo1->setEditText(QStringLiteral("محلي"));
        bool handled = false;
        QTimer::singleShot(0, [&] {
            auto *balances = qobject_cast<ReferenceBalancesWindow *>(activeModal());
            QVERIFY(balances);
            auto *box = balances->findChild<QLineEdit *>("Text9");
            box->setText("12");
            QTest::keyClick(box, Qt::Key_Return);
            auto *grid = balances->findChild<QTableView *>("MSFlexGrid1");
            QCOMPARE(grid->model()->rowCount(), 4);   // the supplier -100, the customer -50.5, two empty rows
            grid->setCurrentIndex(grid->model()->index(1, 1));
            QTest::keyClick(grid, Qt::Key_Return);
            handled = true;
        });
        QTest::mouseClick(w.Image6, Qt::LeftButton);
        QVERIFY(handled);
        QVERIFY(!activeModal());
        QCOMPARE(w.Text9->text(), QString("12"));
        QCOMPARE(w.Text1->text(), QString("20001"));
        QCOMPARE(w.Text2->text(), QString("عميل أول"));
        QCOMPARE(w.Text6->text(), QString("0555 123 456"));
        QCOMPARE(w.Text7->text(), QString("C1"));
        QCOMPARE(w.statementModel()->dataRows(), 2);   // the receipt and the entry carry 12, the dollar line not
        QCOMPARE(w.Text11->text(), QString("-50.5"));
    }

    // The main window closes its open document window of that type and
    // opens a fresh one, whoever opened the first.
    void mainWindowReopensTheDocumentWindow()
    {
        HomeBooks h;
        int made = 0;
        mainWindowHooks().receipt = [&made](QWidget *parent) -> QWidget * {
            ++made;
            auto *w = new QWidget(parent, Qt::Window);
            w->setObjectName("Form14");
            return w;
        };
        MainWindow main;
        QPointer<QWidget> first = main.ReopenDocumentWindow(1);
        QVERIFY(first);
        QPointer<QWidget> second = main.ReopenDocumentWindow(1);
        QVERIFY(second);
        QVERIFY(first.isNull());
        QCOMPARE(made, 2);
        QVERIFY(!main.ReopenDocumentWindow(3));   // no journal-entry window wired here
        QVERIFY(!main.ReopenDocumentWindow(4));
        mainWindowHooks().receipt = nullptr;
    }

    // F12 on the overview and on the statement: the columns from B4.
    void f12OnTheHomeGrids()
    {
        Screen s;
        HomeScreenWindow &w = s.openStatement();
        QTest::keyClick(w.MSFlexGrid1, Qt::Key_F12);
        QTest::keyClick(w.MSFlexGrid2, Qt::Key_F12, Qt::ControlModifier);
        QCOMPARE(sheets.size(), 2);

        const auto overview = SheetTools::cells(sheets[0]);
        QCOMPARE(overview.value("B4").text, QString("الرقم "));
        QCOMPARE(overview.value("F4").text, QString("tel"));
        QCOMPARE(overview.value("H4").text, QString("$"));
        QVERIFY(!overview.contains("I4"));

        QList<QStringList> rows;
        QString why;
        if (!SheetTools::libreOfficeRows(sheets[1], rows, &why))
            QSKIP(qPrintable(why));
        QCOMPARE(rows[3].mid(1), w.statementModel()->headings().mid(1));
        QCOMPARE(rows[4].value(1), QString("2026/01/02"));
        QCOMPARE(rows[4].value(2), QString("5"));
        QCOMPARE(rows[4].value(15), QString("1"));
        QCOMPARE(rows[5].value(7), QString("-50.5"));
        QCOMPARE(rows.size(), 6);   // three empty rows, the headings, two lines (the empty rows write nothing)
    }

    // The statement of a busy account in LibreOffice: every cell shows the
    // grid's text, and each amount column holds numbers whose sum is the
    // totals box, base amounts of many decimals included.
    void aBusyStatementSumsInLibreOfficeToItsTotals_data()
    {
        QTest::addColumn<QString>("currency");
        QTest::addColumn<int>("debitColumn");
        QTest::addColumn<bool>("halfCents");   // base amounts of three decimals, some an exact half cent
        QTest::newRow("base amounts of many decimals") << QString() << int(AccountStatement::Debit) << false;
        QTest::newRow("base amounts with half cents") << QString() << int(AccountStatement::Debit) << true;
        QTest::newRow("dollars, their own amounts") << QStringLiteral("$") << int(AccountStatement::Debit2) << true;
    }
    void aBusyStatementSumsInLibreOfficeToItsTotals()
    {
        QFETCH(QString, currency);
        QFETCH(int, debitColumn);
        QFETCH(bool, halfCents);
        if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty())
            QSKIP("LibreOffice (soffice) is not installed");
        HomeBooks h;
        h.addLargeReceipts(2000, 20);
        QRandomGenerator random(1217);
        for (int i = 0; i < 300; ++i) {
            const double dollars = (1 + random.bounded(5000000)) / 100.0;
            if (i % 3)
                h.baseLine(60001, halfCents ? dollars * 3.75 : dollars / 0.27, 0, dollars, 0, 2, 3.75, "2026/01/11");
            else
                h.baseLine(60001, 0, dollars / 3.75, 0, dollars, 2, 1 / 3.75, "2026/01/12");
        }
        HomeScreenWindow w;
        w.show();
        w.Combo1->setEditText(currency);
        w.Text1->setText(QStringLiteral("60001"));
        const int lines = int(w.statement().lines.size());
        QVERIFY(lines > 300);
        QTest::keyClick(w.MSFlexGrid2, Qt::Key_F12);
        QCOMPARE(sheets.size(), 1);

        QList<QStringList> shown, held;
        QString why;
        QVERIFY2(SheetTools::libreOfficeRows(sheets[0], shown, &why), qPrintable(why));
        QVERIFY2(SheetTools::libreOfficeRows(sheets[0], held, &why, false), qPrintable(why));
        QCOMPARE(shown.size(), 4 + lines);
        const HomeGridModel *model = w.statementModel();
        for (int r = 0; r < lines; ++r)
            for (int c = 1; c < AccountStatement::ColumnCount; ++c)
                QCOMPARE(shown[4 + r].value(c), model->cellText(r, c));
        // Each amount holds the decimal the totals count, to the digits a
        // spreadsheet keeps, except where the
        // grid shows a half cent rounded down that the spreadsheet would
        // round up: there it holds the figure shown, and the column's sum
        // differs from the box by that line's rounding.
        ExactSum sums[2], rounding[2];
        int roundedLines = 0;
        for (int r = 0; r < lines; ++r) {
            for (int side = 0; side < 2; ++side) {
                const int c = debitColumn + side;
                bool read = false;
                const ExactSum inSheet(held[4 + r].value(c).toDouble(&read));
                QVERIFY(read);
                sums[side] += inSheet;
                const double figure = *AccountStatement::exactFigure(w.statement(), r, c);
                const ExactSum exact(figure);
                // A spreadsheet keeps fifteen significant digits of the ten decimals counted.
                const double sheetFigure = held[4 + r].value(c).toDouble();
                if (inSheet == exact || std::fabs(sheetFigure - figure) <= std::fabs(figure) * 1e-14)
                    continue;
                const QString shownText = model->cellText(r, c).remove(u',');
                QCOMPARE(inSheet.plainText(2), shownText);
                QVERIFY2(exact.plainText(2) != shownText, qPrintable(shownText));
                rounding[side] += exact - inSheet;
                ++roundedLines;
            }
        }
        QVERIFY2(roundedLines < lines / 50, qPrintable(QString::number(roundedLines)));
        const ExactSum &debits = sums[0], &credits = sums[1];
        QCOMPARE((debits + rounding[0]).formatted(), w.Text8->text());
        QCOMPARE((credits + rounding[1]).formatted(), w.Text10->text());
        QCOMPARE((debits - credits + rounding[0] - rounding[1]).formatted(), w.Text11->text());
        if (!halfCents || debitColumn == AccountStatement::Debit2) {
            QCOMPARE(roundedLines, 0);
            QCOMPARE(debits.formatted(), w.Text8->text());
            QCOMPARE(credits.formatted(), w.Text10->text());
        }
        const QString lastBalance = held[4 + lines - 1].value(AccountStatement::RunningBalance);
        QCOMPARE(ExactSum(lastBalance.toDouble()).formatted(), w.Text11->text());
    }
};

QTEST_MAIN(TestStatementOutputsWindow)
#include "test_statement_outputs_window.moc"
