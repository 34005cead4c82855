#include "AccountsWindow.h"

#include "AccountChooser.h"
#include "AccountList.h"
#include "AccountListModel.h"
#include "AccountNumbering.h"
#include "AccountSheetGrid.h"
#include "AccountSheetSave.h"
#include "AccountStore.h"
#include "AccountsLook.h"
#include "MainWindowLook.h"
#include "NumberText.h"
#include "ProgramState.h"
#include "Prompts.h"
#include "NumberFittingDelegate.h"
#include "ReadOnlyBooks.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include <cmath>

using AccountsLook::place;

namespace {

const QString NumberMessage = QStringLiteral("تأكد من رقم الحساب !! ");
const QString TypeMessage = QStringLiteral("تأكد من نوع الحساب !! ");
const QString NameMessage = QStringLiteral("تأكد من الاسم !! ");
const QString DuplicateMessage = QStringLiteral("تأكد من احد البيانات لانها موجودة من سابق !! ");
const QString ReplaceQuestion = QStringLiteral("هل تريد حقا استبدال بيانات هذا الحساب  ؟ ");
const QString SheetTypeMessage = QStringLiteral("اولا يجب اختيار نوع الحساب !! ");
const QString AccountGoneMessage = QStringLiteral("لم يحفظ الحساب: هذا الحساب لم يعد موجودا في الدليل المحاسبي، "
                                                  "قد يكون حذف من نافذة أخرى !! ");
const QString TypeGoneMessage = QStringLiteral("لم يحفظ شيء: نوع الحساب لم يعد موجودا في قاعدة البيانات، "
                                               "اختر النوع من جديد !! ");
const QString StoreFailedMessage = QStringLiteral("تعذر الحفظ في قاعدة البيانات، ولم يتغير شيء من البيانات !! ");

bool isEnter(QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent *>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

AccountsWindow::AccountsWindow(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint)
{
    setObjectName(QStringLiteral("Form18"));
    setAttribute(Qt::WA_DeleteOnClose);
    AccountsLook::prepareWindow(this, QStringLiteral("الحسابات"));
    setFixedSize(AccountsLook::px(16680), AccountsLook::px(8685));

    Combo2 = new QComboBox(this);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    place(Combo2, 4920, 480, 3255, 660);
    label(QStringLiteral("نوع الحساب"), 8400, 480);
    Text1 = textBox("Text1", 240, 600, 2295, 525);
    label(QStringLiteral("رقم الحساب"), 2760, 480);
    Text2 = textBox("Text2", 720, 1440, 7455, 525);
    label(QStringLiteral("اسم الحساب"), 8280, 1320);
    Image2 = button("Image2", QString(), 240, 1440, 495, 495);
    Image2->setFlat(true);
    Image2->setIcon(QIcon(MainWindowLook::picture(MainWindowLook::SearchButton)));
    Image2->setIconSize(Image2->size() - QSize(6, 6));
    Text6 = textBox("Text6", 5880, 2280, 2295, 525);
    label(QStringLiteral("رقم الجوال"), 8400, 2160);
    Text7 = textBox("Text7", 240, 2280, 3015, 525);
    label(QStringLiteral("الكود"), 3480, 2160);
    Command8 = button("Command8", QStringLiteral("حفظ / Save"), 7680, 3120, 2175, 975);
    Command1 = button("Command1", QStringLiteral("جديد / New"), 3960, 3120, 2175, 975);
    Command1->setVisible(false);
    cmdclose = button("cmdclose", QStringLiteral("اغلاق / Close"), 240, 3120, 2175, 975);

    MSFlexGrid1 = new QTableView(this);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    m_list = new AccountListModel(this);
    MSFlexGrid1->setModel(m_list);
    MSFlexGrid1->setItemDelegate(new NumberFittingDelegate(MSFlexGrid1));
    place(MSFlexGrid1, 240, 4320, 9735, 4185);
    MSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSFlexGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    MSFlexGrid1->setSelectionMode(QAbstractItemView::ContiguousSelection);
    MSFlexGrid1->verticalHeader()->hide();
    MSFlexGrid1->setFont(AccountsLook::font(QStringLiteral("Cairo"), 9.75));
    MSFlexGrid1->verticalHeader()->setDefaultSectionSize(AccountsLook::px(400));
    const int listWidths[] = {1200, 3800, 1300, 2, 2, 1400, 1600};
    for (int i = 0; i < 7; ++i)
        MSFlexGrid1->setColumnWidth(i, AccountsLook::px(listWidths[i]));
    MSFlexGrid1->setColumnHidden(3, true);
    MSFlexGrid1->setColumnHidden(4, true);
    MSFlexGrid1->installEventFilter(this);

    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    place(line, 10080, 120, 30, 8445);

    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    place(Combo1, 11400, 240, 3255, 660);
    label(QStringLiteral("نوع الحساب"), 14880, 240)->setObjectName(QStringLiteral("Label4"));
    MSFlexGrid2 = new AccountSheetGrid(this);
    place(MSFlexGrid2, 10200, 1080, 6255, 6855);
    Command2 = button("Command2", QStringLiteral("حفظ / Save"), 10200, 8040, 6375, 615);

    for (QComboBox *box : {Combo2, Combo1}) {
        box->setFont(AccountsLook::font(QStringLiteral("Cairo"), 14.25));
        box->installEventFilter(this);
    }
    Text4 = hiddenBox("Text4");
    Text3 = hiddenBox("Text3");
    Text8 = hiddenBox("Text8");
    Text5 = hiddenBox("Text5");
    Text9 = hiddenBox("Text9");

    for (QPushButton *b : {cmdclose, Command8, Command1, Command2})
        AccountsLook::setBackground(b, Program().ColorButtonBack);

    setTabOrder(Combo2, Text1);
    setTabOrder(Text1, Text2);
    setTabOrder(Text2, Text6);
    setTabOrder(Text6, Text7);
    setTabOrder(Text7, Command8);

    connect(Combo2, &QComboBox::activated, this, &AccountsWindow::editorTypeChosen);
    connect(Combo1, &QComboBox::activated, this, &AccountsWindow::sheetTypeChosen);
    connect(Image2, &QPushButton::clicked, this, &AccountsWindow::loadThroughPicker);
    connect(Command1, &QPushButton::clicked, this, &AccountsWindow::newAccount);
    connect(Command8, &QPushButton::clicked, this, &AccountsWindow::saveAccount);
    connect(Command2, &QPushButton::clicked, this, &AccountsWindow::saveSheet);
    connect(cmdclose, &QPushButton::clicked, this, &QWidget::close);

    ListTypeCode = 0;
    // Books that cannot be read now are told once, after one wait.
    if (const DbResult typed = fillTypeBoxes(); typed)
        FillAccountsList();
    else
        MsgBox(ReadFailureMessage(typed, QStringLiteral("أنواع الحسابات")), vbOKOnly, vbExclamation, this);
    Combo2->setFocus();
}

void AccountsWindow::showEvent(QShowEvent *event)
{
    if (!m_centred) {
        m_centred = true;
        AccountsLook::centreOnScreen(this);
    }
    QWidget::showEvent(event);
}

QLineEdit *AccountsWindow::textBox(const char *name, int left, int top, int width, int height)
{
    auto *box = new QLineEdit(this);
    box->setObjectName(QString::fromLatin1(name));
    place(box, left, top, width, height);
    box->setFont(AccountsLook::font(QStringLiteral("Arabic Transparent"), 15.75));
    box->setAlignment(Qt::AlignCenter);
    box->installEventFilter(this);
    return box;
}

QLabel *AccountsWindow::label(const QString &caption, int left, int top, double points)
{
    auto *l = new QLabel(caption, this);
    l->setFont(AccountsLook::font(QStringLiteral("Cairo"), points));
    // The caption may not run over the dividing line or the window's edge.
    const int room = left < 10080 ? 10000 - left : 16600 - left;
    l->resize(AccountsLook::px(room), AccountsLook::px(660));
    AccountsLook::fitText(l, caption);
    l->adjustSize();
    l->move(AccountsLook::px(left), AccountsLook::px(top));
    return l;
}

QPushButton *AccountsWindow::button(const char *name, const QString &caption, int left, int top, int width, int height)
{
    auto *b = new QPushButton(caption, this);
    b->setObjectName(QString::fromLatin1(name));
    place(b, left, top, width, height);
    b->setFont(AccountsLook::font(QStringLiteral("Cairo"), 11.25));
    // Enter presses the focused button, so the Enter walk through the boxes
    // ends in a save.
    b->setAutoDefault(true);
    return b;
}

QLineEdit *AccountsWindow::hiddenBox(const char *name)
{
    auto *box = new QLineEdit(this);
    box->setObjectName(QString::fromLatin1(name));
    box->setReadOnly(true);
    box->setVisible(false);
    return box;
}

DbResult AccountsWindow::fillTypeBoxes()
{
    Combo2->clear();
    Combo1->clear();
    RecordSet types;
    const DbResult read =
        Program().DbConnection.query(QStringLiteral("SELECT no_HesabatType, name_HesabatType FROM HesabatType"), {}, types);
    if (!read)
        return read;
    for (int i = 0; i < types.recordCount(); ++i) {
        Combo2->addItem(types.text(i, QStringLiteral("name_HesabatType")), types.value(i, QStringLiteral("no_HesabatType")));
        Combo1->addItem(types.text(i, QStringLiteral("name_HesabatType")), types.value(i, QStringLiteral("no_HesabatType")));
    }
    Combo2->setCurrentIndex(-1);
    Combo1->setCurrentIndex(-1);
    return read;
}

void AccountsWindow::ProposeAccountNumber()
{
    const int type = int(LeadingNumber(Text4->text()));
    Text1->setText(PlainNumber(LeadingNumber(Text3->text()) + 1));
    DbResult r;
    const AccountNumbering::Next next = AccountNumbering::next(Program().DbConnection, type, &r);
    if (!r) {
        // Neither a guessed number nor another wait for the list of the same books.
        Text1->clear();
        m_list->setRows({});
        MsgBox(ReadFailureMessage(r, QStringLiteral("رقم الحساب التالي")), vbOKOnly, vbExclamation, this);
        return;
    }
    Text1->setText(PlainNumber(double(next.number)));
    FillAccountsList();
}

void AccountsWindow::FillAccountsList()
{
    QList<QStringList> rows;
    const DbResult listed = AccountList::rows(Program().DbConnection, ListTypeCode, rows);
    m_list->setRows(listed ? std::move(rows) : QList<QStringList>());
    if (!listed)
        MsgBox(ReadFailureMessage(listed, QStringLiteral("قائمة الحسابات")), vbOKOnly, vbExclamation, this);
    // The current row is the first empty row under the accounts.
    MSFlexGrid1->selectionModel()->setCurrentIndex(m_list->index(m_list->accountCount(), 1), QItemSelectionModel::NoUpdate);
}

void AccountsWindow::ProposeSheetAccountNumber()
{
    Text9->setText(PlainNumber(LeadingNumber(Text5->text()) + 1));
    DbResult r;
    const AccountNumbering::Next next = AccountNumbering::next(Program().DbConnection, int(LeadingNumber(Text8->text())), &r);
    if (r) {
        Text9->setText(PlainNumber(double(next.number)));
    } else {
        Text9->clear();
        MsgBox(ReadFailureMessage(r, QStringLiteral("رقم الحساب التالي")), vbOKOnly, vbExclamation, this);
    }
}

void AccountsWindow::editorTypeChosen(int index)
{
    const int type = Combo2->itemData(index).toInt();
    Text4->setText(PlainNumber(type));
    Text3->setText(PlainNumber(double(AccountNumbering::base(type))));
    ListTypeCode = qint16(type);
    ProposeAccountNumber();
}

void AccountsWindow::sheetTypeChosen(int index)
{
    const int type = Combo1->itemData(index).toInt();
    Text8->setText(PlainNumber(type));
    Text5->setText(PlainNumber(double(AccountNumbering::base(type))));
    ProposeSheetAccountNumber();
}

void AccountsWindow::loadThroughPicker()
{
    const std::optional<ChosenAccount> chosen = AccountChoosers::current().choose(this);
    if (!chosen)
        return;
    Text1->setText(PlainNumber(double(chosen->number)));
    Text2->setText(chosen->name);
    Text6->setText(chosen->mobile);
    Text7->setText(chosen->code);
    Text1->setEnabled(false);
    Combo2->setCurrentIndex(Combo2->findText(chosen->typeName));
    if (Combo2->currentIndex() < 0)
        Combo2->setEditText(chosen->typeName);
    Text4->setText(PlainNumber(chosen->type));
    Combo2->setEnabled(false);
    Text3->setText(PlainNumber(double(AccountNumbering::base(chosen->type))));
    ListTypeCode = qint16(chosen->type);
    Command1->setVisible(true);
}

void AccountsWindow::newAccount()
{
    Command1->setVisible(false);
    Combo2->setEnabled(true);
    Text1->setEnabled(true);
    Text1->clear();
    Text2->clear();
    Text6->clear();
    Text7->clear();
    ListTypeCode = qint16(LeadingNumber(Text4->text()));
    ProposeAccountNumber();
}

bool AccountsWindow::inNewAccountMode() const
{
    return Text1->isEnabled() || Combo2->isEnabled();
}

void AccountsWindow::saveAccount()
{
    const double number = LeadingNumber(Text1->text());
    // A number past 15 digits cannot be stored as typed.
    if (number == 0 || std::abs(number) >= 1e15) {
        MsgBox(NumberMessage, vbOKOnly, vbNoIcon, this);
        return;
    }
    if (LeadingNumber(Text4->text()) == 0 || Combo2->currentText().isEmpty()) {
        MsgBox(TypeMessage, vbOKOnly, vbNoIcon, this);
        return;
    }
    if (LeadingNumber(Text6->text()) == 0)
        Text6->setText(Text1->text());
    if (LeadingNumber(Text7->text()) == 0)
        Text7->setText(Text1->text());
    if (Text2->text().isEmpty()) {
        MsgBox(NameMessage, vbOKOnly, vbNoIcon, this);
        return;
    }
    const AccountRecord account{qint64(number), Text2->text(), int(LeadingNumber(Text4->text())), Text6->text(), Text7->text()};
    AccountStore::Outcome outcome;
    DbResult failure;
    if (inNewAccountMode()) {
        outcome = AccountStore::addNew(Program().DbConnection, account, &failure);
    } else {
        if (MsgBox(ReplaceQuestion, vbYesNo, vbQuestion, this) != vbYes)
            return;
        outcome = AccountStore::replace(Program().DbConnection, account, &failure);
    }
    switch (outcome) {
    case AccountStore::NumberRefused:
        MsgBox(NumberMessage, vbOKOnly, vbNoIcon, this);
        return;
    case AccountStore::Duplicate:
        MsgBox(DuplicateMessage, vbOKOnly, vbNoIcon, this);
        return;
    case AccountStore::AccountGone:
        MsgBox(AccountGoneMessage, vbOKOnly, vbNoIcon, this);
        return;
    case AccountStore::TypeGone:
        MsgBox(TypeGoneMessage, vbOKOnly, vbNoIcon, this);
        if (const DbResult typed = fillTypeBoxes(); !typed)
            MsgBox(ReadFailureMessage(typed, QStringLiteral("أنواع الحسابات")), vbOKOnly, vbExclamation, this);
        return;
    case AccountStore::Failed:
        MsgBox(SaveFailureMessage(Program().DbConnection, failure, StoreFailedMessage), vbOKOnly, vbCritical, this);
        return;
    case AccountStore::Stored:
        break;
    }
    backToNewAccount();
}

void AccountsWindow::backToNewAccount()
{
    Text1->clear();
    Text2->clear();
    Text6->clear();
    Text7->clear();
    const int type = int(LeadingNumber(Text4->text()));
    Text3->setText(PlainNumber(double(AccountNumbering::base(type))));
    ListTypeCode = qint16(type);
    Combo2->setEnabled(true);
    Text1->setEnabled(true);
    ProposeAccountNumber();
    Command1->setVisible(false);
    Text2->setFocus();
}

void AccountsWindow::saveSheet()
{
    if (Combo1->currentText().isEmpty() || LeadingNumber(Text5->text()) == 0 || LeadingNumber(Text8->text()) == 0
        || LeadingNumber(Text9->text()) == 0) {
        MsgBox(SheetTypeMessage, vbOKOnly, vbNoIcon, this);
        return;
    }
    const AccountSheetSave::Result result =
        AccountSheetSave::save(Program().DbConnection, int(LeadingNumber(Text8->text())), MSFlexGrid2->sheet().rows());
    switch (result.outcome) {
    case AccountStore::NumberRefused:
        MsgBox(NumberMessage, vbOKOnly, vbNoIcon, this);
        return;
    case AccountStore::TypeGone:
        MsgBox(TypeGoneMessage, vbOKOnly, vbNoIcon, this);
        if (const DbResult typed = fillTypeBoxes(); !typed)
            MsgBox(ReadFailureMessage(typed, QStringLiteral("أنواع الحسابات")), vbOKOnly, vbExclamation, this);
        return;
    case AccountStore::Failed:
    case AccountStore::Duplicate:
    case AccountStore::AccountGone:
        MsgBox(SaveFailureMessage(Program().DbConnection, result.failure, StoreFailedMessage), vbOKOnly, vbCritical, this);
        return;
    case AccountStore::Stored:
        break;
    }
    Text9->setText(PlainNumber(double(result.nextNumber)));
    FillAccountsList();
}

void AccountsWindow::copyListSelection()
{
    QList<int> rows;
    for (const QModelIndex &index : MSFlexGrid1->selectionModel()->selectedRows())
        rows << index.row();
    std::sort(rows.begin(), rows.end());
    QList<QStringList> selected;
    for (int row : std::as_const(rows))
        selected << m_list->row(row);
    QApplication::clipboard()->clear();
    QApplication::clipboard()->setText(AccountList::copyText(selected));
}

bool AccountsWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && (watched == Combo2 || watched == Combo1)) {
        // Typed characters never choose a type.
        if (watched == Combo2 && isEnter(event))
            Text1->setFocus();
        // The keys of a list still work: Up and Down choose, Space and F4 open it.
        auto *key = static_cast<QKeyEvent *>(event);
        const bool listKey = key->key() == Qt::Key_F4 || (key->modifiers() & Qt::AltModifier)
            || key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab || key->key() == Qt::Key_Up
            || key->key() == Qt::Key_Down || key->key() == Qt::Key_Space;
        return !listKey;
    }
    if (isEnter(event)) {
        if (watched == Text1) { Text2->setFocus(); return true; }
        if (watched == Text2) { Text6->setFocus(); return true; }
        if (watched == Text6) { Text7->setFocus(); return true; }
        if (watched == Text7) { Command8->setFocus(); return true; }
    }
    if (watched == MSFlexGrid1 && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if ((key->modifiers() & Qt::ControlModifier) && key->key() == Qt::Key_C) {
            copyListSelection();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
