#pragma once

#include <QHash>
#include <QList>
#include <QPalette>
#include <QProxyStyle>

// The program's style: the platform's own, drawing every control with one
// palette object per set of colours. A window's palettes are new objects at
// each opening, and the style names the pixmaps it caches by the palette
// object, so without this every opening would leave its pixmaps' names
// behind in Qt's pixmap cache for good.
class SharedPaletteStyle : public QProxyStyle
{
public:
    explicit SharedPaletteStyle(QStyle *base);

    // Puts it in front of the application's style, once.
    static void Install();

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget = nullptr) const override;

private:
    class SharedOption;

    // The palette kept for these colours.
    const QPalette &shared(const QPalette &palette) const;

    mutable QHash<size_t, QList<QPalette>> m_palettes;
};
