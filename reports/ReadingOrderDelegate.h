#pragma once

#include <QStyledItemDelegate>

// Draws the cells of a right-to-left grid so that text without Arabic
// letters (numbers, dates, Latin names) reads left to right: "-250" keeps its
// minus in front and "ABC Ltd." its full stop at the end. Such cells stay
// against the right edge like the Arabic ones.
class ReadingOrderDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    static bool readsLeftToRight(const QString &text);

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
};
