#define SQLITE_HAS_CODEC 1
#include "BooksBackup.h"

#include "Connection.h"
#include "StagedFile.h"

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

DbResult failure(sqlite3 *db, int rc, const char *what)
{
    return DbResult::failure(rc, QString::fromLatin1(what),
                             db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc)));
}

// The descriptor SQLite reads the books through, or -1. The unix VFS keeps
// it at the head of its file object, after the VFS that opened it; both are
// checked before it is taken, and it is only read, never closed: closing any
// descriptor of the books would let go every lock this process holds on them.
int booksDescriptor(sqlite3 *db, sqlite3_file *books, const QString &path)
{
    struct UnixFileHead
    {
        const sqlite3_io_methods *methods;
        sqlite3_vfs *vfs;
        void *inode;
        int fd;
    };
    sqlite3_vfs *vfs = nullptr;
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_VFS_POINTER, &vfs) != SQLITE_OK || !vfs || !vfs->zName
        || std::strncmp(vfs->zName, "unix", 4) != 0 || vfs->szOsFile < int(sizeof(UnixFileHead)))
        return -1;
    const auto *head = reinterpret_cast<const UnixFileHead *>(books);
    if (head->vfs != vfs || head->fd < 0)
        return -1;
    struct stat held, named;
    const int access = ::fcntl(head->fd, F_GETFL);
    if (::fstat(head->fd, &held) != 0 || ::stat(QFile::encodeName(path).constData(), &named) != 0
        || held.st_dev != named.st_dev || held.st_ino != named.st_ino || access < 0 || (access & O_ACCMODE) == O_WRONLY)
        return -1;
    return head->fd;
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
    if (!m_begin)
        return;
    // Under WAL the file lacks what the log holds, and a checkpoint writes
    // into it while we read.
    static const QStringList rollbackModes = {QStringLiteral("delete"), QStringLiteral("truncate"), QStringLiteral("persist")};
    const QString mode = m_books.scalar(QStringLiteral("PRAGMA main.journal_mode"), {}, &m_begin).toString().toLower();
    if (m_begin && !rollbackModes.contains(mode))
        m_begin = DbResult::failure(SQLITE_MISUSE, QStringLiteral("PRAGMA main.journal_mode"),
                                    QStringLiteral("the books are in %1 mode, not a rollback journal's").arg(mode));
}

BooksBackup::~BooksBackup()
{
    if (m_open)
        m_books.exec(QStringLiteral("ROLLBACK"));
}

DbResult BooksBackup::writeInto(StagedFile &file)
{
    if (!m_begin)
        return m_begin;
    if (!file.made())
        return file.made();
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

    // The kernel copies from the books' own descriptor where it is known;
    // otherwise the bytes come through SQLite's reads.
    const int fd = booksDescriptor(m_books.m_db, books, m_books.m_path);
    const int chunk = m_pagesPerStep * PageBytes;
    QByteArray buffer;
    int copied = 0;
    for (sqlite3_int64 at = 0; at < size; at += chunk, copied += m_pagesPerStep) {
        if (m_stepHook)
            m_stepHook(copied);
        const int n = int(std::min<sqlite3_int64>(chunk, size - at));
        if (fd >= 0) {
            if (DbResult written = file.writeBytesOf(fd, at, n); !written)
                return written;
            continue;
        }
        if (buffer.isEmpty())
            buffer.resize(chunk);
        rc = books->pMethods->xRead(books, buffer.data(), n, at);
        if (rc != SQLITE_OK)
            return failure(m_books.m_db, rc, "backup read");
        if (DbResult written = file.write(buffer.constData(), n); !written)
            return written;
    }
    // Readable by whoever may read the books themselves.
    struct stat info;
    if (::stat(QFile::encodeName(m_books.m_path).constData(), &info) == 0)
        ::fchmod(file.handle(), info.st_mode & 07777);
    file.beginFlush();
    return DbResult::success();
}

DbResult BooksBackup::writeTo(const QString &target)
{
    if (!m_begin)
        return m_begin;
    const QFileInfo info(target);
    if (!info.dir().exists() || info.isDir())
        return DbResult::failure(SQLITE_CANTOPEN, QString(), QStringLiteral("no folder for %1").arg(target));
    StagedFile::clearAbandoned(info.absolutePath(), info.fileName());
    StagedFile file(info.absolutePath(), info.fileName());
    if (DbResult written = writeInto(file); !written)
        return written;
    if (DbResult flushed = file.flush(); !flushed)
        return flushed;
    return file.putInPlace(info.fileName(), StagedFile::Replace);
}
