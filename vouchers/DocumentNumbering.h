#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

class Connection;
struct DbResult;

// Document numbers count per document type: the next one is the highest
// stored number of the type plus 1, or 1 when the type has none. Gaps below
// the highest number are never filled.
namespace DocumentNumbering {

// 0, no number at all, when the books could not be read: 1 would pass for
// the first number of an empty type.
qint64 NextNumber(Connection &db, int documentType, DbResult *result = nullptr);

// The number a voucher's number box stands for, as its save takes it: the
// box's leading number ("12abc" is 12) when it is whole, from 1 and below
// 10^15; none for "12.5", "0" or "abc". What is stored under the number
// (lines, picture) takes only such a number.
std::optional<qint64> NumberOf(const QString &numberText);

} // namespace DocumentNumbering
