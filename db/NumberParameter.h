#pragma once

#include <QVariant>

#include <cmath>

// A number to bind: a whole one goes as an integer, so that it is stored as
// one and meets the integer columns' indexes (a document number 12 is 12, not 12.0).
inline QVariant NumberParameter(double value)
{
    if (value == std::floor(value) && std::fabs(value) < 9e15)
        return QVariant(qlonglong(value));
    return QVariant(value);
}
