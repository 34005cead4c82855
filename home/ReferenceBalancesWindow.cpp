#include "ReferenceBalancesWindow.h"

#include "DesignControls.h"
#include "GridClipboard.h"
#include "MainWindowLook.h"
#include "NumberFittingDelegate.h"
#include "NumberText.h"
#include "ProgramState.h"
#include "Prompts.h"
#include "ReadOnlyBooks.h"
#include "ReferenceBalances.h"
#include "SpreadsheetExport.h"
#include "WindowLook.h"

#include <QCheckBox>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolButton>

namespace {

const QStringList Headings = {QStringLiteral("الرقم "), QStringLiteral("اسم الحساب"), QStringLiteral("نوع الحساب"),
                              QStringLiteral("الرصيد"), QStringLiteral("sn"), QStringLiteral("tel"),
                              QStringLiteral("code")};
const int Widths[] = {1000, 2700, 1300, 1500, 2, 2, 2};
constexpr int BalanceColumn = 3;

QLabel *caption(QWidget *parent, const char *name, const QString &text, double points)
{
    return NewCaption(parent, name, text, DesignFont(QStringLiteral("Cairo"), points, true));
}

QLineEdit *totalBox(QWidget *parent, const char *name)
{
    QLineEdit *box = NewBox(parent, name, DesignFont(QStringLiteral("Arabic Transparent"), 12, true), true);
    box->setText(QStringLiteral("0"));
    box->setEnabled(false);
    ShowTextWhileDisabled(box);
    return box;
}

bool isEnter(const QKeyEvent *key)
{
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

} // namespace

ReferenceBalancesWindow::ReferenceBalancesWindow(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Form5"));
    PrepareWindow(this, QStringLiteral("تقرير بالمرجع"));
    setFixedSize(TwipsToPixels(7500, this), TwipsToPixels(7080, this));

    Label9 = caption(this, "Label9", QStringLiteral("المرجع"), 12);
    PlaceTwips(Label9, 6240, 120, 1080, 525);
    Text9 = NewBox(this, "Text9", DesignFont(QStringLiteral("Arabic Transparent"), 14, true), false);
    PlaceTwips(Text9, 4680, 120, 1455, 525);
    Text9->installEventFilter(this);

    Image6 = new QToolButton(this);
    Image6->setObjectName(QStringLiteral("Image6"));
    Image6->setIcon(QIcon(MainWindowLook::picture(MainWindowLook::SearchButton)));
    Image6->setIconSize(QSize(TwipsToPixels(375, this), TwipsToPixels(375, this)));
    Image6->setAutoRaise(true);
    Image6->setCursor(Qt::PointingHandCursor);
    PlaceTwips(Image6, 4080, 120, 495, 525);
    connect(Image6, &QToolButton::clicked, this, &ReferenceBalancesWindow::RunReferenceReport);

    Check1 = new QCheckBox(QStringLiteral("مع حسابات الصناديق والبنوك"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setFont(DesignFont(QStringLiteral("Cairo"), 10, true));
    PlaceTwips(Check1, 120, 120, 3840, 525);
    connect(Check1, &QCheckBox::clicked, this, &ReferenceBalancesWindow::RunReferenceReport);

    MSFlexGrid1 = new QTableWidget(this);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    MSFlexGrid1->setFont(DesignFont(QStringLiteral("Cairo"), 9, true));
    MSFlexGrid1->horizontalHeader()->setFont(DesignFont(QStringLiteral("Cairo"), 9, true));
    MSFlexGrid1->verticalHeader()->hide();
    MSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSFlexGrid1->setSelectionMode(QAbstractItemView::ContiguousSelection);
    MSFlexGrid1->setWordWrap(false);
    MSFlexGrid1->setItemDelegate(new NumberFittingDelegate(MSFlexGrid1));
    PlaceTwips(MSFlexGrid1, 120, 840, 7260, 4800);
    MSFlexGrid1->installEventFilter(this);
    // The balance and the type code go in as numbers; the mobile and the code stay text.
    using GridWorkbook::Kind;
    new SpreadsheetKey(MSFlexGrid1, {1, 2, {BalanceColumn, Kind::Figure}, {4, Kind::Figure}, 5, 6},
                       QStringLiteral("تقرير بالمرجع"));

    Frame2 = new QFrame(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setFrameShape(QFrame::StyledPanel);
    PlaceTwips(Frame2, 120, 5760, 7260, 1200);
    Label3 = caption(Frame2, "Label3", QStringLiteral("عليه"), 11);
    Label5 = caption(Frame2, "Label5", QStringLiteral("له"), 11);
    Label4 = caption(Frame2, "Label4", QStringLiteral("الرصيد"), 11);
    Text8 = totalBox(Frame2, "Text8");
    Text10 = totalBox(Frame2, "Text10");
    Text11 = totalBox(Frame2, "Text11");
    // From right to left: debit, credit, balance.
    const int lefts[] = {4860, 2460, 60};
    QLabel *labels[] = {Label3, Label5, Label4};
    QLineEdit *boxes[] = {Text8, Text10, Text11};
    for (int i = 0; i < 3; ++i) {
        PlaceTwips(labels[i], lefts[i], 60, 2340, 450);
        PlaceTwips(boxes[i], lefts[i], 540, 2340, 525);
    }

    for (QWidget *w : {static_cast<QWidget *>(Frame2), static_cast<QWidget *>(Check1)}) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, MainWindowLook::backColor());
        w->setPalette(p);
        w->setAutoFillBackground(true);
    }

    MSFlexGrid1->setColumnCount(int(Headings.size()));
    MSFlexGrid1->setHorizontalHeaderLabels(Headings);
    for (int c = 0; c < int(Headings.size()); ++c) {
        MSFlexGrid1->setColumnWidth(c, TwipsToPixels(Widths[c], this));
        MSFlexGrid1->setColumnHidden(c, Widths[c] == 2);
    }
    resetGrid(0);

    CentreOnScreen(this);
}

// The heading row, `dataRows` rows and two empty rows under them.
void ReferenceBalancesWindow::resetGrid(int dataRows)
{
    MSFlexGrid1->clearContents();
    MSFlexGrid1->setRowCount(0);
    MSFlexGrid1->setRowCount(dataRows + 2);
    for (int r = 0; r < dataRows; ++r)
        MSFlexGrid1->setRowHeight(r, TwipsToPixels(400, this));
}

void ReferenceBalancesWindow::RunReferenceReport()
{
    Text8->setText(QStringLiteral("0"));
    Text10->setText(QStringLiteral("0"));
    Text11->setText(QStringLiteral("0"));
    resetGrid(0);

    const ReferenceBalances found =
        ::RunReferenceReport(Program().DbConnection, LeadingNumber(Text9->text()), Check1->isChecked());
    if (!found.result) {
        // Balances that could not be read are unknown, not 0.
        for (QLineEdit *total : {Text8, Text10, Text11})
            total->clear();
        MsgBox(ReadFailureMessage(found.result, QStringLiteral("الأرصدة بالمرجع")), vbOKOnly, vbExclamation, this);
        return;
    }
    resetGrid(int(found.rows.size()));
    for (int r = 0; r < found.rows.size(); ++r) {
        const ReferenceBalance &b = found.rows[r];
        const QString cells[] = {b.accountNo, b.name, b.typeName, b.balance.formatted(), b.type, b.mobile, b.code};
        for (int c = 0; c < 7; ++c) {
            // A mark keeps the minus in front of its digits in the right-to-left grid.
            auto *item = new QTableWidgetItem(cells[c].startsWith(u'-') ? QChar(0x200E) + cells[c] : cells[c]);
            item->setTextAlignment(Qt::AlignCenter);
            item->setToolTip(item->text());
            if (c == BalanceColumn)
                item->setData(ExactFigureRole, b.balance.rounded(10));
            MSFlexGrid1->setItem(r, c, item);
        }
    }
    if (!found.rows.isEmpty())
        MSFlexGrid1->setCurrentCell(int(found.rows.size()), 0);
    Text8->setText(found.debitTotal.plainText(4));
    Text10->setText(found.creditTotal.plainText(4));
    Text11->setText(found.net.plainText(4));
}

void ReferenceBalancesWindow::handOver()
{
    const int row = MSFlexGrid1->currentRow();
    const auto cell = [this, row](int column) {
        const QTableWidgetItem *item = row >= 0 ? MSFlexGrid1->item(row, column) : nullptr;
        return item ? WithoutDirectionMarks(item->text()) : QString();
    };
    ReferenceChoice choice;
    choice.reference = PlainNumber(LeadingNumber(Text9->text()));
    choice.name = cell(1);
    choice.accountNo = cell(0);
    choice.mobile = cell(5);
    choice.code = cell(6);
    emit accountChosen(choice);
    accept();
}

bool ReferenceBalancesWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    if (watched == Text9) {
        if (isEnter(key)) {
            RunReferenceReport();
            return true;
        }
        if (key->key() == Qt::Key_Down) {
            MSFlexGrid1->setCurrentCell(0, 1);
            MSFlexGrid1->setFocus();
            return true;
        }
    } else if (watched == MSFlexGrid1) {
        if (isEnter(key)) {
            handOver();
            return true;
        }
        if (key->matches(QKeySequence::Copy)) {
            CopySelectedCells(MSFlexGrid1);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
