#pragma once

#include <QString>

// Outcome of a database call: no exceptions cross the layer, so every call
// says whether it worked and, when it did not, which statement failed and why.
struct DbResult
{
    bool ok = true;
    int code = 0;          // SQLCipher's result code
    QString statement;     // the SQL that failed
    QString message;       // SQLCipher's message
    bool readOnly = false; // the file or its folder cannot be written

    explicit operator bool() const { return ok; }

    // Causes of a refused change that the user can do something about.
    bool diskFull() const;     // no room left on the disk for the books
    bool lockedOut() const;    // another connection held the books past the wait

    static DbResult success() { return {}; }
    static DbResult failure(int code, const QString &statement, const QString &message)
    {
        return {false, code, statement, message, false};
    }
};
