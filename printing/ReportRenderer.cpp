#include "ReportRenderer.h"

#include "Code128.h"
#include "TextDirection.h"

#include <QBuffer>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QRawFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QtMath>
#include <QPdfWriter>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double TwipsPerPoint = 20.0;
constexpr int TwipsPerInch = 1440;
constexpr int TextPadding = 40;
// Letters keep this far from the top and foot of their box, clear of the rules drawn there.
constexpr int TextMargin = 15;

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

QFont fontOf(const QString &name, int pixels, bool bold)
{
    QFont font(name);
    font.setPixelSize(qMax(1, pixels));
    font.setBold(bold);
    if (!keepsArabicText(font))
        font.setFamily(QStringLiteral("Arabic Transparent"));
    return font;
}

int pixelsOf(double points)
{
    return qMax(1, qRound(points * TwipsPerPoint));
}

// How far a face's letters reach above and below their baseline, as parts
// of its size: from the hamza over an alef to the dots under a final ya.
// The Arabic faces declare lines twice as tall as their letters, so text is
// placed by its letters, not by the lines the face declares.
struct InkReach
{
    double above;
    double below;
};

InkReach inkReachOf(const QFont &font)
{
    static QHash<QString, InkReach> known;
    const QString key = font.family() + (font.bold() ? QStringLiteral("/b") : QString());
    auto it = known.constFind(key);
    if (it == known.constEnd()) {
        constexpr int size = 1000;
        QFont big(font);
        big.setPixelSize(size);
        const QRectF ink = QFontMetricsF(big).tightBoundingRect(QStringLiteral("أإيجعÉg|"));
        it = known.insert(key, {-ink.top() / size, ink.bottom() / size});
    }
    return *it;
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

// A control's text laid out in its box: in the designed size, or smaller
// until every line fits the width and the lines fit the room of the box.
// A box that grows with its text needs room for one line only. Measuring
// and drawing lay the text out alike, so a cell that grew holds exactly
// the lines drawn in it.
class FittedText
{
public:
    FittedText(const ReportControl &c, const QString &typed, double width, double room)
        : m_control(c), m_width(width), m_room(room)
    {
        const QString text = ReportRenderer::PrintedText(typed, c.wordWrap);
        m_layout.setText(text);
        m_layout.setTextOption(textOption(c, text));
        const int designed = pixelsOf(c.fontSize);
        m_face = fontOf(c.fontName, designed, c.bold);
        m_reach = inkReachOf(m_face);
        // No line may stand taller than the room; that size follows from the face alone.
        const int tallest = int((room - 2 * TextMargin) / (m_reach.above + m_reach.below));
        const int start = qBound(1, tallest, designed);
        if (layOut(start))
            return;
        const double natural = lineCount() == 1 ? m_layout.lineAt(0).naturalTextWidth() : 0;
        if (!c.wordWrap && natural > m_width) {
            // One line shrinks in step with its width.
            for (int pixels = qMin(start - 1, int(start * m_width / natural)); pixels >= 1; --pixels) {
                if (layOut(pixels))
                    return;
            }
            return;
        }
        // The largest size that fits, halving between one that fits and one that does not.
        int fits = 1;
        int fails = start;
        while (fails - fits > 1) {
            const int middle = (fits + fails) / 2;
            (layOut(middle) ? fits : fails) = middle;
        }
        m_fits = layOut(fits);
    }

    bool fits() const { return m_fits; }
    int lineCount() const { return m_layout.lineCount(); }
    double pitch() const { return m_pitch; }
    double above() const { return m_above; }
    double below() const { return m_below; }
    // From the top of the first line's letters to the foot of the last one's.
    double blockHeight() const { return (qMax(1, lineCount()) - 1) * m_pitch + m_above + m_below; }

    // The middle of a line's letters, from the first line's baseline.
    double lineMiddle(int line) const { return line * m_pitch + (m_below - m_above) / 2; }

    // Only the lines whose middle stands between `from` and `to`: a row
    // printed in parts prints each line on one page.
    void draw(QPainter &painter, const QPointF &firstBaseline, double from, double to) const
    {
        auto shown = [&](int line) {
            const double middle = firstBaseline.y() + lineMiddle(line);
            return middle >= from && middle < to;
        };
        bool all = true;
        for (int line = 0; line < lineCount() && all; ++line)
            all = shown(line);
        if (all) {
            m_layout.draw(&painter, firstBaseline);
            return;
        }
        for (int line = 0; line < lineCount(); ++line) {
            if (shown(line))
                m_layout.lineAt(line).draw(&painter, firstBaseline);
        }
    }

private:
    bool layOut(int pixels)
    {
        QFont font(m_face);
        font.setPixelSize(pixels);
        m_above = m_reach.above * pixels;
        m_below = m_reach.below * pixels;
        m_pitch = (m_above + m_below) * 1.15;
        m_layout.setFont(font);
        bool wide = false;
        m_layout.beginLayout();
        for (QTextLine line = m_layout.createLine(); line.isValid(); line = m_layout.createLine()) {
            line.setLineWidth(m_width);
            // Positions are relative to the first line's baseline.
            line.setPosition(QPointF(0, line.lineNumber() * m_pitch - line.ascent()));
            wide = wide || line.naturalTextWidth() > m_width + 0.5;
        }
        m_layout.endLayout();
        const double needed = (m_control.canGrow ? m_above + m_below : blockHeight()) + 2 * TextMargin;
        m_fits = !wide && needed <= m_room + 0.5;
        return m_fits;
    }

    const ReportControl &m_control;
    double m_width;
    double m_room;
    QFont m_face;
    InkReach m_reach;
    QTextLayout m_layout;
    double m_above = 0;
    double m_below = 0;
    double m_pitch = 0;
    bool m_fits = false;
};

// The height of a control's place that lies inside its section: what is
// left when the text is fitted, and where a growing box starts from.
double roomOf(const ReportSection &section, const ReportControl &c)
{
    return qMin<double>(c.place.height(), section.height - c.place.y());
}

// The part of a box inside which its text lines stand.
QRectF textArea(const QRectF &shown)
{
    return shown.adjusted(TextPadding, TextMargin, -TextPadding, -TextMargin);
}

// Where the first line's baseline stands in the text's area.
double firstBaseline(const FittedText &fitted, const QRectF &area, const ReportControl &c)
{
    double top = area.top();
    // Lines that fit no size (a box too small for any) start with the first
    // one where a single line would stand, and are cut at the box.
    const double block = fitted.fits() ? fitted.blockHeight()
                                       : fitted.blockHeight() - (fitted.lineCount() - 1) * fitted.pitch();
    if (c.alignment & Qt::AlignVCenter)
        top += (area.height() - block) / 2;
    else if (c.alignment & Qt::AlignBottom && fitted.fits())
        top += area.height() - block;
    return top + fitted.above();
}

// Text is drawn inside its box: `shown` is the part of the box its band
// prints, where the lines stand; `room` is the height they were fitted to.
// Only the lines whose middle lies between `from` and `to` are drawn.
void drawText(QPainter &painter, const QRectF &shown, double room, const QString &text, const ReportControl &c,
              double from, double to)
{
    const QRectF area = textArea(shown);
    if (text.isEmpty() || area.width() <= 0 || area.height() <= 0)
        return;
    const FittedText fitted(c, text, area.width(), room);
    const QPointF baseline(area.left(), firstBaseline(fitted, area, c));
    painter.setPen(c.foreColor);
    // Fitted lines stay inside the box by themselves; only a mark over a
    // letter may reach past its top, as far as the band goes.
    if (fitted.fits()) {
        fitted.draw(painter, baseline, from, to);
        return;
    }
    painter.save();
    painter.setClipRect(shown, Qt::IntersectClip);
    fitted.draw(painter, baseline, from, to);
    painter.restore();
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
        const QFont font = fontOf(c.barcodeFontName, pixelsOf(c.barcodeFontSize), false);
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

bool isLineBreak(QChar ch)
{
    switch (ch.unicode()) {
    case '\n': case '\r': case '\v': case '\f': case 0x85: case 0x2028: case 0x2029:
        return true;
    default:
        return false;
    }
}

} // namespace

QString ReportRenderer::PrintedText(const QString &text, bool wraps)
{
    if (std::none_of(text.begin(), text.end(), isLineBreak))
        return text;
    QString printed = text;
    printed.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    while (!printed.isEmpty() && isLineBreak(printed.back()))
        printed.chop(1);
    // A layout draws nothing for a line feed; its own line separator breaks the line.
    const QChar breakAs = wraps ? QChar(QChar::LineSeparator) : QChar(QLatin1Char(' '));
    for (QChar &ch : printed) {
        if (isLineBreak(ch))
            ch = breakAs;
    }
    return printed;
}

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
            bands.append({kind, row, page, y, h, 0, h});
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
    // A detail row taller than a page's body starts where it is and goes on
    // over the pages after, cut between lines of its text.
    const int body = pageFooterTop - report.topMargin - bandHeight(S::PageHeader, -1);
    const ReportSection &detail = report.section(S::Detail);
    auto placeInParts = [&](int row, int whole) {
        int offset = 0;
        while (whole - offset > pageFooterTop - y) {
            int cut = cutAbove(report, detail, row, whole, offset + pageFooterTop - y);
            if (cut <= offset || (offset == 0 && cut < detail.height)) {
                if (y != bodyTop) {
                    newPage();
                    continue;
                }
                cut = offset + pageFooterTop - y;
            }
            bands.append({S::Detail, row, page, y, cut - offset, offset, whole});
            offset = cut;
            newPage();
        }
        bands.append({S::Detail, row, page, y, whole - offset, offset, whole});
        y += whole - offset;
    };

    place(S::ReportHeader, -1);
    place(S::PageHeader, -1);
    bodyTop = y;

    const int rows = report.hasRows() ? report.rowCount() : 1;
    for (int r = 0; r < rows; ++r) {
        const int row = report.hasRows() ? r : -1;
        const int h = bandHeight(S::Detail, row);
        if (h > body && body > 0) {
            placeInParts(row, h);
            continue;
        }
        if (!fits(h))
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
        // The band grows by what the control grew, so what lay below it stays below it.
        height = qMax(height, section.height + ControlHeight(report, section, c, row) - c.place.height());
    }
    return int(std::ceil(height));
}

double ReportRenderer::ControlHeight(const ReportDocument &report, const ReportSection &section,
                                     const ReportControl &c, int row)
{
    const bool text = c.kind == ReportControl::Label || c.kind == ReportControl::Field;
    if (!c.canGrow || !text)
        return c.place.height();
    // The designed height holds one line; each further line adds its pitch.
    const QString shown = controlText(report, c, row);
    if (shown.isEmpty())
        return c.place.height();
    const FittedText fitted(c, shown, c.place.width() - 2 * TextPadding, roomOf(section, c));
    return c.place.height() + (fitted.lineCount() - 1) * fitted.pitch();
}

int ReportRenderer::cutAbove(const ReportDocument &report, const ReportSection &section, int row, int whole, int limit)
{
    // Each line of text stands in a cell as tall as its pitch; a cut inside
    // a cell moves up to the cell's top, until no cell holds it.
    QList<QPair<double, double>> cells;
    for (const ReportControl &c : section.controls) {
        if (c.kind != ReportControl::Label && c.kind != ReportControl::Field && c.kind != ReportControl::PageNumber)
            continue;
        const QString text = controlText(report, c, row);
        const QRectF box(0, c.place.y(), c.place.width(), ControlHeight(report, section, c, row));
        const QRectF area = textArea(box.intersected(QRectF(0, 0, box.width(), whole)));
        if (text.isEmpty() || area.width() <= 0 || area.height() <= 0)
            continue;
        const FittedText fitted(c, text, area.width(), roomOf(section, c));
        const double baseline = firstBaseline(fitted, area, c);
        const double gap = fitted.pitch() - fitted.above() - fitted.below();
        for (int line = 0; line < fitted.lineCount(); ++line) {
            const double top = baseline + line * fitted.pitch() - fitted.above() - gap / 2;
            cells.append({top, top + fitted.pitch()});
        }
    }
    double cut = limit;
    for (bool moved = true; moved;) {
        moved = false;
        for (const auto &[top, bottom] : cells) {
            if (top < cut && cut < bottom) {
                cut = top;
                moved = true;
            }
        }
    }
    return qMax(0, int(std::floor(cut)));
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

bool ReportRenderer::Paint(const ReportDocument &report, QPagedPaintDevice *device, const QList<int> &chosen)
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

    QList<int> order = chosen;
    if (order.isEmpty()) {
        for (int page = 0; page < pages; ++page)
            order.append(page);
    }
    // The bands come page by page: the first band of each page.
    QList<int> starts(pages + 1, int(bands.size()));
    for (int i = int(bands.size()) - 1; i >= 0; --i)
        starts[bands.at(i).page] = i;
    for (int page = pages - 1; page >= 0; --page)
        starts[page] = qMin(starts[page], starts[page + 1]);
    bool first = true;
    for (const int page : order) {
        if (page < 0 || page >= pages)
            continue;
        if (!first && !device->newPage())
            return false;
        first = false;
        for (int i = starts[page]; i < starts[page + 1]; ++i) {
            const Band &band = bands.at(i);
            painter.resetTransform();
            painter.scale(scale, scaleY);
            const ReportSection &section = report.section(band.section);
            painter.save();
            painter.setClipRect(QRectF(0, band.top, report.pageWidth, band.height));
            for (const ReportControl &control : section.controls)
                drawControl(painter, report, section, control, band, pages);
            painter.restore();
        }
    }
    return painter.end();
}

void ReportRenderer::drawControl(QPainter &painter, const ReportDocument &report, const ReportSection &section,
                                 const ReportControl &c, const Band &band, int pages)
{
    const int row = band.row;
    // A part of a row is drawn as the whole row would be, moved up by what
    // the pages before printed of it, and cut to the part.
    const int sectionTop = band.top - band.offset;
    const int whole = qMax(band.whole, band.height);
    const bool inParts = whole != band.height;
    const QRectF box(report.leftMargin + c.place.x(), sectionTop + c.place.y(), c.place.width(),
                     ControlHeight(report, section, c, row));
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
        const QRectF shown = box.intersected(QRectF(box.left(), sectionTop, box.width(), whole));
        constexpr double everywhere = std::numeric_limits<double>::max();
        drawText(painter, shown, roomOf(section, c), text, c, inParts ? band.top : -everywhere,
                 inParts ? band.top + band.height : everywhere);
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
    case ReportControl::Line: {
        // A rule down to the section's foot reaches the foot of a band that grew.
        const bool toFoot = c.place.height() > 0 && c.place.y() + c.place.height() == section.height;
        painter.setPen(thin);
        painter.drawLine(box.topLeft(), box.bottomRight() + QPointF(0, toFoot ? whole - section.height : 0));
        break;
    }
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
