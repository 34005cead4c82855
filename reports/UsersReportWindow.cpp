#include "UsersReportWindow.h"

#include "MainWindowLook.h"
#include "NumberFittingDelegate.h"
#include "ProgramState.h"
#include "Prompts.h"
#include "ReadOnlyBooks.h"
#include "UsersReport.h"
#include "UsersReportModel.h"
#include "SingleWindow.h"
#include "SystemMemory.h"
#include "WindowLook.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

namespace {

const int ColumnWidths[] = {700, 1500, 1300, 1500, 1500, 1500};

QTableView *newGrid(QWidget *parent, const QString &name, UsersReportModel *model)
{
    auto *grid = new QTableView(parent);
    grid->setObjectName(name);
    grid->setModel(model);
    grid->setItemDelegate(new NumberFittingDelegate(grid));
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->verticalHeader()->setDefaultSectionSize(TwipsToPixels(400, grid));
    grid->horizontalHeader()->setHighlightSections(false);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setWordWrap(false);
    for (int c = 0; c < UsersReportModel::ColumnCount; ++c)
        grid->setColumnWidth(c, TwipsToPixels(ColumnWidths[c], grid));
    return grid;
}

QLineEdit *newDisplayBox(QWidget *parent, const QString &name, double points, const QString &text)
{
    auto *box = new QLineEdit(text, parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setAlignment(Qt::AlignCenter);
    box->setFont(DesignFont(QStringLiteral("Arabic Transparent"), points, true));
    return box;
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

void addLabel(QWidget *parent, const QString &text, int left)
{
    auto *label = new QLabel(text, parent);
    label->setFont(DesignFont(QStringLiteral("Cairo"), 15.75, true));
    label->setAlignment(Qt::AlignCenter);
    label->adjustSize();
    label->move(TwipsToPixels(left, parent), 0);
}

} // namespace

UsersReportWindow::UsersReportWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(QStringLiteral("تقرير المستخدمين"));
    setLayoutDirection(Qt::RightToLeft);
    MainWindowLook::Apply(this);
    resize(TwipsToPixels(9060, this), TwipsToPixels(9720, this));

    Command1 = newButton(this, QStringLiteral("Command1"), QStringLiteral("المستخدم الاول"));
    PlaceTwips(Command1, 6120, 0, 2895, 735);
    Command2 = newButton(this, QStringLiteral("Command2"), QStringLiteral("المستخدم الثاني"));
    PlaceTwips(Command2, 3120, 0, 2895, 735);
    Command3 = newButton(this, QStringLiteral("Command3"), QStringLiteral("المستخدم الثالث"));
    PlaceTwips(Command3, 120, 0, 2895, 735);
    connect(Command1, &QPushButton::clicked, this, [this] { onUserClicked(1); });
    connect(Command2, &QPushButton::clicked, this, [this] { onUserClicked(2); });
    connect(Command3, &QPushButton::clicked, this, [this] { onUserClicked(3); });

    Text9 = newDisplayBox(this, QStringLiteral("Text9"), 15.75, QString());
    PlaceTwips(Text9, 3000, 840, 3135, 525);

    m_lines = new UsersReportModel(this);
    m_documents = new UsersReportModel(this);
    MSFlexGrid1 = newGrid(this, QStringLiteral("MSFlexGrid1"), m_lines);
    PlaceTwips(MSFlexGrid1, 120, 1440, 8775, 4965);
    MSFlexGrid2 = newGrid(this, QStringLiteral("MSFlexGrid2"), m_documents);
    PlaceTwips(MSFlexGrid2, 120, 6600, 8775, 1365);

    Frame2 = new QFrame(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setFrameShape(QFrame::NoFrame);
    PlaceTwips(Frame2, 720, 8160, 7575, 1455);
    MainWindowLook::Apply(Frame2);
    addLabel(Frame2, QStringLiteral("عليه"), 5880);
    addLabel(Frame2, QStringLiteral("له"), 3765);
    addLabel(Frame2, QStringLiteral("الرصيد"), 945);
    Text8 = newDisplayBox(Frame2, QStringLiteral("Text8"), 20.25, QStringLiteral("0"));
    PlaceTwips(Text8, 5040, 600, 2295, 630);
    Text10 = newDisplayBox(Frame2, QStringLiteral("Text10"), 20.25, QStringLiteral("0"));
    PlaceTwips(Text10, 2640, 600, 2295, 630);
    Text11 = newDisplayBox(Frame2, QStringLiteral("Text11"), 20.25, QStringLiteral("0"));
    PlaceTwips(Text11, 240, 600, 2295, 630);
    for (QLineEdit *box : {Text8, Text10, Text11})
        connect(box, &QLineEdit::textChanged, box, [box] { FitFigure(box); });

    CentreOnScreen(this);
}

UsersReportWindow::~UsersReportWindow()
{
    m_lines->clear();
    m_documents->clear();
    // Once the grids are gone too: their headers keep a slot for every line listed.
    if (QCoreApplication *app = QCoreApplication::instance())
        QTimer::singleShot(0, app, &SystemMemory::handBackFreed);
}

UsersReportWindow *UsersReportWindow::ShowWindow()
{
    static QPointer<UsersReportWindow> open;
    return ShowSingleWindow(open);
}

void UsersReportWindow::onUserClicked(int userNo)
{
    ReportUserNo = userNo;
    ShowUserLines();
}

void UsersReportWindow::releaseReport()
{
    m_lines->clear();
    m_documents->clear();
}

void UsersReportWindow::showTotals(const ExactSum &debit, const ExactSum &credit)
{
    Text8->setText(debit.plainText(UsersReportLines::ShownDecimals));
    Text10->setText(credit.plainText(UsersReportLines::ShownDecimals));
    Text11->setText((debit - credit).plainText(UsersReportLines::ShownDecimals));
}

void UsersReportWindow::clearTotals()
{
    for (QLineEdit *box : {Text8, Text10, Text11})
        box->clear();
}

void UsersReportWindow::ShowUserLines()
{
    Connection &db = Program().DbConnection;
    Text9->clear();
    DbResult nameRead;
    Text9->setText(UsersReport::userName(db, ReportUserNo, nameRead));

    releaseReport();
    showTotals({}, {});

    // Books another program held past the wait hold the lines as well:
    // a click waits for them once.
    UsersReport::Lines lines;
    if (nameRead.lockedOut()) {
        lines.userNo = ReportUserNo;
        lines.result = nameRead;
    } else {
        lines = UsersReport::userLines(db, ReportUserNo);
    }
    if (!lines.result) {
        clearTotals();
        // The unbalanced documents come from the same reading: one message says it for both.
        MsgBox(lines.result.lockedOut()
                   ? LockedOutUsersReportMessage()
                   : QStringLiteral("تعذر عرض قيود المستخدم ومستنداته غير المتوازنة: لم تُقرأ من قاعدة البيانات."),
               vbOKOnly, vbExclamation, this);
        return;
    }
    m_lines->setPages(lines.count, [lines](int offset, int limit, RecordSet &out) {
        out = UsersReport::linesPage(lines, offset, limit);
        return true;
    });
    showTotals(lines.debitTotal, lines.creditTotal);
    ShowUnbalancedDocuments(lines);
}

void UsersReportWindow::ShowUnbalancedDocuments(const UsersReport::Lines &lines)
{
    m_documents->clear();
    UsersReport::Documents documents = UsersReport::unbalancedDocuments(lines);
    if (documents.result)
        m_documents->setRows(std::move(documents.rows));
}
