#include "MainWindowLook.h"


#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <QWidget>

// A static library's resources must be registered before use.
static void registerPictures()
{
    static const bool done = [] { Q_INIT_RESOURCE(widgets); return true; }();
    Q_UNUSED(done);
}

namespace MainWindowLook {

namespace {

QHash<int, QPixmap> &loaded()
{
    static QHash<int, QPixmap> pictures;
    return pictures;
}

QPixmap drawn(const QSize &size, const std::function<void(QPainter &, const QRectF &)> &draw)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
}

QLinearGradient purple(const QRectF &r)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(0x9b, 0x59, 0xb6));
    g.setColorAt(1, QColor(0x5b, 0x21, 0x79));
    return g;
}

// Stand-ins for artwork files that are missing.
QPixmap builtIn(Picture which)
{
    switch (which) {
    case Background:
        return {};
    case NoPicture:
        return drawn(QSize(300, 220), [](QPainter &p, const QRectF &r) {
            p.setPen(QPen(QColor(0xb9, 0xae, 0xd6), 4, Qt::DashLine));
            p.setBrush(QColor(0xf6, 0xf4, 0xfb));
            p.drawRoundedRect(r.adjusted(4, 4, -4, -4), 10, 10);
        });
    case HidePanel:
    case ShowPanel:
        return drawn(QSize(48, 48), [which](QPainter &p, const QRectF &r) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0x6c, 0x2a, 0x8c));
            p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 10, 10);
            p.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            const bool right = which == HidePanel;
            QPolygonF arrow;
            arrow << QPointF(right ? 16 : 32, 12) << QPointF(right ? 30 : 18, 24) << QPointF(right ? 16 : 32, 36);
            p.drawPolyline(arrow);
        });
    case Icon:
    case Logo:
    case SearchButton:
        break;
    }
    return drawn(which == SearchButton ? QSize(48, 48) : QSize(128, 128), [which](QPainter &p, const QRectF &r) {
        p.setPen(Qt::NoPen);
        p.setBrush(purple(r));
        if (which == Logo)
            p.drawEllipse(r.adjusted(4, 4, -4, -4));
        else
            p.drawRoundedRect(r.adjusted(1, 1, -1, -1), r.width() / 5, r.width() / 5);
        p.setPen(QPen(Qt::white, r.width() / 12));
        p.setBrush(Qt::NoBrush);
        if (which == SearchButton) {
            p.drawEllipse(QPointF(21, 20), 10, 10);
            p.drawLine(QPointF(28, 28), QPointF(37, 37));
        } else {
            p.drawRect(r.adjusted(r.width() / 4, r.height() / 4, -r.width() / 4, -r.height() / 4));
        }
    });
}

// The enum follows the files, without 04 (the start-up window's banner).
QString fileOf(Picture which)
{
    const int number = which < SearchButton ? int(which) : int(which) + 1;
    return QStringLiteral("tools/%1.dll").arg(number, 2, 10, QLatin1Char('0'));
}

} // namespace

void LoadArtwork(const QString &programFolder)
{
    for (Picture which : {Icon, Background, Logo, NoPicture, SearchButton, HidePanel, ShowPanel}) {
        QImageReader reader(QDir(programFolder).filePath(fileOf(which)));
        reader.setDecideFormatFromContent(true);
        const QImage image = reader.read();
        if (image.isNull())
            loaded().remove(which);
        else
            loaded().insert(which, QPixmap::fromImage(image));
    }
}

void Reset()
{
    loaded().clear();
}

QPixmap picture(Picture which)
{
    const auto found = loaded().constFind(which);
    if (found != loaded().constEnd())
        return *found;
    // Drawn once: a pixmap new at each call would be cached anew by every
    // window that shows it.
    static QHash<int, QPixmap> standIns;
    auto standIn = standIns.constFind(which);
    if (standIn == standIns.constEnd())
        standIn = standIns.insert(which, builtIn(which));
    return *standIn;
}

QIcon icon()
{
    return QIcon(picture(Icon));
}

QColor backColor()
{
    return QColor(239, 237, 250);
}

void Apply(QWidget *window)
{
    window->setWindowIcon(icon());
    QPalette pal = window->palette();
    pal.setColor(QPalette::Window, backColor());
    window->setPalette(pal);
    window->setAutoFillBackground(true);
}

QPixmap BuiltInPicture(const QString &name, const QSize &size)
{
    registerPictures();
    QSvgRenderer svg(QStringLiteral(":/pictures/%1.svg").arg(name));
    return drawn(size, [&svg](QPainter &p, const QRectF &r) { svg.render(&p, r); });
}

QPixmap ButtonPicture(const QString &word, const QSize &size)
{
    return drawn(size, [&word](QPainter &p, const QRectF &r) {
        const QRectF shape = r.adjusted(1, 1, -1, -1);
        p.setPen(QPen(QColor(0x4a, 0x1a, 0x6b), 1));
        p.setBrush(purple(shape));
        p.drawRoundedRect(shape, shape.height() / 3, shape.height() / 3);
        QFont font(QStringLiteral("Cairo"));
        font.setBold(true);
        int pixels = qMax(8, int(shape.height() * 0.42));
        font.setPixelSize(pixels);
        while (pixels > 8 && QFontMetricsF(font).horizontalAdvance(word) > shape.width() * 0.84)
            font.setPixelSize(--pixels);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(shape, Qt::AlignCenter, word);
    });
}

} // namespace MainWindowLook
