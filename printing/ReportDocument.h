#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVariant>

class RecordSet;

// One control of a report section. Places are in twips from the section's
// top-left corner.
struct ReportControl
{
    enum Kind { Label, Field, Picture, Line, Box, Barcode, PageNumber };
    enum PictureFit { Stretch, Zoom, Clip };

    Kind kind = Label;
    QString name;
    QRect place;
    QString caption;            // labels and barcodes; fields when there is no data row;
                                // page numbers: "{page}" and "{pages}" are filled in
    QString dataField;          // fields: the column of the detail row shown
    QImage picture;
    PictureFit fit = Zoom;

    QString fontName = QStringLiteral("Cairo");
    double fontSize = 10;       // points
    bool bold = false;
    Qt::Alignment alignment = Qt::AlignRight | Qt::AlignVCenter;
    // Text always stays inside its box: drawn smaller where it does not fit
    // at its size, unless the box may grow for more lines.
    bool wordWrap = true;       // lines break between words; otherwise the text keeps to one line
    bool canGrow = false;       // labels and fields: taller, with their band, when wrapped text needs it
    QColor foreColor = Qt::black;
    QColor backColor;           // invalid: no background
    bool border = false;        // labels: a thin line on all four sides
    int lineWidth = 15;         // twips, for lines, boxes and borders
    bool barcodeText = true;    // barcodes: the text printed under the bars
    QString barcodeFontName = QStringLiteral("Arial");
    double barcodeFontSize = 8;
};

// Builders for the controls the report layouts are made of.
// A label centred vertically in its place, with the given horizontal alignment.
ReportControl LabelControl(const QString &name, const QRect &place, const QString &caption, double size, bool bold,
                           Qt::Alignment alignment = Qt::AlignCenter, const QString &font = QStringLiteral("Cairo"));
// The control with a thin border, filled with `back` when it is valid.
ReportControl BoxedControl(ReportControl control, const QColor &back);
// A straight line from (x1, y1) to (x2, y2), in twips.
ReportControl LineControl(const QString &name, int x1, int y1, int x2, int y2);

// A band of the report. Only the detail repeats: once per data row, or once
// when the report has no rows. Rules that reach down to the section's foot
// reach the foot of a band that grew.
struct ReportSection
{
    enum Kind { ReportHeader, PageHeader, Detail, PageFooter, ReportFooter };

    Kind kind = Detail;
    QString name;
    int height = 0;             // twips; 0 prints nothing
    bool visible = true;
    QList<ReportControl> controls;

    ReportControl *control(const QString &name);
    const ReportControl *control(const QString &name) const;
    ReportControl &add(ReportControl control);
};

// A report layout with what it prints: page size and margins in twips, the
// five sections, and optionally the rows the detail runs over. Pages break
// before a detail row or the report footer that would not fit; the page
// header and footer print on every page.
class ReportDocument
{
public:
    ReportDocument();

    // A4 portrait by default.
    int pageWidth = 11906;
    int pageHeight = 16838;
    int leftMargin = 305;
    int topMargin = 567;
    int rightMargin = 306;
    int bottomMargin = 567;
    QString title;

    int printableWidth() const { return pageWidth - leftMargin - rightMargin; }

    ReportSection &section(ReportSection::Kind kind);
    const ReportSection &section(ReportSection::Kind kind) const;
    ReportSection *section(const QString &name);
    const ReportSection *section(const QString &name) const;
    const QList<ReportSection> &sections() const { return m_sections; }

    // A control by section and control name; nullptr when either is absent.
    ReportControl *control(const QString &sectionName, const QString &controlName);
    const ReportControl *control(const QString &sectionName, const QString &controlName) const;
    // Sets a label's or barcode's caption; false when there is no such control.
    bool setCaption(const QString &sectionName, const QString &controlName, const QString &caption);
    bool setPicture(const QString &sectionName, const QString &controlName, const QImage &picture);

    // The detail's rows: fields by column name (case-insensitive).
    void setRows(const RecordSet &rows);
    void setRows(const QStringList &columns, const QList<QVariantList> &rows);
    bool hasRows() const { return m_hasRows; }
    int rowCount() const { return int(m_rows.size()); }
    QString fieldText(int row, const QString &column) const;

private:
    QList<ReportSection> m_sections;
    QStringList m_columns;
    QList<QVariantList> m_rows;
    bool m_hasRows = false;
};
