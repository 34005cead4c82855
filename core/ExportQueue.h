#pragma once

#include "DbResult.h"

#include <QString>
#include <QStringList>

class Connection;

// Hand-over of stored and deleted records to the outside export tool.
//
// A document's notices are first kept in the books' own pending table, inside
// the document's transaction, so they are stored or dropped with it. After the
// commit they move into the export tool's file and out of the pending table in
// one transaction over both files: at any moment each notice is in exactly one
// of the two places, and a crash loses none. The move does not hold up the
// save: it runs from the event loop a moment later (setMoveDelay), taking along
// every document saved meanwhile, and the books' closing moves what is left.
//
//     Transaction t(db);
//     ExportNotices notices(db);
//     ... store a line ...;  if (!notices.queueNewLine("MY", values)) -> fail (rolls back)
//     if (!t.commit()) -> fail
//     notices.send();
class ExportNotices
{
public:
    explicit ExportNotices(Connection &books);

    // Inside the caller's transaction. With no export tool folder set
    // nothing is kept (send() then shows the tool message once per notice).
    // A failure means the document must not be committed.
    DbResult queueNewLine(const QString &tableCode, const QStringList &values);
    DbResult queueDeletion(const QString &tableCode, const QString &value1, const QString &value2);

    // After the commit: shows the tool message for each notice not kept,
    // and has the pending notices moved to the export tool's file: on the
    // program's connection after the move delay, on any other at once. Returns 1
    // when a notice was not kept (no folder set) or, moving at once, did not
    // reach the file (it stays pending for the next move); else 0.
    int send();

    // Milliseconds a move waits for other documents (1000); below 0 every
    // send() moves at once.
    static void setMoveDelay(int ms);

    int queued() const { return m_kept + m_notKept; }

    // A record text as NewLineRecord or DeletionRecord builds it.
    DbResult queueRecord(const QString &record);

private:

    Connection &m_books;
    bool m_folderRead = false;
    bool m_folderSet = false;
    int m_kept = 0;
    int m_notKept = 0;
};

// Moves every pending notice of the books into <ExportToolFolder>/ab/Vasks.sam
// (attached to the books' connection) in one transaction, in the order they
// were queued. Silent; a missing folder or a file that cannot be opened leaves
// them pending. Returns how many moved, -1 when none could.
int MovePendingNotices(Connection &books);

// Once both files have been opened and a crash's journals rolled back (the
// start-up's move), removes the super-journals that crashed moves left beside
// the books and that no hot journal names any more. Returns how many.
int RemoveSpentMoveJournals(Connection &books);

// Has MovePendingNotices run on Program().DbConnection from the event loop
// after the delay of ExportNotices::setMoveDelay (once, however often it is
// asked before).
void SchedulePendingNoticeMove();

// One notice on its own, outside any document: queued and moved at once on
// Program().DbConnection. 0 when it reached the export tool's file, else 1.
int QueueNewLine(const QString &tableCode, const QStringList &values);
int QueueDeletion(const QString &tableCode, const QString &value1, const QString &value2);

// The export tool undoes the scramble with the same shift; the two must agree.
constexpr int ExportDefaultShift = 37;

// Raises each character's byte code by `shift` (0 asks for the default and is
// replaced by it), taking 255 off a sum above 255.
QString ShiftScramble(const QString &text, int &shift);

// The record texts before scrambling.
QString NewLineRecord(const QString &tableCode, const QStringList &values);
QString DeletionRecord(const QString &tableCode, const QString &value1, const QString &value2);
