#pragma once

#include "RecordSet.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <array>
#include <vector>

class RowReader;

// A user's lines as the users report read them in one go, held compactly:
// the report lists them from this copy, so every line of that moment is
// listed once, in order, whatever the books go through while it stays open.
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

    void append(const RowReader &row, const Columns &columns);
    // Puts the lines in the order they were stored, once all are read.
    void sortByAge();
    int count() const { return int(m_lines.size()); }
    // Up to `limit` lines from `offset` on, the line stored last first, with
    // the fields name_moneyType, no_money, date1_money, Summaden_money and
    // Sumdaen_money, valued as a query of them would.
    RecordSet page(int offset, int limit) const;

private:
    // A line whose number is an integer, date "yyyy/mm/dd" text and amounts
    // reals is held in place; any other keeps its four values as read.
    struct Line
    {
        qint64 id = 0;
        qint64 number = 0;
        double debit = 0;
        double credit = 0;
        qint32 date = 0;       // yyyymmdd
        qint32 stored = -1;    // index into m_stored, or -1
        qint32 type = 0;       // index into m_typeNames
    };

    qint32 typeIndex(const RowReader &row, const Columns &columns);

    std::vector<Line> m_lines;   // oldest first
    // A document type's name is the same on every line of one reading.
    std::vector<qint64> m_typeIds;
    std::vector<QString> m_typeNames;
    qint32 m_lastType = -1;
    std::vector<std::array<QVariant, 4>> m_stored;
};
