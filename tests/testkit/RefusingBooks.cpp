#include "RefusingBooks.h"

#include "ReadOnlyBooks.h"
#include "RecordSet.h"
#include "TestBooks.h"

#include <QFile>
#include <QTest>

namespace {

// Every table takes rows until none fits in the pages the file has, then the
// file may not grow: the next row of any table needs a page the disk has not.
bool fill(Connection &db)
{
    const qint64 pages = db.scalar(QStringLiteral("PRAGMA page_count")).toLongLong();
    db.exec(QStringLiteral("PRAGMA synchronous = OFF"));
    db.scalar(QStringLiteral("PRAGMA max_page_count = %1").arg(pages));
    RecordSet tables;
    db.query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'"), tables);
    bool full = false;
    for (int t = 0; t < tables.recordCount(); ++t) {
        const QString insert = QStringLiteral("INSERT INTO \"%1\" DEFAULT VALUES").arg(tables.text(t, QStringLiteral("name")));
        // A table whose columns need values takes none; the others stop at a full disk.
        for (;;) {
            const DbResult r = db.exec(insert);
            if (!r) {
                full = full || r.diskFull();
                break;
            }
        }
    }
    db.exec(QStringLiteral("PRAGMA synchronous = FULL"));
    return full && db.scalar(QStringLiteral("PRAGMA page_count")).toLongLong() == pages;
}

} // namespace

RefusingBooks::RefusingBooks(TestBooks &books, Cause cause) : m_books(books), m_cause(cause)
{
    Connection &db = books.db();
    switch (cause) {
    case DiskFull:
        m_ok = fill(db);
        if (!m_ok)
            qWarning("the books could not be filled");
        break;
    case ReadOnly:
        // No journal kept from earlier saves, which would still take changes.
        db.close();
        QFile::remove(books.dbPath() + QStringLiteral("-journal"));
        m_lock = std::make_unique<Immutable>(books.dbPath());
        m_ok = m_lock->ok() && db.open(books.dbPath(), TestBooks::key()).ok && db.isReadOnly();
        break;
    case LockedOut:
        // The program waits seconds; the test makes it short, the lock is the same.
        db.setBusyTimeout(200);
        m_ok = m_other.open(books.dbPath(), TestBooks::key()).ok && m_other.exec(QStringLiteral("BEGIN IMMEDIATE")).ok;
        break;
    case HeldForReading:
        // A read open in another connection: the save's commit waits for it.
        db.setBusyTimeout(200);
        m_ok = m_other.open(books.dbPath(), TestBooks::key()).ok && m_other.exec(QStringLiteral("BEGIN")).ok
            && m_other.scalar(QStringLiteral("SELECT count(*) FROM stng")).isValid();
        break;
    }
}

RefusingBooks::~RefusingBooks()
{
    if (m_other.inTransaction())
        m_other.exec(QStringLiteral("ROLLBACK"));
    m_lock.reset();
    if (m_cause == LockedOut || m_cause == HeldForReading)
        m_books.db().setBusyTimeout(Connection::BusyTimeoutMs);
}

QString RefusingBooks::message() const
{
    switch (m_cause) {
    case DiskFull:
        return DiskFullSaveMessage();
    case ReadOnly:
        return ReadOnlySaveMessage();
    case LockedOut:
    case HeldForReading:
        return LockedOutSaveMessage();
    }
    return {};
}

void RefusingBooks::addCauses()
{
    QTest::addColumn<int>("cause");
    QTest::newRow("disk full") << int(DiskFull);
    QTest::newRow("read-only books") << int(ReadOnly);
    QTest::newRow("locked by another program") << int(LockedOut);
    QTest::newRow("read by another program") << int(HeldForReading);
}
