#pragma once

#include "Connection.h"
#include "Immutable.h"

#include <QString>

#include <memory>

class TestBooks;

// Books that refuse the next save for a cause the user can do something
// about, made as a real disk or a second program makes it: no room left for
// one more page, a file that cannot be changed, or the books held by another
// connection past the wait, with its write lock or a read of its own.
class RefusingBooks
{
public:
    enum Cause { DiskFull, ReadOnly, LockedOut, HeldForReading };

    RefusingBooks(TestBooks &books, Cause cause);
    ~RefusingBooks();
    RefusingBooks(const RefusingBooks &) = delete;
    RefusingBooks &operator=(const RefusingBooks &) = delete;

    // False where this machine cannot make it (chattr): the test skips.
    bool ok() const { return m_ok; }
    // What a refused save says for this cause.
    QString message() const;

    // The column "cause" and a row for each cause, for a test's _data table.
    static void addCauses();

private:
    TestBooks &m_books;
    Cause m_cause;
    bool m_ok = true;
    std::unique_ptr<Immutable> m_lock;
    Connection m_other;
};
