#include "JournalEntryWindow.h"

#include "Clock.h"
#include "DateEdit.h"
#include "DesignControls.h"
#include "DocumentNumbering.h"
#include "EntryGrid.h"
#include "EntrySave.h"
#include "MainWindowLook.h"
#include "NumberText.h"
#include "ProgramState.h"
#include "Prompts.h"
#include "ReadOnlyBooks.h"
#include "WindowLook.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>

namespace {

QFont captionFont()
{
    return DesignFont(QStringLiteral("Cairo"), 12, true);
}

QFont buttonFont()
{
    return DesignFont(QStringLiteral("Cairo"), 11.25, true);
}

QFont boxFont(double points = 14.25)
{
    return DesignFont(QStringLiteral("Arabic Transparent"), points, true);
}

} // namespace

JournalEntryWindow::JournalEntryWindow(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Form13"));
    setWindowTitle(QStringLiteral("اشعار قيد"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setLayoutDirection(Qt::RightToLeft);
    build();
    placeControls();

    // The load.
    MainWindowLook::Apply(this);
    const QSize pictureSize(TwipsToPixels(400, this), TwipsToPixels(400, this));
    Image5->setIcon(QIcon(MainWindowLook::picture(MainWindowLook::SearchButton)));
    Image1->setIcon(QIcon(MainWindowLook::BuiltInPicture(QStringLiteral("keep-template"), pictureSize * 2)));
    for (QToolButton *b : {Image5, Image1})
        b->setIconSize(pictureSize);
    const QColor buttonBack = ColorFromSetting(Program().ColorButtonBack);
    if (buttonBack.isValid()) {
        for (QPushButton *b : {Command8, cmdclose, Command1, Command3, Command2, Command4}) {
            QPalette p = b->palette();
            p.setColor(QPalette::Button, buttonBack);
            b->setPalette(p);
        }
    }
    imgdate1->setValue(Clock::today().toString(QStringLiteral("yyyy/MM/dd")));
    MSFlexGrid1->LayOut();
    buildStoredEntryControls();
    if (showNextNumber())
        readWhatIsUnread();
    MSFlexGrid1->setFocus();
}

QWidget *JournalEntryWindow::NewJournalEntryWindow(QWidget *parent)
{
    return new JournalEntryWindow(parent);
}

void JournalEntryWindow::build()
{
    auto caption = [this](const char *name, const QString &text) { return NewCaption(this, name, text, captionFont()); };
    auto total = [this](const char *name) {
        auto *e = new QLineEdit(QStringLiteral("0"), this);
        e->setObjectName(QLatin1String(name));
        e->setFont(boxFont(20.25));
        e->setAlignment(Qt::AlignCenter);
        e->setReadOnly(true);
        e->setEnabled(false);
        ShowTextWhileDisabled(e);
        return e;
    };
    auto hidden = [this](const char *name) { return NewHiddenBox(this, name); };
    auto pictureButton = [this](const char *name) { return NewPictureButton(this, name); };
    auto button = [this](const char *name, const QString &text) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setFont(buttonFont());
        return b;
    };

    Label7 = caption("Label7", QStringLiteral("الرقم"));
    Text10 = new QLineEdit(this);
    Text10->setObjectName(QStringLiteral("Text10"));
    Text10->setFont(boxFont());
    Text10->setAlignment(Qt::AlignCenter);
    Image5 = pictureButton("Image5");
    Label9 = caption("Label9", QStringLiteral("التاريخ"));
    imgdate1 = new DateEdit(this);
    imgdate1->setObjectName(QStringLiteral("imgdate1"));

    MSFlexGrid1 = new EntryGrid(this);

    Label6 = caption("Label6", QStringLiteral("عليه"));
    Text110 = total("Text110");
    Label10 = caption("Label10", QStringLiteral("له"));
    Text111 = total("Text111");
    Label11 = caption("Label11", QStringLiteral("الفارق"));
    Text112 = total("Text112");

    Label1 = caption("Label1", QStringLiteral("نماذج قيود"));
    Image1 = pictureButton("Image1");
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setLayoutDirection(Qt::RightToLeft);
    List1->setFont(boxFont(12));

    Image3 = new QLabel(this);
    Image3->setObjectName(QStringLiteral("Image3"));
    Image3->setFrameShape(QFrame::Box);
    Image3->setScaledContents(true);
    Image4 = new QLabel(this);
    Image4->setObjectName(QStringLiteral("Image4"));
    Image4->hide();

    Command1 = button("Command1", QStringLiteral("تحميل صورة"));
    Command3 = button("Command3", QStringLiteral("حفظ صورة"));
    Command3->setEnabled(false);
    for (QPushButton *b : {Command1, Command3})
        b->setFont(DesignFont(QStringLiteral("Cairo"), 9, true));
    Command8 = button("Command8", QStringLiteral("حفظ / Save"));
    Command2 = button("Command2", QStringLiteral("جديد / New"));
    Command4 = button("Command4", QStringLiteral("طباعة / Print"));
    cmdclose = button("cmdclose", QStringLiteral("اغلاق / Close"));

    TextNots = new QTextEdit(this);
    TextNots->setObjectName(QStringLiteral("TextNots"));
    TextNots->setFont(boxFont(12));
    TextNots->setAcceptRichText(false);
    QTextOption centred = TextNots->document()->defaultTextOption();
    centred.setAlignment(Qt::AlignCenter);
    TextNots->document()->setDefaultTextOption(centred);
    // A cell high: no room for a scroll bar beside the text.
    TextNots->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TextNots->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TextNots->hide();
    TextNots->installEventFilter(this);
    TextRow = hidden("TextRow");
    Text12 = hidden("Text12");
    Text12->setReadOnly(true);

    connect(MSFlexGrid1, &EntryGrid::totalsChanged, this, &JournalEntryWindow::showTotals);
    connect(MSFlexGrid1, &EntryGrid::descriptionRequested, this, &JournalEntryWindow::openDescriptionEditor);
    connect(Command8, &QPushButton::clicked, this, &JournalEntryWindow::SaveEntry);
    connect(Command2, &QPushButton::clicked, this, &JournalEntryWindow::NewEntry);
    connect(cmdclose, &QPushButton::clicked, this, &QWidget::close);
}

void JournalEntryWindow::placeControls()
{
    setFixedSize(TwipsToPixels(16155, this), TwipsToPixels(8190, this));

    PlaceTwips(imgdate1, 120, 120, 2900, 480);
    PlaceTwips(Label9, 3060, 120, 900, 480);
    PlaceTwips(Text10, 9360, 120, 2055, 480);
    PlaceTwips(Image5, 11460, 100, 520, 520);
    PlaceTwips(Label7, 12060, 120, 900, 480);

    PlaceTwips(MSFlexGrid1, 120, 720, 13095, 6135);

    PlaceTwips(Image3, 13380, 120, 2655, 2295);
    PlaceTwips(Command1, 14760, 2475, 1275, 495);
    PlaceTwips(Command3, 13380, 2475, 1275, 495);
    PlaceTwips(Label1, 14040, 3030, 1995, 420);
    PlaceTwips(Image1, 13380, 3000, 480, 480);
    PlaceTwips(List1, 13380, 3480, 2655, 4350);

    // Wider than the design's 1095 over the free room up to the totals: the
    // substituted face needs it to keep each caption on one line.
    PlaceTwips(cmdclose, 120, 6990, 1275, 975);
    PlaceTwips(Command4, 1470, 6990, 1275, 975);
    PlaceTwips(Command2, 2820, 6990, 1275, 975);
    PlaceTwips(Command8, 4170, 6990, 1275, 975);
    PlaceTwips(Label11, 5520, 6930, 2295, 390);
    PlaceTwips(Text112, 5520, 7320, 2295, 630);
    PlaceTwips(Label10, 7935, 6930, 2295, 390);
    PlaceTwips(Text111, 7935, 7320, 2295, 630);
    PlaceTwips(Label6, 10350, 6930, 2295, 390);
    PlaceTwips(Text110, 10350, 7320, 2295, 630);

    // What still does not fit is drawn smaller, the four main buttons alike.
    for (QPushButton *b : {Command1, Command3})
        FitTextToWidth(b, b->text());
    double points = buttonFont().pointSizeF();
    for (QPushButton *b : {cmdclose, Command4, Command2, Command8}) {
        FitTextToWidth(b, b->text());
        points = qMin(points, b->font().pointSizeF());
    }
    for (QPushButton *b : {cmdclose, Command4, Command2, Command8})
        b->setFont(DesignFont(QStringLiteral("Cairo"), points, true));
}

void JournalEntryWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_centred)
        return;
    m_centred = true;
    CentreOnScreen(this);
}

bool JournalEntryWindow::showNextNumber()
{
    DbResult read;
    const qint64 next = DocumentNumbering::NextNumber(Program().DbConnection, 3, &read);
    // A number that could not be read is left out, never guessed.
    Text10->setText(read ? PlainNumber(double(next)) : QString());
    if (!read)
        MsgBox(ReadFailureMessage(read, QStringLiteral("رقم القيد التالي")), vbOKOnly, vbExclamation, this);
    return bool(read);
}

bool JournalEntryWindow::readDifferenceAccount()
{
    DbResult read;
    m_differenceAccount = ExchangeDifferenceRow::LoadExchangeDifferenceAccount(Program().DbConnection, &read);
    m_differenceRead = bool(read);
    if (!read)
        MsgBox(ReadFailureMessage(read, QStringLiteral("حساب فارق سعر الصرف")), vbOKOnly, vbExclamation, this);
    return m_differenceRead;
}

// After a reading that fails the rest wait for the next action: books held
// by another program cost that action one wait, not one a reading.
bool JournalEntryWindow::readWhatIsUnread()
{
    if (!m_differenceRead && !readDifferenceAccount())
        return false;
    return m_templatesRead || FillTemplateList();
}

void JournalEntryWindow::showTotals()
{
    const EntrySheet &sheet = MSFlexGrid1->sheet();
    Text110->setText(sheet.totalDebitText());
    Text111->setText(sheet.totalCreditText());
    Text112->setText(sheet.differenceText());
    for (QLineEdit *box : {Text110, Text111, Text112})
        FitFigure(box);
}

void JournalEntryWindow::RecomputeEntry()
{
    MSFlexGrid1->RecomputeEntry();
}

void JournalEntryWindow::NewEntry()
{
    closeDescriptionEditor();
    MSFlexGrid1->LayOut();
    if (showNextNumber())
        readWhatIsUnread();
    Image3->setPixmap(Image4->pixmap());
    forgetChosenPicture();
    MSFlexGrid1->setFocus();
}

void JournalEntryWindow::openDescriptionEditor(int row)
{
    TextRow->setText(QString::number(row));
    TextNots->setPlainText(MSFlexGrid1->sheet().text(row, EntrySheet::DescriptionColumn));
    const QRect cell = MSFlexGrid1->cellRect(row, EntrySheet::DescriptionColumn);
    // Over its own cell, as the grid lays that cell out, right to left.
    TextNots->setGeometry(QRect(MSFlexGrid1->viewport()->mapTo(this, cell.topLeft()), cell.size()));
    TextNots->show();
    TextNots->raise();
    TextNots->moveCursor(QTextCursor::End);
    TextNots->setFocus();
}

void JournalEntryWindow::closeDescriptionEditor()
{
    if (m_closingEditor || !TextNots->isVisible())
        return;
    m_closingEditor = true;
    const int row = TextRow->text().toInt();
    const QString text = TextNots->toPlainText();
    TextNots->clear();
    TextNots->hide();
    MSFlexGrid1->refreshRules();
    MSFlexGrid1->sheet().finishDescription(row, text);
    MSFlexGrid1->syncFromSheet();
    MSFlexGrid1->setFocus();
    m_closingEditor = false;
}

bool JournalEntryWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == TextNots) {
        if (event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                closeDescriptionEditor();
                return true;
            }
        } else if (event->type() == QEvent::FocusOut) {
            closeDescriptionEditor();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void JournalEntryWindow::SaveEntry()
{
    // What is saved is what the grid shows after a recompute, with any
    // description or cell still being typed finished first.
    closeDescriptionEditor();
    MSFlexGrid1->finishTyping();
    MSFlexGrid1->RecomputeEntry();
    // Without it an entry that does not balance would be refused for its amounts.
    if (!m_differenceRead && !readDifferenceAccount())
        return;

    const EntrySheet &sheet = MSFlexGrid1->sheet();
    EntryDocument document;
    document.number = Text10->text();
    document.date = imgdate1->value();
    document.lines = sheet.lines();
    document.totalDebit = sheet.totalDebitText();
    document.totalCredit = sheet.totalCreditText();
    document.differenceAccount = m_differenceAccount;
    document.entryEditAllowed = Program().EntryEditAllowed;
    document.user = Program().CurrentUserNo;

    EntrySave save(Program().DbConnection);
    const EntrySaveResult result = save.SaveEntry(document, [this](const QString &question) {
        return MsgBox(question, vbYesNo, vbNoIcon, this) == vbYes;
    });
    for (const auto &[row, account] : result.resolved)
        MSFlexGrid1->sheet().setText(row, EntrySheet::AccountNumberColumn, PlainNumber(double(account)));
    if (result.outcome != EntrySaveResult::Stored) {
        MSFlexGrid1->syncFromSheet();
        MsgBox(result.message, vbOKOnly, vbNoIcon, this);
        return;
    }
    NewEntry();
}
