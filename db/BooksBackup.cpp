#define SQLITE_HAS_CODEC 1
#include "BooksBackup.h"

#include "Connection.h"

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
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

DbResult BooksBackup::copyInto(const QString &file)
{
    // The books' own file handle, read under the shared lock this object holds:
    // no writer can change the file until it is let go, and its bytes are the
    // books as they stand, still keyed as they are.
    sqlite3_file *books = nullptr;
    int rc = sqlite3_file_control(m_books.m_db, "main", SQLITE_FCNTL_FILE_POINTER, &books);
    sqlite3_int64 size = 0;
    if (rc == SQLITE_OK && (!books || !books->pMethods))
        rc = SQLITE_CANTOPEN;
    if (rc == SQLITE_OK)
        rc = books->pMethods->xFileSize(books, &size);
    if (rc != SQLITE_OK)
        return failure(m_books.m_db, rc, "backup read");

    const int fd = ::open(QFile::encodeName(file).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return DbResult::failure(SQLITE_CANTOPEN, QStringLiteral("backup open"), QStringLiteral("%1 was not made").arg(file));
    const int chunk = m_pagesPerStep * PageBytes;
    QByteArray buffer(chunk, Qt::Uninitialized);
    DbResult result = DbResult::success();
    int copied = 0;
    for (sqlite3_int64 at = 0; at < size && result; at += chunk, copied += m_pagesPerStep) {
        if (m_stepHook)
            m_stepHook(copied);
        const int n = int(std::min<sqlite3_int64>(chunk, size - at));
        rc = books->pMethods->xRead(books, buffer.data(), n, at);
        if (rc != SQLITE_OK) {
            result = failure(m_books.m_db, rc, "backup read");
            break;
        }
        for (qint64 written = 0; written < n;) {
            const ssize_t w = ::write(fd, buffer.constData() + written, size_t(n - written));
            if (w < 0 && errno == EINTR)
                continue;
            if (w <= 0) {
                result = DbResult::failure(errno == ENOSPC ? SQLITE_FULL : SQLITE_IOERR_WRITE, QStringLiteral("backup write"),
                                           QString::fromLocal8Bit(std::strerror(errno)));
                break;
            }
            written += w;
        }
    }
    if (::close(fd) != 0 && result)
        result = DbResult::failure(SQLITE_IOERR, QStringLiteral("backup close"), QStringLiteral("the copy did not close"));
    // Readable by whoever may read the books themselves.
    if (result)
        QFile::setPermissions(file, QFile::permissions(m_books.m_path));
    return result;
}

DbResult BooksBackup::writeTo(const QString &target)
{
    if (!m_begin)
        return m_begin;
    return putInPlace(target, [&](const QString &partial) { return copyInto(partial); });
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
