#include "SharedPaletteStyle.h"

#include <QApplication>
#include <QStyleFactory>
#include <QStyleOption>

// Lends a drawing the kept palette of the option's colours; the option is
// the caller's and gets its own palette back after the drawing.
class SharedPaletteStyle::SharedOption
{
public:
    SharedOption(const SharedPaletteStyle &style, const QStyleOption *option)
        : m_option(const_cast<QStyleOption *>(option))
    {
        if (m_option) {
            m_own = m_option->palette;
            m_option->palette = style.shared(m_own);
            // The group a control is drawn in (disabled, inactive) is the option's own.
            m_option->palette.setCurrentColorGroup(m_own.currentColorGroup());
        }
    }
    ~SharedOption()
    {
        if (m_option)
            m_option->palette = m_own;
    }
    SharedOption(const SharedOption &) = delete;
    SharedOption &operator=(const SharedOption &) = delete;

private:
    QStyleOption *m_option;
    QPalette m_own;
};

SharedPaletteStyle::SharedPaletteStyle(QStyle *base)
    : QProxyStyle(base)
{
}

void SharedPaletteStyle::Install()
{
    if (dynamic_cast<SharedPaletteStyle *>(QApplication::style()))
        return;
    QApplication::setStyle(new SharedPaletteStyle(QStyleFactory::create(QApplication::style()->name())));
}

const QPalette &SharedPaletteStyle::shared(const QPalette &palette) const
{
    size_t hash = 0;
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const QBrush &brush = palette.brush(QPalette::ColorGroup(group), QPalette::ColorRole(role));
            hash = qHashMulti(hash, brush.color().rgba(), int(brush.style()));
        }
    }
    QList<QPalette> &kept = m_palettes[hash];
    for (const QPalette &candidate : std::as_const(kept)) {
        if (candidate == palette)
            return candidate;
    }
    kept.append(palette);
    return kept.constLast();
}

void SharedPaletteStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                       const QWidget *widget) const
{
    const SharedOption lent(*this, option);
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void SharedPaletteStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                                     const QWidget *widget) const
{
    const SharedOption lent(*this, option);
    QProxyStyle::drawControl(element, option, painter, widget);
}

void SharedPaletteStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                            QPainter *painter, const QWidget *widget) const
{
    const SharedOption lent(*this, option);
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}
