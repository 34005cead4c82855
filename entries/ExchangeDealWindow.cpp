#include "ExchangeDealWindow.h"

#include "AccountChooser.h"
#include "DesignControls.h"
#include "MainWindowLook.h"
#include "NumberText.h"
#include "ProgramState.h"
#include "Prompts.h"
#include "ReadOnlyBooks.h"
#include "VoucherAmounts.h"
#include "VoucherLookup.h"
#include "WindowLook.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>

namespace {

QFont captionFont()
{
    return DesignFont(QStringLiteral("Cairo"), 12, true);
}

QFont boxFont()
{
    return DesignFont(QStringLiteral("Arabic Transparent"), 14.25, true);
}

} // namespace

ExchangeDealWindow::ExchangeDealWindow(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form130"));
    setWindowTitle(QStringLiteral("صناعة قيد"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setLayoutDirection(Qt::RightToLeft);
    setModal(true);
    build();

    MainWindowLook::Apply(this);
    QPalette words = Text26->palette();
    words.setColor(QPalette::Base, MainWindowLook::backColor());
    Text26->setPalette(words);
    const QIcon picker(MainWindowLook::picture(MainWindowLook::SearchButton));
    for (const AccountRow &row : m_rows) {
        row.picker->setIcon(picker);
        row.picker->setIconSize(QSize(TwipsToPixels(375, this), TwipsToPixels(375, this)));
    }
    const QColor buttonBack = ColorFromSetting(Program().ColorButtonBack);
    if (buttonBack.isValid()) {
        for (QPushButton *b : {Command8, cmdclose}) {
            QPalette p = b->palette();
            p.setColor(QPalette::Button, buttonBack);
            b->setPalette(p);
        }
    }
    fillCurrencies();
    amountChanged();
    Text4->setFocus();
}

void ExchangeDealWindow::build()
{
    auto caption = [this](const char *name, const QString &text) { return NewCaption(this, name, text, captionFont()); };
    auto box = [this](const char *name, bool locked) { return NewBox(this, name, boxFont(), locked); };
    auto pictureButton = [this](const char *name) { return NewPictureButton(this, name); };
    auto button = [this](const char *name, const QString &text) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setFont(DesignFont(QStringLiteral("Cairo"), 11.25, true));
        b->setAutoDefault(false);
        return b;
    };
    auto combo = [this](const char *name) {
        auto *c = new QComboBox(this);
        c->setObjectName(QLatin1String(name));
        c->setFont(boxFont());
        c->setEditable(false);
        return c;
    };

    Label1 = caption("Label1", QStringLiteral("المبلغ"));
    Text4 = box("Text4", false);
    Label2 = caption("Label2", QStringLiteral("العملة"));
    Combo1 = combo("Combo1");
    Label3 = caption("Label3", QStringLiteral("صرف الشراء"));
    Text5 = box("Text5", false);
    Label4 = caption("Label4", QStringLiteral("صرف البيع"));
    Text3 = box("Text3", false);
    Text26 = new QTextEdit(this);
    Text26->setObjectName(QStringLiteral("Text26"));
    Text26->setFont(boxFont());
    Text26->setReadOnly(true);
    Text26->setFocusPolicy(Qt::NoFocus);
    Text26->setAcceptRichText(false);
    QTextOption centred = Text26->document()->defaultTextOption();
    centred.setAlignment(Qt::AlignCenter);
    Text26->document()->setDefaultTextOption(centred);

    const struct
    {
        const char *label, *number, *name, *picture;
        const char *caption;
    } rows[5] = {
        {"Label5", "Text1", "Text2", "Image2", "الشراء من"},
        {"Label6", "Text8", "Text9", "Image1", "حسابنا الخارجي"},
        {"Label7", "Text14", "Text16", "Image3", "مباع على"},
        {"Label8", "Text19", "Text20", "Image4", "الصندوق/ البنك"},
        {"Label9", "Text23", "Text24", "Image5", "حساب الفارق"},
    };
    for (const auto &r : rows)
        m_rows.append({caption(r.label, QString::fromUtf8(r.caption)), box(r.number, true), box(r.name, true),
                       pictureButton(r.picture), nullptr});
    Text1 = m_rows[0].number, Text2 = m_rows[0].name, Image2 = m_rows[0].picker;
    Text8 = m_rows[1].number, Text9 = m_rows[1].name, Image1 = m_rows[1].picker;
    Text14 = m_rows[2].number, Text16 = m_rows[2].name, Image3 = m_rows[2].picker;
    Text19 = m_rows[3].number, Text20 = m_rows[3].name, Image4 = m_rows[3].picker;
    Text23 = m_rows[4].number, Text24 = m_rows[4].name, Image5 = m_rows[4].picker;

    Label10 = caption("Label10", QStringLiteral("العملة الاساسية"));
    Combo2 = combo("Combo2");
    Combo2->setEnabled(false);
    Command8 = button("Command8", QStringLiteral("موافق/ OK"));
    cmdclose = button("cmdclose", QStringLiteral("اغلاق / Close"));

    m_rows[0].next = Text8;
    m_rows[1].next = Text14;
    m_rows[2].next = Text19;
    m_rows[3].next = Text23;
    m_rows[4].next = Command8;

    placeControls();
    QList<QWidget *> order{Text4, Combo1, Text5, Text3, Text1, Text8, Text14, Text19, Text23, Command8, cmdclose};
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    for (QWidget *w : order)
        w->installEventFilter(this);

    connect(Text4, &QLineEdit::textChanged, this, &ExchangeDealWindow::amountChanged);
    for (int i = 0; i < m_rows.size(); ++i)
        connect(m_rows[i].picker, &QToolButton::clicked, this, [this, i] { pickAccount(i); });
    connect(Command8, &QPushButton::clicked, this, &ExchangeDealWindow::onOkClicked);
    connect(cmdclose, &QPushButton::clicked, this, &QDialog::reject);
}

void ExchangeDealWindow::placeControls()
{
    auto at = [](QWidget *w, int left, int top, int width, int height) { PlaceTwips(w, left, top, width, height); };
    at(Label1, 8040, 240, 1455, 495);
    at(Text4, 5640, 240, 2295, 495);
    at(Label2, 4320, 240, 1215, 495);
    at(Combo1, 2760, 240, 1455, 495);
    at(Label3, 8040, 840, 1455, 495);
    at(Text5, 5640, 840, 2295, 495);
    at(Label4, 4320, 840, 1215, 495);
    at(Text3, 1920, 840, 2295, 495);
    at(Text26, 240, 1440, 9255, 855);
    for (int i = 0; i < m_rows.size(); ++i) {
        const int top = 2520 + i * 645;
        at(m_rows[i].label, 7680, top, 1815, 495);
        at(m_rows[i].number, 6120, top, 1455, 495);
        at(m_rows[i].name, 840, top, 5175, 495);
        at(m_rows[i].picker, 240, top, 495, 495);
    }
    at(Label10, 7680, 5880, 1815, 495);
    at(Combo2, 6120, 5880, 1455, 495);
    at(Command8, 2640, 5760, 1815, 735);
    at(cmdclose, 720, 5760, 1815, 735);
    setFixedSize(TwipsToPixels(9675, this), TwipsToPixels(7560 - 600, this));
}

bool ExchangeDealWindow::fillCurrencies()
{
    Combo1->clear();
    Combo2->clear();
    DbResult read;
    const QList<VoucherLookup::Currency> currencies = VoucherLookup::Currencies(Program().DbConnection, &read);
    m_currenciesRead = bool(read);
    if (!read)
        MsgBox(ReadFailureMessage(read, QStringLiteral("قائمة العملات")), vbOKOnly, vbExclamation, this);
    for (const VoucherLookup::Currency &c : currencies) {
        Combo1->addItem(c.symbol);
        if (c.rate == 1) {
            Combo2->clear();
            Combo2->addItem(c.symbol);
        }
    }
    Combo1->setCurrentIndex(-1);
    return m_currenciesRead;
}

void ExchangeDealWindow::amountChanged()
{
    Text26->setPlainText(VoucherAmounts::WordsText(Text4->text()));
}

void ExchangeDealWindow::pickAccount(int row)
{
    const AccountRow &r = m_rows[row];
    r.number->clear();
    r.name->clear();
    const std::optional<ChosenAccount> chosen = AccountChoosers::current().choose(this);
    if (!chosen)
        return;
    r.number->setText(PlainNumber(double(chosen->number)));
    r.name->setText(chosen->name);
    r.next->setFocus();
}

ExchangeDealInput ExchangeDealWindow::input() const
{
    ExchangeDealInput in;
    in.amount = Text4->text();
    in.purchaseRate = Text5->text();
    in.saleRate = Text3->text();
    in.currency = Combo1->currentText();
    in.baseCurrency = Combo2->currentText();
    in.seller = {Text1->text(), Text2->text()};
    in.external = {Text8->text(), Text9->text()};
    in.buyer = {Text14->text(), Text16->text()};
    in.cash = {Text19->text(), Text20->text()};
    in.difference = {Text23->text(), Text24->text()};
    return in;
}

void ExchangeDealWindow::onOkClicked()
{
    // The base currency's lines would carry no currency.
    if (!m_currenciesRead && !fillCurrencies())
        return;
    const ExchangeDealLines built = ExchangeDeal::Build(input());
    if (!built.ok()) {
        MsgBox(built.message, vbOKOnly, vbNoIcon, this);
        return;
    }
    m_lines = built.rows;
    accept();
}

bool ExchangeDealWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (watched == Text4) {
                Combo1->setFocus();
                return true;
            }
            if (watched == Combo1) {
                Text5->setFocus();
                return true;
            }
            if (watched == Text5) {
                Text3->setFocus();
                return true;
            }
            if (watched == Text3) {
                Text1->setFocus();
                return true;
            }
            for (int i = 0; i < m_rows.size(); ++i) {
                if (watched == m_rows[i].number) {
                    pickAccount(i);
                    return true;
                }
            }
        }
        // The currency is only chosen from the list.
        if (watched == Combo1 && !key->text().isEmpty() && key->text().at(0).isPrint())
            return true;
    }
    return QDialog::eventFilter(watched, event);
}
