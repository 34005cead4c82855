#define SQLITE_HAS_CODEC 1
#include "Connection.h"

#include "StoredAmount.h"

#include <sqlite3.h>

#include <QElapsedTimer>
#include <QFileInfo>
#include <QScopeGuard>

#include <algorithm>
#include <atomic>
#include <iterator>

Connection::~Connection()
{
    close();
}

DbResult Connection::open(const QString &path, const QByteArray &key)
{
    if (!QFileInfo(path).isFile())
        return DbResult::failure(SQLITE_CANTOPEN, QString(), QStringLiteral("no database file at %1").arg(path));
    // SQLite takes an empty file for a new database and would write one into it.
    if (QFileInfo(path).size() == 0)
        return DbResult::failure(SQLITE_NOTADB, QString(), QStringLiteral("the file %1 is empty").arg(path));
    return openWith(path, key, SQLITE_OPEN_READWRITE);
}

DbResult Connection::create(const QString &path, const QByteArray &key)
{
    if (QFileInfo::exists(path))
        return DbResult::failure(SQLITE_CANTOPEN, QString(), QStringLiteral("file already exists: %1").arg(path));
    return openWith(path, key, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
}

// The program reads and writes its books from one thread: SQLite's own locks
// around every call (and around every allocation, for its memory figures)
// only cost time, a statement's hundreds of thousands of column reads above all.
static void configureOnce()
{
    static const bool configured = [] {
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
        return true;
    }();
    (void)configured;
}

DbResult Connection::openWith(const QString &path, const QByteArray &key, int flags)
{
    if (m_inBusyWait)
        return misuse(path, "the books were opened inside a statement's busy wait");
    const WaitScope wait{*this};
    close();
    configureOnce();
    sqlite3 *db = nullptr;
    const QByteArray file = path.toUtf8();
    int rc = sqlite3_open_v2(file.constData(), &db, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("out of memory");
        sqlite3_close(db);
        return DbResult::failure(rc, QString(), message);
    }
    // The key check below is the first read: a lock held for a moment by
    // another connection is waited for there as in every statement.
    sqlite3_busy_handler(db, &Connection::onBusy, this);
    rc = StoredAmount::registerFunctions(db);
    if (rc == SQLITE_OK)
        rc = sqlite3_key(db, key.constData(), int(key.size()));
    if (rc == SQLITE_OK) {
        // A wrong key is an answer we report ourselves; keep SQLCipher quiet
        // about it. Keying sets the library's log level afresh, so this comes after.
        sqlite3_exec(db, "PRAGMA cipher_log_level = NONE;", nullptr, nullptr, nullptr);
        // The key is only checked when the first page is read.
        rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master;", nullptr, nullptr, nullptr);
    }
    if (rc == SQLITE_OK)
        // The journal file is kept between transactions with its header
        // cleared: each commit is spared making and deleting it, and the
        // folder's sync that goes with that. Attached files keep their own
        // mode; a large transaction's journal is cut back after it.
        rc = sqlite3_exec(db,
                          "PRAGMA synchronous=FULL; PRAGMA main.journal_mode=PERSIST;"
                          " PRAGMA main.journal_size_limit=4194304;",
                          nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) {
        // A cache that holds the whole file: a statement reads its account's
        // lines all over the journal, and every page read again is decrypted again.
        const qint64 kib = QFileInfo(path).size() / 1024;
        const qint64 cache = std::max<qint64>(65536, kib + kib / 4);
        rc = sqlite3_exec(db, QByteArray("PRAGMA cache_size=-" + QByteArray::number(cache) + ";").constData(),
                          nullptr, nullptr, nullptr);
    }
    if (rc != SQLITE_OK) {
        const QString message = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_close(db);
        return DbResult::failure(rc, QStringLiteral("open"), message);
    }
    m_db = db;
    m_path = path;
    static std::atomic<quint64> openings{0};
    m_opening = ++openings;
    return DbResult::success();
}

void Connection::close()
{
    if (m_inBusyWait) {
        misuse(QString(), "the books were closed inside a statement's busy wait");
        return;
    }
    finalizeAll();
    if (m_db) {
        sqlite3_close(m_db);
        m_db = nullptr;
    }
}

void Connection::finalizeAll()
{
    for (sqlite3_stmt *statement : std::as_const(m_statements))
        sqlite3_finalize(statement);
    m_statements.clear();
}

DbResult Connection::error(const QString &sql) const
{
    if (!m_db)
        return DbResult::failure(SQLITE_MISUSE, sql, QStringLiteral("the database is not open"));
    DbResult result = DbResult::failure(sqlite3_errcode(m_db), sql, QString::fromUtf8(sqlite3_errmsg(m_db)));
    result.readOnly = (sqlite3_extended_errcode(m_db) & 0xFF) == SQLITE_READONLY || isReadOnly();
    return result;
}

static bool misuseIsFatal = false;

void Connection::setMisuseIsFatal(bool fatal)
{
    misuseIsFatal = fatal;
}

DbResult Connection::misuse(const QString &sql, const char *what) const
{
    if (misuseIsFatal)
        qFatal("%s: %s", what, qPrintable(sql));
    qCritical("%s: %s", what, qPrintable(sql));
    return DbResult::failure(SQLITE_MISUSE, sql, QString::fromLatin1(what));
}

bool Connection::inTransaction() const
{
    return m_db && sqlite3_get_autocommit(m_db) == 0;
}

void Connection::setBusyTimeout(int ms)
{
    m_busyTimeoutMs = ms;
}

static Connection::WaitNotice &theWaitNotice()
{
    static Connection::WaitNotice notice;
    return notice;
}

void Connection::setWaitNotice(WaitNotice notice)
{
    theWaitNotice() = std::move(notice);
}

const Connection::WaitNotice &Connection::waitNotice()
{
    return theWaitNotice();
}

static qint64 nowMs()
{
    static const QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return clock.elapsed();
}

// Waits as sqlite3_busy_timeout does, in steps growing from a millisecond,
// and tells the windows once a statement that it waits. The statement is
// halfway through its step: nothing may run on this connection meanwhile.
int Connection::onBusy(void *connection, int attempt)
{
    static constexpr int steps[] = {1, 2, 5, 10, 15, 20, 25, 25, 25, 50, 50, 100};
    Connection &self = *static_cast<Connection *>(connection);
    if (attempt == 0)
        self.m_busySinceMs = nowMs();
    const qint64 left = self.m_busyTimeoutMs - (nowMs() - self.m_busySinceMs);
    if (left <= 0)
        return 0;
    self.m_inBusyWait = true;
    const auto leave = qScopeGuard([&self] { self.m_inBusyWait = false; });
    if (!self.m_waited) {
        self.m_waited = true;
        if (theWaitNotice())
            theWaitNotice()(true);
    }
    const int step = steps[std::min<int>(attempt, int(std::size(steps)) - 1)];
    sqlite3_sleep(int(std::min<qint64>(step, left)));
    return 1;
}

Connection::WaitScope::~WaitScope()
{
    // A call refused inside the wait does not end the wait of the statement under way.
    if (!connection.m_waited || connection.m_inBusyWait)
        return;
    connection.m_waited = false;
    if (theWaitNotice())
        theWaitNotice()(false);
}

bool Connection::isReadOnly() const
{
    if (!m_db)
        return false;
    if (sqlite3_db_readonly(m_db, "main") == 1)
        return true;
    // A folder where no journal can be made still takes changes through the
    // journal kept beside the books.
    const QFileInfo file(m_path);
    const QFileInfo journal(m_path + QStringLiteral("-journal"));
    return !file.isWritable()
        || (!QFileInfo(file.absolutePath()).isWritable() && !(journal.isFile() && journal.isWritable()));
}

static int bindValue(sqlite3_stmt *statement, int index, const QVariant &value)
{
    if (value.isNull() || !value.isValid())
        return sqlite3_bind_null(statement, index);
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
        return sqlite3_bind_int64(statement, index, value.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return sqlite3_bind_double(statement, index, value.toDouble());
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        return sqlite3_bind_blob(statement, index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
    }
    default: {
        const QByteArray text = value.toString().toUtf8();
        return sqlite3_bind_text(statement, index, text.constData(), int(text.size()), SQLITE_TRANSIENT);
    }
    }
}

DbResult Connection::prepare(const QString &sql, const QVariantList &params, sqlite3_stmt **out)
{
    *out = nullptr;
    if (!m_db)
        return error(sql);
    if (m_inBusyWait)
        return misuse(sql, "a statement ran inside another's busy wait");
    if (m_failureHook && m_failureHook(sql))
        return DbResult::failure(SQLITE_IOERR, sql, QStringLiteral("failure injected by a test"));
    sqlite3_stmt *statement = m_statements.value(sql, nullptr);
    // Every call resets its statement when it returns: one still stepped is
    // an outer call's, whose rows a reset here would take from it.
    if (statement && sqlite3_stmt_busy(statement))
        return misuse(sql, "a statement ran again while its rows were being read");
    if (!statement) {
        const QByteArray text = sql.toUtf8();
        if (sqlite3_prepare_v2(m_db, text.constData(), int(text.size()), &statement, nullptr) != SQLITE_OK)
            return error(sql);
        // Text without a statement (empty, or only a comment) prepares to nothing.
        if (!statement)
            return DbResult::failure(SQLITE_MISUSE, sql, QStringLiteral("no statement to run"));
        m_statements.insert(sql, statement);
    }
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (sqlite3_bind_parameter_count(statement) != params.size()) {
        return DbResult::failure(SQLITE_RANGE, sql,
            QStringLiteral("%1 parameters given for %2 placeholders")
                .arg(params.size()).arg(sqlite3_bind_parameter_count(statement)));
    }
    for (int i = 0; i < params.size(); ++i) {
        if (bindValue(statement, i + 1, params[i]) != SQLITE_OK)
            return error(sql);
    }
    *out = statement;
    return DbResult::success();
}

DbResult Connection::exec(const QString &sql, const QVariantList &params)
{
    const WaitScope wait{*this};
    sqlite3_stmt *statement = nullptr;
    DbResult result = prepare(sql, params, &statement);
    if (!result)
        return result;
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) {
        result = error(sql);
        sqlite3_reset(statement);
        return result;
    }
    sqlite3_reset(statement);
    return DbResult::success();
}

static QVariant columnValue(sqlite3_stmt *statement, int column)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(statement, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(statement, column));
    case SQLITE_TEXT:
        return QVariant(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, column)),
                                          sqlite3_column_bytes(statement, column)));
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char *>(sqlite3_column_blob(statement, column)),
                                   sqlite3_column_bytes(statement, column)));
    default:
        return QVariant();
    }
}

DbResult Connection::query(const QString &sql, const QVariantList &params, RecordSet &out)
{
    const WaitScope wait{*this};
    out = RecordSet();
    sqlite3_stmt *statement = nullptr;
    DbResult result = prepare(sql, params, &statement);
    if (!result)
        return result;
    const int columns = sqlite3_column_count(statement);
    QStringList fields;
    for (int i = 0; i < columns; ++i)
        fields.append(QString::fromUtf8(sqlite3_column_name(statement, i)));
    RecordSet rows(fields);
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        RecordSet::Row row(columns);
        for (int i = 0; i < columns; ++i)
            row[i] = columnValue(statement, i);
        rows.appendRow(std::move(row));
    }
    if (rc != SQLITE_DONE) {
        result = error(sql);
        sqlite3_reset(statement);
        return result;
    }
    sqlite3_reset(statement);
    rows.moveFirst();
    out = std::move(rows);
    return DbResult::success();
}

DbResult Connection::forEachRow(const QString &sql, const QVariantList &params,
                                const std::function<bool(const RowReader &)> &take)
{
    const WaitScope wait{*this};
    sqlite3_stmt *statement = nullptr;
    DbResult result = prepare(sql, params, &statement);
    if (!result)
        return result;
    const RowReader row(statement);
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        if (!take(row)) {
            rc = SQLITE_DONE;
            break;
        }
    }
    if (rc != SQLITE_DONE)
        result = error(sql);
    sqlite3_reset(statement);
    return result;
}

bool Connection::hasTable(const QString &name)
{
    return scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?"), {name})
               .toLongLong() > 0;
}

bool Connection::hasColumn(const QString &table, const QString &column)
{
    return scalar(QStringLiteral("SELECT count(*) FROM pragma_table_info(?) WHERE name = ?"), {table, column})
               .toLongLong() > 0;
}

bool RowReader::isNull(int column) const
{
    return sqlite3_column_type(m_statement, column) == SQLITE_NULL;
}

int RowReader::columns() const
{
    return sqlite3_column_count(m_statement);
}

bool RowReader::isInteger(int column) const
{
    return sqlite3_column_type(m_statement, column) == SQLITE_INTEGER;
}

qint64 RowReader::integer(int column) const
{
    return sqlite3_column_int64(m_statement, column);
}

double RowReader::real(int column) const
{
    return sqlite3_column_double(m_statement, column);
}

QByteArrayView RowReader::bytes(int column) const
{
    const char *text = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column));
    return QByteArrayView(text, text ? sqlite3_column_bytes(m_statement, column) : 0);
}

QString RowReader::text(int column) const
{
    return QString::fromUtf8(bytes(column));
}

QVariant RowReader::value(int column) const
{
    return columnValue(m_statement, column);
}

QVariant Connection::scalar(const QString &sql, const QVariantList &params, DbResult *result)
{
    RecordSet rows;
    DbResult r = query(sql, params, rows);
    if (result)
        *result = r;
    if (!r || rows.isEmpty() || rows.fields().isEmpty())
        return {};
    return rows.row(0).value(0);
}

DbResult Connection::execScript(const QString &script)
{
    const WaitScope wait{*this};
    if (m_inBusyWait)
        return misuse(script.left(200), "a statement ran inside another's busy wait");
    if (!m_db)
        return error(script);
    char *message = nullptr;
    const QByteArray text = script.toUtf8();
    const int rc = sqlite3_exec(m_db, text.constData(), nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        DbResult result = DbResult::failure(rc, script.left(200), QString::fromUtf8(message ? message : ""));
        sqlite3_free(message);
        return result;
    }
    return DbResult::success();
}

qint64 Connection::lastInsertId() const
{
    return m_db ? sqlite3_last_insert_rowid(m_db) : 0;
}

int Connection::changes() const
{
    return m_db ? sqlite3_changes(m_db) : 0;
}

std::optional<Connection::ChangeStamp> Connection::changeStamp()
{
    if (!m_db || sqlite3_txn_state(m_db, nullptr) == SQLITE_TXN_WRITE)
        return std::nullopt;
    // Changes made by triggers count in total_changes too.
    const QVariant version = scalar(QStringLiteral("PRAGMA data_version"));
    if (!version.isValid())
        return std::nullopt;
    return ChangeStamp{m_opening, version.toLongLong(), sqlite3_total_changes64(m_db)};
}

std::optional<RecordSet> OpenRecordset(Connection &connection, const QString &sql)
{
    if (sql.isEmpty())
        return std::nullopt;
    RecordSet rows;
    if (!connection.query(sql, rows))
        return std::nullopt;
    return rows;
}
