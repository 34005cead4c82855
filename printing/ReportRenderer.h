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
        int height;             // the section's, or more where a control grew
        // A detail row taller than a page's body prints in parts, one a page:
        // `offset` twips of it went on the pages before, `whole` is all of it.
        int offset = 0;
        int whole = 0;
    };

    static QList<Band> Layout(const ReportDocument &report);
    static int PageCount(const ReportDocument &report);

    // The whole report as a PDF file's bytes; empty when it could not be written.
    static QByteArray RenderPdf(const ReportDocument &report);
    static bool RenderPdf(const ReportDocument &report, const QString &path);

    // Draws the pages on a device whose page size is the report's and whose
    // painter origin is the paper's corner (a printer in full-page mode):
    // `pages` (from 0) in the order given, or every page once when empty.
    static bool Paint(const ReportDocument &report, QPagedPaintDevice *device, const QList<int> &pages = {});

    // The height a band of the section takes for a detail row (-1 otherwise).
    static int BandHeight(const ReportDocument &report, const ReportSection &section, int row);
    // A control's height in a band of its section: its own, or what its wrapped text needs.
    static double ControlHeight(const ReportDocument &report, const ReportSection &section,
                                const ReportControl &control, int row);

    // A typed text as it prints: a line break starts a new line in a box
    // that wraps and is a blank in a box of one line.
    static QString PrintedText(const QString &text, bool wraps);

private:
    // The deepest place, at most `limit` twips into a band of the detail row
    // `whole` twips high, where the band can be cut with no line of its text cut.
    static int cutAbove(const ReportDocument &report, const ReportSection &section, int row, int whole, int limit);
    static void drawControl(QPainter &painter, const ReportDocument &report, const ReportSection &section,
                            const ReportControl &control, const Band &band, int pages);
};
