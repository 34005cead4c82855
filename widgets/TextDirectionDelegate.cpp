#include "TextDirectionDelegate.h"

#include "TextDirection.h"

#include <QStyle>

Qt::LayoutDirection TextDirectionDelegate::directionOf(const QString &text)
{
    return TextDirectionOf(text);
}

void TextDirectionDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    if (option->text.isEmpty())
        return;
    const Qt::LayoutDirection own = directionOf(option->text);
    if (own == option->direction)
        return;
    // The alignment is fixed on screen in the grid's direction first, so a
    // cell that stands at the right keeps standing there.
    option->displayAlignment = QStyle::visualAlignment(option->direction, option->displayAlignment);
    option->direction = own;
}
