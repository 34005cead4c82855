#pragma once

#include <QStyledItemDelegate>

// Draws each cell's text in the paragraph direction of its own text, as a
// line edit shows it ("E-1" reads "E-1", not "1-E"), while the grid keeps its
// right-to-left column order and each cell keeps its alignment. Text without
// any letter (a number, a mobile, "-5") reads left to right.
class TextDirectionDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    static Qt::LayoutDirection directionOf(const QString &text);

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
};
