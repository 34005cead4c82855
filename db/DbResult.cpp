#include "DbResult.h"

#include <sqlite3.h>

bool DbResult::diskFull() const
{
    return !ok && (code & 0xFF) == SQLITE_FULL;
}

bool DbResult::lockedOut() const
{
    return !ok && ((code & 0xFF) == SQLITE_BUSY || (code & 0xFF) == SQLITE_LOCKED);
}
