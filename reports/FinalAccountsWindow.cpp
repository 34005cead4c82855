#include "FinalAccountsWindow.h"

#include "BalanceSheet.h"
#include "IncomeStatement.h"
#include "MainWindowLook.h"
#include "NumberFittingDelegate.h"
#include "ProgramState.h"
#include "Prompts.h"
#include "StatementGridModel.h"
#include "SingleWindow.h"
#include "WindowLook.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

namespace {

QTableView *newGrid(QWidget *page, StatementGridModel *model)
{
    auto *grid = new QTableView(page);
    grid->setModel(model);
    grid->setItemDelegate(new NumberFittingDelegate(grid));
    grid->setFont(DesignFont(QStringLiteral("Cairo"), 9.75, true));
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 2);
    grid->horizontalHeader()->setHighlightSections(false);
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->horizontalHeader()->setMinimumSectionSize(0);
    grid->setSelectionMode(QAbstractItemView::ContiguousSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setWordWrap(false);
    // Beyond the last row and column the grid shows the button face.
    QPalette p = grid->palette();
    p.setColor(QPalette::Base, p.color(QPalette::Button));
    grid->setPalette(p);
    return grid;
}

void applyWidths(QTableView *grid, const StatementGrid &statement)
{
    for (int c = 0; c < statement.columnCount(); ++c)
        grid->setColumnWidth(c, TwipsToPixels(statement.widthsTwips[c], grid));
}

QPushButton *newButton(QWidget *parent, const QString &name, const QString &caption)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setFont(DesignFont(QStringLiteral("Cairo"), 11.25, true));
    QPalette p = button->palette();
    p.setColor(QPalette::Button, p.color(QPalette::HighlightedText));
    button->setPalette(p);
    return button;
}

} // namespace

FinalAccountsWindow::FinalAccountsWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("FRMendYear"));
    setWindowTitle(QStringLiteral("الحسابات الختامية"));
    setLayoutDirection(Qt::RightToLeft);
    MainWindowLook::Apply(this);
    resize(TwipsToPixels(11400, this), TwipsToPixels(9975, this));

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    PlaceTwips(SSTab1, 120, 120, 11205, 9015);
    auto *incomePage = new QWidget;
    auto *balancePage = new QWidget;
    SSTab1->addTab(incomePage, QStringLiteral("قائمة الدخل"));
    SSTab1->addTab(balancePage, QStringLiteral("الميزانية العمومية"));

    m_income = new StatementGridModel(this);
    m_balance = new StatementGridModel(this);
    MSFlexGrid1 = newGrid(incomePage, m_income);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    MSFlexGrid2 = newGrid(balancePage, m_balance);
    MSFlexGrid2->setObjectName(QStringLiteral("MSFlexGrid2"));
    // Inside the tab control below its strip, as the design places them.
    PlaceTwips(MSFlexGrid1, 180, 60, 10815, 8385);
    PlaceTwips(MSFlexGrid2, 180, 60, 10815, 8265);
    MSFlexGrid1->installEventFilter(this);
    MSFlexGrid2->installEventFilter(this);

    cmdsave = newButton(this, QStringLiteral("cmdsave"), QStringLiteral("تحديث / Refresh"));
    PlaceTwips(cmdsave, 2280, 9120, 9015, 855);
    cmdclose = newButton(this, QStringLiteral("cmdclose"), QStringLiteral("اغلاق / Close"));
    PlaceTwips(cmdclose, 120, 9120, 2055, 855);
    connect(cmdsave, &QPushButton::clicked, this, &FinalAccountsWindow::onRefreshClicked);
    connect(cmdclose, &QPushButton::clicked, this, &QWidget::close);

    CentreOnScreen(this);

    BuildIncomeStatement();
    BuildBalanceSheet();
}

FinalAccountsWindow *FinalAccountsWindow::ShowWindow()
{
    static QPointer<FinalAccountsWindow> open;
    return ShowSingleWindow(open);
}

void FinalAccountsWindow::onRefreshClicked()
{
    BuildIncomeStatement();
    BuildBalanceSheet();
}

void FinalAccountsWindow::BuildIncomeStatement()
{
    const StatementGrid statement = IncomeStatement::build(Program().DbConnection);
    m_income->setGrid(statement);
    applyWidths(MSFlexGrid1, statement);
    if (statement.currentRow > 0) {
        // The current cell moves; the statement stays shown from its top.
        MSFlexGrid1->setAutoScroll(false);
        MSFlexGrid1->setCurrentIndex(m_income->index(statement.currentRow - 1, statement.currentColumn));
        MSFlexGrid1->setAutoScroll(true);
    }
    if (!statement.result)
        MsgBox(QStringLiteral("تعذر إعداد قائمة الدخل: لم تُقرأ القيود من قاعدة البيانات، فلا تعتمد على أرقامها."),
               vbOKOnly, vbExclamation, this);
}

void FinalAccountsWindow::BuildBalanceSheet()
{
    const StatementGrid statement = BalanceSheet::build(Program().DbConnection);
    m_balance->setGrid(statement);
    applyWidths(MSFlexGrid2, statement);
    if (!statement.result)
        MsgBox(QStringLiteral("تعذر إعداد الميزانية العمومية: لم تُقرأ القيود من قاعدة البيانات، فلا تعتمد على أرقامها."),
               vbOKOnly, vbExclamation, this);
}

QString FinalAccountsWindow::selectedText(const QTableView *grid)
{
    const auto *model = qobject_cast<const StatementGridModel *>(grid->model());
    if (!model)
        return {};
    int top = -1, bottom = -1, left = -1, right = -1;
    const QModelIndexList selected = grid->selectionModel() ? grid->selectionModel()->selectedIndexes() : QModelIndexList();
    for (const QModelIndex &index : selected) {
        top = top < 0 ? index.row() : qMin(top, index.row());
        bottom = qMax(bottom, index.row());
        left = left < 0 ? index.column() : qMin(left, index.column());
        right = qMax(right, index.column());
    }
    if (top < 0) {
        const QModelIndex current = grid->currentIndex();
        if (!current.isValid())
            return {};
        top = bottom = current.row();
        left = right = current.column();
    }
    QStringList rows;
    for (int r = top; r <= bottom; ++r) {
        QStringList cells;
        for (int c = left; c <= right; ++c)
            cells.append(model->grid().cell(StatementGridModel::gridRow(r), c));
        rows.append(cells.join(QLatin1Char('\t')));
    }
    return rows.join(QLatin1Char('\r'));
}

void FinalAccountsWindow::copySelection(const QTableView *grid)
{
    QClipboard *clipboard = QApplication::clipboard();
    clipboard->clear();
    clipboard->setText(selectedText(grid));
}

bool FinalAccountsWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && (watched == MSFlexGrid1 || watched == MSFlexGrid2)) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->matches(QKeySequence::Copy)) {
            copySelection(static_cast<QTableView *>(watched));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
