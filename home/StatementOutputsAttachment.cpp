#include "StatementOutputsAttachment.h"

#include "DocumentWindows.h"
#include "GridClipboard.h"
#include "HomeGridModel.h"
#include "HomeScreenWindow.h"
#include "PictureButton.h"
#include "PictureWindow.h"
#include "ProgramState.h"
#include "Prompts.h"
#include "ReferenceBalancesWindow.h"
#include "ReportCommon.h"
#include "SpreadsheetExport.h"
#include "StatementLines.h"
#include "StatementOutput.h"
#include "StatementReport.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

namespace {

// Statement grid columns of a line's document.
constexpr int NumberColumn = 2;
constexpr int TypeColumn = 15;

} // namespace

StatementOutputsAttachment::StatementOutputsAttachment(HomeScreenWindow &window)
    : QObject(&window), m_window(window), m_statementGrid(window.MSFlexGrid2)
{
    setObjectName(QStringLiteral("StatementOutputs"));
    window.Image4->setScaledContents(true);
    window.Image8->setToolTip(QStringLiteral("تصدير الكشف HTML"));
    window.Image9->setToolTip(QStringLiteral("طباعة الكشف"));
    window.Image6->setToolTip(QStringLiteral("تقرير بالمرجع"));

    window.MSFlexGrid2->installEventFilter(this);
    connect(window.MSFlexGrid2, &QTableView::clicked, this, &StatementOutputsAttachment::ShowLinePicture);
    // A quick second click on another line comes as a double click.
    connect(window.MSFlexGrid2, &QTableView::doubleClicked, this, &StatementOutputsAttachment::ShowLinePicture);
    connect(window.Image4, &PictureButton::clicked, this, &StatementOutputsAttachment::ShowEnlargedPicture);
    connect(window.Image9, &PictureButton::clicked, this, &StatementOutputsAttachment::PrintStatement);
    connect(window.Image8, &PictureButton::clicked, this, &StatementOutputsAttachment::ExportStatementHtml);
    connect(window.Image6, &PictureButton::clicked, this, &StatementOutputsAttachment::ShowReferenceBalances);

    // The account list without its hidden type code, the statement without
    // its line id. Numbers, amounts and rates go in as numbers, dates as
    // dates; mobiles, codes and names stay text.
    using GridWorkbook::Kind;
    using B = AccountBalances;
    new SpreadsheetKey(window.MSFlexGrid1,
                       {{B::Number, Kind::Figure}, B::Name, B::TypeName, {B::Balance, Kind::Figure}, B::Mobile, B::Code,
                        B::Symbol},
                       QStringLiteral("الحسابات"));
    using S = AccountStatement;
    new SpreadsheetKey(window.MSFlexGrid2,
                       {{S::Date, Kind::Date}, {S::Number, Kind::Figure}, S::TypeName, {S::Account, Kind::Figure},
                        {S::Debit2, Kind::Figure}, {S::Credit2, Kind::Figure}, {S::RunningBalance, Kind::Figure},
                        {S::CurrencyId, Kind::Figure}, S::Symbol, {S::Rate, Kind::Figure}, {S::Debit, Kind::Figure},
                        {S::Credit, Kind::Figure}, {S::Reference, Kind::Figure}, S::Notes, {S::Type, Kind::Figure}},
                       QStringLiteral("كشف حساب"));
}

void StatementOutputsAttachment::Attach(HomeScreenWindow &window)
{
    new StatementOutputsAttachment(window);
}

void StatementOutputsAttachment::ShowLinePicture(const QModelIndex &index)
{
    m_window.Image4->setPixmap(m_window.Image7->pixmap());
    const HomeGridModel *model = m_window.statementModel();
    const QString file = StatementLines::PictureForLine(Program().DataFolder, model->cellText(index.row(), TypeColumn),
                                                        model->cellText(index.row(), NumberColumn));
    if (file.isEmpty())
        return;
    const QImage picture = ReadPicture(file);
    if (!picture.isNull())
        m_window.Image4->setPixmap(QPixmap::fromImage(picture));
}

void StatementOutputsAttachment::OpenLineDocument()
{
    const int row = m_window.currentStatementRow();
    if (row < 0)
        return;
    const HomeGridModel *model = m_window.statementModel();
    const StatementLines::DocumentToOpen document =
        StatementLines::DocumentForLine(model->cellText(row, TypeColumn), model->cellText(row, NumberColumn));
    if (document.type != 0)
        DocumentWindows::Open(document.type, document.number);
}

void StatementOutputsAttachment::ShowEnlargedPicture()
{
    PictureWindow::ShowPicture(m_window.Image4->pixmap(), &m_window);
}

bool StatementOutputsAttachment::prepareRows()
{
    const QString message = StatementOutput::CheckChoice(m_window.Text1->text(), m_window.Combo1->currentText());
    if (!message.isEmpty()) {
        MsgBox(message, vbOKOnly, vbNoIcon, &m_window);
        return false;
    }
    // What goes out is the statement as the boxes ask for it now; one that
    // could not be read goes nowhere (the window has said why).
    if (!m_window.ShowStatement())
        return false;
    AccountStatement::fillExportRows(m_window.statement(), Program().StatementExportRs);
    return true;
}

void StatementOutputsAttachment::PrintStatement()
{
    if (!prepareRows())
        return;
    StatementPrintData data;
    data.accountNo = m_window.Text1->text();
    data.accountName = m_window.Text2->text();
    data.mobile = m_window.Text6->text();
    data.currency = m_window.Combo1->currentText();
    data.debitTotal = m_window.statement().debitTotal;
    data.creditTotal = m_window.statement().creditTotal;
    data.rows = Program().StatementExportRs;   // a copy: a later rebuild does not reach the report
    ShowStatementReport(data, &m_window);
}

void StatementOutputsAttachment::ExportStatementHtml()
{
    if (!prepareRows())
        return;
    const StatementOutput::HtmlBoxes boxes{m_window.Text1->text(),
                                           m_window.Text2->text(),
                                           m_window.Text6->text(),
                                           m_window.statement().debitTotal,
                                           m_window.statement().creditTotal,
                                           m_window.Combo1->currentText()};
    switch (StatementOutput::ExportHtml(Program().DbConnection, boxes)) {
    case StatementOutput::HtmlOutcome::NotQueued:
        MsgBox(StatementOutput::NotQueuedMessage(Program().LastExportFile), vbOKOnly, vbExclamation, &m_window);
        break;
    case StatementOutput::HtmlOutcome::NoMobile:
        MsgBox(StatementOutput::NoMobileMessage(Program().LastExportFile, boxes.mobile), vbOKOnly, vbExclamation,
               &m_window);
        break;
    case StatementOutput::HtmlOutcome::NotWritten:
    case StatementOutput::HtmlOutcome::Queued:
        break;
    }
}

void StatementOutputsAttachment::ShowReferenceBalances()
{
    ReferenceBalancesWindow balances(&m_window);
    connect(&balances, &ReferenceBalancesWindow::accountChosen, this, [this](const ReferenceChoice &choice) {
        m_window.Text9->setText(choice.reference);
        m_window.Text2->setText(choice.name);
        m_window.Text1->clear();
        m_window.Text1->setText(choice.accountNo);
        m_window.Text6->setText(choice.mobile);
        m_window.Text7->setText(choice.code);
    });
    balances.exec();
}

bool StatementOutputsAttachment::eventFilter(QObject *watched, QEvent *event)
{
    // The grid still sends events while the window is destroyed, so the test
    // does not reach into the window.
    if (watched == m_statementGrid && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            OpenLineDocument();
            return true;
        }
        if (key->matches(QKeySequence::Copy)) {
            CopySelectedCells(m_window.MSFlexGrid2);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
