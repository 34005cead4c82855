#include "ReportPreview.h"

#include "DialogButtons.h"
#include "Prompts.h"
#include "ReportRenderer.h"
#include "ScreenFit.h"
#include "SystemMemory.h"
#include "TextDirection.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfDocument>
#include <QPdfView>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

bool platformPrintDialog(QPrinter &printer, int pages, QWidget *owner)
{
    ScreenFitted<QPrintDialog> dialog(&printer, owner);
    dialog.setLayoutDirection(Qt::RightToLeft);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setMinMax(1, pages);
    dialog.setFromTo(1, pages);
    ShowButtonCaptionsWhole(&dialog);
    return dialog.exec() == QDialog::Accepted;
}

ReportPreview::PrinterChooser &printerChooser()
{
    static ReportPreview::PrinterChooser chooser = platformPrintDialog;
    return chooser;
}

} // namespace

void ReportPreview::setPrinterChooser(PrinterChooser chooser)
{
    printerChooser() = chooser ? std::move(chooser) : PrinterChooser(platformPrintDialog);
}

ReportPreview *ReportPreview::Show(const ReportDocument &report, QWidget *owner)
{
    const QByteArray pdf = ReportRenderer::RenderPdf(report);
    if (pdf.isEmpty()) {
        MsgBox(QStringLiteral("تعذر إعداد التقرير للعرض"), vbOKOnly, vbCritical, owner);
        return nullptr;
    }
    // Owned by the outermost window, so closing (or reopening fresh) the
    // window that printed leaves its previews open.
    QWidget *top = owner;
    while (top && top->parentWidget())
        top = top->parentWidget();
    auto *preview = new ReportPreview(report, pdf, top);
    preview->show();
    preview->raise();
    return preview;
}

ReportPreview::ReportPreview(const ReportDocument &report, const QByteArray &pdf, QWidget *parent)
    : QWidget(parent, Qt::Window), m_report(report), m_pdf(pdf)
{
    setObjectName(QStringLiteral("ReportPreview"));
    setAttribute(Qt::WA_DeleteOnClose);
    setLayoutDirection(Qt::RightToLeft);
    setWindowTitle(report.title);

    auto *print = new QPushButton(QStringLiteral("طباعة / Print"), this);
    print->setObjectName(QStringLiteral("cmdPrint"));
    auto *save = new QPushButton(QStringLiteral("حفظ / Save"), this);
    save->setObjectName(QStringLiteral("cmdSave"));
    connect(print, &QPushButton::clicked, this, &ReportPreview::printReport);
    connect(save, &QPushButton::clicked, this, &ReportPreview::saveReport);

    // Shown from memory: the voucher's details are not left in a file.
    m_buffer = new QBuffer(&m_pdf, this);
    m_buffer->open(QIODevice::ReadOnly);
    m_document = new QPdfDocument(this);
    m_document->load(m_buffer);

    m_view = new QPdfView(this);
    m_view->setObjectName(QStringLiteral("PdfView"));
    m_view->setDocument(m_document);
    m_view->setPageMode(QPdfView::PageMode::MultiPage);
    m_view->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    m_view->setLayoutDirection(Qt::LeftToRight);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(print);
    buttons->addWidget(save);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(m_view, 1);
    // Tall enough for most of a page, never taller than the screen's free room.
    resize(860, 1000);
    FitInScreen(this, parent);
}

ReportPreview::~ReportPreview()
{
    m_view->setDocument(nullptr);
    m_document->close();
    // Once the view's render thread is gone too: its page images were freed
    // into the one pool, and the pages they took go back to the system.
    if (QCoreApplication *app = QCoreApplication::instance())
        QTimer::singleShot(0, app, &SystemMemory::handBackFreed);
}

int ReportPreview::pageCount() const
{
    return m_document->pageCount();
}

bool ReportPreview::printReport()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(m_report.title);
    printer.setFullPage(true);
    printer.setPageLayout(QPageLayout(
        QPageSize(QSizeF(m_report.pageWidth / 20.0, m_report.pageHeight / 20.0), QPageSize::Point, QString(),
                  QPageSize::FuzzyMatch),
        QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    const int pages = ReportRenderer::PageCount(m_report);
    if (!printerChooser()(printer, pages, this))
        return false;
    const QList<int> chosen = PagesToPrint(printer, pages);
    if (chosen.isEmpty()) {
        MsgBox(QStringLiteral("لا توجد صفحات في المدى المختار للطباعة"), vbOKOnly, vbExclamation, this);
        return false;
    }
    if (!ReportRenderer::Paint(m_report, &printer, chosen)) {
        MsgBox(QStringLiteral("تعذرت الطباعة، تأكد من الطابعة"), vbOKOnly, vbCritical, this);
        return false;
    }
    return true;
}

QList<int> ReportPreview::PagesToPrint(const QPrinter &printer, int pages)
{
    const QPageRanges ranges = printer.pageRanges();
    const bool range = printer.printRange() == QPrinter::PageRange && !ranges.isEmpty();
    QList<int> once;
    for (int page = 1; page <= pages; ++page) {
        if (!range || ranges.contains(page))
            once.append(page - 1);
    }
    // A printer that makes the copies itself gets the pages once.
    const int copies = printer.supportsMultipleCopies() ? 1 : qMax(1, printer.copyCount());
    QList<int> order;
    if (printer.collateCopies()) {
        for (int copy = 0; copy < copies; ++copy)
            order += once;
    } else {
        for (const int page : once)
            order += QList<int>(copies, page);
    }
    return order;
}

QString ReportPreview::ReplaceQuestion(const QString &path)
{
    return LeftToRightIsolated(QFileInfo(path).fileName()) + QStringLiteral(" موجود بالفعل.\nأتريد استبداله؟");
}

bool ReportPreview::saveReport()
{
    const QString suggested = QDir::home().filePath((m_report.title.isEmpty() ? QStringLiteral("report") : m_report.title)
                                                    + QStringLiteral(".pdf"));
    QString path = Prompts::saveFile(this, QStringLiteral("حفظ التقرير"), suggested, QStringLiteral("PDF (*.pdf)"));
    if (path.isEmpty())
        return false;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".pdf");
    // The dialog asks nothing: the question is about the name written, which may have just gained ".pdf".
    if (QFileInfo::exists(path) && MsgBox(ReplaceQuestion(path), vbYesNo, vbExclamation, this) != vbYes)
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(m_pdf) != m_pdf.size() || !file.commit()) {
        MsgBox(QStringLiteral("تعذر حفظ الملف") + QStringLiteral("\n") + LeftToRightIsolated(path), vbOKOnly, vbCritical, this);
        return false;
    }
    return true;
}
