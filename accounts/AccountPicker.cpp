#include "AccountPicker.h"

#include "AccountSearch.h"
#include "AccountsLook.h"
#include "ProgramState.h"
#include "RecordSet.h"
#include "RecordSetModel.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

using AccountsLook::place;

AccountPicker::AccountPicker(QWidget *parent)
    : QDialog(parent)
    , Text2(new QLineEdit(this))
    , Label2(new QLabel(this))
    , DataGrid1(new QTableView(this))
    , cmdclos(new QPushButton(this))
    , m_model(new RecordSetModel({{QStringLiteral("الرقم"), QStringLiteral("no_hesabat")},
                                  {QStringLiteral("إسم الحساب"), QStringLiteral("nam_hesabat")},
                                  {QStringLiteral("النوع"), QStringLiteral("name_HesabatType")},
                                  {QStringLiteral("رقم الجوال"), QStringLiteral("tel_hesabat")},
                                  {QStringLiteral("الكود"), QStringLiteral("code_hesabat")}},
                                 this))
{
    setObjectName(QStringLiteral("asnaflist"));
    AccountsLook::prepareWindow(this, QStringLiteral("قائمة الحسابات"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(AccountsLook::px(11355), AccountsLook::px(8370));
    AccountsLook::centreOnScreen(this);

    Text2->setObjectName(QStringLiteral("Text2"));
    place(Text2, 240, 120, 4215, 540);
    Text2->setFont(AccountsLook::font(QStringLiteral("Arabic Transparent"), 18));
    Text2->setAlignment(Qt::AlignCenter);

    Label2->setObjectName(QStringLiteral("Label2"));
    place(Label2, 4440, 120, 6795, 645);
    Label2->setText(QStringLiteral("البحث بجزء من الاسم او رقم الجوال او الكود او بالنوع"));
    Label2->setFont(AccountsLook::font(QStringLiteral("Cairo"), 14.25));
    Label2->setAlignment(Qt::AlignCenter);
    AccountsLook::fitText(Label2, Label2->text());

    DataGrid1->setObjectName(QStringLiteral("DataGrid1"));
    place(DataGrid1, 240, 720, 10935, 6735);
    DataGrid1->setModel(m_model);
    DataGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DataGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DataGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DataGrid1->verticalHeader()->setDefaultSectionSize(AccountsLook::px(400));
    DataGrid1->verticalHeader()->hide();
    const int widths[] = {1260, 4065, 1785, 1395, 1725};
    for (int i = 0; i < 5; ++i)
        DataGrid1->setColumnWidth(i, AccountsLook::px(widths[i]));

    cmdclos->setObjectName(QStringLiteral("cmdclos"));
    place(cmdclos, 240, 7560, 10935, 615);
    cmdclos->setText(QStringLiteral("اغلاق / Close"));
    cmdclos->setFont(AccountsLook::font(QStringLiteral("Cairo"), 9.75));
    cmdclos->setAutoDefault(true);   // Enter presses it when it has the focus

    const ProgramState &p = Program();
    AccountsLook::setForeground(Label2, p.ColorLabelFore);
    AccountsLook::setBackground(Text2, p.ColorTextBack);
    AccountsLook::setForeground(Text2, p.ColorTextFore);
    AccountsLook::setBackground(cmdclos, p.ColorButtonBack);

    setTabOrder(Text2, DataGrid1);
    setTabOrder(DataGrid1, cmdclos);
    Text2->setFocus();

    Text2->installEventFilter(this);
    DataGrid1->installEventFilter(this);
    connect(Text2, &QLineEdit::textChanged, this, &AccountPicker::searchChanged);
    connect(cmdclos, &QPushButton::clicked, this, &QDialog::accept);
}

void AccountPicker::LoadAccountList(RecordSet &rs9, QWidget *owner)
{
    AccountPicker picker(owner);
    if (Program().DbConnection.isOpen())
        AccountSearch::loadList(Program().DbConnection, rs9);
    else
        rs9 = RecordSet();
    picker.bindList(&rs9);
    picker.exec();
}

void AccountPicker::bindList(RecordSet *list)
{
    m_list = list;
    if (m_list)
        m_list->moveFirst();
    m_model->setRecordSet(list);
    if (!m_list)
        return;
    connect(DataGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) {
                if (m_list && current.isValid())
                    m_list->moveTo(current.row());
            });
    showFilteredRows();
}

void AccountPicker::showFilteredRows()
{
    m_model->refresh();
    if (m_list && !m_list->isEmpty()) {
        m_list->moveFirst();
        DataGrid1->setCurrentIndex(m_model->index(0, 0));
    }
}

QString AccountPicker::readSearchText()
{
    const QString t = AccountSearch::searchText(Text2->text());
    if (t != Text2->text()) {
        m_writingBack = true;
        Text2->setText(t);
        m_writingBack = false;
    }
    return t;
}

void AccountPicker::searchChanged()
{
    if (m_writingBack || !m_list)
        return;
    const QString t = readSearchText();
    if (t.isEmpty())
        return;
    AccountSearch::searchOnChange(*m_list, t);
    showFilteredRows();
}

void AccountPicker::searchEntered()
{
    if (!m_list)
        return;
    const QString t = readSearchText();
    AccountSearch::searchOnEnter(*m_list, t);
    showFilteredRows();
    if (m_list->recordCount() == 1)
        accept();
}

bool AccountPicker::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        if (watched == Text2 && enter) {
            searchEntered();
            return true;
        }
        if (watched == Text2 && key == Qt::Key_Down) {
            DataGrid1->setFocus();
            return true;
        }
        if (watched == DataGrid1 && enter) {
            accept();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
