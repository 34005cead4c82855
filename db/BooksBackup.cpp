#define SQLITE_HAS_CODEC 1
#include "BooksBackup.h"

#include "Connection.h"

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

DbResult failure(sqlite3 *db, int rc, const char *what)
{
    return DbResult::failure(rc, QString::fromLatin1(what),
                             db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc)));
}

bool syncPath(const QString &path, int flags)
{
    const int fd = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
}

} // namespace

BooksBackup::BooksBackup(Connection &books) : m_books(books)
{
    if (!m_books.isOpen()) {
        m_begin = DbResult::failure(SQLITE_MISUSE, QString(), QStringLiteral("the database is not open"));
        return;
    }
    m_begin = m_books.exec(QStringLiteral("BEGIN DEFERRED"));
    if (!m_begin)
        return;
    m_open = true;
    // The first read takes the shared lock: from here on the books hold still for us.
    m_books.scalar(QStringLiteral("SELECT count(*) FROM sqlite_master"), {}, &m_begin);
}

BooksBackup::~BooksBackup()
{
    if (m_open)
        m_books.exec(QStringLiteral("ROLLBACK"));
}

DbResult BooksBackup::copyInto(const QString &file, const QByteArray &key)
{
    sqlite3 *copy = nullptr;
    int rc = sqlite3_open_v2(QFile::encodeName(file).constData(), &copy,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_key(copy, key.constData(), int(key.size()));
    // A half-made copy is thrown away whole, and the file is flushed once at the end.
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(copy, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF;", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        const DbResult result = failure(copy, rc, "backup open");
        sqlite3_close(copy);
        return result;
    }
    sqlite3_backup *backup = sqlite3_backup_init(copy, "main", m_books.m_db, "main");
    if (!backup) {
        const DbResult result = failure(copy, sqlite3_errcode(copy), "backup init");
        sqlite3_close(copy);
        return result;
    }
    int copied = 0;
    do {
        if (m_stepHook)
            m_stepHook(copied);
        rc = sqlite3_backup_step(backup, m_pagesPerStep);
        copied += m_pagesPerStep;
    } while (rc == SQLITE_OK);
    const int finished = sqlite3_backup_finish(backup);
    DbResult result = DbResult::success();
    if (rc != SQLITE_DONE || finished != SQLITE_OK)
        result = failure(copy, rc != SQLITE_DONE ? rc : finished, "backup step");
    if (sqlite3_close(copy) != SQLITE_OK && result)
        result = DbResult::failure(SQLITE_IOERR, QStringLiteral("backup close"), QStringLiteral("the copy did not close"));
    return result;
}

DbResult BooksBackup::writeTo(const QString &target, const QByteArray &key)
{
    if (!m_begin)
        return m_begin;
    return putInPlace(target, [&](const QString &partial) { return copyInto(partial, key); });
}

DbResult BooksBackup::copyFinished(const QString &backup, const QString &target)
{
    return putInPlace(target, [&](const QString &partial) {
        return QFile::copy(backup, partial)
            ? DbResult::success()
            : DbResult::failure(SQLITE_IOERR, QStringLiteral("backup copy"), QStringLiteral("%1 was not copied").arg(backup));
    });
}

DbResult BooksBackup::putInPlace(const QString &target, const std::function<DbResult(const QString &partial)> &write)
{
    const QFileInfo info(target);
    if (!info.dir().exists() || info.isDir())
        return DbResult::failure(SQLITE_CANTOPEN, QString(), QStringLiteral("no folder for %1").arg(target));
    const QString partial = partialName(target);
    // Whatever a copy cut short by a kill left under that name.
    QFile::remove(partial);
    DbResult result = write(partial);
    if (result && !syncPath(partial, O_RDONLY))
        result = DbResult::failure(SQLITE_IOERR_FSYNC, QStringLiteral("backup sync"), QStringLiteral("the copy was not flushed"));
    // One rename over the earlier copy: whatever fails, one of the two stays.
    if (result && std::rename(QFile::encodeName(partial).constData(), QFile::encodeName(target).constData()) != 0)
        result = DbResult::failure(SQLITE_IOERR, QStringLiteral("backup rename"), QStringLiteral("the copy was not put in place"));
    if (!result) {
        QFile::remove(partial);
        return result;
    }
    // The rename itself lasts only once the folder is flushed.
    syncPath(info.absolutePath(), O_RDONLY | O_DIRECTORY);
    return result;
}
