#include "ExportQueue.h"

#include "Connection.h"
#include "NumberText.h"
#include "ProgramState.h"
#include "Prompts.h"
#include "RecordSet.h"
#include "SuperJournals.h"
#include "Transaction.h"
#include "UserSettingsStore.h"

#include <QFileInfo>
#include <QTimer>

#include <algorithm>

namespace {

const char *const NoExportToolMessage =
    "لا يمكن التصدير عبر الانترنت لعدم وجود بعض الادوات اللازمة لذلك ";

const QString kExportSchema = QStringLiteral("export");

QString exportToolFolder()
{
    return UserSettingsStore::read(QStringLiteral("Tarvex101"), QStringLiteral("Tarvex101"),
                                   QStringLiteral("Tarvex101"));
}

// The export tool's queue file; empty when no folder is named.
QString exportFilePath()
{
    const QString folder = exportToolFolder();
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/ab/Vasks.sam");
}

QString numberText(const QString &value)
{
    return PlainNumber(LeadingNumber(value));
}

QString attachedExportFile(Connection &books)
{
    return books.scalar(QStringLiteral("SELECT file FROM pragma_database_list WHERE name = 'export'")).toString();
}

// The export tool's file is attached to the books' connection for a move
// only: left attached, every document's transaction would take the tool's
// file's lock as well (and wait whenever the tool writes to it). The books'
// key is a raw key, so attaching costs no key derivation.
bool attachExportFile(Connection &books, const QString &file)
{
    if (!attachedExportFile(books).isEmpty())
        books.exec(QStringLiteral("DETACH DATABASE export"));
    const bool present = QFileInfo(file).isFile();
    // ATTACH would make a missing file: the queue file is the tool's to make.
    if (!present)
        return false;
    if (!books.exec(QStringLiteral("ATTACH DATABASE ? AS export KEY ?"),
                    {file, QString::fromUtf8(Program().DatabaseKey)}))
        return false;
    // The tool's folder is left as the tool keeps it: no journal file between moves.
    if (!books.exec(QStringLiteral("PRAGMA export.synchronous = FULL"))
        || books.scalar(QStringLiteral("PRAGMA export.journal_mode = DELETE")).toString().compare(
               QStringLiteral("delete"), Qt::CaseInsensitive) != 0) {
        books.exec(QStringLiteral("DETACH DATABASE export"));
        return false;
    }
    return true;
}


// How long a document's notices wait for others before they move together;
// below 0 they move at once.
int moveDelayMs = 1000;
bool moveScheduled = false;

void moveWhenIdle()
{
    moveScheduled = false;
    Connection &books = Program().DbConnection;
    // A move cannot share a document's transaction (a question asked in the
    // middle of a save): it waits for the next turn.
    if (books.inTransaction()) {
        SchedulePendingNoticeMove();
        return;
    }
    MovePendingNotices(books);
}

int queueAlone(const QString &record)
{
    if (exportToolFolder().isEmpty()) {
        PlainMsgBox(QString::fromUtf8(NoExportToolMessage));
        return 1;
    }
    Connection &books = Program().DbConnection;
    ExportNotices notices(books);
    {
        Transaction t(books);
        if (!t.begun() || !notices.queueRecord(record) || !t.commit())
            return 1;
    }
    // Outside any document, and its caller wants to know that it arrived.
    return MovePendingNotices(books) >= 0 ? 0 : 1;
}

} // namespace

ExportNotices::ExportNotices(Connection &books) : m_books(books) {}

DbResult ExportNotices::queueRecord(const QString &record)
{
    // Read once per document: a hundred-line entry would read the settings file a hundred times.
    if (!m_folderRead) {
        m_folderSet = !exportToolFolder().isEmpty();
        m_folderRead = true;
    }
    if (!m_folderSet) {
        ++m_notKept;
        return DbResult::success();
    }
    int shift = 0;
    const DbResult kept = m_books.exec(
        QStringLiteral("INSERT INTO export_pending (program_no, record) VALUES (?, ?)"),
        {Program().ProgramNo, ShiftScramble(record.trimmed(), shift)});
    if (kept)
        ++m_kept;
    return kept;
}

DbResult ExportNotices::queueNewLine(const QString &tableCode, const QStringList &values)
{
    return queueRecord(NewLineRecord(tableCode, values));
}

DbResult ExportNotices::queueDeletion(const QString &tableCode, const QString &value1, const QString &value2)
{
    return queueRecord(DeletionRecord(tableCode, value1, value2));
}

int ExportNotices::send()
{
    for (int i = 0; i < m_notKept; ++i)
        PlainMsgBox(QString::fromUtf8(NoExportToolMessage));
    const bool allKept = m_notKept == 0;
    const bool anyKept = m_kept > 0;
    m_kept = m_notKept = 0;
    if (!anyKept)
        return allKept ? 0 : 1;
    if (moveDelayMs >= 0 && &m_books == &Program().DbConnection) {
        SchedulePendingNoticeMove();
        return allKept ? 0 : 1;
    }
    return MovePendingNotices(m_books) >= 0 && allKept ? 0 : 1;
}

void ExportNotices::setMoveDelay(int ms)
{
    moveDelayMs = ms;
}

void SchedulePendingNoticeMove()
{
    if (moveScheduled)
        return;
    moveScheduled = true;
    QTimer::singleShot(std::max(moveDelayMs, 0), &moveWhenIdle);
}

int MovePendingNotices(Connection &books)
{
    const QString file = exportFilePath();
    if (file.isEmpty() || !books.isOpen())
        return -1;
    ProgramState &p = Program();
    p.ExportDbFilePath = file;
    DbResult r;
    const QVariant pending = books.scalar(QStringLiteral("SELECT COUNT(*) FROM export_pending"), {}, &r);
    if (!r)
        return -1;
    if (pending.toInt() == 0)
        return 0;
    if (!attachExportFile(books, p.ExportDbFilePath))
        return -1;
    const auto move = [&books] {
        Transaction t(books);
        return t.begun()
            && books.exec(QStringLiteral(
                "INSERT INTO export.TblDataS (ProNo_TblData, name_TblData, Chck_TblData) "
                "SELECT program_no, record, 0 FROM main.export_pending ORDER BY id"))
            && books.exec(QStringLiteral("DELETE FROM main.export_pending")) && t.commit();
    };
    const bool moved = move();
    books.exec(QStringLiteral("DETACH DATABASE export"));
    // Detaching makes the connection read the books' schema again: done here,
    // after the move, not by the next save.
    books.scalar(QStringLiteral("SELECT COUNT(*) FROM main.export_pending"));
    return moved ? pending.toInt() : -1;
}

int RemoveSpentMoveJournals(Connection &books)
{
    return SuperJournals::removeSpent(books, {exportFilePath()});
}

QString ShiftScramble(const QString &text, int &shift)
{
    if (shift == 0)
        shift = ExportDefaultShift;
    const int s = qMin(shift, 254);
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        // Characters outside the single-byte range are written as "?", as a
        // code page conversion would.
        int code = c.unicode() <= 0xFF ? c.unicode() : '?';
        code += s;
        if (code > 255)
            code -= 255;
        out.append(QChar(ushort(code)));
    }
    return out;
}

QString NewLineRecord(const QString &tableCode, const QStringList &values)
{
    QString record = QStringLiteral("N*") + tableCode + QLatin1Char('*');
    for (int i = 0; i < 20; ++i)
        record += numberText(values.value(i)) + QLatin1Char('*');
    return record + QLatin1Char('0');
}

QString DeletionRecord(const QString &tableCode, const QString &value1, const QString &value2)
{
    return QStringLiteral("D*") + tableCode + QLatin1Char('*') + numberText(value1) + QLatin1Char('*')
        + numberText(value2) + QStringLiteral("*0");
}

int QueueNewLine(const QString &tableCode, const QStringList &values)
{
    return queueAlone(NewLineRecord(tableCode, values));
}

int QueueDeletion(const QString &tableCode, const QString &value1, const QString &value2)
{
    return queueAlone(DeletionRecord(tableCode, value1, value2));
}
