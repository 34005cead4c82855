#include "WindowLook.h"

#include "MainWindowLook.h"
#include "ScreenFit.h"

#include <QColor>
#include <QFontMetrics>
#include <QPalette>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>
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

int LineEditTextRoom(const QLineEdit *box)
{
    QStyleOptionFrame option;
    option.initFrom(box);
    option.rect = box->rect();
    option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    const QRect contents =
        box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box).marginsRemoved(box->textMargins());
    // A line edit keeps two pixels clear on either side of its text.
    return contents.width() - 4;
}

void FitTextToWidth(QWidget *widget, const QString &text)
{
    QFont f = widget->font();
    const auto *box = qobject_cast<const QLineEdit *>(widget);
    const int room = box ? LineEditTextRoom(box) : widget->width() - 8;
    while (f.pointSizeF() > 6 && QFontMetrics(f).horizontalAdvance(text) > room)
        f.setPointSizeF(f.pointSizeF() - 0.5);
    widget->setFont(f);
}

void FitFigure(QLineEdit *box)
{
    QVariant designed = box->property("designedFont");
    if (!designed.isValid()) {
        designed = box->font();
        box->setProperty("designedFont", designed);
    }
    box->setFont(designed.value<QFont>());
    FitTextToWidth(box, box->text());
    box->setCursorPosition(0);
}

void SetBackColorSetting(QWidget *widget, const QString &colorNumber)
{
    const QColor c = ColorFromSetting(colorNumber);
    if (!c.isValid())
        return;
    QPalette p = widget->palette();
    p.setColor(QPalette::Button, c);
    p.setColor(QPalette::Base, c);
    p.setColor(QPalette::Window, c);
    widget->setPalette(p);
    widget->setAutoFillBackground(true);
}

void SetForeColorSetting(QWidget *widget, const QString &colorNumber)
{
    const QColor c = ColorFromSetting(colorNumber);
    if (!c.isValid())
        return;
    QPalette p = widget->palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::Text, c);
    p.setColor(QPalette::ButtonText, c);
    widget->setPalette(p);
}

void ShowTextWhileDisabled(QWidget *box)
{
    QPalette p = box->palette();
    p.setColor(QPalette::Disabled, QPalette::Text, p.color(QPalette::Active, QPalette::Text));
    box->setPalette(p);
}

void PrepareWindow(QWidget *window, const QString &caption)
{
    window->setLayoutDirection(Qt::RightToLeft);
    window->setWindowTitle(caption);
    MainWindowLook::Apply(window);
}

void CentreOnScreen(QWidget *window)
{
    FitInScreen(window, window->parentWidget());
}

void ApplySettingColor(QWidget *widget, QPalette::ColorRole role, const QString &setting, const QColor &designed)
{
    const QColor fromSetting = ColorFromSetting(setting);
    QPalette pal = widget->palette();
    pal.setColor(role, fromSetting.isValid() ? fromSetting : designed);
    widget->setPalette(pal);
}
