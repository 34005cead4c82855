#pragma once

#include "BlockList.h"
#include "ExactSum.h"
#include "RecordSet.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVariant>

#include <array>
#include <vector>

class RowReader;

// A user's lines as the users report read them in one go, held compactly in
// a few large blocks that all go back to the system with the copy: the
// report lists them from this copy, so every line of that moment is listed
// once, in order, whatever the books go through while it stays open.
class UsersReportLines
{
public:
    // Where a line's values are in the row being read.
    struct Columns
    {
        int id;
        int debit;
        int credit;
        int type;
        int typeName;
        int number;
        int date;
    };

    // The decimals the report shows its sums at: the totals, and a listed
    // document's debit and credit.
    static constexpr int ShownDecimals = 4;

    void append(const RowReader &row, const Columns &columns);
    // Puts the lines in the order they were stored, once all are read.
    void sortByAge();
    // The documents (type, number, date) whose debits less credits, rounded
    // half up to four decimals, are not 0, in the order of their type, number
    // and date, with the fields type_money, name_moneyType, no_money,
    // date1_money, Summaden_money and Sumdaen_money, the sums as text at
    // ShownDecimals, halves away from zero.
    RecordSet unbalancedDocuments() const;
    int count() const { return int(m_lines.size()); }
    // The exact sums of the lines' sides.
    ExactSum debitTotal() const { return m_debitTotal + m_runDebit; }
    ExactSum creditTotal() const { return m_creditTotal + m_runCredit; }
    // Up to `limit` lines from `offset` on, the line stored last first, with
    // the fields name_moneyType, no_money, date1_money, Summaden_money and
    // Sumdaen_money, valued as a query of them would.
    RecordSet page(int offset, int limit) const;

private:
    // 32 bytes a line. A line whose number is an integer, date "yyyy/mm/dd"
    // text and amounts reals is held in place; any other keeps its four
    // values as read in m_stored.
    struct Line
    {
        qint64 number = 0;
        double debit = 0;
        double credit = 0;
        qint32 date = 0;   // yyyymmdd
        // An index into m_typeNames; for a line kept as read, -1 less its
        // index into m_stored.
        qint32 type = 0;
    };
    static_assert(sizeof(Line) == 32);

    struct StoredLine
    {
        std::array<QVariant, 4> values;   // number, date, debit, credit
        qint32 type = 0;
        // With a number that is no integer or a date that is no such text,
        // the document is told by its stored values: an index into m_oddKeys.
        qint32 odd = -1;
    };

    struct DocumentKey
    {
        qint64 number;
        qint32 date;
        qint32 type;
        qint32 odd;
        friend bool operator==(const DocumentKey &, const DocumentKey &) = default;
        friend auto operator<=>(const DocumentKey &, const DocumentKey &) = default;
    };

    const StoredLine *storedOf(const Line &line) const
    {
        return line.type < 0 ? &m_stored[size_t(-1 - line.type)] : nullptr;
    }
    qint32 typeOf(const Line &line) const { return line.type < 0 ? storedOf(line)->type : line.type; }
    DocumentKey keyOf(const Line &line) const
    {
        const StoredLine *stored = storedOf(line);
        return {line.number, line.date, stored ? stored->type : line.type, stored ? stored->odd : -1};
    }
    // The line stored `k`th, counting from the oldest.
    const Line &byAge(size_t k) const
    {
        return m_byAge.size() == m_lines.size() ? m_lines[size_t(m_byAge[k])] : m_lines[k];
    }

    qint32 typeIndex(const RowReader &row, const Columns &columns);
    qint32 oddKey(const QVariant &number, const QVariant &date);
    QVariant numberOf(const Line &line) const;
    QVariant dateOf(const Line &line) const;

    BlockList<Line> m_lines;      // as read
    BlockList<qint64> m_ids;      // of m_lines, until they are put in order
    BlockList<qint32> m_byAge;    // indexes into m_lines, oldest first
    // A document type's name is the same on every line of one reading.
    std::vector<qint64> m_typeIds;
    std::vector<QString> m_typeNames;
    qint32 m_lastType = -1;
    std::vector<StoredLine> m_stored;
    QHash<QString, qint32> m_oddKeys;
    // The lines come grouped by document as the index holds them: a run of
    // one document's lines that does not balance marks the document, whose
    // lines are then gathered wherever they are.
    DocumentKey m_run{};
    bool m_inRun = false;
    ExactSum m_runDebit;
    ExactSum m_runCredit;
    ExactSum m_debitTotal;   // of the runs before
    ExactSum m_creditTotal;
    std::vector<DocumentKey> m_suspects;
};
