#pragma once

#include "DbResult.h"

#include <QString>

#include <sys/types.h>

// A file built under a temporary name of its own in the folder it is meant
// for, then put in place under its final name by one rename, so no other
// file is touched before it is whole. While it is built its process holds a
// lock on it: a temporary that nobody holds was left by a process that was
// killed, and clearAbandoned() takes it away.
class StagedFile
{
public:
    // "<prefix>.<six letters>.part" in `folder`, which is never created.
    StagedFile(const QString &folder, const QString &prefix);
    ~StagedFile();   // a file not put in place goes
    StagedFile(const StagedFile &) = delete;
    StagedFile &operator=(const StagedFile &) = delete;

    const DbResult &made() const { return m_made; }
    int handle() const { return m_fd; }
    QString path() const { return m_path; }

    DbResult write(const char *data, qint64 size);
    // The bytes of `source` (a staged file, in place or not) from its start,
    // with its mode.
    DbResult writeCopyOf(const StagedFile &source);
    // The `size` bytes of the open file `from` that start at `offset`, read
    // there (its own position stays), copied by the kernel where it can.
    DbResult writeBytesOf(int from, qint64 offset, qint64 size);
    // Starts writing the file out to the disk, so that a flush() later, after
    // other work, waits less.
    void beginFlush();
    DbResult flush();

    enum Placing {
        Replace,        // one rename over a file of that name
        OnlyIfFree,     // fails, with `taken` set, when the name is already there
    };
    // Under `name` in its folder; the folder is flushed after.
    DbResult putInPlace(const QString &name, Placing how, bool *taken = nullptr);

    // Removes the temporaries in `folder` whose prefix matches the wildcard
    // `prefixPattern` and that no living process holds, and the
    // "<prefix>.part" files that earlier versions built under.
    static void clearAbandoned(const QString &folder, const QString &prefixPattern);

    // The kernel's copy within a file system (copy_file_range) and across
    // two (sendfile). Tests stand in for them, as a file system that refuses
    // one would; a null call is the kernel's own.
    struct KernelCopy
    {
        ssize_t (*range)(int from, off_t *at, int to, size_t count) = nullptr;
        ssize_t (*send)(int to, int from, off_t *at, size_t count) = nullptr;
    };
    static void setKernelCopy(const KernelCopy &calls);

private:
    QString m_folder;
    QString m_path;
    int m_fd = -1;
    bool m_placed = false;
    DbResult m_made;
};
