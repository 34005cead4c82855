#include "CurrenciesWindow.h"

#include "CurrencyTable.h"
#include "AccountsLook.h"
#include "ProgramState.h"
#include "Prompts.h"
#include "ReadOnlyBooks.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableView>

namespace {

const QString RateMessage = QStringLiteral("سعر الصرف يجب ان يكون رقما !! ");
const QString InUseMessage = QStringLiteral("لا يمكن حذف هذه العملة لانها مستخدمة في قيود محفوظة !! ");
const QString FailedMessage = QStringLiteral("تعذر الحفظ في قاعدة البيانات، ولم يتغير شيء من البيانات !! ");
const QString GoneMessage = QStringLiteral("لم يحفظ التغيير: هذه العملة لم تعد موجودة في جدول العملات، "
                                           "قد تكون حذفت من نسخة أخرى من البرنامج !! ");

} // namespace

CurrenciesWindow::CurrenciesWindow(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint)
    , CenterList(new QTableView(this))
    , cmdclos(new QPushButton(this))
    , m_table(new CurrencyTable(Program().DbConnection, this))
{
    setObjectName(QStringLiteral("Form4"));
    setAttribute(Qt::WA_DeleteOnClose);
    AccountsLook::prepareWindow(this, QStringLiteral("العملات"));
    setFixedSize(AccountsLook::px(5025), AccountsLook::px(7770));

    CenterList->setObjectName(QStringLiteral("CenterList"));
    AccountsLook::place(CenterList, 120, 120, 4695, 6915);
    m_table->load();
    CenterList->setModel(m_table);
    CenterList->setSelectionBehavior(QAbstractItemView::SelectItems);
    CenterList->setSelectionMode(QAbstractItemView::SingleSelection);
    CenterList->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked
                                | QAbstractItemView::EditKeyPressed);
    CenterList->verticalHeader()->hide();
    const int widths[] = {465, 1665, 1125, 750};
    // A column is never narrower than its caption in the substituted font.
    const QFontMetrics header(CenterList->horizontalHeader()->font());
    for (int i = 0; i < CurrencyTable::Columns; ++i) {
        const int caption = header.horizontalAdvance(m_table->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString()) + 14;
        CenterList->setColumnWidth(i, qMax(AccountsLook::px(widths[i]), caption));
    }
    CenterList->installEventFilter(this);
    connect(CenterList->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &, const QModelIndex &previous) {
                if (previous.isValid())
                    rowLeft(previous.row());
            });
    connect(m_table, &CurrencyTable::editRefused, this, &CurrenciesWindow::editRefused);

    cmdclos->setObjectName(QStringLiteral("cmdclos"));
    AccountsLook::place(cmdclos, 120, 7080, 4695, 615);
    cmdclos->setText(QStringLiteral("اغلاق / Close"));
    cmdclos->setFont(AccountsLook::font(QStringLiteral("Cairo"), 11.25));
    cmdclos->setAutoDefault(true);   // Enter presses it when it has the focus
    AccountsLook::setBackground(cmdclos, Program().ColorButtonBack);
    connect(cmdclos, &QPushButton::clicked, this, &QWidget::close);
}

void CurrenciesWindow::showEvent(QShowEvent *event)
{
    if (!m_centred) {
        m_centred = true;
        AccountsLook::centreOnScreen(this);
    }
    QWidget::showEvent(event);
}

void CurrenciesWindow::rowLeft(int row)
{
    switch (m_table->commitRow(row)) {
    case CurrencyTable::Done:
        return;
    case CurrencyTable::CurrencyGone:
        MsgBox(GoneMessage, vbOKOnly, vbExclamation, this);
        return;
    default:
        MsgBox(SaveFailureMessage(Program().DbConnection, m_table->lastFailure(), FailedMessage), vbOKOnly, vbExclamation, this);
        m_table->revertRow(row);
    }
}

void CurrenciesWindow::editRefused()
{
    MsgBox(RateMessage, vbOKOnly, vbExclamation, this);
}

bool CurrenciesWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == CenterList && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
        // Keys typed into an open editor go to the editor, not here.
        const int row = CenterList->currentIndex().row();
        switch (m_table->deleteRow(row)) {
        case CurrencyTable::CurrencyInUse:
            MsgBox(InUseMessage, vbOKOnly, vbExclamation, this);
            break;
        case CurrencyTable::Failed:
            MsgBox(SaveFailureMessage(Program().DbConnection, m_table->lastFailure(), FailedMessage), vbOKOnly,
                   vbExclamation, this);
            break;
        default:
            break;
        }
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void CurrenciesWindow::closeEvent(QCloseEvent *event)
{
    // Leaving the current cell commits an open editor and writes its row:
    // the row still being edited is kept, not dropped.
    CenterList->setCurrentIndex({});
    QWidget::closeEvent(event);
}
