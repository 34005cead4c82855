#include "VoucherWindow.h"

#include "AccountChooser.h"
#include "Clock.h"
#include "DateEdit.h"
#include "DesignControls.h"
#include "DocumentNumbering.h"
#include "FileOpenDialog.h"
#include "MainWindowLook.h"
#include "NumberText.h"
#include "ProgramState.h"
#include "Prompts.h"
#include "ReadOnlyBooks.h"
#include "VoucherAmounts.h"
#include "VoucherLoad.h"
#include "VoucherLookup.h"
#include "VoucherPicture.h"
#include "VoucherPrint.h"
#include "VoucherSave.h"
#include "WindowLook.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTextEdit>
#include <QToolButton>

namespace {

const QString kSaveFailedPicture = QStringLiteral("تعذر حفظ الصورة !! ");

QFont captionFont()
{
    return DesignFont(QStringLiteral("Cairo"), 14.25, true);
}

QFont boxFont()
{
    return DesignFont(QStringLiteral("Arabic Transparent"), 15.75, true);
}

QFont buttonFont()
{
    return DesignFont(QStringLiteral("Cairo"), 11.25, true);
}

// Setting the text a box already holds is no change, so it runs no reaction.
void setText(QLineEdit *box, const QString &text)
{
    if (box->text() == text)
        return;
    box->setText(text);
    // A long figure shows its first digits, not its last.
    if (box->isReadOnly())
        box->setCursorPosition(0);
}

// A caption wider than its place is drawn smaller rather than clipped.
void fitCaption(QLabel *label)
{
    QFont f = label->font();
    while (f.pointSizeF() > 8 && QFontMetrics(f).horizontalAdvance(label->text()) > label->width() - 2)
        f.setPointSizeF(f.pointSizeF() - 0.75);
    label->setFont(f);
}

// A figure wider than its locked box is drawn smaller rather than cut off.
void fitFigure(QLineEdit *box)
{
    QFont f = boxFont();
    const int room = box->width() - 12;
    while (f.pointSizeF() > 8 && QFontMetrics(f).horizontalAdvance(box->text()) > room)
        f.setPointSizeF(f.pointSizeF() - 0.75);
    if (f != box->font())
        box->setFont(f);
}

} // namespace

VoucherWindow::VoucherWindow(int voucherType, QWidget *parent)
    : QWidget(parent), m_type(voucherType), m_payment(voucherType == PaymentVoucher)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(m_payment ? QStringLiteral("Form15") : QStringLiteral("Form14"));
    setWindowTitle(m_payment ? QStringLiteral("صرف") : QStringLiteral("قبض"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setLayoutDirection(Qt::RightToLeft);
    build();

    // Opening steps.
    MainWindowLook::Apply(this);
    const QIcon picker(MainWindowLook::picture(MainWindowLook::SearchButton));
    for (QToolButton *b : {Image5, Image2, Image1}) {
        b->setIcon(picker);
        b->setIconSize(QSize(TwipsToPixels(435, this), TwipsToPixels(435, this)));
    }

    QColor buttonBack = ColorFromSetting(Program().ColorButtonBack);
    if (!buttonBack.isValid())
        buttonBack = QApplication::palette().color(QPalette::HighlightedText);
    for (QPushButton *b : {Command8, Command2, Command4, cmdclose, Command1, Command3}) {
        QPalette p = b->palette();
        p.setColor(QPalette::Button, buttonBack);
        b->setPalette(p);
    }

    // Books that cannot be read now are told once, after one wait.
    const DbResult listed = fillCurrencies();
    if (listed)
        showNextNumber();
    else
        tellUnread(listed, QStringLiteral("قائمة العملات"));
    imgdate1->setValue(Clock::today().toString(QStringLiteral("yyyy/MM/dd")));
    Command3->setEnabled(false);
    Text6->setFocus();
}

QWidget *VoucherWindow::NewReceiptWindow(QWidget *parent)
{
    return new VoucherWindow(ReceiptVoucher, parent);
}

QWidget *VoucherWindow::NewPaymentWindow(QWidget *parent)
{
    return new VoucherWindow(PaymentVoucher, parent);
}

void VoucherWindow::build()
{
    auto caption = [this](const char *name, const QString &text) { return NewCaption(this, name, text, captionFont()); };
    auto box = [this](const char *name, bool locked) { return NewBox(this, name, boxFont(), locked); };
    auto hidden = [this](const char *name) { return NewHiddenBox(this, name); };
    auto manyLines = [this](const char *name, bool locked) {
        auto *e = new QTextEdit(this);
        e->setObjectName(QLatin1String(name));
        e->setFont(boxFont());
        e->setAcceptRichText(false);
        e->setReadOnly(locked);
        e->setTabChangesFocus(true);
        QTextOption centred = e->document()->defaultTextOption();
        centred.setAlignment(Qt::AlignCenter);
        e->document()->setDefaultTextOption(centred);
        return e;
    };
    auto pictureButton = [this](const char *name) { return NewPictureButton(this, name); };
    auto button = [this](const char *name, const QString &text) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setFont(buttonFont());
        b->setAutoDefault(true);   // Enter on a focused button presses it
        return b;
    };

    Label7 = caption("Label7", QStringLiteral("الرقم"));
    Text10 = box("Text10", false);
    Image5 = pictureButton("Image5");
    Label4 = caption("Label4", QStringLiteral("المرجع"));
    Text6 = box("Text6", false);
    Label9 = caption("Label9", QStringLiteral("التاريخ"));
    imgdate1 = new DateEdit(this);
    imgdate1->setObjectName(QStringLiteral("imgdate1"));
    Label1 = caption("Label1", m_payment ? QStringLiteral("يصرف لحساب") : QStringLiteral("استلمت من"));
    Text1 = box("Text1", true);
    Text2 = box("Text2", true);
    Image2 = pictureButton("Image2");
    Label8 = caption("Label8", QStringLiteral("العملة"));
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setFont(boxFont());
    Label3 = caption("Label3", QStringLiteral("سعر الصرف"));
    Text5 = box("Text5", false);
    Label2 = caption("Label2", QStringLiteral("مبلغ وقدره"));
    Text19 = box("Text19", false);
    Text3 = manyLines("Text3", true);
    Label10 = caption("Label10", QStringLiteral("المبلغ الاساسي"));
    Text4 = box("Text4", true);
    Label5 = caption("Label5", QStringLiteral("البيان"));
    Text7 = manyLines("Text7", false);
    Label6 = caption("Label6", QStringLiteral("حساب الصندوق"));
    Text9 = box("Text9", true);
    Text8 = box("Text8", true);
    Image1 = pictureButton("Image1");
    Command8 = button("Command8", QStringLiteral("حفظ / Save"));
    Command2 = button("Command2", QStringLiteral("جديد / New"));
    Command4 = button("Command4", QStringLiteral("طباعة / Print"));
    cmdclose = button("cmdclose", QStringLiteral("اغلاق / Close"));
    Image3 = new QLabel(this);
    Image3->setObjectName(QStringLiteral("Image3"));
    Image3->setScaledContents(true);
    Image3->setFrameShape(QFrame::Box);
    Command1 = button("Command1", QStringLiteral("تحميل صورة"));
    Command3 = button("Command3", QStringLiteral("حفظ صورة"));

    Text11 = hidden("Text11");
    Text12 = hidden("Text12");
    Image4 = new QLabel(this);
    Image4->setObjectName(QStringLiteral("Image4"));
    Image4->hide();
    if (m_payment) {
        Text13 = hidden("Text13");
        Text15 = hidden("Text15");
        Text16 = hidden("Text16");
        Text17 = hidden("Text17");
    }

    placeControls();
    setTabOrderChain();

    for (QWidget *w : std::initializer_list<QWidget *>{Text10, Text6, Text1, Combo1, Text5, Text19, Text7, Text9})
        w->installEventFilter(this);

    connect(Combo1, &QComboBox::activated, this, &VoucherWindow::chooseCurrency);
    connect(Text19, &QLineEdit::textChanged, this, &VoucherWindow::amountChanged);
    connect(Text5, &QLineEdit::textChanged, this, &VoucherWindow::rateChanged);
    connect(Image5, &QToolButton::clicked, this, &VoucherWindow::LoadVoucher);
    connect(Image2, &QToolButton::clicked, this, &VoucherWindow::PickPartyAccount);
    connect(Image1, &QToolButton::clicked, this, &VoucherWindow::PickCashBoxAccount);
    connect(Command8, &QPushButton::clicked, this, &VoucherWindow::SaveVoucher);
    connect(Command2, &QPushButton::clicked, this, &VoucherWindow::NewVoucher);
    connect(Command4, &QPushButton::clicked, this, &VoucherWindow::PrintVoucher);
    connect(cmdclose, &QPushButton::clicked, this, &QWidget::close);
    connect(Command1, &QPushButton::clicked, this, &VoucherWindow::ChooseVoucherPicture);
    connect(Command3, &QPushButton::clicked, this, &VoucherWindow::StoreVoucherPicture);
}

void VoucherWindow::placeControls()
{
    auto at = [](QWidget *w, int left, int top, int width, int height) { PlaceTwips(w, left, top, width, height); };
    const int captionHeight = 615;
    at(Label7, 12525, 120, 1335, captionHeight);
    at(Text10, 9840, 240, 2055, 525);
    at(Image5, 11880, 240, 495, 495);
    if (m_payment)
        at(Label4, 8775, 120, 1125, captionHeight);
    else
        at(Label4, 8850, 120, 975, captionHeight);
    at(Text6, 7320, 240, 1455, 525);
    at(Label9, 6315, 120, 1000, captionHeight);
    at(imgdate1, m_payment ? 4680 : 4560, 240, 1620, 495);
    if (m_payment)
        at(Label1, 12090, 840, 1695, captionHeight);
    else
        at(Label1, 12180, 840, 1695, captionHeight);
    at(Text1, 9885, 960, 2055, 525);
    at(Text2, 5040, 960, 4875, 525);
    at(Image2, 4560, 960, 495, 495);
    at(Label8, 12270, 1560, 1600, captionHeight);
    at(Combo1, 11280, 1680, 735, 495);
    at(Label3, 9645, 1560, 1600, captionHeight);
    at(Text5, 8040, 1680, 1455, 525);
    at(Label2, 12210, 2280, 1695, captionHeight);
    at(Text19, 9885, 2400, 2055, 525);
    at(Text3, 4560, 2400, 5355, 1005);
    at(Label10, 11940, m_payment ? 2880 : 2760, 2000, captionHeight);
    at(Text4, 9885, 2880, 2055, 525);
    at(Label5, 12210, 3480, 1695, captionHeight);
    at(Text7, 4560, 3600, 7395, 1005);
    at(Label6, 11970, 4800, 1970, captionHeight);
    at(Text9, 9885, 4920, 2055, 525);
    at(Text8, 5040, 4920, 4875, 525);
    at(Image1, 4560, 4920, 495, 495);
    at(Command8, 11640, 5640, 2055, 975);
    at(Command2, 9360, 5640, 2055, 975);
    at(Command4, 7080, 5640, 2055, 975);
    at(cmdclose, 4800, 5640, 2055, 975);
    at(Image3, 120, 240, 4335, 5655);
    at(Command1, 2280, 6000, 2175, 615);
    at(Command3, 120, 6000, 2175, 615);
    for (QLabel *l : {Label7, Label4, Label9, Label1, Label8, Label3, Label2, Label10, Label5, Label6})
        fitCaption(l);
    if (m_payment)
        setFixedSize(TwipsToPixels(13995, this), TwipsToPixels(6885, this));
    else
        setFixedSize(TwipsToPixels(13980, this), TwipsToPixels(6825, this));
}

void VoucherWindow::setTabOrderChain()
{
    QList<QWidget *> order{Text6, Text1, Text4, Combo1, Text5, Text7, Text9, Command8};
    if (m_payment)
        order << Command3 << Command1 << Text10 << Text8 << Text2 << cmdclose << Text19 << Command4 << Command2
              << Text3 << imgdate1;
    else
        order << cmdclose << Text2 << Text8 << Text10 << Command1 << Command2 << Command3 << Text19 << Command4
              << Text3 << imgdate1;
    order << Text6;   // the date box's last Enter comes round to the reference box
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void VoucherWindow::tellUnread(const DbResult &failure, const QString &what)
{
    MsgBox(ReadFailureMessage(failure, what), vbOKOnly, vbExclamation, this);
}

void VoucherWindow::showNextNumber()
{
    DbResult read;
    const qint64 next = DocumentNumbering::NextNumber(Program().DbConnection, m_type, &read);
    // A number that could not be read is left out, never guessed.
    Text10->setText(read ? PlainNumber(double(next)) : QString());
    if (!read)
        tellUnread(read, QStringLiteral("رقم السند التالي"));
}

DbResult VoucherWindow::fillCurrencies()
{
    Combo1->clear();
    DbResult read;
    for (const VoucherLookup::Currency &c : VoucherLookup::Currencies(Program().DbConnection, &read))
        Combo1->addItem(c.symbol, QVariant(c.id));
    Combo1->setCurrentIndex(-1);
    // The symbols read in the size of the other boxes; the list opens as wide
    // as its longest symbol, however narrow the box is.
    Combo1->setFont(boxFont());
    int widest = 0;
    for (int i = 0; i < Combo1->count(); ++i)
        widest = qMax(widest, QFontMetrics(boxFont()).horizontalAdvance(Combo1->itemText(i)));
    Combo1->view()->setMinimumWidth(widest + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 24);

    // The closed box shows its whole symbol: it widens towards its caption,
    // which keeps its right edge.
    QStyleOptionComboBox option;
    option.initFrom(Combo1);
    const QRect field = Combo1->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, Combo1);
    const int missing = widest - (field.width() - 2);
    if (missing > 0) {
        Combo1->resize(Combo1->width() + missing, Combo1->height());
        const int labelRight = Label8->geometry().right();
        const int labelLeft = qMax(Label8->x(), Combo1->geometry().right() + 1);
        Label8->setGeometry(labelLeft, Label8->y(), labelRight - labelLeft + 1, Label8->height());
        fitCaption(Label8);
    }
    return read;
}

void VoucherWindow::chooseCurrency(int index)
{
    if (index < 0)
        return;
    setText(Text11, PlainNumber(Combo1->itemData(index).toDouble()));
    setText(Text5, QStringLiteral("1"));
    DbResult read;
    if (const auto c = VoucherLookup::CurrencyBySymbol(Program().DbConnection, Combo1->currentText(), &read)) {
        setText(Text5, PlainNumber(c->rate));
        setText(Text11, PlainNumber(double(c->id)));
    }
    if (!read) {
        // A rate of 1 that was never read would be saved as the currency's.
        setText(Text5, QString());
        tellUnread(read, QStringLiteral("سعر العملة"));
    }
}

void VoucherWindow::amountChanged()
{
    Text3->setPlainText(VoucherAmounts::WordsText(Text19->text()));
    rateChanged();
}

void VoucherWindow::rateChanged()
{
    setText(Text4, VoucherAmounts::BaseAmountText(Text19->text(), Text5->text(), Program().ExchangeRateMethod,
                                                  Text4->text()));
    fitFigure(Text4);
}

void VoucherWindow::setCurrencyText(const QString &symbol)
{
    Combo1->setCurrentIndex(symbol.isEmpty() ? -1 : Combo1->findText(symbol, Qt::MatchExactly));
}

void VoucherWindow::setNotes(const QString &text)
{
    if (Text7->toPlainText() != text)
        Text7->setPlainText(text);
}

void VoucherWindow::setRecordedStanding(QLineEdit *balance, QLineEdit *nature, double balanceValue, int natureValue)
{
    if (!balance || !nature)
        return;
    setText(balance, PlainNumber(balanceValue));
    setText(nature, PlainNumber(natureValue));
    (balance == Text13 ? m_partyBalanceUnread : m_cashBalanceUnread) = false;
}

void VoucherWindow::referenceLookup()
{
    DbResult read;
    if (const auto party = VoucherLookup::PartyOfReference(Program().DbConnection, Text6->text(), &read)) {
        setText(Text1, PlainNumber(double(party->number)));
        setText(Text2, party->name);
        setRecordedStanding(Text13, Text15, party->balance, party->nature);
    }
    if (!read)
        tellUnread(read, QStringLiteral("حساب المرجع"));
    Text1->setFocus();
}

bool VoucherWindow::enterPressed(QObject *watched)
{
    if (watched == Text10) {
        LoadVoucher();
    } else if (watched == Text6) {
        referenceLookup();
    } else if (watched == Text1) {
        if (LeadingNumber(Text1->text()) == 0)
            PickPartyAccount();
        else
            Text19->setFocus();
    } else if (watched == Combo1) {
        Text5->setFocus();
    } else if (watched == Text5) {
        Text19->setFocus();
    } else if (watched == Text19) {
        Text7->setFocus();
    } else if (watched == Text7) {
        Text9->setFocus();
    } else if (watched == Text9) {
        if (LeadingNumber(Text9->text()) == 0)
            PickCashBoxAccount();
        else
            Command8->setFocus();
    } else {
        return false;
    }
    return true;
}

bool VoucherWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && plain)
            return enterPressed(watched);
        // The currency is only chosen from the list.
        if (watched == Combo1 && !key->text().isEmpty() && key->text().at(0).isPrint())
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

void VoucherWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_centred)
        return;
    m_centred = true;
    CentreOnScreen(this);
}

void VoucherWindow::ShowDocumentNumber(const QString &number)
{
    Text10->setText(number);
    Text10->setFocus();
}

void VoucherWindow::blankPicture()
{
    Image3->setPixmap(Image4->pixmap());
}

void VoucherWindow::showPicture(const QString &file)
{
    const QImage image = VoucherPicture::Read(file);
    if (image.isNull())
        blankPicture();
    else
        Image3->setPixmap(QPixmap::fromImage(image));
}

VoucherBoxes VoucherWindow::boxes() const
{
    VoucherBoxes b;
    b.number = Text10->text();
    b.date = imgdate1->value();
    b.partyAccount = Text1->text();
    b.partyName = Text2->text();
    b.cashAccount = Text9->text();
    b.cashName = Text8->text();
    b.currencyId = Text11->text();
    b.currencySymbol = Combo1->currentText();
    b.rate = Text5->text();
    b.amount = Text19->text();
    b.baseAmount = Text4->text();
    b.reference = Text6->text();
    b.notes = Text7->toPlainText();
    if (m_payment) {
        b.partyBalance = Text13->text();
        b.partyNature = Text15->text();
        b.cashBalance = Text16->text();
        b.cashNature = Text17->text();
        b.partyBalanceUnread = m_partyBalanceUnread;
        b.cashBalanceUnread = m_cashBalanceUnread;
    }
    return b;
}

void VoucherWindow::NewVoucher()
{
    showNextNumber();
    clearVoucherBoxes();
    blankPicture();
    Text1->setFocus();
}

// Every box that belongs to one voucher, so nothing of an earlier voucher
// survives a new one or a load.
void VoucherWindow::clearVoucherBoxes()
{
    for (QLineEdit *b : {Text1, Text19, Text11, Text5, Text6})
        b->clear();
    setNotes(QString());
    setCurrencyText(QString());
    for (QLineEdit *b : {Text2, Text8, Text9})
        b->clear();
    if (m_payment) {
        for (QLineEdit *b : {Text13, Text15, Text16, Text17})
            b->clear();
    }
    m_partyBalanceUnread = m_cashBalanceUnread = false;
}

// Fills an account's number and name boxes (and, in the payment window,
// its balance and nature boxes) from the picker, then moves on.
void VoucherWindow::pickAccount(QLineEdit *number, QLineEdit *name, QLineEdit *balance, QLineEdit *nature, QWidget *next)
{
    number->clear();
    name->clear();
    if (m_payment)
        setRecordedStanding(balance, nature, 0, 0);
    const std::optional<ChosenAccount> chosen = AccountChoosers::current().choose(this);
    if (!chosen)
        return;
    setText(number, PlainNumber(double(chosen->number)));
    setText(name, chosen->name);
    setRecordedStanding(balance, nature, chosen->balance, chosen->nature);
    next->setFocus();
}

void VoucherWindow::PickPartyAccount()
{
    pickAccount(Text1, Text2, Text13, Text15, Combo1);
}

void VoucherWindow::PickCashBoxAccount()
{
    pickAccount(Text9, Text8, Text16, Text17, Command8);
}

bool VoucherWindow::LoadVoucher()
{
    Connection &db = Program().DbConnection;
    const LoadedVoucher v = VoucherLoad::Load(db, m_type, Text10->text());
    if (!v.result) {
        // Emptied boxes would read as a voucher that does not exist, or of 0.
        tellUnread(v.result, QStringLiteral("السند"));
        return false;
    }
    blankPicture();
    imgdate1->setValue(Clock::today().toString(QStringLiteral("yyyy/MM/dd")));
    clearVoucherBoxes();
    if (!v.found)
        return true;
    showPicture(VoucherPicture::FileFor(Program().DataFolder, m_type, Text10->text()));
    if (!v.hasParty)
        return true;
    imgdate1->setValue(v.date);
    setText(Text1, v.partyAccount);
    setText(Text19, v.amount);
    setText(Text11, v.currencyId);
    setText(Text5, v.rate);
    setText(Text6, v.reference);
    setNotes(v.notes);
    setCurrencyText(v.currencySymbol);
    setText(Text2, v.partyName);
    // A balance that could not be read stays empty, and the next one is not
    // tried: it would wait for the same books again.
    DbResult standing;
    if (m_payment) {
        const VoucherLookup::AccountStanding party = VoucherLookup::StandingOf(db, qint64(LeadingNumber(v.partyAccount)));
        standing = party.result;
        if (standing)
            setRecordedStanding(Text13, Text15, party.balance, party.nature);
        m_partyBalanceUnread = !standing;
    }
    if (v.hasCashBox) {
        setText(Text9, v.cashAccount);
        setText(Text8, v.cashName);
        if (m_payment && standing) {
            const VoucherLookup::AccountStanding cash = VoucherLookup::StandingOf(db, qint64(LeadingNumber(v.cashAccount)));
            standing = cash.result;
            if (standing)
                setRecordedStanding(Text16, Text17, cash.balance, cash.nature);
        }
        m_cashBalanceUnread = m_payment && !standing;
    }
    if (!standing)
        tellUnread(standing, QStringLiteral("رصيد الحساب"));
    return true;
}

void VoucherWindow::ChooseVoucherPicture()
{
    const FileOpenDialog::Choice choice = FileOpenDialog::Show(this);
    if (choice.cancelled)
        return;
    blankPicture();
    Text12->setText(choice.file);
    showPicture(Text12->text());
    Command3->setEnabled(true);
}

void VoucherWindow::StoreVoucherPicture()
{
    if (Text12->text().isEmpty())
        return;
    // Only under a number the save accepts: 12.5 is no voucher, but its file would be 12's.
    const QString target = DocumentNumbering::NumberOf(Text10->text())
        ? VoucherPicture::FileFor(Program().DataFolder, m_type, Text10->text())
        : QString();
    if (target.isEmpty()) {
        MsgBox(QStringLiteral("تأكد من الرقم !! "), vbOKOnly, vbNoIcon, this);
        return;
    }
    if (!VoucherPicture::Store(Text12->text(), target)) {
        MsgBox(kSaveFailedPicture, vbOKOnly, vbNoIcon, this);
        return;
    }
    Command3->setEnabled(false);
}

void VoucherWindow::SaveVoucher()
{
    VoucherSave save(Program().DbConnection, m_type);
    const VoucherSaveResult result = save.save(boxes(), [this](const QString &question) {
        return MsgBox(question, vbYesNo, vbQuestion, this) == vbYes;
    });
    switch (result.outcome) {
    case VoucherSaveResult::Stored:
        NewVoucher();
        break;
    case VoucherSaveResult::Refused:
    case VoucherSaveResult::Failed:
        MsgBox(result.message, vbOKOnly, vbNoIcon, this);
        break;
    case VoucherSaveResult::CurrencyGone:
        MsgBox(result.message, vbOKOnly, vbNoIcon, this);
        // The list offered is the one stored now; the gone currency is chosen no more.
        if (const DbResult listed = fillCurrencies(); !listed)
            tellUnread(listed, QStringLiteral("قائمة العملات"));
        Text11->clear();
        break;
    case VoucherSaveResult::Withdrawn:
        break;
    }
}

void VoucherWindow::PrintVoucher()
{
    if (!LoadVoucher())
        return;
    if (!(LeadingNumber(Text10->text()) > 0))
        return;
    if (!(LeadingNumber(Text4->text()) > 0))
        return;
    if (Text2->text().isEmpty())
        return;
    VoucherPrintData data;
    data.title = windowTitle();
    data.partyCaption = Label1->text();
    data.number = Text10->text();
    data.date = imgdate1->value();
    data.party = Text2->text();
    data.amount = Text19->text();
    data.words = Text3->toPlainText();
    data.notes = Text7->toPlainText();
    data.currency = Combo1->currentText();
    ShowVoucherReport(data, this);
}
