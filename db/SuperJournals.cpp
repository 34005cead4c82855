#include "SuperJournals.h"

#include "Connection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>

namespace {

const QByteArray JournalMagic = QByteArray::fromHex("d9d505f920a163d7");
const QString JournalSuffix = QStringLiteral("-journal");

// A super-journal lists a few journal names; anything larger is not one.
constexpr qint64 MaxSuperJournalSize = 64 * 1024;

bool sameFile(const QString &a, const QString &b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    if (a == b)
        return true;
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

} // namespace

namespace SuperJournals {

QString namedBy(const QString &journalPath)
{
    QFile journal(journalPath);
    if (!journal.open(QIODevice::ReadOnly))
        return {};
    // ... name, its length (4 bytes), its checksum (4 bytes), the magic (8 bytes).
    const qint64 size = journal.size();
    if (size < 16 || !journal.seek(size - 16))
        return {};
    const QByteArray tail = journal.read(16);
    if (tail.size() != 16 || tail.mid(8) != JournalMagic)
        return {};
    const quint32 length = qFromBigEndian<quint32>(tail.constData());
    const quint32 checksum = qFromBigEndian<quint32>(tail.constData() + 4);
    if (length == 0 || length > MaxSuperJournalSize || qint64(length) > size - 16 || !journal.seek(size - 16 - length))
        return {};
    const QByteArray name = journal.read(length);
    if (name.size() != int(length))
        return {};
    quint32 sum = 0;
    for (const char c : name)
        sum += quint32(qint32(static_cast<signed char>(c)));
    if (sum != checksum)
        return {};
    return QString::fromUtf8(name.left(name.indexOf('\0') < 0 ? name.size() : name.indexOf('\0')));
}

bool isHot(const QString &journalPath)
{
    QFile journal(journalPath);
    if (!journal.open(QIODevice::ReadOnly))
        return QFileInfo::exists(journalPath);   // there but unreadable: assume the worst
    char first = 0;
    return journal.read(&first, 1) == 1 && first != 0;
}

QStringList journalsListedIn(const QString &superJournalPath)
{
    QFile file(superJournalPath);
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxSuperJournalSize)
        return {};
    QStringList journals;
    for (const QByteArray &name : file.readAll().split('\0'))
        if (!name.isEmpty())
            journals << QString::fromUtf8(name);
    return journals;
}

int removeSpent(Connection &books, const QStringList &otherFiles)
{
    if (!books.isOpen() || books.inTransaction())
        return 0;
    const QFileInfo booksFile(books.path());
    const QString prefix = booksFile.fileName() + QStringLiteral("-mj");
    QDir folder = booksFile.absoluteDir();
    QStringList candidates;
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (name.startsWith(prefix))
            candidates << folder.absoluteFilePath(name);
    if (candidates.isEmpty())
        return 0;

    // With the books' write lock held no commit can be half way through
    // making its super-journal; taking it also rolls back a hot journal of the books.
    if (!books.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return 0;
    QStringList known = {books.path() + JournalSuffix};
    for (const QString &file : otherFiles)
        if (!file.isEmpty())
            known << file + JournalSuffix;
    int removed = 0;
    for (const QString &superJournal : candidates) {
        if (QFileInfo(superJournal).size() > MaxSuperJournalSize)
            continue;   // not of SQLite's making
        const QStringList journals = known + journalsListedIn(superJournal);
        const bool stillNamed = std::any_of(journals.cbegin(), journals.cend(), [&](const QString &journal) {
            return isHot(journal) && sameFile(namedBy(journal), superJournal);
        });
        if (!stillNamed && QFile::remove(superJournal))
            ++removed;
    }
    books.exec(QStringLiteral("ROLLBACK"));
    return removed;
}

} // namespace SuperJournals
