#include "AccountChooser.h"
#include "ArabicWords.h"
#include "Clock.h"
#include "FileOpenDialog.h"
#include "HeldLock.h"
#include "Fonts.h"
#include "MainWindow.h"
#include "MainWindowHooks.h"
#include "MainWindowLook.h"
#include "ReadOnlyBooks.h"
#include "RefusingBooks.h"
#include "ReportPreview.h"
#include "ScriptedPrompts.h"
#include "VoucherFixture.h"
#include "VoucherSave.h"
#include "VoucherWindow.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTextEdit>

#include <optional>
#include <QToolButton>

namespace {

class FakeChooser : public AccountChooser
{
public:
    FakeChooser() { AccountChoosers::set(this); }
    ~FakeChooser() override { AccountChoosers::set(nullptr); }
    std::optional<ChosenAccount> choose(QWidget *) override
    {
        ++calls;
        return answers.isEmpty() ? std::nullopt : answers.takeFirst();
    }
    void queue(qint64 number, const QString &name, int nature = 0, double balance = 0)
    {
        ChosenAccount a;
        a.number = number;
        a.name = name;
        a.nature = nature;
        a.balance = balance;
        answers.append(a);
    }
    QList<std::optional<ChosenAccount>> answers;
    int calls = 0;
};

// One window on fresh books, shown and active, with its boxes at hand.
struct WindowFixture : VoucherBooks
{
    ScriptedPrompts prompts;
    FakeChooser chooser;
    QPointer<VoucherWindow> window;

    explicit WindowFixture(int type = ReceiptVoucher, bool exportTool = true)
    {
        if (exportTool)
            setUpExportTool();
        FileOpenDialog::Reset();
    }
    ~WindowFixture() { delete window; }

    VoucherWindow *open(int type)
    {
        delete window;
        window = static_cast<VoucherWindow *>(type == PaymentVoucher ? VoucherWindow::NewPaymentWindow(nullptr)
                                                                      : VoucherWindow::NewReceiptWindow(nullptr));
        window->show();
        QApplication::setActiveWindow(window);
        if (!QTest::qWaitForWindowActive(window))
            qWarning("window not active");
        return window;
    }

    template <typename T = QLineEdit> T *box(const char *name) const
    {
        T *w = window->findChild<T *>(QLatin1String(name));
        if (!w)
            qFatal("no control %s", name);
        return w;
    }
    QString text(const char *name) const { return box(name)->text(); }
    void click(const char *name) const
    {
        if (auto *b = window->findChild<QPushButton *>(QLatin1String(name)))
            QTest::mouseClick(b, Qt::LeftButton);
        else
            box<QToolButton>(name)->click();
    }
    void enter(const char *name) const { QTest::keyClick(box<QWidget>(name), Qt::Key_Return); }
    void chooseCurrency(int index) const
    {
        auto *c = box<QComboBox>("Combo1");
        c->setCurrentIndex(index);
        emit c->activated(index);
    }
    void type(const char *name, const QString &text) const
    {
        QLineEdit *b = box(name);
        b->setFocus();
        b->clear();
        QTest::keyClicks(b, text);
    }

    // A receipt or payment filled in as a user would.
    void fillIn(const QString &amount = QStringLiteral("1500.5"))
    {
        chooser.queue(20001, QStringLiteral("محمد علي"));
        click("Image2");
        chooser.queue(60001, QStringLiteral("الصندوق الرئيسي"));
        click("Image1");
        chooseCurrency(1);
        type("Text19", amount);
    }

    QStringList allBoxes() const
    {
        QStringList out;
        for (QLineEdit *e : window->findChildren<QLineEdit *>())
            out << e->objectName() + "=" + e->text();
        for (QTextEdit *e : window->findChildren<QTextEdit *>())
            out << e->objectName() + "=" + e->toPlainText();
        out << "Combo1=" + box<QComboBox>("Combo1")->currentText();
        return out;
    }
};

// Key by key, Arabic-Indic digits and separators too.
void typeAnyText(QLineEdit *box, const QString &text)
{
    box->setFocus();
    for (const QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

void writePicture(const QString &path, Qt::GlobalColor colour)
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(colour);
    image.save(path, "PNG");
}

} // namespace

class TestVoucherWindow : public QObject
{
    Q_OBJECT

private slots:
    void opensWithTheNextNumberAndEmptyBoxes_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("objectName");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("partyCaption");
        QTest::addColumn<QString>("number");
        QTest::newRow("receipt") << int(ReceiptVoucher) << "Form14" << "قبض" << "استلمت من" << "8";
        QTest::newRow("payment") << int(PaymentVoucher) << "Form15" << "صرف" << "يصرف لحساب" << "21";
    }
    void opensWithTheNextNumberAndEmptyBoxes()
    {
        QFETCH(int, type);
        QFETCH(QString, objectName);
        QFETCH(QString, caption);
        QFETCH(QString, partyCaption);
        QFETCH(QString, number);
        WindowFixture f;
        Clock::setFixed(QDateTime(QDate(2026, 4, 9), QTime(10, 0)));
        for (int n = 1; n <= 7; ++n)
            f.addLine(ReceiptVoucher, n, 20001, 0, 5);
        f.addLine(PaymentVoucher, 20, 20001, 5, 0);
        VoucherWindow *w = f.open(type);
        QCOMPARE(w->objectName(), objectName);
        QCOMPARE(w->windowTitle(), caption);
        QVERIFY(w->isWindow());
        QVERIFY(!w->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QCOMPARE(f.box<QLabel>("Label1")->text(), partyCaption);
        QCOMPARE(f.text("Text10"), number);
        QCOMPARE(w->boxes().date, QStringLiteral("2026/04/09"));
        QCOMPARE(f.box<QTextEdit>("Text3")->toPlainText(), QString());
        QCOMPARE(f.text("Text4"), QString());
        QCOMPARE(f.box<QComboBox>("Combo1")->count(), 2);
        QCOMPARE(f.box<QComboBox>("Combo1")->currentIndex(), -1);
        QVERIFY(!f.box<QPushButton>("Command3")->isEnabled());
        QCOMPARE(QApplication::focusWidget(), f.box<QWidget>("Text6"));
        QCOMPARE(w->findChild<QLineEdit *>("Text13") != nullptr, type == PaymentVoucher);
    }

    void receiptFromEntryToLoadingBack_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<QString>("base");
        QTest::newRow("divide by the rate") << 0 << "400.133333333333";
        QTest::newRow("multiply by the rate") << 2 << "5626.875";
    }
    void receiptFromEntryToLoadingBack()
    {
        QFETCH(int, method);
        QFETCH(QString, base);
        WindowFixture f;
        Program().ExchangeRateMethod = method;
        f.open(ReceiptVoucher);
        f.fillIn();
        QCOMPARE(f.text("Text1"), QStringLiteral("20001"));
        QCOMPARE(f.text("Text2"), QStringLiteral("محمد علي"));
        QCOMPARE(f.text("Text9"), QStringLiteral("60001"));
        QCOMPARE(f.text("Text5"), QStringLiteral("3.75"));
        QCOMPARE(f.text("Text11"), QStringLiteral("2"));
        QCOMPARE(f.text("Text4"), base);
        QLineEdit *baseBox = f.box("Text4");
        QVERIFY2(QFontMetrics(baseBox->font()).horizontalAdvance(base) < baseBox->width() - 8, "base amount cut off");
        QCOMPARE(f.box<QTextEdit>("Text3")->toPlainText(), AmountInWords(1500.5));

        f.click("Command8");
        QCOMPARE(f.prompts.messages(), QStringList());
        QCOMPARE(f.lines("no_money = 1 AND type_money = 1"), 2);
        QCOMPARE(f.lines("hesab_money = 20001 AND daen_money = ? AND daen2_money = 1500.5", {base.toDouble()}), 1);
        QCOMPARE(f.lines("hesab_money = 60001 AND maden_money = ? AND maden2_money = 1500.5", {base.toDouble()}), 1);
        QCOMPARE(f.queued().size(), 2);
        // cleared for the next receipt
        QCOMPARE(f.text("Text10"), QStringLiteral("2"));
        for (const char *name : {"Text1", "Text2", "Text9", "Text8", "Text19", "Text5", "Text11", "Text6"})
            QCOMPARE(f.text(name), QString());
        QCOMPARE(f.box<QTextEdit>("Text3")->toPlainText(), QStringLiteral("صفر"));
        QCOMPARE(QApplication::focusWidget(), f.box<QWidget>("Text1"));

        f.type("Text10", QStringLiteral("1"));
        f.enter("Text10");
        QCOMPARE(f.text("Text1"), QStringLiteral("20001"));
        QCOMPARE(f.text("Text2"), QStringLiteral("محمد علي"));
        QCOMPARE(f.text("Text19"), QStringLiteral("1500.5"));
        QCOMPARE(f.text("Text5"), QStringLiteral("3.75"));
        QCOMPARE(f.text("Text4"), base);
        QCOMPARE(f.box<QComboBox>("Combo1")->currentText(), QStringLiteral("$"));
        QCOMPARE(f.text("Text6"), QStringLiteral("0"));
        QCOMPARE(f.box<QTextEdit>("Text7")->toPlainText(), QStringLiteral("_"));
        QCOMPARE(f.text("Text9"), QStringLiteral("60001"));
        QCOMPARE(f.text("Text8"), QStringLiteral("الصندوق الرئيسي"));
        QCOMPARE(f.box<QTextEdit>("Text3")->toPlainText(), AmountInWords(1500.5));
        QCOMPARE(QApplication::focusWidget(), f.box<QWidget>("Text10"));
    }

    void currencyAndRateDriveTheBaseAmount()
    {
        WindowFixture f;
        f.books.db().exec(QStringLiteral("INSERT INTO umlaat (id_umlat, name_umlat, sarf_umlat, rmz_umlat) VALUES (3, 'آخر', 4, '$')"));
        Program().ExchangeRateMethod = 2;
        f.open(ReceiptVoucher);
        f.type("Text19", "100");
        QCOMPARE(f.text("Text4"), QStringLiteral("0"));      // no rate yet
        f.chooseCurrency(2);                                  // the second "$" gives the first one's id and rate
        QCOMPARE(f.text("Text11"), QStringLiteral("2"));
        QCOMPARE(f.text("Text4"), QStringLiteral("375"));
        f.type("Text5", "2");
        QCOMPARE(f.text("Text4"), QStringLiteral("200"));
        f.chooseCurrency(0);
        QCOMPARE(f.text("Text5"), QStringLiteral("1"));
        QCOMPARE(f.text("Text4"), QStringLiteral("100"));
        f.type("Text19", "7x");
        QCOMPARE(f.box<QTextEdit>("Text3")->toPlainText(), QString());
        QCOMPARE(f.text("Text4"), QString());   // read like the words, not by its leading 7

        // typing into the currency box chooses nothing
        f.chooseCurrency(1);
        QTest::keyClicks(f.box<QWidget>("Combo1"), "m$");
        QCOMPARE(f.box<QComboBox>("Combo1")->currentIndex(), 1);
        QCOMPARE(f.text("Text5"), QStringLiteral("3.75"));
    }

    void enterMovesThroughTheVoucher()
    {
        WindowFixture f;
        f.open(ReceiptVoucher);
        f.chooser.queue(20001, QStringLiteral("محمد علي"));
        f.enter("Text1");
        QCOMPARE(f.chooser.calls, 1);
        QCOMPARE(QApplication::focusWidget(), f.box<QWidget>("Combo1"));
        f.enter("Combo1");
        QCOMPARE(QApplication::focusWidget(), f.box<QWidget>("Text5"));
        QTest::keyClick(f.box<QWidget>("Text5"), Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(QApplication::focusWidget(), f.box<QWidget>("Text19"));
        f.enter("Text19");
        QCOMPARE(QApplication::focusWidget(), f.box<QWidget>("Text7"));
        QTest::keyClicks(f.box<QWidget>("Text7"), "ab");
        f.enter("Text7");
        QCOMPARE(f.box<QTextEdit>("Text7")->toPlainText(), QStringLiteral("ab"));
        QCOMPARE(QApplication::focusWidget(), f.box<QWidget>("Text9"));
        f.chooser.queue(60001, QStringLiteral("الصندوق الرئيسي"));
        f.enter("Text9");
        QCOMPARE(f.chooser.calls, 2);
        QCOMPARE(QApplication::focusWidget(), f.box<QWidget>("Command8"));

        // the date box: day, month, year, then the reference box
        QLineEdit *day = f.box("txtd");
        day->setFocus();
        QTest::keyClick(day, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), f.box<QWidget>("txtm"));
        QTest::keyClick(f.box<QWidget>("txtm"), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), f.box<QWidget>("txty"));
        QTest::keyClick(f.box<QWidget>("txty"), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), f.box<QWidget>("Text6"));

        // with the accounts set Enter moves on without the picker
        f.enter("Text1");
        QCOMPARE(QApplication::focusWidget(), f.box<QWidget>("Text19"));
        f.enter("Text9");
        QCOMPARE(QApplication::focusWidget(), f.box<QWidget>("Command8"));
        QCOMPARE(f.chooser.calls, 2);

        // and Enter on Save saves
        f.chooseCurrency(0);
        f.type("Text19", "30");
        f.box<QWidget>("Command8")->setFocus();
        f.enter("Command8");
        QCOMPARE(f.lines(), 2);
        QCOMPARE(f.text("Text10"), QStringLiteral("2"));

        // a search that matched nothing leaves the boxes empty and the focus put
        f.box<QLineEdit>("Text1")->setFocus();
        f.enter("Text1");
        QCOMPARE(f.chooser.calls, 3);
        QCOMPARE(f.text("Text2"), QString());
        QCOMPARE(QApplication::focusWidget(), f.box<QWidget>("Text1"));
    }

    void tabOrder_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("order");
        const QStringList start{"Text6", "Text1", "Text4", "Combo1", "Text5", "Text7", "Text9", "Command8"};
        QTest::newRow("receipt") << int(ReceiptVoucher) << start + QStringList{
            "cmdclose", "Text2", "Text8", "Text10", "Command1", "Command2", "Text19", "Command4", "Text3"};
        QTest::newRow("payment") << int(PaymentVoucher) << start + QStringList{
            "Command1", "Text10", "Text8", "Text2", "cmdclose", "Text19", "Command4", "Command2", "Text3"};
    }
    void tabOrder()
    {
        QFETCH(int, type);
        QFETCH(QStringList, order);
        WindowFixture f;
        f.open(type);
        QStringList visited{QApplication::focusWidget()->objectName()};
        while (visited.size() < order.size()) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, order);
    }

    void referenceLookupSetsTheParty()
    {
        WindowFixture f;
        f.addLine(ReceiptVoucher, 1, 30001, 0, 80, 91);
        f.addLine(ReceiptVoucher, 1, 60001, 80, 0, 0);
        f.open(PaymentVoucher);
        f.chooser.queue(20001, QStringLiteral("محمد علي"), 1, 500);
        f.click("Image2");
        f.type("Text6", "91");
        f.enter("Text6");
        QCOMPARE(f.text("Text1"), QStringLiteral("30001"));
        QCOMPARE(f.text("Text2"), QStringLiteral("شركة النور"));
        QCOMPARE(f.text("Text13"), QStringLiteral("-80"));
        QCOMPARE(f.text("Text15"), QStringLiteral("2"));
        QCOMPARE(QApplication::focusWidget(), f.box<QWidget>("Text1"));
        f.type("Text6", "92");
        f.enter("Text6");
        QCOMPARE(f.text("Text1"), QStringLiteral("30001"));
    }

    // A lookup that cannot be read says so and fills nothing from it: the
    // rate box is left empty rather than at 1, the party picked before
    // stays with its own balance.
    void aLookupThatCannotBeReadFillsNothing_data()
    {
        QTest::addColumn<QString>("lookup");
        QTest::addColumn<QString>("failing");
        QTest::addColumn<QString>("what");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("the currency's rate") << "currency" << "FROM umlaat WHERE rmz_umlat"
            << "سعر العملة" << QStringList{"Text5=", "Text1=20001", "Text13=500", "Text15=1"};
        QTest::newRow("the reference's account") << "reference" << "moneylst.hoaleh_money = ?"
            << "حساب المرجع" << QStringList{"Text5=3.75", "Text1=20001", "Text13=500", "Text15=1"};
        QTest::newRow("the reference's balance") << "reference" << "HesabatType.no01_HesabatType FROM hesabat"
            << "حساب المرجع" << QStringList{"Text5=3.75", "Text1=20001", "Text13=500", "Text15=1"};
    }
    void aLookupThatCannotBeReadFillsNothing()
    {
        QFETCH(QString, lookup);
        QFETCH(QString, failing);
        QFETCH(QString, what);
        QFETCH(QStringList, boxes);
        WindowFixture f;
        f.addLine(ReceiptVoucher, 1, 30001, 0, 80, 91);
        f.addLine(ReceiptVoucher, 1, 60001, 80, 0, 0);
        f.open(PaymentVoucher);
        f.chooser.queue(20001, QStringLiteral("محمد علي"), 1, 500);
        f.click("Image2");
        if (lookup == "reference")
            f.chooseCurrency(1);
        f.books.db().setFailureHook([failing](const QString &sql) { return sql.contains(failing); });
        if (lookup == "currency") {
            f.chooseCurrency(1);
        } else {
            f.type("Text6", "91");
            f.enter("Text6");
        }
        f.books.db().setFailureHook({});
        QCOMPARE(f.prompts.messages(), QStringList{ReadFailureMessage(DbResult::failure(1, {}, {}), what)});
        const QStringList shown = f.allBoxes();
        for (const QString &box : boxes)
            QVERIFY2(shown.contains(box), qPrintable(box));
    }

    void refusalKeepsTheWindow()
    {
        WindowFixture f;
        f.open(ReceiptVoucher);
        f.fillIn();
        f.box<QLineEdit>("Text9")->clear();
        const QStringList before = f.allBoxes();
        f.click("Command8");
        QCOMPARE(f.prompts.messages(), QStringList{QStringLiteral("تأكد من الحساب !! ")});
        QCOMPARE(f.prompts.asked.at(0).title, QStringLiteral("دفتر"));
        QCOMPARE(f.allBoxes(), before);
        QCOMPARE(f.lines(), 0);
    }

    void currencyListReadsLikeTheOtherBoxes()
    {
        WindowFixture f;
        f.open(ReceiptVoucher);
        auto *currency = f.box<QComboBox>("Combo1");
        QCOMPARE(currency->font().pointSizeF(), f.box("Text19")->font().pointSizeF());
        currency->showPopup();
        QTRY_VERIFY(currency->view()->isVisible());
        for (int i = 0; i < currency->count(); ++i) {
            const QRect item = currency->view()->visualRect(currency->model()->index(i, 0));
            QVERIFY2(QFontMetrics(currency->view()->font()).horizontalAdvance(currency->itemText(i)) < item.width(),
                     qPrintable(currency->itemText(i)));
            QVERIFY(QFontMetrics(currency->view()->font()).height() >= 20);
        }
        if (qEnvironmentVariableIsSet("DAFTAR_SHOT_DIR"))
            currency->view()->window()->grab().save(qEnvironmentVariable("DAFTAR_SHOT_DIR") + "/CurrencyList.png");
        currency->hidePopup();
    }

    void theClosedCurrencyBoxShowsTheWholeSymbol_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("symbol");
        for (int type : {int(ReceiptVoucher), int(PaymentVoucher)}) {
            const QString voucher = type == ReceiptVoucher ? "receipt " : "payment ";
            QTest::newRow(qPrintable(voucher + "local")) << type << QStringLiteral("محلي");
            QTest::newRow(qPrintable(voucher + "USD")) << type << QStringLiteral("USD");
            QTest::newRow(qPrintable(voucher + "dollar sign")) << type << QStringLiteral("$");
        }
    }
    void theClosedCurrencyBoxShowsTheWholeSymbol()
    {
        QFETCH(int, type);
        QFETCH(QString, symbol);
        MapProgramFonts();
        WindowFixture f;
        f.books.db().exec(QStringLiteral("INSERT INTO umlaat (id_umlat, name_umlat, sarf_umlat, rmz_umlat) "
                                         "VALUES (3, 'دولار امريكي', 3.75, 'USD')"));
        f.open(type);
        auto *currency = f.box<QComboBox>("Combo1");
        const int index = currency->findText(symbol, Qt::MatchExactly);
        QVERIFY(index >= 0);
        f.chooseCurrency(index);
        QCOMPARE(currency->currentText(), symbol);
        QStyleOptionComboBox option;
        option.initFrom(currency);
        const QRect field = currency->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField,
                                                              currency);
        QVERIFY(QFontMetrics(currency->font()).horizontalAdvance(symbol) <= field.width() - 2);
        // The box and its caption stay side by side, and the caption whole.
        auto *caption = f.box<QLabel>("Label8");
        QVERIFY(!currency->geometry().intersects(caption->geometry()));
        QVERIFY(QFontMetrics(caption->font()).horizontalAdvance(caption->text()) <= caption->width());
        QVERIFY(!currency->geometry().intersects(f.box<QLabel>("Label3")->geometry()));
    }

    void typedAmountIsReadWhole_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("message");
        QTest::addColumn<double>("stored");
        QTest::newRow("thousands separator") << "1,500.50" << "1" << QString() << 1500.5;
        QTest::newRow("letters after the amount") << "12abc" << "1" << QStringLiteral("تأكد من المبلغ !! ") << 0.0;
        QTest::newRow("exponent") << "1e5" << "1" << QStringLiteral("تأكد من المبلغ !! ") << 0.0;
        QTest::newRow("letters after the rate") << "100" << "2x" << QStringLiteral("تأكد من سعر الصرف !! ") << 0.0;
        QTest::newRow("rate below 0") << "-100" << "-2" << QStringLiteral("تأكد من سعر الصرف !! ") << 0.0;
        // A double keeps 15 significant digits: more would be stored as another amount.
        QTest::newRow("amount past 15 digits") << "99999999999999999999.99" << "1" << QStringLiteral("تأكد من المبلغ !! ")
                                               << 0.0;
        QTest::newRow("rate past 15 digits") << "100" << "1.00000000000000001" << QStringLiteral("تأكد من سعر الصرف !! ")
                                             << 0.0;
        QTest::newRow("base amount past 15 digits") << "999999999999999" << "3.75" << QStringLiteral("تأكد من المبلغ !! ")
                                                    << 0.0;
        QTest::newRow("15 digits") << "123,456,789,012.34" << "1" << QString() << 123456789012.34;
    }
    void typedAmountIsReadWhole()
    {
        QFETCH(QString, amount);
        QFETCH(QString, rate);
        QFETCH(QString, message);
        QFETCH(double, stored);
        WindowFixture f;
        Program().ExchangeRateMethod = 2;
        f.open(ReceiptVoucher);
        f.fillIn(amount);
        f.type("Text5", rate);
        const QString words = f.box<QTextEdit>("Text3")->toPlainText();
        f.click("Command8");
        if (message.isEmpty()) {
            QCOMPARE(f.prompts.messages(), QStringList());
            QCOMPARE(words, AmountInWords(stored));
            QCOMPARE(f.lines("daen2_money = ? AND daen_money = ?", {stored, stored}), 1);
        } else {
            QCOMPARE(f.prompts.messages(), QStringList{message});
            QCOMPARE(f.lines(), 0);
        }
    }

    // A comma groups thousands or makes the box no amount: a decimal comma
    // read as a separator would store the amount 10 to 100 times over.
    void aCommaCountsOnlyWhereItGroupsThousands_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("message");
        QTest::addColumn<double>("stored");
        const QString amountMessage = QStringLiteral("تأكد من المبلغ !! ");
        QTest::newRow("decimal comma") << "1500,75" << "1" << amountMessage << 0.0;
        QTest::newRow("decimal comma after two digits") << "12,5" << "1" << amountMessage << 0.0;
        QTest::newRow("decimal comma after 0") << "0,5" << "1" << amountMessage << 0.0;
        QTest::newRow("commas between single digits") << "1,5,0" << "1" << amountMessage << 0.0;
        QTest::newRow("arabic decimal comma") << QStringLiteral("١٢٬٥") << "1" << amountMessage << 0.0;
        QTest::newRow("decimal comma in the rate") << "100" << "3,75" << QStringLiteral("تأكد من سعر الصرف !! ") << 0.0;
        QTest::newRow("thousands and decimals") << "1,500.50" << "1" << QString() << 1500.5;
        QTest::newRow("millions") << "1,500,000" << "1" << QString() << 1500000.0;
        QTest::newRow("arabic thousands") << QStringLiteral("١٬٥٠٠٫٥") << "1" << QString() << 1500.5;
        QTest::newRow("no separator") << "1500.75" << "1" << QString() << 1500.75;
        QTest::newRow("grouped rate") << "2" << "1,250.5" << QString() << 2.0;
    }
    void aCommaCountsOnlyWhereItGroupsThousands()
    {
        QFETCH(QString, amount);
        QFETCH(QString, rate);
        QFETCH(QString, message);
        QFETCH(double, stored);
        WindowFixture f;
        Program().ExchangeRateMethod = 2;
        f.open(ReceiptVoucher);
        f.fillIn(QStringLiteral("12abc"));
        const QString wordsOfNoAmount = f.box<QTextEdit>("Text3")->toPlainText();
        const QString baseOfNoAmount = f.text("Text4");
        f.box("Text19")->clear();
        typeAnyText(f.box("Text19"), amount);
        f.box("Text5")->clear();
        typeAnyText(f.box("Text5"), rate);
        const QString words = f.box<QTextEdit>("Text3")->toPlainText();
        f.click("Command8");
        if (message.isEmpty()) {
            QCOMPARE(f.prompts.messages(), QStringList());
            QCOMPARE(words, AmountInWords(stored));
            QCOMPARE(f.lines("daen2_money = ? AND hesab_money = 20001", {stored}), 1);
        } else {
            QCOMPARE(f.prompts.messages(), QStringList{message});
            QCOMPARE(f.lines(), 0);
            QCOMPARE(f.text("Text4"), baseOfNoAmount);
            if (message == QStringLiteral("تأكد من المبلغ !! "))
                QCOMPARE(words, wordsOfNoAmount);
        }
    }

    void failedStoreKeepsTheWindowAndStoresNothing()
    {
        WindowFixture f;
        f.open(ReceiptVoucher);
        f.fillIn();
        const QStringList before = f.allBoxes();
        int inserts = 0;
        f.books.db().setFailureHook([&](const QString &sql) {
            return sql.startsWith("INSERT INTO moneylst") && ++inserts == 2;
        });
        f.click("Command8");
        f.books.db().setFailureHook({});
        QCOMPARE(f.prompts.messages(), QStringList{VoucherSave::storeFailedMessage()});
        QCOMPARE(f.allBoxes(), before);
        QCOMPARE(f.lines(), 0);
        QCOMPARE(f.queued(), QStringList());
        f.click("Command8");
        QCOMPARE(f.lines(), 2);
    }

    // The voucher's account or currency is deleted by another window while
    // this one stays open: Save stores nothing and says which is gone, and
    // the currency list then offers only what is stored.
    void aVoucherOnARowDeletedMeanwhileIsRefused_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("deletion");
        QTest::addColumn<QString>("message");
        const QString party = "DELETE FROM hesabat WHERE no_hesabat = 20001";
        const QString cash = "DELETE FROM hesabat WHERE no_hesabat = 60001";
        const QString currency = "DELETE FROM umlaat WHERE id_umlat = 2";
        QTest::newRow("receipt's party") << int(ReceiptVoucher) << party << VoucherSave::accountGoneMessage("20001");
        QTest::newRow("receipt's cash box") << int(ReceiptVoucher) << cash << VoucherSave::accountGoneMessage("60001");
        QTest::newRow("receipt's currency") << int(ReceiptVoucher) << currency << VoucherSave::currencyGoneMessage("$");
        QTest::newRow("payment's party") << int(PaymentVoucher) << party << VoucherSave::accountGoneMessage("20001");
        QTest::newRow("payment's currency") << int(PaymentVoucher) << currency << VoucherSave::currencyGoneMessage("$");
    }
    void aVoucherOnARowDeletedMeanwhileIsRefused()
    {
        QFETCH(int, type);
        QFETCH(QString, deletion);
        QFETCH(QString, message);
        WindowFixture f;
        f.open(type);
        f.fillIn();
        QVERIFY(f.books.db().exec(deletion));
        f.click("Command8");
        QCOMPARE(f.prompts.messages(), QStringList{message});
        QCOMPARE(f.lines(), 0);
        QCOMPARE(f.queued(), QStringList());
        auto *currencies = f.box<QComboBox>("Combo1");
        if (deletion.contains("umlaat")) {
            QCOMPARE(currencies->count(), 1);
            QCOMPARE(currencies->currentIndex(), -1);
            f.chooseCurrency(0);
            f.click("Command8");
            QCOMPARE(f.lines("umlah_money = 1"), 2);
        } else {
            QCOMPARE(currencies->currentText(), QStringLiteral("$"));
        }
        QVERIFY(f.prompts.unexpected.isEmpty());
    }

    // A full disk, books that cannot be changed and books another program
    // holds each say so, once, and the voucher stays to be saved later.
    void aRefusedSaveSaysWhyOnce_data() { RefusingBooks::addCauses(); }
    void aRefusedSaveSaysWhyOnce()
    {
        QFETCH(int, cause);
        WindowFixture f;
        f.open(ReceiptVoucher);
        f.fillIn();
        const QStringList before = f.allBoxes();
        RefusingBooks refusing(f.books, RefusingBooks::Cause(cause));
        if (!refusing.ok())
            QSKIP("these books cannot be made to refuse a save here");
        f.click("Command8");
        QCOMPARE(f.prompts.messages(), QStringList{refusing.message()});
        QCOMPARE(f.allBoxes(), before);
        QCOMPARE(f.lines("type_money IS NOT NULL"), 0);
        QCOMPARE(f.queued(), QStringList());
    }

    void paymentAsksAboutAnOverdrawnParty()
    {
        WindowFixture f;
        f.open(PaymentVoucher);
        f.chooser.queue(30001, QStringLiteral("شركة النور"), 2, -100);
        f.click("Image2");
        QCOMPARE(f.text("Text13"), QStringLiteral("-100"));
        QCOMPARE(f.text("Text15"), QStringLiteral("2"));
        f.chooser.queue(60001, QStringLiteral("الصندوق الرئيسي"), 1, 1000);
        f.click("Image1");
        QCOMPARE(f.text("Text16"), QStringLiteral("1000"));
        QCOMPARE(f.text("Text17"), QStringLiteral("1"));
        f.chooseCurrency(0);
        f.type("Text19", "150");
        const QStringList before = f.allBoxes();

        f.prompts.answer(vbYes);
        f.click("Command8");
        QCOMPARE(f.prompts.asked.size(), 1);
        QCOMPARE(f.prompts.asked.at(0).prompt,
                 QStringLiteral("شركة النور هذا الحساب تجاوز المبلغ المستحق له هل تريد التراجع عن الحفظ  ؟ "));
        QCOMPARE(f.prompts.asked.at(0).buttons & vbYesNo, int(vbYesNo));
        QCOMPARE(f.allBoxes(), before);
        QCOMPARE(f.lines(), 0);

        f.prompts.answer(vbNo);
        f.click("Command8");
        QCOMPARE(f.prompts.unexpected, QStringList());
        QCOMPARE(f.lines("hesab_money = 30001 AND maden_money = 150"), 1);
        QCOMPARE(f.lines("hesab_money = 60001 AND daen_money = 150"), 1);
        QCOMPARE(f.text("Text13"), QString());
    }

    void loadLeavesNothingOfAnEarlierVoucher()
    {
        WindowFixture f;
        f.addLine(PaymentVoucher, 3, 20001, 40, 0);
        f.addLine(PaymentVoucher, 3, 60002, 0, 40);
        f.addLine(ReceiptVoucher, 9, 20001, 0, 15);
        f.open(PaymentVoucher);
        f.fillIn();
        f.type("Text10", "3");
        f.enter("Text10");
        QCOMPARE(f.text("Text1"), QStringLiteral("20001"));
        QCOMPARE(f.text("Text9"), QStringLiteral("60002"));
        QCOMPARE(f.text("Text8"), QStringLiteral("صندوق الفرع"));
        QCOMPARE(f.text("Text13"), QStringLiteral("25"));    // 40 paid less 15 received
        QCOMPARE(f.text("Text15"), QStringLiteral("1"));
        QCOMPARE(f.text("Text16"), QStringLiteral("-40"));
        QCOMPARE(f.text("Text17"), QStringLiteral("1"));

        Clock::setFixed(QDateTime(QDate(2026, 5, 1), QTime(9, 0)));
        f.type("Text10", "4x");
        f.click("Image5");
        QCOMPARE(f.text("Text10"), QStringLiteral("4x"));
        for (const char *name : {"Text1", "Text2", "Text9", "Text8", "Text19", "Text5", "Text11", "Text6",
                                 "Text13", "Text15", "Text16", "Text17"})
            QCOMPARE(f.text(name), QString());
        QCOMPARE(f.box<QTextEdit>("Text3")->toPlainText(), QStringLiteral("صفر"));
        QCOMPARE(f.window->boxes().date, QStringLiteral("2026/05/01"));
    }

    // A balance a loaded payment could not read stays empty, and the save
    // reads it before the overdraft question rather than take it for 0 or
    // skip the question; one that cannot be read then refuses the save.
    void aBalanceThatCouldNotBeReadIsReadByTheSave_data()
    {
        QTest::addColumn<int>("failFrom");   // the first balance reading that fails
        QTest::addColumn<QStringList>("empty");
        QTest::newRow("the party's") << 1 << QStringList{"Text13", "Text15", "Text16", "Text17"};
        QTest::newRow("the cash box's") << 2 << QStringList{"Text16", "Text17"};
    }
    void aBalanceThatCouldNotBeReadIsReadByTheSave()
    {
        QFETCH(int, failFrom);
        QFETCH(QStringList, empty);
        WindowFixture f;
        f.addLine(PaymentVoucher, 3, 20001, 40, 0);
        f.addLine(PaymentVoucher, 3, 60002, 0, 40);
        f.addLine(ReceiptVoucher, 9, 20001, 0, 15);
        f.open(PaymentVoucher);
        int readings = 0;
        f.books.db().setFailureHook([&readings, failFrom](const QString &sql) {
            return sql.contains("HesabatType.no01_HesabatType FROM hesabat") && ++readings >= failFrom;
        });
        f.type("Text10", "3");
        f.enter("Text10");
        const QString message = ReadFailureMessage(DbResult::failure(1, {}, {}), QStringLiteral("رصيد الحساب"));
        QCOMPARE(f.prompts.messages(), QStringList{message});
        for (const QString &name : empty)
            QCOMPARE(f.text(qPrintable(name)), QString());
        QCOMPARE(f.text("Text19"), QStringLiteral("40"));

        f.type("Text10", "7");
        f.click("Command8");
        QCOMPARE(f.prompts.messages(), (QStringList{message, message}));
        QCOMPARE(f.lines("no_money = 7"), 0);

        // 25 owed by a debit-natured party, 40 paid: the question is asked.
        f.books.db().setFailureHook({});
        f.prompts.clear();
        f.prompts.answer(vbYes);
        f.click("Command8");
        QCOMPARE(f.prompts.asked.size(), 1);
        QCOMPARE(f.prompts.asked.at(0).prompt,
                 QStringLiteral("محمد علي هذا الحساب تجاوز المبلغ المستحق له هل تريد التراجع عن الحفظ  ؟ "));
        QCOMPARE(f.lines("no_money = 7"), 0);
        QVERIFY(f.prompts.unexpected.isEmpty());
    }

    void picturesAreChosenStoredAndShown()
    {
        WindowFixture f;
        const QString red = f.books.path("red.png");
        writePicture(red, Qt::red);
        f.open(ReceiptVoucher);
        auto *frame = f.box<QLabel>("Image3");
        auto *store = f.box<QPushButton>("Command3");

        f.prompts.answerFile(red);
        f.click("Command1");
        QCOMPARE(f.text("Text12"), red);
        QVERIFY(!frame->pixmap().isNull());
        QVERIFY(store->isEnabled());

        // a cancelled dialog changes nothing
        f.prompts.cancelNext();
        f.click("Command1");
        QCOMPARE(f.text("Text12"), red);
        QVERIFY(store->isEnabled());
        QVERIFY(!frame->pixmap().isNull());

        f.type("Text10", "12abc");
        f.click("Command3");
        QVERIFY(QFile::exists(f.books.path("PIC/1-12.jpg")));
        QVERIFY(!QFile::exists(f.books.path("PIC/1-12abc.jpg")));
        QVERIFY(!store->isEnabled());
        QCOMPARE(f.prompts.messages(), QStringList());

        // New blanks the frame; the loaded voucher shows its picture again
        f.click("Command2");
        QVERIFY(frame->pixmap().isNull());
        f.addLine(ReceiptVoucher, 12, 20001, 0, 5);
        f.addLine(ReceiptVoucher, 12, 60001, 5, 0);
        f.type("Text10", "12");
        f.enter("Text10");
        QVERIFY(!frame->pixmap().isNull());
        QCOMPARE(frame->pixmap().toImage().pixelColor(1, 1), QColor(Qt::red));
        f.type("Text10", "13");
        f.enter("Text10");
        QVERIFY(frame->pixmap().isNull());
    }

    void pictureThatCannotBeStoredSaysSo_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("removeSource");
        QTest::addColumn<QString>("message");
        const QString numberMessage = QStringLiteral("تأكد من الرقم !! ");
        QTest::newRow("no number") << int(PaymentVoucher) << "0" << false << numberMessage;
        QTest::newRow("chosen file gone") << int(PaymentVoucher) << "5" << true << QStringLiteral("تعذر حفظ الصورة !! ");
        // A number the save refuses, whose whole part is another document's.
        QTest::newRow("receipt 12.5") << int(ReceiptVoucher) << "12.5" << false << numberMessage;
        QTest::newRow("payment 12.5") << int(PaymentVoucher) << "12.5" << false << numberMessage;
        QTest::newRow("past 15 digits") << int(ReceiptVoucher) << "1000000000000012" << false << numberMessage;
    }
    void pictureThatCannotBeStoredSaysSo()
    {
        QFETCH(int, type);
        QFETCH(QString, number);
        QFETCH(bool, removeSource);
        QFETCH(QString, message);
        WindowFixture f;
        const QString blue = f.books.path("blue.png");
        writePicture(blue, Qt::blue);
        const QString twelve = f.books.path(QStringLiteral("PIC/%1-12.jpg").arg(type));
        QVERIFY(QDir().mkpath(QFileInfo(twelve).absolutePath()));
        writePicture(twelve, Qt::red);
        QFile twelveFile(twelve);
        QVERIFY(twelveFile.open(QIODevice::ReadOnly));
        const QByteArray twelveBytes = twelveFile.readAll();
        twelveFile.close();
        const QStringList before = QDir(QFileInfo(twelve).absolutePath()).entryList(QDir::Files);

        f.open(type);
        f.prompts.answerFile(blue);
        f.click("Command1");
        if (removeSource)
            QFile::remove(blue);
        f.type("Text10", number);
        f.click("Command3");
        QCOMPARE(f.prompts.messages(), QStringList{message});
        QVERIFY(f.box<QPushButton>("Command3")->isEnabled());
        QCOMPARE(QDir(QFileInfo(twelve).absolutePath()).entryList(QDir::Files), before);
        QVERIFY(twelveFile.open(QIODevice::ReadOnly));
        QCOMPARE(twelveFile.readAll(), twelveBytes);
    }

    void printShowsTheStoredVoucher()
    {
        WindowFixture f;
        f.open(PaymentVoucher);
        f.fillIn("250");
        f.click("Command8");
        f.type("Text10", "1");
        f.enter("Text10");
        f.type("Text19", "999");
        f.click("Command4");
        QCOMPARE(f.text("Text19"), QStringLiteral("250"));
        QList<ReportPreview *> previews = f.window->findChildren<ReportPreview *>();
        QCOMPARE(previews.size(), 1);
        const ReportDocument &report = previews.at(0)->report();
        auto caption = [&](const char *section, const char *control) {
            const ReportControl *c = report.control(QLatin1String(section), QLatin1String(control));
            return c ? c->caption : QStringLiteral("(missing)");
        };
        QCOMPARE(caption("PageHeader", "Label1"), QStringLiteral("صرف"));
        QCOMPARE(caption("PageHeader", "Label58"), QStringLiteral("1"));
        QCOMPARE(caption("Detail", "Label22"), QStringLiteral("يصرف لحساب"));
        QCOMPARE(caption("Detail", "Label49"), QStringLiteral("محمد علي"));
        QCOMPARE(caption("Detail", "Label53"), QStringLiteral("250"));
        QCOMPARE(caption("Detail", "Label50"), AmountInWords(250));
        QCOMPARE(caption("Detail", "Label51"), QStringLiteral("_"));
        QCOMPARE(caption("Detail", "Label62"), QStringLiteral("$"));
        f.click("Command4");
        QCOMPARE(f.window->findChildren<ReportPreview *>().size(), 2);
        QCOMPARE(f.prompts.messages(), QStringList());
    }

    void printOfAnUnsavedVoucherEmptiesTheWindow()
    {
        WindowFixture f;
        f.open(ReceiptVoucher);
        f.fillIn();
        f.click("Command4");
        QCOMPARE(f.text("Text1"), QString());
        QCOMPARE(f.text("Text19"), QString());
        QCOMPARE(f.window->findChildren<ReportPreview *>().size(), 0);
        QCOMPARE(f.prompts.messages(), QStringList());
    }

    // A stored voucher that cannot be read, loaded or printed, is no voucher
    // that does not exist: the boxes keep what they showed (no "صفر", no
    // base of 0), nothing is printed, and each attempt says why.
    void aVoucherThatCannotBeReadKeepsItsBoxes_data()
    {
        QTest::addColumn<bool>("held");   // by another program, past the wait
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("message");
        const QString held = ReadFailureMessage(DbResult::failure(5, {}, {}), QStringLiteral("السند"));
        const QString failing = ReadFailureMessage(DbResult::failure(1, {}, {}), QStringLiteral("السند"));
        QTest::newRow("loaded, books held") << true << "Image5" << held;
        QTest::newRow("printed, books held") << true << "Command4" << held;
        QTest::newRow("loaded, failing") << false << "Image5" << failing;
        QTest::newRow("printed, failing") << false << "Command4" << failing;
    }
    void aVoucherThatCannotBeReadKeepsItsBoxes()
    {
        QFETCH(bool, held);
        QFETCH(QString, button);
        QFETCH(QString, message);
        WindowFixture f;
        f.addLine(ReceiptVoucher, 4, 20001, 0, 1500.5);
        f.addLine(ReceiptVoucher, 4, 60001, 1500.5, 0);
        f.open(ReceiptVoucher);
        f.type("Text10", "4");
        f.enter("Text10");
        const QStringList shown = f.allBoxes();
        QVERIFY(shown.contains(QStringLiteral("Text19=1500.5")));
        QVERIFY(shown.contains(QStringLiteral("Text4=1500.5")));
        std::optional<HeldLock> lock;
        if (held) {
            f.books.db().setBusyTimeout(200);
            lock.emplace(f.books.dbPath(), TestBooks::key(), std::chrono::milliseconds(1500));
            QVERIFY(lock->taken());
        } else {
            f.books.db().setFailureHook([](const QString &sql) { return sql.contains("moneylst.no_money = ?"); });
        }
        f.click(qPrintable(button));
        f.click(qPrintable(button));
        lock.reset();
        f.books.db().setFailureHook({});
        f.books.db().setBusyTimeout(Connection::BusyTimeoutMs);
        QCOMPARE(f.prompts.messages(), (QStringList{message, message}));
        QCOMPARE(f.allBoxes(), shown);
        QCOMPARE(f.window->findChildren<ReportPreview *>().size(), 0);
    }

    // A next number that cannot be read is left out, never shown as 1: at
    // the opening (the books held by another program) and after a save.
    void aNextNumberThatCannotBeReadIsLeftOut()
    {
        WindowFixture f;
        f.addLine(ReceiptVoucher, 122, 20001, 0, 5);
        {
            f.books.db().setBusyTimeout(200);
            HeldLock lock(f.books.dbPath(), TestBooks::key(), std::chrono::milliseconds(1000));
            QVERIFY(lock.taken());
            f.open(ReceiptVoucher);
        }
        f.books.db().setBusyTimeout(Connection::BusyTimeoutMs);
        QCOMPARE(f.text("Text10"), QString());
        QCOMPARE(f.prompts.messages(),
                 QStringList{ReadFailureMessage(DbResult::failure(5, {}, {}), QStringLiteral("قائمة العملات"))});

        f.prompts.clear();
        f.open(ReceiptVoucher);
        QCOMPARE(f.text("Text10"), QStringLiteral("123"));
        f.fillIn();
        f.books.db().setFailureHook([](const QString &sql) { return sql.contains("Max(moneylst.no_money)"); });
        f.click("Command8");
        f.books.db().setFailureHook({});
        QCOMPARE(f.lines(QStringLiteral("no_money = 123")), 2);
        QCOMPARE(f.text("Text10"), QString());
        QCOMPARE(f.prompts.messages(), QStringList{ReadFailureMessage(DbResult::failure(1, {}, {}),
                                                                      QStringLiteral("رقم السند التالي"))});
    }

    void homeScreenOpensAVoucherByNumber()
    {
        WindowFixture f;
        f.addLine(ReceiptVoucher, 4, 20001, 0, 15);
        f.addLine(ReceiptVoucher, 4, 60001, 15, 0);
        f.open(ReceiptVoucher);
        QVERIFY(QMetaObject::invokeMethod(f.window, "ShowDocumentNumber", Q_ARG(QString, QStringLiteral("4"))));
        QCOMPARE(QApplication::focusWidget(), f.box<QWidget>("Text10"));
        QCOMPARE(f.text("Text1"), QString());
        f.enter("Text10");
        QCOMPARE(f.text("Text1"), QStringLiteral("20001"));
        QCOMPARE(f.text("Text19"), QStringLiteral("15"));
    }

    void mainWindowButtonsOpenTheWindowsFresh_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("nextNumber");
        QTest::newRow("receipt") << "Image5" << "Form14" << "4";
        QTest::newRow("payment") << "Image4" << "Form15" << "1";
    }
    void mainWindowButtonsOpenTheWindowsFresh()
    {
        QFETCH(QString, button);
        QFETCH(QString, form);
        QFETCH(QString, nextNumber);
        WindowFixture f;
        f.addLine(ReceiptVoucher, 3, 20001, 0, 5);
        mainWindowHooks().receipt = &VoucherWindow::NewReceiptWindow;
        mainWindowHooks().payment = &VoucherWindow::NewPaymentWindow;
        {
            MainWindow main;
            QVERIFY(main.Load([](QWidget *, std::function<void(const QString &)>) { return true; }));
            QWidget *bar = main.findChild<QWidget *>(button);
            QVERIFY(bar);
            QTest::mouseClick(bar, Qt::LeftButton);
            QPointer<VoucherWindow> first = main.findChild<VoucherWindow *>(form);
            QVERIFY(first);
            QVERIFY(first->isVisible());
            QVERIFY(first->isWindow());
            QCOMPARE(first->findChild<QLineEdit *>("Text10")->text(), nextNumber);
            first->findChild<QLineEdit *>("Text19")->setText("75");

            QTest::mouseClick(bar, Qt::LeftButton);
            QTRY_VERIFY(first.isNull());
            VoucherWindow *second = main.findChild<VoucherWindow *>(form);
            QVERIFY(second);
            QCOMPARE(second->findChild<QLineEdit *>("Text19")->text(), QString());
            QCOMPARE(second->windowIcon().cacheKey() != 0, true);
        }
        mainWindowHooks() = MainWindowHooks();
        MainWindowLook::Reset();
        QCOMPARE(f.prompts.unexpected, QStringList());
    }

    void closeDiscardsTheWindow()
    {
        WindowFixture f;
        f.open(ReceiptVoucher);
        f.fillIn();
        f.click("cmdclose");
        QTRY_VERIFY(f.window.isNull());
        QCOMPARE(f.prompts.asked.size(), 0);
        f.open(ReceiptVoucher);
        QCOMPARE(f.text("Text1"), QString());
        QCOMPARE(f.text("Text10"), QStringLiteral("1"));
    }

    void screenshots()
    {
        const QString folder = qEnvironmentVariable("DAFTAR_SHOT_DIR");
        if (folder.isEmpty())
            QSKIP("set DAFTAR_SHOT_DIR to a folder to look at the windows");
        MapProgramFonts();
        QApplication::setLayoutDirection(Qt::RightToLeft);
        for (int type : {int(ReceiptVoucher), int(PaymentVoucher)}) {
            WindowFixture f;
            Program().ColorButtonBack = QStringLiteral("16116465");
            mainWindowHooks().receipt = &VoucherWindow::NewReceiptWindow;
            mainWindowHooks().payment = &VoucherWindow::NewPaymentWindow;
            MainWindow main;
            QVERIFY(main.Load([](QWidget *, std::function<void(const QString &)>) { return true; }));
            main.show();
            QTest::mouseClick(main.findChild<QWidget *>(type == ReceiptVoucher ? "Image5" : "Image4"), Qt::LeftButton);
            f.window = main.findChild<VoucherWindow *>();
            QVERIFY(f.window);
            const QString picture = f.books.path("picture.png");
            writePicture(picture, Qt::darkCyan);
            f.fillIn();
            if (type == PaymentVoucher)
                f.chooseCurrency(0);   // the local currency's longer symbol
            f.type("Text6", "15");
            QTest::keyClicks(f.box<QWidget>("Text7"), "payment");
            f.prompts.answerFile(picture);
            f.click("Command1");
            QTest::qWait(50);
            f.window->grab().save(folder + QStringLiteral("/voucher-%1.png").arg(type));
            if (QGuiApplication::platformName() == "xcb")
                QGuiApplication::primaryScreen()->grabWindow(0).save(folder + QStringLiteral("/screen-%1.png").arg(type));
            f.click("Command8");
            f.window->grab().save(folder + QStringLiteral("/voucher-%1-saved.png").arg(type));
            f.type("Text10", "1");
            f.enter("Text10");
            f.click("Command4");
            const QList<ReportPreview *> previews = main.findChildren<ReportPreview *>();
            QCOMPARE(previews.size(), 1);
            QTest::qWait(200);
            previews.at(0)->grab().save(folder + QStringLiteral("/preview-%1.png").arg(type));
            QFile pdf(folder + QStringLiteral("/voucher-%1.pdf").arg(type));
            QVERIFY(pdf.open(QIODevice::WriteOnly));
            pdf.write(previews.at(0)->pdf());
            pdf.close();
            f.window = nullptr;
            mainWindowHooks() = MainWindowHooks();
            MainWindowLook::Reset();
        }
    }
};

QTEST_MAIN(TestVoucherWindow)
#include "test_voucher_window.moc"
