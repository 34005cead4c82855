// Print from the voucher windows themselves: what is stored is what prints.
#include "ArabicWords.h"
#include "Clock.h"
#include "Fonts.h"
#include "PdfTools.h"
#include "ProgramState.h"
#include "ReportPreview.h"
#include "ScriptedPrompts.h"
#include "TestBooks.h"
#include "VoucherSave.h"
#include "VoucherWindow.h"

#include <QApplication>
#include <QLineEdit>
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

QTEST_MAIN(TestVoucherPrintWindow)
#include "test_voucher_print_window.moc"
