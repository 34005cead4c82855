#pragma once

#include <QVariant>

class Connection;
struct DbResult;

// Whether a row that a window read earlier is still in the books. A save
// asks inside its own transaction, after its questions, before it writes
// onto the row; `read` says whether the books could be asked at all.
namespace StoredRows {

bool account(Connection &db, const QVariant &number, DbResult &read);
bool currency(Connection &db, const QVariant &id, DbResult &read);
bool accountType(Connection &db, int type, DbResult &read);

} // namespace StoredRows
