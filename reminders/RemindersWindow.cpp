#include "RemindersWindow.h"

#include "AccountChooser.h"
#include "Clock.h"
#include "DateEdit.h"
#include "Notes.h"
#include "ProgramState.h"
#include "Prompts.h"
#include "ReadOnlyBooks.h"
#include "Reminders.h"
#include "TextDirectionDelegate.h"
#include "WhatsAppOutbox.h"
#include "WindowLook.h"

#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>

namespace {

const QString AllReminders = QStringLiteral("لاظهار كل التنبيهات اضغط هنا");
const QString CurrentReminders = QStringLiteral("لاظهار تنبيهات الفترة الحالية اضغط هنا");
const QString AllNotes = QStringLiteral("لاظهار كل الملاحظات اضغط هنا");
const QString CurrentNotes = QStringLiteral("لاظهار ملاحظات الفترة الحالية اضغط هنا");

const QString CheckText = QStringLiteral("تأكد من البيان !! ");
const QString CheckDate = QStringLiteral("تأكد من التاريخ !! ");
const QString NotInFuture = QStringLiteral("يجب ان يكون تاريخ التنبيه في المستقبل وليس ماضي او حاضر !! ");
const QString ReminderNotStored = QStringLiteral("تعذر حفظ التنبيه، حاول مرة أخرى !! ");
const QString ReminderNotStopped = QStringLiteral("تعذر وقف التنبيه، حاول مرة أخرى !! ");
const QString CheckNote = QStringLiteral("تأكد من الملاحظة !! ");
const QString CheckNoteTitle = QStringLiteral("تأكد من عنوان الملاحظة !! ");
const QString NoteNotStored = QStringLiteral("تعذر حفظ الملاحظة، حاول مرة أخرى !! ");
const QString NoteNotStopped = QStringLiteral("تعذر وقف الملاحظة، حاول مرة أخرى !! ");
const QString OutboxStored = QStringLiteral("تم حفظ اشعار الواتس للارسال");
const QString OutboxNotStored = QStringLiteral("تعذر حفظ اشعار الواتس، حاول مرة أخرى !! ");

const QColor GridBackground(235, 233, 246);

int px(int twips)
{
    return TwipsToPixels(twips);
}

// A caption that sizes itself to its text keeps the right edge of its place:
// the substituted Arabic font runs wider than the design's.
void placeByRightEdge(QLabel *label, int left, int top, int width)
{
    label->adjustSize();
    label->move(px(left + width) - label->width(), px(top));
}

void place(QWidget *widget, int left, int top, int width, int height)
{
    widget->setGeometry(px(left), px(top), px(width), px(height));
}

// A reminder date as stored and listed: "yyyy/mm/dd" when the text is a date.
QString storedDate(const QString &dateText)
{
    const QDate date = Reminders::ReadDate(dateText);
    return date.isValid() ? date.toString(QStringLiteral("yyyy/MM/dd")) : dateText;
}

// Each listing starts from the headings and two empty rows.
void resetGrid(QTableWidget *grid, int rows)
{
    grid->clearContents();
    grid->setRowCount(rows + 2);
    for (int r = 0; r < grid->rowCount(); ++r) {
        grid->setRowHeight(r, px(400));
        for (int c = 0; c < grid->columnCount(); ++c) {
            auto *item = new QTableWidgetItem;
            item->setBackground(Qt::white);
            item->setTextAlignment(Qt::AlignCenter);
            grid->setItem(r, c, item);
        }
    }
    grid->setCurrentCell(-1, -1);
}

void fillRow(QTableWidget *grid, int row, const QStringList &cells)
{
    for (int c = 0; c < cells.size(); ++c)
        grid->item(row, c)->setText(cells.at(c));
}

QString cellText(QTableWidget *grid, int row, int column)
{
    const QTableWidgetItem *item = grid->item(row, column);
    return item ? item->text() : QString();
}

} // namespace

RemindersWindow::RemindersWindow(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Form1"));
    PrepareWindow(this, QStringLiteral("التنبيهات"));
    setFixedSize(px(16890), px(9255));

    Line1 = new QFrame(this);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setFrameShape(QFrame::VLine);
    Line1->setGeometry(px(10080), 0, 2, height());

    buildReminderSide();
    buildNoteSide();

    for (QPushButton *b : {cmdclose, Command8, Command1, Command2})
        SetBackColorSetting(b, Program().ColorButtonBack);

    // Notes not read behind reminders that could not be show as none.
    resetGrid(MSFlexGrid2, 0);
    ListReminders();
    CentreOnScreen(this);
}

QPushButton *RemindersWindow::button(const char *name, const QString &text)
{
    auto *b = new QPushButton(text, this);
    b->setObjectName(QLatin1String(name));
    b->setFont(DesignFont(QStringLiteral("Cairo"), 11.25, true));
    b->setAutoDefault(false);
    return b;
}

QLabel *RemindersWindow::caption(const char *name, const QString &text, double points)
{
    auto *l = new QLabel(text, this);
    l->setObjectName(QLatin1String(name));
    l->setFont(DesignFont(QStringLiteral("Cairo"), points, true));
    l->setAlignment(Qt::AlignCenter);
    return l;
}

QLabel *RemindersWindow::link(const char *name, const QString &text)
{
    QLabel *l = caption(name, text, 9.75);
    l->setCursor(Qt::PointingHandCursor);
    l->installEventFilter(this);
    return l;
}

QTableWidget *RemindersWindow::grid(const char *name, const QStringList &headings, const QList<int> &widths)
{
    auto *g = new QTableWidget(this);
    g->setObjectName(QLatin1String(name));
    g->setColumnCount(int(headings.size()));
    g->setHorizontalHeaderLabels(headings);
    g->verticalHeader()->hide();
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setWordWrap(true);
    g->setItemDelegate(new TextDirectionDelegate(g));
    const QFont font = DesignFont(QStringLiteral("Cairo"), 9.75, true);
    g->setFont(font);
    g->horizontalHeader()->setFont(font);
    for (int c = 0; c < widths.size(); ++c)
        g->setColumnWidth(c, px(widths.at(c)));
    g->horizontalHeader()->setStretchLastSection(false);
    QPalette pal = g->palette();
    pal.setColor(QPalette::Base, GridBackground);
    g->setPalette(pal);
    g->installEventFilter(this);
    return g;
}

void RemindersWindow::buildReminderSide()
{
    Command3 = button("Command3", QStringLiteral("اختيار حساب لارسال له اشعار واتس بهذا التنبيه"));
    place(Command3, 240, 120, 6015, 735);
    FitTextToWidth(Command3, Command3->text());
    connect(Command3, &QPushButton::clicked, this, &RemindersWindow::onSendWhatsAppClicked);

    Label3 = caption("Label3", QStringLiteral("تاريخ التنبيه"), 14.25);
    Label3->adjustSize();
    Label3->move(px(8250), px(240));

    imgdate1 = new DateEdit(this);
    imgdate1->setObjectName(QStringLiteral("imgdate1"));
    place(imgdate1, 6480, 360, 1620, 495);

    Label2 = caption("Label2", QStringLiteral("البيان"), 14.25);
    Label2->adjustSize();
    Label2->move(px(8325), px(960));

    Text2 = new QTextEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setAcceptRichText(false);
    Text2->setFont(DesignFont(QStringLiteral("Arabic Transparent"), 15.75, true));
    Text2->document()->setDefaultTextOption(QTextOption(Qt::AlignCenter));
    Text2->setLineWrapMode(QTextEdit::NoWrap);
    place(Text2, 120, 960, 7935, 2325);

    cmdclose = button("cmdclose", QStringLiteral("اغلاق / Close"));
    place(cmdclose, 120, 3480, 2175, 975);
    connect(cmdclose, &QPushButton::clicked, this, &QDialog::reject);
    Command1 = button("Command1", QStringLiteral("جديد / New"));
    place(Command1, 3840, 3480, 2175, 975);
    connect(Command1, &QPushButton::clicked, this, &RemindersWindow::onNewClicked);
    Command8 = button("Command8", QStringLiteral("حفظ / Save"));
    place(Command8, 7560, 3480, 2175, 975);
    connect(Command8, &QPushButton::clicked, this, &RemindersWindow::onSaveReminderClicked);

    MSFlexGrid1 = grid("MSFlexGrid1", {QStringLiteral("م"), QStringLiteral("التاريخ"), QStringLiteral("البيان"), QStringLiteral("وقف")},
                       {500, 1300, 7000, 500});
    place(MSFlexGrid1, 120, 4680, 9735, 4185);
    connect(MSFlexGrid1, &QTableWidget::cellClicked, this, [this](int row, int) { onReminderRowClicked(row); });

    Label1 = link("Label1", AllReminders);
    place(Label1, 90, 8880, 4875, 360);

    imgdate2 = new DateEdit(this);
    imgdate2->setObjectName(QStringLiteral("imgdate2"));
    place(imgdate2, 5400, 9120, 1620, 495);
    imgdate2->hide();
}

void RemindersWindow::buildNoteSide()
{
    Label4 = caption("Label4", QStringLiteral("عنوان الملاحظة"), 14.25);
    placeByRightEdge(Label4, 14640, 240, 1995);
    Text3 = new QLineEdit(this);
    Text3->setObjectName(QStringLiteral("Text3"));
    Text3->setFont(DesignFont(QStringLiteral("Arabic Transparent"), 15.75, true));
    Text3->setAlignment(Qt::AlignCenter);
    place(Text3, 10320, 360, 4095, 525);

    Label5 = caption("Label5", QStringLiteral("الملاحظة"), 14.25);
    placeByRightEdge(Label5, 15600, 1200, 1185);
    Text1 = new QTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setAcceptRichText(false);
    Text1->setFont(DesignFont(QStringLiteral("Arabic Transparent"), 15.75, true));
    Text1->document()->setDefaultTextOption(QTextOption(Qt::AlignCenter));
    // Wrapped: an unwrapped right-to-left line starts out of view.
    Text1->setLineWrapMode(QTextEdit::WidgetWidth);
    place(Text1, 10320, 1200, 5055, 1845);

    Command2 = button("Command2", QStringLiteral("حفظ / Save"));
    place(Command2, 10200, 3240, 6375, 615);
    connect(Command2, &QPushButton::clicked, this, &RemindersWindow::onSaveNoteClicked);

    MSFlexGrid2 = grid("MSFlexGrid2", {QStringLiteral("م"), QStringLiteral("العنوان"), QStringLiteral("الملاحظة"), QStringLiteral("وقف")},
                       {500, 1800, 3000, 500});
    place(MSFlexGrid2, 10200, 4080, 6255, 4815);
    connect(MSFlexGrid2, &QTableWidget::cellClicked, this, [this](int row, int) { onNoteRowClicked(row); });

    Label6 = link("Label6", AllNotes);
    place(Label6, 10440, 8880, 4875, 360);
}

bool RemindersWindow::ListReminders()
{
    return listReminderRows() && ListNotes();
}

bool RemindersWindow::listReminderRows()
{
    DbResult read;
    const auto rows =
        Reminders::ListReminders(Program().DbConnection, m_allReminders, storedDate(imgdate1->value()), &read);
    m_reminderRows = rows ? int(rows->size()) : 0;
    resetGrid(MSFlexGrid1, m_reminderRows);
    for (int r = 0; r < m_reminderRows; ++r) {
        const Reminders::Row &row = rows->at(r);
        fillRow(MSFlexGrid1, r, {QString::number(r + 1), row.date, row.text, row.stopped});
    }
    if (!read)
        MsgBox(ReadFailureMessage(read, QStringLiteral("التنبيهات")), vbOKOnly, vbExclamation, this);
    return bool(read);
}

bool RemindersWindow::ListNotes()
{
    DbResult read;
    const auto rows = Notes::ListNotes(Program().DbConnection, m_allNotes, &read);
    m_noteRows = rows ? int(rows->size()) : 0;
    resetGrid(MSFlexGrid2, m_noteRows);
    for (int r = 0; r < m_noteRows; ++r) {
        const Notes::Row &row = rows->at(r);
        fillRow(MSFlexGrid2, r, {QString::number(r + 1), row.title, row.text, row.stopped});
    }
    if (!read)
        MsgBox(ReadFailureMessage(read, QStringLiteral("الملاحظات")), vbOKOnly, vbExclamation, this);
    return bool(read);
}

void RemindersWindow::onSaveReminderClicked()
{
    const QString text = Text2->toPlainText();
    Connection &db = Program().DbConnection;
    DbResult failure;
    switch (Reminders::SaveReminder(db, text, imgdate1->value(), Reminders::ReadDate(imgdate2->value()),
                                    Program().CurrentUserNo, &failure)) {
    case Reminders::Saved::EmptyText:
        MsgBox(CheckText, vbOKOnly, vbNoIcon, this);
        return;
    case Reminders::Saved::NoDate:
        MsgBox(CheckDate, vbOKOnly, vbNoIcon, this);
        return;
    case Reminders::Saved::NotInFuture:
        MsgBox(NotInFuture, vbOKOnly, vbNoIcon, this);
        return;
    case Reminders::Saved::Failed:
        MsgBox(SaveFailureMessage(db, failure, ReminderNotStored), vbOKOnly, vbNoIcon, this);
        return;
    case Reminders::Saved::Stored:
        break;
    }
    imgdate1->setValue(storedDate(imgdate1->value()));
    m_allReminders = false;
    ListReminders();
    Label1->setText(AllReminders);
}

void RemindersWindow::onNewClicked()
{
    Text2->clear();
}

void RemindersWindow::onReminderListToggled()
{
    const bool showAll = Label1->text() == AllReminders;
    m_allReminders = showAll;
    // The link offers the other list only once this one was read.
    if (listReminderRows()) {
        Label1->setText(showAll ? CurrentReminders : AllReminders);
        ListNotes();
    }
    m_allReminders = false;
}

void RemindersWindow::onReminderRowClicked(int row)
{
    if (row < 0 || row >= m_reminderRows)
        return;
    imgdate1->setValue(cellText(MSFlexGrid1, row, 1));
    Text2->setPlainText(cellText(MSFlexGrid1, row, 2));
}

void RemindersWindow::stopReminderAt(int row)
{
    if (row < 0 || row >= m_reminderRows)
        return;
    imgdate1->setValue(cellText(MSFlexGrid1, row, 1));
    Connection &db = Program().DbConnection;
    const DbResult stopped = Reminders::StopReminders(db, cellText(MSFlexGrid1, row, 2), storedDate(imgdate1->value()));
    // Nothing changed: listing again would only wait for the same books.
    if (!stopped) {
        MsgBox(SaveFailureMessage(db, stopped, ReminderNotStopped), vbOKOnly, vbNoIcon, this);
        return;
    }
    m_allReminders = false;
    ListReminders();
    Label1->setText(AllReminders);
}

void RemindersWindow::onSaveNoteClicked()
{
    Connection &db = Program().DbConnection;
    DbResult failure;
    switch (Notes::SaveNote(db, Text3->text(), Text1->toPlainText(), Program().CurrentUserNo, &failure)) {
    case Notes::Saved::EmptyText:
        MsgBox(CheckNote, vbOKOnly, vbNoIcon, this);
        return;
    case Notes::Saved::EmptyTitle:
        MsgBox(CheckNoteTitle, vbOKOnly, vbNoIcon, this);
        return;
    case Notes::Saved::Failed:
        MsgBox(SaveFailureMessage(db, failure, NoteNotStored), vbOKOnly, vbNoIcon, this);
        return;
    case Notes::Saved::Stored:
        break;
    }
    m_allNotes = false;
    ListNotes();
    Label6->setText(AllNotes);
}

void RemindersWindow::onNoteListToggled()
{
    const bool showAll = Label6->text() == AllNotes;
    m_allNotes = showAll;
    // The link offers the other list only once this one was read.
    if (ListNotes())
        Label6->setText(showAll ? CurrentNotes : AllNotes);
    m_allNotes = false;
}

void RemindersWindow::onNoteRowClicked(int row)
{
    if (row < 0 || row >= m_noteRows)
        return;
    Text3->setText(cellText(MSFlexGrid2, row, 1));
    Text1->setPlainText(cellText(MSFlexGrid2, row, 2));
}

void RemindersWindow::stopNoteAt(int row)
{
    if (row < 0 || row >= m_noteRows)
        return;
    Connection &db = Program().DbConnection;
    const DbResult stopped = Notes::StopNotes(db, cellText(MSFlexGrid2, row, 1), cellText(MSFlexGrid2, row, 2));
    if (!stopped) {
        MsgBox(SaveFailureMessage(db, stopped, NoteNotStopped), vbOKOnly, vbNoIcon, this);
        return;
    }
    m_allNotes = false;
    ListNotes();
    Label6->setText(AllNotes);
}

void RemindersWindow::onSendWhatsAppClicked()
{
    const QString text = Text2->toPlainText();
    if (text.isEmpty()) {
        MsgBox(CheckText, vbOKOnly, vbNoIcon, this);
        return;
    }
    const QString notice = WhatsAppOutbox::NoticeText(text);
    const std::optional<ChosenAccount> account = AccountChoosers::current().choose(this);
    if (!account)
        return;
    const QString digits = WhatsAppOutbox::MobileDigits(account->mobile);
    const WhatsAppOutbox::Mobile check = WhatsAppOutbox::CheckMobile(digits);
    if (check != WhatsAppOutbox::Mobile::Valid) {
        MsgBox(WhatsAppOutbox::UnusableMobileMessage(check, digits), vbOKOnly, vbNoIcon, this);
        return;
    }
    // The picker hands back its current row when closed without a choice:
    // the user confirms the account and the number before anything is queued.
    const QString question = QStringLiteral("هل تريد ارسال هذا التنبيه بالواتس الى الحساب %1 على الرقم %2 ؟")
                                 .arg(account->name, digits);
    if (MsgBox(question, vbYesNo, vbNoIcon, this) != vbYes)
        return;
    Connection &db = Program().DbConnection;
    const DbResult added = WhatsAppOutbox::AddRow(db, notice, digits);
    MsgBox(added ? OutboxStored : SaveFailureMessage(db, added, OutboxNotStored), vbOKOnly, vbNoIcon, this);
}

bool RemindersWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease && watched == Label1) {
        onReminderListToggled();
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease && watched == Label6) {
        onNoteListToggled();
        return true;
    }
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
        if (watched == MSFlexGrid1) {
            stopReminderAt(MSFlexGrid1->currentRow());
            return true;
        }
        if (watched == MSFlexGrid2) {
            stopNoteAt(MSFlexGrid2->currentRow());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
