#include "AccountChooser.h"
#include "ExchangeDealWindow.h"
#include "Fonts.h"
#include "ReadOnlyBooks.h"
#include "ScriptedPrompts.h"
#include "StoredEntryBooks.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

namespace {

class QueuedChooser : public AccountChooser
{
public:
    QueuedChooser() { AccountChoosers::set(this); }
    ~QueuedChooser() override { AccountChoosers::set(nullptr); }
    std::optional<ChosenAccount> choose(QWidget *) override
    {
        ++calls;
        return answers.isEmpty() ? std::nullopt : answers.takeFirst();
    }
    void queue(qint64 number, const QString &name)
    {
        ChosenAccount a;
        a.number = number;
        a.name = name;
        answers.append(a);
    }
    QList<std::optional<ChosenAccount>> answers;
    int calls = 0;
};

template <typename T> T *child(QWidget *w, const char *name)
{
    T *c = w->findChild<T *>(QLatin1String(name));
    if (!c)
        qFatal("no %s", name);
    return c;
}

void typeText(QWidget *w, const QString &text)
{
    for (const QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

void pressEnter(QWidget *w)
{
    QTest::keyClick(w, Qt::Key_Return);
}

} // namespace

class TestExchangeDealWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { MapProgramFonts(); }
    void controlsAndCurrencies();
    void enterWalksAndPicks();
    void okWritesNineLines();
    void refusedAmountKeepsWindow_data();
    void refusedAmountKeepsWindow();
    void closeWritesNothing();
    void currenciesThatCannotBeReadBuildNothing();
};

void TestExchangeDealWindow::controlsAndCurrencies()
{
    StoredEntryBooks b;
    b.db().exec(QStringLiteral("INSERT INTO umlaat (id_umlat, name_umlat, sarf_umlat, rmz_umlat) "
                               "VALUES (3, 'محلي ثان', 1, 'م2')"));
    ExchangeDealWindow w;
    QCOMPARE(w.objectName(), QStringLiteral("Form130"));
    QCOMPARE(w.windowTitle(), QStringLiteral("صناعة قيد"));
    auto *currencies = child<QComboBox>(&w, "Combo1");
    QCOMPARE(currencies->count(), 3);
    QCOMPARE(currencies->currentIndex(), -1);
    auto *base = child<QComboBox>(&w, "Combo2");
    QVERIFY(!base->isEnabled());
    // With several currencies at rate 1 the last one stands there.
    QCOMPARE(base->currentText(), QStringLiteral("م2"));
    QCOMPARE(child<QPushButton>(&w, "Command8")->text(), QStringLiteral("موافق/ OK"));
    QCOMPARE(child<QPushButton>(&w, "cmdclose")->text(), QStringLiteral("اغلاق / Close"));
    for (const char *locked : {"Text1", "Text2", "Text8", "Text9", "Text14", "Text16", "Text19", "Text20", "Text23", "Text24"})
        QVERIFY(child<QLineEdit>(&w, locked)->isReadOnly());

    auto *words = child<QTextEdit>(&w, "Text26");
    QCOMPARE(words->toPlainText(), QStringLiteral("صفر"));
    child<QLineEdit>(&w, "Text4")->setText(QStringLiteral("12abc"));
    QCOMPARE(words->toPlainText(), QString());
    child<QLineEdit>(&w, "Text4")->setText(QStringLiteral("25"));
    QVERIFY(words->toPlainText().contains(QStringLiteral("خمسة وعشرون")));

    if (qEnvironmentVariableIsSet("DAFTAR_SHOT_DIR")) {
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.grab().save(qEnvironmentVariable("DAFTAR_SHOT_DIR") + QStringLiteral("/exchange-deal.png"));
    }
}

void TestExchangeDealWindow::enterWalksAndPicks()
{
    StoredEntryBooks b;
    QueuedChooser chooser;
    ExchangeDealWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto *amount = child<QLineEdit>(&w, "Text4");
    QTRY_COMPARE(QApplication::focusWidget(), amount);
    typeText(amount, QStringLiteral("100"));
    pressEnter(amount);
    auto *currency = child<QComboBox>(&w, "Combo1");
    QCOMPARE(QApplication::focusWidget(), currency);
    typeText(currency, QStringLiteral("x"));   // typing does not choose a currency
    QCOMPARE(currency->currentIndex(), -1);
    currency->setCurrentIndex(currency->findText(QStringLiteral("$")));
    pressEnter(currency);
    QCOMPARE(QApplication::focusWidget(), child<QLineEdit>(&w, "Text5"));
    typeText(QApplication::focusWidget(), QStringLiteral("5"));
    pressEnter(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget(), child<QLineEdit>(&w, "Text3"));
    typeText(QApplication::focusWidget(), QStringLiteral("4"));
    pressEnter(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget(), child<QLineEdit>(&w, "Text1"));

    chooser.queue(20001, QStringLiteral("محمد علي"));
    pressEnter(child<QLineEdit>(&w, "Text1"));
    QCOMPARE(child<QLineEdit>(&w, "Text2")->text(), QStringLiteral("محمد علي"));
    QCOMPARE(QApplication::focusWidget(), child<QLineEdit>(&w, "Text8"));
    // Enter on a row that holds an account picks again; no answer leaves the row empty.
    child<QLineEdit>(&w, "Text1")->setFocus();
    pressEnter(child<QLineEdit>(&w, "Text1"));
    QCOMPARE(chooser.calls, 2);
    QCOMPARE(child<QLineEdit>(&w, "Text1")->text(), QString());
    QCOMPARE(child<QLineEdit>(&w, "Text2")->text(), QString());
    QCOMPARE(QApplication::focusWidget(), child<QLineEdit>(&w, "Text1"));

    chooser.queue(60002, QStringLiteral("صندوق الفرع"));
    child<QToolButton>(&w, "Image4")->click();
    QCOMPARE(child<QLineEdit>(&w, "Text19")->text(), QStringLiteral("60002"));
    QCOMPARE(child<QLineEdit>(&w, "Text20")->text(), QStringLiteral("صندوق الفرع"));
    QCOMPARE(QApplication::focusWidget(), child<QLineEdit>(&w, "Text23"));
    chooser.queue(90001, QStringLiteral("فروقات"));
    pressEnter(child<QLineEdit>(&w, "Text23"));
    QCOMPARE(QApplication::focusWidget(), child<QPushButton>(&w, "Command8"));
}

void TestExchangeDealWindow::okWritesNineLines()
{
    StoredEntryBooks b;
    QueuedChooser chooser;
    ExchangeDealWindow w;
    child<QLineEdit>(&w, "Text4")->setText(QStringLiteral("1,500"));
    child<QComboBox>(&w, "Combo1")->setCurrentIndex(child<QComboBox>(&w, "Combo1")->findText(QStringLiteral("$")));
    child<QLineEdit>(&w, "Text5")->setText(QStringLiteral("3.7"));
    child<QLineEdit>(&w, "Text3")->setText(QStringLiteral("3.75"));
    const char *pictures[] = {"Image2", "Image1", "Image3", "Image4", "Image5"};
    const qint64 numbers[] = {20001, 30001, 20002, 60002, 90001};
    for (int i = 0; i < 5; ++i) {
        chooser.queue(numbers[i], QStringLiteral("حساب %1").arg(i + 1));
        child<QToolButton>(&w, pictures[i])->click();
    }
    child<QPushButton>(&w, "Command8")->click();
    QCOMPARE(w.result(), int(QDialog::Accepted));
    QCOMPARE(w.lines().size(), 9);
    QCOMPARE(w.lines()[0][1], QStringLiteral("20001"));
    QCOMPARE(w.lines()[0][4], QStringLiteral("5550"));
    QCOMPARE(w.lines()[4][1], QStringLiteral("90001"));
    QCOMPARE(w.lines()[4][5], QStringLiteral("محلي"));
    QCOMPARE(w.lines()[4][8], QStringLiteral("75"));
    QCOMPARE(w.lines()[2][10], QStringLiteral("بيع 1,500 $ بصرف 3.75 من حساب 1"));
}

void TestExchangeDealWindow::refusedAmountKeepsWindow_data()
{
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("purchaseRate");
    QTest::addColumn<QString>("saleRate");
    QTest::addColumn<QString>("message");
    const QString amountMessage = QStringLiteral("تأكد من المبلغ !! ");
    const QString rateMessage = QStringLiteral("تأكد من سعر الصرف !! ");
    QTest::newRow("letters after the amount") << "12abc" << "3" << "4" << amountMessage;
    QTest::newRow("amount past 15 digits") << "99999999999999999999.99" << "3" << "4" << amountMessage;
    QTest::newRow("rate past 15 digits") << "12" << "3" << "3.7500000000000001" << rateMessage;
    QTest::newRow("a side past 15 digits") << "7,500,000.25" << "14,250.5" << "14,251.75" << amountMessage;
    QTest::newRow("negative sale rate") << "999999999" << "999999" << "-999" << rateMessage;
    QTest::newRow("negative purchase rate") << "100" << "-5" << "4" << rateMessage;
    QTest::newRow("decimal comma in the amount") << "1500,75" << "3.7" << "3.75" << amountMessage;
    QTest::newRow("decimal comma in the sale rate") << "1500" << "3.7" << "3,75" << rateMessage;
    QTest::newRow("a difference of 16 digits") << "987654321" << "3.75" << "14250.5" << amountMessage;
}

void TestExchangeDealWindow::refusedAmountKeepsWindow()
{
    QFETCH(QString, amount);
    QFETCH(QString, purchaseRate);
    QFETCH(QString, saleRate);
    QFETCH(QString, message);
    StoredEntryBooks b;
    ScriptedPrompts prompts;
    ExchangeDealWindow w;
    w.show();
    auto *amountBox = child<QLineEdit>(&w, "Text4");
    auto *purchaseBox = child<QLineEdit>(&w, "Text5");
    auto *saleBox = child<QLineEdit>(&w, "Text3");
    for (auto [box, text] : {std::pair{amountBox, amount}, std::pair{purchaseBox, purchaseRate},
                             std::pair{saleBox, saleRate}}) {
        box->clear();
        box->setFocus();
        typeText(box, text);
    }
    child<QPushButton>(&w, "Command8")->click();
    QCOMPARE(prompts.messages(), QStringList{message});
    QVERIFY(w.isVisible());
    QVERIFY(w.lines().isEmpty());
    QCOMPARE(amountBox->text(), amount);
    QCOMPARE(purchaseBox->text(), purchaseRate);
    QCOMPARE(saleBox->text(), saleRate);
}

void TestExchangeDealWindow::closeWritesNothing()
{
    StoredEntryBooks b;
    ExchangeDealWindow w;
    w.show();
    child<QLineEdit>(&w, "Text4")->setText(QStringLiteral("100"));
    child<QPushButton>(&w, "cmdclose")->click();
    QCOMPARE(w.result(), int(QDialog::Rejected));
    QVERIFY(!w.isVisible());
    QVERIFY(w.lines().isEmpty());
}

// A currency list that could not be read says so, and OK reads it again
// before it builds lines, so none goes to the entry without the base currency.
void TestExchangeDealWindow::currenciesThatCannotBeReadBuildNothing()
{
    StoredEntryBooks b;
    ScriptedPrompts prompts;
    QueuedChooser chooser;
    b.db().setFailureHook([](const QString &sql) { return sql.contains(QStringLiteral("FROM umlaat")); });
    ExchangeDealWindow w;
    const QString message = ReadFailureMessage(DbResult::failure(1, {}, {}), QStringLiteral("قائمة العملات"));
    QCOMPARE(prompts.messages(), QStringList{message});
    auto *currency = child<QComboBox>(&w, "Combo1");
    auto *base = child<QComboBox>(&w, "Combo2");
    QCOMPARE(currency->count(), 0);
    QCOMPARE(base->count(), 0);
    child<QLineEdit>(&w, "Text4")->setText(QStringLiteral("100"));
    child<QLineEdit>(&w, "Text5")->setText(QStringLiteral("3.7"));
    child<QLineEdit>(&w, "Text3")->setText(QStringLiteral("3.75"));
    for (const char *picture : {"Image2", "Image1", "Image3", "Image4", "Image5"}) {
        chooser.queue(20001, QStringLiteral("محمد علي"));
        child<QToolButton>(&w, picture)->click();
    }
    child<QPushButton>(&w, "Command8")->click();
    QCOMPARE(prompts.messages(), (QStringList{message, message}));
    QVERIFY(w.lines().isEmpty());
    QVERIFY(w.result() != QDialog::Accepted);

    b.db().setFailureHook({});
    child<QPushButton>(&w, "Command8")->click();
    QCOMPARE(base->currentText(), QStringLiteral("محلي"));
    QCOMPARE(w.lines().size(), 9);
    QCOMPARE(w.lines()[4][5], QStringLiteral("محلي"));
}

QTEST_MAIN(TestExchangeDealWindow)
#include "test_exchange_deal_window.moc"
