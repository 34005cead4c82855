#pragma once

#include <QtGlobal>

class Connection;

// Document numbers count per document type: the next one is the highest
// stored number of the type plus 1, or 1 when the type has none. Gaps below
// the highest number are never filled.
namespace DocumentNumbering {

qint64 NextNumber(Connection &db, int documentType);

} // namespace DocumentNumbering
