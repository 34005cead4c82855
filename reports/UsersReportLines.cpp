#include "UsersReportLines.h"

#include "Connection.h"

#include <algorithm>

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// "yyyy/mm/dd" as yyyymmdd; -1 for any other text, which a packed date
// could not give back as it was.
qint32 packedDate(QByteArrayView text)
{
    if (text.size() != 10 || text[4] != '/' || text[7] != '/')
        return -1;
    qint32 packed = 0;
    for (int i = 0; i < 10; ++i) {
        if (i == 4 || i == 7)
            continue;
        if (!isDigit(text[i]))
            return -1;
        packed = packed * 10 + (text[i] - '0');
    }
    return packed;
}

QString dateText(qint32 packed)
{
    return QString::asprintf("%04d/%02d/%02d", packed / 10000, packed / 100 % 100, packed % 100);
}

} // namespace

qint32 UsersReportLines::typeIndex(const RowReader &row, const Columns &columns)
{
    const qint64 id = row.integer(columns.type);
    if (m_lastType >= 0 && m_typeIds[size_t(m_lastType)] == id)
        return m_lastType;
    for (size_t i = 0; i < m_typeIds.size(); ++i) {
        if (m_typeIds[i] == id)
            return m_lastType = qint32(i);
    }
    m_typeIds.push_back(id);
    m_typeNames.push_back(row.text(columns.typeName));
    return m_lastType = qint32(m_typeIds.size() - 1);
}

void UsersReportLines::append(const RowReader &row, const Columns &columns)
{
    Line line;
    line.id = row.integer(columns.id);
    line.type = typeIndex(row, columns);
    const QVariant number = row.value(columns.number);
    const QVariant debit = row.value(columns.debit);
    const QVariant credit = row.value(columns.credit);
    line.date = packedDate(row.bytes(columns.date));
    if (number.typeId() == QMetaType::LongLong && debit.typeId() == QMetaType::Double
        && credit.typeId() == QMetaType::Double && line.date >= 0) {
        line.number = number.toLongLong();
        line.debit = debit.toDouble();
        line.credit = credit.toDouble();
    } else {
        line.stored = qint32(m_stored.size());
        m_stored.push_back({number, row.value(columns.date), debit, credit});
    }
    m_lines.push_back(line);
}

void UsersReportLines::sortByAge()
{
    // Read in document order, the lines come as a few runs of rising ids
    // (one per document type, mostly): merging the runs costs less than a
    // sort. Pages are taken from the end.
    const auto older = [](const Line &a, const Line &b) { return a.id < b.id; };
    std::vector<size_t> runs{0};
    for (size_t i = 1; i < m_lines.size(); ++i) {
        if (m_lines[i].id < m_lines[i - 1].id)
            runs.push_back(i);
    }
    if (runs.size() > 64) {
        std::sort(m_lines.begin(), m_lines.end(), older);
    } else {
        runs.push_back(m_lines.size());
        while (runs.size() > 2) {
            std::vector<size_t> merged{0};
            for (size_t r = 2; r < runs.size(); r += 2) {
                std::inplace_merge(m_lines.begin() + qsizetype(runs[r - 2]), m_lines.begin() + qsizetype(runs[r - 1]),
                                   m_lines.begin() + qsizetype(runs[r]), older);
                merged.push_back(runs[r]);
            }
            if (runs.size() % 2 == 0)
                merged.push_back(runs.back());
            runs = std::move(merged);
        }
    }
}

RecordSet UsersReportLines::page(int offset, int limit) const
{
    RecordSet rows({QStringLiteral("name_moneyType"), QStringLiteral("no_money"), QStringLiteral("date1_money"),
                    QStringLiteral("Summaden_money"), QStringLiteral("Sumdaen_money")});
    const int end = std::min<qint64>(count(), qint64(std::max(offset, 0)) + std::max(limit, 0));
    for (int i = std::max(offset, 0); i < end; ++i) {
        const Line &line = m_lines[m_lines.size() - 1 - size_t(i)];
        const QString &name = m_typeNames[size_t(line.type)];
        if (line.stored >= 0) {
            const auto &stored = m_stored[size_t(line.stored)];
            rows.appendRow({name, stored[0], stored[1], stored[2], stored[3]});
        } else {
            rows.appendRow({name, QVariant(qlonglong(line.number)), dateText(line.date), line.debit, line.credit});
        }
    }
    rows.moveFirst();
    return rows;
}
