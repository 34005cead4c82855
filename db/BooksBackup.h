#pragma once

#include "DbResult.h"

#include <QByteArray>
#include <QString>

#include <functional>

class Connection;
class StagedFile;

// Copies of open books that each hold one state of them, even while another
// connection (a second copy of the program) saves: the file's bytes, read
// through the books' own file handle inside one read transaction that every
// copy taken through this object shares. A copy opens with the books' key.
// That lock keeps every writer out of the file only with a rollback journal:
// books in another journal mode are not copied.
class BooksBackup
{
public:
    explicit BooksBackup(Connection &books);
    ~BooksBackup();
    BooksBackup(const BooksBackup &) = delete;
    BooksBackup &operator=(const BooksBackup &) = delete;

    // Whether the books could be read; no copy is written otherwise.
    const DbResult &begun() const { return m_begin; }

    // Writes the books into `file`, a staged file not yet in place; the file
    // then holds one state of the books. Its flush is begun, not awaited: the
    // books need not be held while the disk takes the bytes.
    DbResult writeInto(StagedFile &file);
    // Writes the books to `target`: built under a temporary name of its own
    // beside it, flushed, then renamed over it, so an earlier file of that
    // name stays whole until then, and whenever the copy fails.
    DbResult writeTo(const QString &target);

    // The size of a page of the books' file.
    static constexpr int PageBytes = 4096;
    // Tests stop a copy part way: `hook` is called before each batch of
    // `pages` pages.
    using StepHook = std::function<void(int pagesCopied)>;
    void setStepHook(int pages, StepHook hook)
    {
        m_pagesPerStep = pages;
        m_stepHook = std::move(hook);
    }

private:

    Connection &m_books;
    DbResult m_begin;
    bool m_open = false;
    // Large enough to cost nothing per batch; the read transaction, not the
    // batch, keeps other writers out of the copy.
    int m_pagesPerStep = 256;
    StepHook m_stepHook;
};
