#pragma once

#include "Connection.h"

// Begins on construction; commit() reports whether the work was stored.
// Anything not committed is rolled back when the object goes away.
class Transaction
{
public:
    explicit Transaction(Connection &connection);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    const DbResult &begun() const { return m_begin; }
    DbResult commit();
    void rollback();

private:
    Connection &m_connection;
    DbResult m_begin;
    bool m_open = false;
};

// Several reads that see one state of the books and take its lock once (on
// their own, each statement would begin and end a transaction of its own,
// and look for a journal left by a crash each time). Inside another
// transaction it does nothing.
class ReadTransaction
{
public:
    explicit ReadTransaction(Connection &connection);
    ~ReadTransaction();
    ReadTransaction(const ReadTransaction &) = delete;
    ReadTransaction &operator=(const ReadTransaction &) = delete;

    // Lets the lock go before what comes next (a question to the user).
    void end();

private:
    Connection &m_connection;
    bool m_open = false;
};
