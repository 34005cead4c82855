#pragma once

#include "ReportDocument.h"

#include <QByteArray>
#include <QList>
#include <QWidget>

#include <functional>

class QPdfDocument;
class QPdfView;
class QPrinter;
class QPushButton;
class QBuffer;

// The preview of a report: a window of its own (never modal, several may be
// open) showing the report's PDF, with Print and Save as PDF. Printing draws
// the same pages again onto the printer.
class ReportPreview : public QWidget
{
    Q_OBJECT

public:
    // Shows how the printer is chosen: true to print. The program asks with
    // the platform's print dialog, which offers the pages from 1 to `pages`
    // and the copies; tests put their own here (nullptr restores).
    using PrinterChooser = std::function<bool(QPrinter &printer, int pages, QWidget *owner)>;
    static void setPrinterChooser(PrinterChooser chooser);

    // The pages (from 0) to draw for what was chosen on the printer: its
    // page range or every page, repeated for copies the printer does not make.
    static QList<int> PagesToPrint(const QPrinter &printer, int pages);
    // Asked before Save as PDF replaces a file, in the words of the file dialog.
    static QString ReplaceQuestion(const QString &path);

    // Renders the report and opens its preview; nullptr (after a message)
    // when the report could not be rendered. The preview belongs to the
    // owner's outermost window and deletes itself when closed.
    static ReportPreview *Show(const ReportDocument &report, QWidget *owner);

    ReportPreview(const ReportDocument &report, const QByteArray &pdf, QWidget *parent = nullptr);
    ~ReportPreview() override;

    const ReportDocument &report() const { return m_report; }
    QByteArray pdf() const { return m_pdf; }
    int pageCount() const;

public slots:
    bool printReport();
    bool saveReport();

private:
    ReportDocument m_report;
    QByteArray m_pdf;
    QBuffer *m_buffer = nullptr;
    QPdfDocument *m_document = nullptr;
    QPdfView *m_view = nullptr;
};
