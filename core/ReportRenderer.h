#pragma once

#include "ReportDocument.h"

#include <QByteArray>
#include <QList>

class QPainter;
class QPagedPaintDevice;

// Lays a report out on pages and draws it with QPainter, in twips: onto a
// PDF for the preview, or onto a printer with the very same pages.
class ReportRenderer
{
public:
    // Where each band lands: section, detail row (-1 for the others), page
    // and top in twips from the top of the paper.
    struct Band
    {
        ReportSection::Kind section;
        int row;
        int page;
        int top;
    };

    static QList<Band> Layout(const ReportDocument &report);
    static int PageCount(const ReportDocument &report);

    // The whole report as a PDF file's bytes; empty when it could not be written.
    static QByteArray RenderPdf(const ReportDocument &report);
    static bool RenderPdf(const ReportDocument &report, const QString &path);

    // Draws every page on a device whose page size is the report's and whose
    // painter origin is the paper's corner (a printer in full-page mode).
    static bool Paint(const ReportDocument &report, QPagedPaintDevice *device);

private:
    static void drawControl(QPainter &painter, const ReportDocument &report, const ReportControl &control,
                            const Band &band, int pages);
};
