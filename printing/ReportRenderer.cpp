#include "ReportRenderer.h"

#include "Code128.h"
#include "TextDirection.h"

#include <QBuffer>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <QRawFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QtMath>
#include <QPdfWriter>
#include <QTextLayout>
#include <QTextOption>

#include <cmath>

namespace {

constexpr double TwipsPerPoint = 20.0;
constexpr int TwipsPerInch = 1440;
constexpr int TextPadding = 40;

// A PDF reader gets the text of a joined Arabic letter only from a font that
// maps the letter's presentation forms; a font without them (the Kufi one)
// would print well but read back as gaps, so reports swap it for one that has them.
bool keepsArabicText(const QFont &font)
{
    static QHash<QString, bool> known;
    const QString key = font.family() + (font.bold() ? QStringLiteral("/b") : QString());
    auto it = known.constFind(key);
    if (it == known.constEnd())
        it = known.insert(key, QRawFont::fromFont(font, QFontDatabase::Arabic).supportsCharacter(QChar(0xFEDF)));
    return *it;
}

QFont fontOf(const QString &name, double points, bool bold)
{
    QFont font(name);
    font.setPixelSize(qMax(1, qRound(points * TwipsPerPoint)));
    font.setBold(bold);
    if (!keepsArabicText(font))
        font.setFamily(QStringLiteral("Arabic Transparent"));
    return font;
}

QRectF zoomed(const QRectF &box, const QSizeF &picture)
{
    if (picture.isEmpty())
        return box;
    QSizeF size = picture.scaled(box.size(), Qt::KeepAspectRatio);
    return QRectF(box.center().x() - size.width() / 2, box.center().y() - size.height() / 2,
                  size.width(), size.height());
}

// A picture needs no more pixels than 300 dpi at the size it prints; a
// camera's photo as a letterhead would otherwise weigh megabytes on every page.
// The same scaled copy serves every page, so the PDF holds it once.
QImage printable(const QImage &picture, const QSizeF &twips)
{
    const QSize enough(qCeil(twips.width() * 300 / TwipsPerInch), qCeil(twips.height() * 300 / TwipsPerInch));
    if (picture.width() <= enough.width() * 3 / 2 || picture.height() <= enough.height() * 3 / 2)
        return picture;
    static QHash<QPair<qint64, QSize>, QImage> scaled;
    const QPair<qint64, QSize> key(picture.cacheKey(), enough);
    auto it = scaled.constFind(key);
    if (it == scaled.constEnd()) {
        if (scaled.size() > 16)
            scaled.clear();
        it = scaled.insert(key, picture.scaled(enough, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    return *it;
}

QPageSize pageSizeOf(const ReportDocument &report)
{
    const QSizeF points(report.pageWidth / TwipsPerPoint, report.pageHeight / TwipsPerPoint);
    return QPageSize(points, QPageSize::Point, QString(), QPageSize::FuzzyMatch);
}

// Each text reads in its own direction, as the grids show it: "=HYPERLINK(" keeps
// its "=" in front and "-100.5" its minus, in an Arabic box as anywhere.
QTextOption textOption(const ReportControl &c, const QString &text)
{
    QTextOption option;
    option.setTextDirection(TextDirectionOf(text));
    // Left and right mean the sides of the paper, whatever the text direction.
    option.setAlignment((c.alignment & Qt::AlignHorizontal_Mask) | Qt::AlignAbsolute);
    option.setWrapMode(c.wordWrap ? QTextOption::WordWrap : QTextOption::NoWrap);
    return option;
}

// Lines are laid out once for measuring and drawing alike, so a cell that
// grew for its text holds exactly the lines drawn in it.
double layoutLines(QTextLayout &layout, double width)
{
    double y = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    return y;
}

void drawText(QPainter &painter, const QRectF &box, const QString &text, const ReportControl &c)
{
    QTextLayout layout(text, fontOf(c.fontName, c.fontSize, c.bold));
    layout.setTextOption(textOption(c, text));
    QRectF area = box.adjusted(TextPadding, 0, -TextPadding, 0);
    double height = layoutLines(layout, area.width());
    if (!c.wordWrap && layout.lineCount() > 0) {
        // A line longer than its box grows away from the side it is aligned to.
        const double extra = layout.lineAt(0).naturalTextWidth() - area.width();
        if (extra > 0) {
            if (c.alignment & Qt::AlignRight)
                area.setLeft(area.left() - extra);
            else if (c.alignment & Qt::AlignLeft)
                area.setRight(area.right() + extra);
            else
                area.adjust(-extra / 2, 0, extra / 2, 0);
            height = layoutLines(layout, area.width());
        }
    }
    // Lines that do not all fit start with the first one where a single line
    // would stand; lines wholly outside the box are left out, so they do not
    // read back from the PDF either.
    double top = area.top();
    const bool overfull = layout.lineCount() > 1 && height > area.height();
    if (overfull) {
        if (c.alignment & Qt::AlignVCenter)
            top += (c.place.height() - layout.lineAt(0).height()) / 2;
    } else if (c.alignment & Qt::AlignVCenter) {
        top += (area.height() - height) / 2;
    } else if (c.alignment & Qt::AlignBottom) {
        top += area.height() - height;
    }
    painter.setPen(c.foreColor);
    layout.draw(&painter, QPointF(area.left(), top), {}, c.wordWrap ? box : QRectF());
}

void drawBarcode(QPainter &painter, const QRectF &box, const ReportControl &c)
{
    const QString text = c.caption.trimmed();
    const QList<int> modules = Code128::Modules(text);
    if (modules.isEmpty() || text.isEmpty())
        return;
    const int total = Code128::Width(text) + 2 * Code128::QuietZone;
    const double module = box.width() / total;

    double barsBottom = box.bottom();
    if (c.barcodeText) {
        // Arabic fonts stand tall; the digits need little more than their size.
        const QFont font = fontOf(c.barcodeFontName, c.barcodeFontSize, false);
        const double textHeight = c.barcodeFontSize * TwipsPerPoint * 1.3;
        barsBottom = box.bottom() - textHeight;
        painter.setFont(font);
        painter.setPen(Qt::black);
        QTextOption option(Qt::AlignHCenter | Qt::AlignVCenter);
        option.setTextDirection(Qt::LeftToRight);
        option.setWrapMode(QTextOption::NoWrap);
        painter.drawText(QRectF(box.left(), barsBottom, box.width(), textHeight), text, option);
    }

    double x = box.left() + Code128::QuietZone * module;
    bool bar = true;
    for (int w : modules) {
        if (bar)
            painter.fillRect(QRectF(x, box.top(), w * module, barsBottom - box.top()), Qt::black);
        x += w * module;
        bar = !bar;
    }
}

QString controlText(const ReportDocument &report, const ReportControl &c, int row)
{
    return c.kind == ReportControl::Field && row >= 0 ? report.fieldText(row, c.dataField) : c.caption;
}

} // namespace

QList<ReportRenderer::Band> ReportRenderer::Layout(const ReportDocument &report)
{
    using S = ReportSection;
    auto height = [&](S::Kind kind) {
        const ReportSection &s = report.section(kind);
        return s.visible ? s.height : 0;
    };

    auto bandHeight = [&](S::Kind kind, int row) {
        const ReportSection &s = report.section(kind);
        return s.visible && s.height > 0 ? BandHeight(report, s, row) : 0;
    };

    QList<Band> bands;
    const int pageFooterTop = report.pageHeight - report.bottomMargin - height(S::PageFooter);
    int page = 0;
    int y = report.topMargin;
    int bodyTop = y;

    auto place = [&](S::Kind kind, int row) {
        const int h = bandHeight(kind, row);
        if (h > 0)
            bands.append({kind, row, page, y, h});
        y += h;
    };
    auto newPage = [&]() {
        y = pageFooterTop;
        place(S::PageFooter, -1);
        ++page;
        y = report.topMargin;
        place(S::PageHeader, -1);
        bodyTop = y;
    };
    // A band taller than a whole page still goes on a page of its own.
    auto fits = [&](int h) { return y + h <= pageFooterTop || y == bodyTop; };

    place(S::ReportHeader, -1);
    place(S::PageHeader, -1);
    bodyTop = y;

    const int rows = report.hasRows() ? report.rowCount() : 1;
    for (int r = 0; r < rows; ++r) {
        const int row = report.hasRows() ? r : -1;
        if (!fits(bandHeight(S::Detail, row)))
            newPage();
        place(S::Detail, row);
    }
    if (!fits(bandHeight(S::ReportFooter, -1)))
        newPage();
    place(S::ReportFooter, -1);

    y = pageFooterTop;
    place(S::PageFooter, -1);
    return bands;
}

int ReportRenderer::BandHeight(const ReportDocument &report, const ReportSection &section, int row)
{
    double height = section.height;
    for (const ReportControl &c : section.controls) {
        if (!c.canGrow)
            continue;
        // What lay below the control stays below it.
        const int below = qMax(0, section.height - c.place.y() - c.place.height());
        height = qMax(height, c.place.y() + ControlHeight(report, c, row) + below);
    }
    return int(std::ceil(height));
}

double ReportRenderer::ControlHeight(const ReportDocument &report, const ReportControl &c, int row)
{
    const bool text = c.kind == ReportControl::Label || c.kind == ReportControl::Field;
    if (!c.canGrow || !text)
        return c.place.height();
    // The designed height holds one line, however tall the font says its
    // lines are; each further line of wrapped text adds its own height.
    const QString shown = controlText(report, c, row);
    QTextLayout layout(shown, fontOf(c.fontName, c.fontSize, c.bold));
    layout.setTextOption(textOption(c, shown));
    const double total = layoutLines(layout, c.place.width() - 2 * TextPadding);
    if (layout.lineCount() < 2)
        return c.place.height();
    return c.place.height() + total - layout.lineAt(0).height();
}

int ReportRenderer::PageCount(const ReportDocument &report)
{
    int pages = 1;
    for (const Band &band : Layout(report))
        pages = qMax(pages, band.page + 1);
    return pages;
}

QByteArray ReportRenderer::RenderPdf(const ReportDocument &report)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly))
        return {};
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(TwipsPerInch);
        writer.setTitle(report.title);
        writer.setCreator(QStringLiteral("Daftar"));
        writer.setPageLayout(QPageLayout(pageSizeOf(report), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        if (!Paint(report, &writer))
            return {};
    }
    buffer.close();
    return bytes;
}

bool ReportRenderer::RenderPdf(const ReportDocument &report, const QString &path)
{
    const QByteArray bytes = RenderPdf(report);
    if (bytes.isEmpty())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(bytes) == bytes.size() && file.flush();
}

bool ReportRenderer::Paint(const ReportDocument &report, QPagedPaintDevice *device)
{
    QPainter painter;
    if (!painter.begin(device))
        return false;
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    const double scale = double(device->logicalDpiX()) / TwipsPerInch;
    const double scaleY = double(device->logicalDpiY()) / TwipsPerInch;

    const QList<Band> bands = Layout(report);
    int pages = 1;
    for (const Band &band : bands)
        pages = qMax(pages, band.page + 1);

    int page = 0;
    for (const Band &band : bands) {
        while (page < band.page) {
            if (!device->newPage())
                return false;
            ++page;
        }
        painter.resetTransform();
        painter.scale(scale, scaleY);
        const ReportSection &section = report.section(band.section);
        painter.save();
        painter.setClipRect(QRectF(0, band.top, report.pageWidth, band.height));
        for (const ReportControl &control : section.controls)
            drawControl(painter, report, control, band, pages);
        painter.restore();
    }
    return painter.end();
}

void ReportRenderer::drawControl(QPainter &painter, const ReportDocument &report, const ReportControl &c,
                                 const Band &band, int pages)
{
    const int row = band.row;
    const int sectionTop = band.top;
    const QRectF box(report.leftMargin + c.place.x(), sectionTop + c.place.y(), c.place.width(),
                     ControlHeight(report, c, row));
    QPen thin(c.foreColor.isValid() ? c.foreColor : QColor(Qt::black));
    thin.setWidthF(c.lineWidth);

    switch (c.kind) {
    case ReportControl::Label:
    case ReportControl::Field:
    case ReportControl::PageNumber: {
        if (c.backColor.isValid())
            painter.fillRect(box, c.backColor);
        QString text = controlText(report, c, row);
        if (c.kind == ReportControl::PageNumber) {
            text.replace(QStringLiteral("{page}"), QString::number(band.page + 1));
            text.replace(QStringLiteral("{pages}"), QString::number(pages));
        }
        // Wrapped text stays inside its box; a single line may run past it
        // rather than lose words.
        painter.save();
        if (c.wordWrap)
            painter.setClipRect(box, Qt::IntersectClip);
        drawText(painter, box, text, c);
        painter.restore();
        if (c.border) {
            QPen pen(Qt::black);
            pen.setWidthF(c.lineWidth);
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(box);
        }
        break;
    }
    case ReportControl::Picture:
        if (!c.picture.isNull()) {
            const QRectF target = c.fit == ReportControl::Zoom ? zoomed(box, c.picture.size())
                                : c.fit == ReportControl::Stretch ? box
                                : QRectF(box.topLeft(), QSizeF(c.picture.width() * 15.0, c.picture.height() * 15.0));
            painter.save();
            painter.setClipRect(box, Qt::IntersectClip);
            painter.drawImage(target, printable(c.picture, target.size()));
            painter.restore();
        }
        break;
    case ReportControl::Line:
        painter.setPen(thin);
        painter.drawLine(box.topLeft(), box.bottomRight());
        break;
    case ReportControl::Box:
        if (c.backColor.isValid())
            painter.fillRect(box, c.backColor);
        painter.setPen(thin);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(box);
        break;
    case ReportControl::Barcode:
        drawBarcode(painter, box, c);
        break;
    }
}
