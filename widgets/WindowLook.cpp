#include "WindowLook.h"

#include <QColor>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

int TwipsToPixels(int twips, const QWidget *reference)
{
    double dpi = 96.0;
    if (reference && reference->logicalDpiX() > 0)
        dpi = reference->logicalDpiX();
    else if (const QScreen *screen = QGuiApplication::primaryScreen())
        dpi = screen->logicalDotsPerInch();
    return qRound(twips * dpi / 1440.0);
}

void PlaceTwips(QWidget *widget, int left, int top, int width, int height)
{
    const QWidget *parent = widget->parentWidget();
    widget->setGeometry(TwipsToPixels(left, parent), TwipsToPixels(top, parent),
                        TwipsToPixels(width, parent), TwipsToPixels(height, parent));
}

QFont DesignFont(const QString &family, double points, bool bold)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QColor ColorFromSetting(const QString &decimal)
{
    bool ok = false;
    const qlonglong value = decimal.trimmed().toLongLong(&ok);
    if (!ok || value < 0 || value > 0xFFFFFF)
        return {};
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}
