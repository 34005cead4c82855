#pragma once

#include "DbResult.h"
#include "RecordSet.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

struct sqlite3;
struct sqlite3_stmt;

// The current row of a query in Connection::forEachRow, valid inside the call.
class RowReader
{
public:
    explicit RowReader(sqlite3_stmt *statement) : m_statement(statement) {}
    bool isNull(int column) const;
    bool isInteger(int column) const;
    int columns() const;     // stored as an integer, not a real, text or null
    qint64 integer(int column) const;     // 0 for null
    double real(int column) const;        // 0 for null
    QString text(int column) const;       // empty for null
    // The UTF-8 bytes of a text column, valid until the next row.
    QByteArrayView bytes(int column) const;
    QVariant value(int column) const;     // as Connection::query stores it

private:
    sqlite3_stmt *m_statement;
};

// One keyed SQLCipher database file. Every value reaches SQL as a bound
// parameter; statements are prepared once per connection and reused.
class Connection
{
public:
    Connection() = default;
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    // How long a statement waits for another connection's lock.
    static constexpr int BusyTimeoutMs = 5000;

    // Opens an existing file with its key; a missing file is never created.
    // A wrong key, an empty file or a file that is no database fails here,
    // not later.
    DbResult open(const QString &path, const QByteArray &key);
    // Creates a new keyed file (the installer and test fixtures only).
    DbResult create(const QString &path, const QByteArray &key);
    void close();
    bool isOpen() const { return m_db != nullptr; }
    QString path() const { return m_path; }
    // True when every change would fail: the file cannot be written, or its
    // folder takes no journal and none is kept beside the books.
    bool isReadOnly() const;
    // True between BEGIN and COMMIT or ROLLBACK.
    bool inTransaction() const;
    // How long a statement waits for another connection's lock before it
    // fails; tests shorten the wait the program keeps.
    void setBusyTimeout(int ms);

    // Told true when a statement of any connection starts waiting for another
    // connection's lock, and false when that statement has finished, so the
    // windows can show the wait. One notice for the program; empty for none.
    using WaitNotice = std::function<void(bool waiting)>;
    static void setWaitNotice(WaitNotice notice);
    static const WaitNotice &waitNotice();

    // A statement run inside another of the same connection's busy wait, or
    // run again while its own rows are still being read, would reset what
    // the outer call is reading: it fails with SQLITE_MISUSE instead. Tests
    // make it stop the program, so that no such call goes unnoticed.
    static void setMisuseIsFatal(bool fatal);

    // A statement that returns no rows.
    DbResult exec(const QString &sql, const QVariantList &params = {});
    // A query whose rows are fetched whole into `out` (which is replaced).
    DbResult query(const QString &sql, const QVariantList &params, RecordSet &out);
    DbResult query(const QString &sql, RecordSet &out) { return query(sql, {}, out); }
    // A query whose rows are handed to `take` one at a time, for results too
    // large to copy into a RecordSet first. `take` returns false to stop.
    DbResult forEachRow(const QString &sql, const QVariantList &params,
                        const std::function<bool(const RowReader &)> &take);
    // Whether the books hold a table of that name.
    bool hasTable(const QString &name);
    // Whether that table has a column of that name.
    bool hasColumn(const QString &table, const QString &column);
    // First column of the first row, or an invalid QVariant when there is none.
    QVariant scalar(const QString &sql, const QVariantList &params = {}, DbResult *result = nullptr);
    // Several statements separated by ";" with no parameters (schema scripts).
    DbResult execScript(const QString &script);

    qint64 lastInsertId() const;
    int changes() const;

    // What the books looked like to this connection: two stamps are equal
    // only when nothing was changed between them, by this connection or by
    // another program, nor the books opened again. None inside a
    // transaction that has written (a change there may yet be rolled back)
    // or when it cannot be read.
    struct ChangeStamp
    {
        quint64 opening = 0;
        qint64 dataVersion = 0, changes = 0;
        bool operator==(const ChangeStamp &) const = default;
    };
    std::optional<ChangeStamp> changeStamp();

    // Tests make a chosen statement fail to show what a half-done save leaves.
    using FailureHook = std::function<bool(const QString &sql)>;
    void setFailureHook(FailureHook hook) { m_failureHook = std::move(hook); }

private:
    friend class BooksBackup;   // copies the open books page by page

    DbResult openWith(const QString &path, const QByteArray &key, int flags);
    DbResult prepare(const QString &sql, const QVariantList &params, sqlite3_stmt **out);
    DbResult error(const QString &sql) const;
    DbResult misuse(const QString &sql, const char *what) const;
    void finalizeAll();
    static int onBusy(void *connection, int attempt);
    // Ends a statement's wait, if it waited, when the call that ran it returns.
    struct WaitScope
    {
        Connection &connection;
        ~WaitScope();
    };

    sqlite3 *m_db = nullptr;
    int m_busyTimeoutMs = BusyTimeoutMs;
    qint64 m_busySinceMs = 0;
    bool m_waited = false;
    bool m_inBusyWait = false;
    QString m_path;
    quint64 m_opening = 0;
    QHash<QString, sqlite3_stmt *> m_statements;
    FailureHook m_failureHook;
};

// A query's rows for a list that the caller keeps; nothing for an empty
// query text or a query that fails, without a message.
std::optional<RecordSet> OpenRecordset(Connection &connection, const QString &sql);
