#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class Connection;

// A commit over two files (the books and an attached one) goes through a
// super-journal "<books>-mj..." beside the books. A crash after it was made
// but before the journals name it leaves it behind: the journals roll back
// on their own, and nothing ever removes it.
namespace SuperJournals {

// The super-journal a rollback journal names in its last record, or empty.
QString namedBy(const QString &journalPath);

// Whether SQLite would roll the journal back: it is there, not empty, and
// its header is not cleared.
bool isHot(const QString &journalPath);

// The journals a super-journal lists.
QStringList journalsListedIn(const QString &superJournalPath);

// Removes the books' super-journals that no hot journal names any more: the
// books' own, those of `otherFiles`, and those the super-journal lists. It
// takes the books' write lock first, so no commit of another connection is
// under way; with the lock taken elsewhere, or inside a transaction, it
// removes nothing. Returns how many it removed.
int removeSpent(Connection &books, const QStringList &otherFiles = {});

} // namespace SuperJournals
