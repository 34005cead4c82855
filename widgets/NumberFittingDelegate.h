#pragma once

#include "TextDirectionDelegate.h"

// A grid cell that holds a number (text without any letter: an amount, a
// document number, a date) draws it in a smaller face when its column is too
// narrow, so that no digit is ever cut off; other text keeps its face.
class NumberFittingDelegate : public TextDirectionDelegate
{
    Q_OBJECT

public:
    using TextDirectionDelegate::TextDirectionDelegate;

    static bool isNumberText(const QString &text);

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
};
