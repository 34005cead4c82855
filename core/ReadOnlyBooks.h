#pragma once

#include <QString>

class Connection;
struct DbResult;

// Books whose file or folder cannot be written: said once at start-up, and
// by every save that fails for that reason instead of its usual message.
QString ReadOnlyBooksMessage();
QString ReadOnlySaveMessage();

// Whether a save failed because the books cannot be written.
bool FailedForReadOnly(const Connection &books, const DbResult &failure);

// The message for a failed save: the read-only one when that is the cause.
QString SaveFailureMessage(const Connection &books, const DbResult &failure, const QString &otherwise);
