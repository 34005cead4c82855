#include "StagedFile.h"

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

DbResult ioFailure(int code, const char *what)
{
    return DbResult::failure(code, QString::fromLatin1(what), QString::fromLocal8Bit(std::strerror(errno)));
}

int lockWaiting(int fd, int how)
{
    int rc;
    do
        rc = ::flock(fd, how);
    while (rc != 0 && errno == EINTR);
    return rc;
}

QString randomLetters(int count)
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString text;
    for (int i = 0; i < count; ++i)
        text += QLatin1Char(letters[QRandomGenerator::system()->bounded(int(sizeof letters) - 1)]);
    return text;
}

void syncFolder(const QString &folder)
{
    const int fd = ::open(encoded(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

ssize_t copyRange(int from, off_t *at, int to, size_t count)
{
    return ::copy_file_range(from, at, to, nullptr, count, 0);
}

ssize_t sendBytes(int to, int from, off_t *at, size_t count)
{
    return ::sendfile(to, from, at, count);
}

StagedFile::KernelCopy &kernelCopy()
{
    static StagedFile::KernelCopy calls{copyRange, sendBytes};
    return calls;
}

} // namespace

void StagedFile::setKernelCopy(const KernelCopy &calls)
{
    kernelCopy() = {calls.range ? calls.range : copyRange, calls.send ? calls.send : sendBytes};
}

StagedFile::StagedFile(const QString &folder, const QString &prefix) : m_folder(folder)
{
    if (!QFileInfo(folder).isDir()) {
        m_made = DbResult::failure(SQLITE_CANTOPEN, QString(), QStringLiteral("no folder %1").arg(folder));
        return;
    }
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QString path = QDir(folder).filePath(prefix + QLatin1Char('.') + randomLetters(6) + QStringLiteral(".part"));
        const int fd = ::open(encoded(path).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            m_made = ioFailure(SQLITE_CANTOPEN, "staged open");
            return;
        }
        // Another process clearing the folder may have found the file before
        // it was held: it is ours only if it is still there once held. A
        // folder that takes no locks (some network shares) still takes the file.
        lockWaiting(fd, LOCK_EX);
        struct stat held;
        if (::fstat(fd, &held) != 0 || held.st_nlink == 0) {
            ::close(fd);
            continue;
        }
        m_fd = fd;
        m_path = path;
        return;
    }
    m_made = DbResult::failure(SQLITE_CANTOPEN, QStringLiteral("staged open"), QStringLiteral("no temporary name was free"));
}

StagedFile::~StagedFile()
{
    if (m_fd < 0)
        return;
    // Removed while still held, so no other process takes it for abandoned meanwhile.
    if (!m_placed)
        ::unlink(encoded(m_path).constData());
    ::close(m_fd);
}

DbResult StagedFile::write(const char *data, qint64 size)
{
    for (qint64 written = 0; written < size;) {
        const ssize_t w = ::write(m_fd, data + written, size_t(size - written));
        if (w < 0 && errno == EINTR)
            continue;
        if (w <= 0)
            return ioFailure(errno == ENOSPC ? SQLITE_FULL : SQLITE_IOERR_WRITE, "staged write");
        written += w;
    }
    return DbResult::success();
}

DbResult StagedFile::writeCopyOf(const StagedFile &source)
{
    if (!m_made || !source.made())
        return !m_made ? m_made : source.made();
    struct stat info;
    if (::fstat(source.handle(), &info) != 0)
        return ioFailure(SQLITE_IOERR_READ, "staged read");
    if (DbResult r = writeBytesOf(source.handle(), 0, info.st_size); !r)
        return r;
    ::fchmod(m_fd, info.st_mode & 07777);
    return DbResult::success();
}

DbResult StagedFile::writeBytesOf(int from, qint64 offset, qint64 size)
{
    // The kernel copies within one file system, and sends across two; a file
    // system that takes neither gets the bytes through a buffer. Each goes on
    // from where the last stopped, at this file's own position.
    enum { Range, Send, Buffer } way = Range;
    const KernelCopy calls = kernelCopy();
    off_t at = offset;
    const qint64 end = offset + size;
    QByteArray buffer;
    while (at < end) {
        const size_t count = size_t(std::min<qint64>(end - at, qint64(1) << 30));
        ssize_t n;
        if (way == Range)
            n = calls.range(from, &at, m_fd, count);
        else if (way == Send)
            n = calls.send(m_fd, from, &at, count);
        else {
            if (buffer.isEmpty())
                buffer.resize(1 << 20);
            n = ::pread(from, buffer.data(), std::min<size_t>(count, size_t(buffer.size())), at);
            if (n > 0) {
                if (DbResult r = write(buffer.constData(), n); !r)
                    return r;
                at += n;
            }
        }
        if (n > 0)
            continue;
        if (n < 0 && errno == EINTR)
            continue;
        // Nothing copied, or a refusal that says the call does not serve these
        // two files, is the next way's to try.
        const bool refused = n == 0 || errno == EXDEV || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP;
        if (way != Buffer && refused) {
            way = way == Range ? Send : Buffer;
            continue;
        }
        if (n == 0)
            return DbResult::failure(SQLITE_IOERR_SHORT_READ, QStringLiteral("staged read"), QStringLiteral("the file ended early"));
        return ioFailure(errno == ENOSPC ? SQLITE_FULL : SQLITE_IOERR, "staged copy");
    }
    return DbResult::success();
}

void StagedFile::beginFlush()
{
    if (m_fd >= 0)
        ::sync_file_range(m_fd, 0, 0, SYNC_FILE_RANGE_WRITE);
}

DbResult StagedFile::flush()
{
    return ::fsync(m_fd) == 0 ? DbResult::success() : ioFailure(SQLITE_IOERR_FSYNC, "staged sync");
}

DbResult StagedFile::putInPlace(const QString &name, Placing how, bool *taken)
{
    if (taken)
        *taken = false;
    if (!m_made)
        return m_made;
    const QString target = QDir(m_folder).filePath(name);
    const QByteArray from = encoded(m_path), to = encoded(target);
    int rc = -1;
    if (how == Replace) {
        rc = std::rename(from.constData(), to.constData());
    } else {
        rc = ::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE);
        if (rc != 0 && (errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP)) {
            // A file system that cannot refuse to replace in a rename: a second
            // link fails just as surely on a name that is there.
            rc = ::link(from.constData(), to.constData());
            if (rc == 0)
                ::unlink(from.constData());
            else if (errno != EEXIST && !QFileInfo::exists(target))
                rc = std::rename(from.constData(), to.constData());   // no links either: the best that is left
            else
                errno = EEXIST;
        }
        if (rc != 0 && errno == EEXIST && taken)
            *taken = true;
    }
    if (rc != 0)
        return ioFailure(SQLITE_IOERR, "staged rename");
    m_placed = true;
    m_path = target;
    syncFolder(m_folder);
    return DbResult::success();
}

void StagedFile::clearAbandoned(const QString &folder, const QString &prefixPattern)
{
    const QDir dir(folder);
    const QStringList names = dir.entryList({prefixPattern + QStringLiteral(".??????.part"), prefixPattern + QStringLiteral(".part")},
                                            QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        const QByteArray path = encoded(dir.filePath(name));
        const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat held, named;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &held) == 0 && ::lstat(path.constData(), &named) == 0
            && held.st_dev == named.st_dev && held.st_ino == named.st_ino)
            ::unlink(path.constData());
        ::close(fd);
    }
}
