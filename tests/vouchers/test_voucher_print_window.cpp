// Print from the voucher windows themselves: what is stored is what prints.
#include "../vouchers/VoucherFixture.h"
#include "AccountChooser.h"
#include "ArabicWords.h"
#include "Clock.h"
#include "Fonts.h"
#include "MainWindow.h"
#include "MainWindowHooks.h"
#include "MainWindowLook.h"
#include "PdfTools.h"
#include "ProgramState.h"
#include "ReportPreview.h"
#include "ScriptedPrompts.h"
#include "TestBooks.h"
#include "VoucherSave.h"
#include "VoucherWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTextEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

QList<ReportPreview *> previews()
{
    QList<ReportPreview *> out;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *p = qobject_cast<ReportPreview *>(w))
            out << p;
    }
    return out;
}

// Hands out the accounts queued, one per picker opened.
class QueuedChooser : public AccountChooser
{
public:
    QueuedChooser() { AccountChoosers::set(this); }
    ~QueuedChooser() override { AccountChoosers::set(nullptr); }
    std::optional<ChosenAccount> choose(QWidget *) override
    {
        return answers.isEmpty() ? std::nullopt : std::optional<ChosenAccount>(answers.takeFirst());
    }
    void queue(qint64 number, const QString &name)
    {
        ChosenAccount a;
        a.number = number;
        a.name = name;
        answers.append(a);
    }
    QList<ChosenAccount> answers;
};

struct PrintBooks
{
    TestBooks books;
    ScriptedPrompts prompts;

    PrintBooks()
    {
        books.addAccount(20001, QStringLiteral("محمد علي"), 2);
        books.addAccount(60002, QStringLiteral("صندوق الفرع"), 6);
        Program().CurrentUserNo = 1;
        Program().CurrentUserName = QStringLiteral("أحمد");
        Program().ProgramTitle = QStringLiteral("دفتر");
        Clock::setFixed(QDateTime(QDate(2026, 3, 16), QTime(11, 20, 0)));
    }

    void store(int type, const QString &number, const QString &amount, const QString &notes)
    {
        VoucherBoxes b;
        b.number = number;
        b.date = QStringLiteral("2026/03/15");
        b.partyAccount = QStringLiteral("20001");
        b.partyName = QStringLiteral("محمد علي");
        b.cashAccount = QStringLiteral("60002");
        b.cashName = QStringLiteral("صندوق الفرع");
        b.currencyId = QStringLiteral("1");
        b.currencySymbol = QStringLiteral("محلي");
        b.rate = QStringLiteral("1");
        b.amount = amount;
        b.baseAmount = amount;
        b.reference = QStringLiteral("0");
        b.notes = notes;
        b.partyBalance = b.cashBalance = QStringLiteral("0");
        b.partyNature = b.cashNature = QStringLiteral("0");
        const VoucherSaveResult result = VoucherSave(books.db(), type).save(b, [](const QString &) { return false; });
        QVERIFY2(result.outcome == VoucherSaveResult::Stored, qPrintable(result.message));
    }
};

} // namespace

class TestVoucherPrintWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { MapProgramFonts(); }
    void cleanup()
    {
        qDeleteAll(previews());
        Clock::clearFixed();
    }

    void printsTheStoredVoucher_data();
    void printsTheStoredVoucher();
    void unsavedVoucherPrintsNothing();
    void receiptFromTheMainWindowToThePrintedPage();
};

void TestVoucherPrintWindow::printsTheStoredVoucher_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("partyCaption");
    QTest::newRow("receipt") << int(ReceiptVoucher) << QStringLiteral("قبض") << QStringLiteral("استلمت من");
    QTest::newRow("payment") << int(PaymentVoucher) << QStringLiteral("صرف") << QStringLiteral("يصرف لحساب");
}

void TestVoucherPrintWindow::printsTheStoredVoucher()
{
    QFETCH(int, type);
    QFETCH(QString, title);
    QFETCH(QString, partyCaption);
    PrintBooks f;
    f.store(type, QStringLiteral("12"), QStringLiteral("1500"), QStringLiteral("دفعة الإيجار"));

    std::unique_ptr<QWidget> window(type == ReceiptVoucher ? VoucherWindow::NewReceiptWindow(nullptr)
                                                           : VoucherWindow::NewPaymentWindow(nullptr));
    window->show();
    auto *number = window->findChild<QLineEdit *>(QStringLiteral("Text10"));
    auto *amount = window->findChild<QLineEdit *>(QStringLiteral("Text19"));
    auto *print = window->findChild<QPushButton *>(QStringLiteral("Command4"));
    QVERIFY(number && amount && print);
    number->setText(QStringLiteral("12"));
    QTest::mouseClick(print, Qt::LeftButton);
    QCOMPARE(previews().size(), 1);

    const QString text = PdfTools::text(previews().first()->pdf());
    for (const QString &piece : {title, partyCaption, QStringLiteral("محمد علي"), QStringLiteral("1500"),
                                 AmountInWords(1500).trimmed(), QStringLiteral("دفعة الإيجار"), QStringLiteral("2026/03/15"),
                                 QStringLiteral("المستخدم أحمد تاريخ الطباعة"), QStringLiteral("11:20:00")})
        QVERIFY2(text.contains(piece), qPrintable(piece + QStringLiteral("\n") + text));
    QCOMPARE(PdfTools::barcodes(PdfTools::page(previews().first()->pdf())), QStringList{QStringLiteral("12")});

    // A changed amount is not printed: the stored voucher comes back first.
    ReportPreview *first = previews().first();
    amount->setText(QStringLiteral("999"));
    Clock::setFixed(QDateTime(QDate(2026, 3, 16), QTime(11, 25, 0)));
    QTest::mouseClick(print, Qt::LeftButton);
    QCOMPARE(previews().size(), 2);
    QCOMPARE(amount->text(), QStringLiteral("1500"));
    QList<ReportPreview *> open = previews();
    open.removeOne(first);
    const QString again = PdfTools::text(open.first()->pdf());
    QVERIFY(again.contains(QStringLiteral("1500")));
    QVERIFY(!again.contains(QStringLiteral("999")));
    QVERIFY(again.contains(QStringLiteral("11:25:00")));
    QVERIFY(f.prompts.unexpected.isEmpty());
}

void TestVoucherPrintWindow::unsavedVoucherPrintsNothing()
{
    PrintBooks f;
    f.store(ReceiptVoucher, QStringLiteral("12"), QStringLiteral("1500"), QStringLiteral("_"));
    std::unique_ptr<QWidget> window(VoucherWindow::NewReceiptWindow(nullptr));
    window->show();
    auto *number = window->findChild<QLineEdit *>(QStringLiteral("Text10"));
    auto *party = window->findChild<QLineEdit *>(QStringLiteral("Text2"));
    number->setText(QStringLiteral("13"));
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("Command4")), Qt::LeftButton);
    QVERIFY(previews().isEmpty());
    QVERIFY(party->text().isEmpty());
    QVERIFY(f.prompts.unexpected.isEmpty());
}

// A new user's first receipt, from the main window's button to the page.
void TestVoucherPrintWindow::receiptFromTheMainWindowToThePrintedPage()
{
    VoucherBooks f;
    f.setUpExportTool();
    ScriptedPrompts prompts;
    QueuedChooser chooser;
    Program().CurrentUserName = QStringLiteral("سعاد");
    Program().ExchangeRateMethod = 2;
    Clock::setFixed(QDateTime(QDate(2026, 4, 2), QTime(9, 30, 15)));
    QVERIFY(PdfTools::writePicture(f.books.path(QStringLiteral("ig011.dll")), QColor(200, 40, 40)));
    QVERIFY(PdfTools::writePicture(f.books.path(QStringLiteral("ig101.dll")), QColor(40, 160, 40), "JPEG"));
    QVERIFY(PdfTools::writePicture(f.books.path(QStringLiteral("ig110.dll")), QColor(40, 40, 200)));
    mainWindowHooks().receipt = &VoucherWindow::NewReceiptWindow;
    {
        MainWindow main;
        QVERIFY(main.Load([](QWidget *, std::function<void(const QString &)>) { return true; }));
        main.show();
        QWidget *receiptButton = main.findChild<QWidget *>(QStringLiteral("Image5"));
        QVERIFY(receiptButton);
        QTest::mouseClick(receiptButton, Qt::LeftButton);
        QPointer<VoucherWindow> window = main.findChild<VoucherWindow *>(QStringLiteral("Form14"));
        QVERIFY(window);
        QApplication::setActiveWindow(window);
        QVERIFY(QTest::qWaitForWindowActive(window));
        auto box = [&](const char *name) { return window->findChild<QLineEdit *>(QLatin1String(name)); };
        auto *currency = window->findChild<QComboBox *>(QStringLiteral("Combo1"));
        auto *words = window->findChild<QTextEdit *>(QStringLiteral("Text3"));
        auto *notes = window->findChild<QTextEdit *>(QStringLiteral("Text7"));

        chooser.queue(20001, QStringLiteral("محمد علي"));
        QTest::keyClick(box("Text1"), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), currency);
        const int dollar = currency->findText(QStringLiteral("$"));
        QVERIFY(dollar >= 0);
        currency->setCurrentIndex(dollar);
        emit currency->activated(dollar);
        QTest::keyClick(currency, Qt::Key_Return);
        QTest::keyClick(box("Text5"), Qt::Key_Return);
        QTest::keyClicks(box("Text19"), QStringLiteral("1500.5"));
        QCOMPARE(box("Text4")->text(), QStringLiteral("5626.875"));
        QCOMPARE(words->toPlainText(), AmountInWords(1500.5));
        QTest::keyClick(box("Text19"), Qt::Key_Return);
        notes->setPlainText(QStringLiteral("دفعة أولى"));
        QTest::keyClick(notes, Qt::Key_Return);
        chooser.queue(60002, QStringLiteral("صندوق الفرع"));
        QTest::keyClick(box("Text9"), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), window->findChild<QWidget *>(QStringLiteral("Command8")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

        QCOMPARE(prompts.messages(), QStringList());
        QCOMPARE(f.lines(QStringLiteral("no_money = 1 AND type_money = 1")), 2);
        QCOMPARE(f.lines(QStringLiteral("hesab_money = 20001 AND daen_money = 5626.875 AND daen2_money = 1500.5 "
                                        "AND maden_money = 0 AND umlah_money = 2 AND sarf_money = 3.75")), 1);
        QCOMPARE(f.lines(QStringLiteral("hesab_money = 60002 AND maden_money = 5626.875 AND maden2_money = 1500.5 "
                                        "AND daen_money = 0 AND umlah_money = 2 AND sarf_money = 3.75")), 1);
        QCOMPARE(f.queued().size(), 2);
        QCOMPARE(box("Text10")->text(), QStringLiteral("2"));

        box("Text10")->setText(QStringLiteral("1"));
        QTest::keyClick(box("Text10"), Qt::Key_Return);
        QCOMPARE(box("Text1")->text(), QStringLiteral("20001"));
        QCOMPARE(box("Text2")->text(), QStringLiteral("محمد علي"));
        QCOMPARE(box("Text9")->text(), QStringLiteral("60002"));
        QCOMPARE(box("Text19")->text(), QStringLiteral("1500.5"));
        QCOMPARE(box("Text5")->text(), QStringLiteral("3.75"));
        QCOMPARE(box("Text4")->text(), QStringLiteral("5626.875"));
        QCOMPARE(currency->currentText(), QStringLiteral("$"));
        QCOMPARE(notes->toPlainText(), QStringLiteral("دفعة أولى"));

        QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("Command4")), Qt::LeftButton);
        QCOMPARE(previews().size(), 1);
        QPointer<ReportPreview> preview = previews().first();
        const QString text = PdfTools::text(preview->pdf()).simplified();
        for (const QString &piece : {QStringLiteral("الرقم"), QStringLiteral("قبض"), QStringLiteral("التاريخ"),
                                     QStringLiteral("2026/04/02"), QStringLiteral("استلمت من"),
                                     QStringLiteral("محمد علي"), QStringLiteral("1500.5"),
                                     AmountInWords(1500).simplified(), QStringLiteral("دفعة أولى"),
                                     QStringLiteral("المستخدم سعاد تاريخ الطباعة"), QStringLiteral("09:30:15")})
            QVERIFY2(text.contains(piece), qPrintable(piece + QStringLiteral("\n") + text));
        const QImage page = PdfTools::page(preview->pdf());
        QCOMPARE(PdfTools::barcodes(page), QStringList{QStringLiteral("1")});
        const int y = (567 + 780) * 150 / 1440;
        QVERIFY(PdfTools::near(page.pixelColor((305 + 1900) * 150 / 1440, y), QColor(200, 40, 40)));
        QVERIFY(PdfTools::near(page.pixelColor((305 + 5700) * 150 / 1440, y), QColor(40, 160, 40)));
        QVERIFY(PdfTools::near(page.pixelColor((305 + 9400) * 150 / 1440, y), QColor(40, 40, 200)));

        // The next receipt opens fresh; the preview of the last one stays open.
        QTest::mouseClick(receiptButton, Qt::LeftButton);
        QTRY_VERIFY(window.isNull());
        QVERIFY(main.findChild<VoucherWindow *>(QStringLiteral("Form14")));
        QVERIFY(preview);
        QVERIFY(preview->isVisible());
        QCOMPARE(prompts.unexpected, QStringList());
    }
    mainWindowHooks() = MainWindowHooks();
    MainWindowLook::Reset();
}

QTEST_MAIN(TestVoucherPrintWindow)
#include "test_voucher_print_window.moc"
