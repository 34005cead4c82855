#pragma once

#include <QString>

class Connection;
struct DbResult;

// Books whose file or folder cannot be written: said once at start-up, and
// by every save that fails for that reason instead of its usual message.
QString ReadOnlyBooksMessage();
QString ReadOnlySaveMessage();
// Books whose kept totals a later version made, in a form this one does not
// know: said once at start-up; their balances are read from the lines.
QString LaterTotalsMessage();
// A save that found no room on the disk, or the books held by another
// program past the wait: trying again at once cannot help either.
QString DiskFullSaveMessage();
QString LockedOutSaveMessage();
// The books held by another program past the wait, said as the save says
// it: by a statement or a users report that could not be read, and by the
// start-up.
QString LockedOutStatementMessage();
QString LockedOutUsersReportMessage();
QString LockedOutStartMessage();

// The one message for a failed reading of `what` (a noun phrase: "رقم السند
// التالي"): books held by another program past the wait are named as the
// save names them, any other failure is told as one of the books.
QString ReadFailureMessage(const DbResult &failure, const QString &what);

// Whether a save failed because the books cannot be written.
bool FailedForReadOnly(const Connection &books, const DbResult &failure);

// The one message for a failed save: the one of its cause when the user can
// do something about it (read-only books, a full disk, books held by another
// program), else `otherwise`, the window's own.
QString SaveFailureMessage(const Connection &books, const DbResult &failure, const QString &otherwise);
