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
