#pragma once

#include <QDate>
#include <QDateTime>

// Today and now for the whole program; tests set a fixed moment.
namespace Clock {

QDateTime now();
QDate today();
void setFixed(const QDateTime &moment);
void clearFixed();

} // namespace Clock
