#include "NumberFittingDelegate.h"

#include <QApplication>
#include <QStyle>

#include <algorithm>

bool NumberFittingDelegate::isNumberText(const QString &text)
{
    return !text.isEmpty() && std::none_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetter(); });
}

void NumberFittingDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    TextDirectionDelegate::initStyleOption(option, index);
    const int room = option->rect.width();
    if (room <= 0 || !isNumberText(option->text))
        return;
    // A wrapped number would measure narrow yet lose its second line to the row height.
    option->features &= ~QStyleOptionViewItem::WrapText;
    const QStyle *style = option->widget ? option->widget->style() : QApplication::style();
    // The style's own measure of the cell, margins included, so that what
    // fits here is drawn without an ellipsis.
    auto needed = [&] { return style->sizeFromContents(QStyle::CT_ItemViewItem, option, QSize(), option->widget).width(); };
    while (needed() > room && option->font.pointSizeF() > 5) {
        option->font.setPointSizeF(option->font.pointSizeF() - 0.5);
        option->fontMetrics = QFontMetrics(option->font);
    }
}
