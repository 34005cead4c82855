#include "Transaction.h"

Transaction::Transaction(Connection &connection)
    : m_connection(connection)
{
    m_begin = m_connection.exec(QStringLiteral("BEGIN IMMEDIATE"));
    m_open = m_begin.ok;
}

Transaction::~Transaction()
{
    rollback();
}

DbResult Transaction::commit()
{
    if (!m_open)
        return m_begin.ok ? DbResult::failure(21, QStringLiteral("COMMIT"), QStringLiteral("the transaction has ended"))
                          : m_begin;
    DbResult result = m_connection.exec(QStringLiteral("COMMIT"));
    if (result)
        m_open = false;
    else
        rollback();
    return result;
}

void Transaction::rollback()
{
    if (!m_open)
        return;
    m_connection.exec(QStringLiteral("ROLLBACK"));
    m_open = false;
}

ReadTransaction::ReadTransaction(Connection &connection)
    : m_connection(connection)
{
    if (!m_connection.inTransaction())
        m_open = m_connection.exec(QStringLiteral("BEGIN DEFERRED")).ok;
}

ReadTransaction::~ReadTransaction()
{
    end();
}

void ReadTransaction::end()
{
    if (!m_open)
        return;
    m_open = false;
    // Nothing was written: ending it cannot lose anything.
    if (!m_connection.exec(QStringLiteral("COMMIT")))
        m_connection.exec(QStringLiteral("ROLLBACK"));
}
