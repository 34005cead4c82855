#include "UsersReportLines.h"

#include "Connection.h"

#include <algorithm>
#include <cmath>
#include <numeric>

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

// A number with no fraction, as SQL groups it alongside the integers.
bool wholeNumber(const QVariant &value, qint64 &whole)
{
    if (value.typeId() == QMetaType::LongLong) {
        whole = value.toLongLong();
        return true;
    }
    if (value.typeId() != QMetaType::Double)
        return false;
    const double d = value.toDouble();
    if (d != std::trunc(d) || std::fabs(d) >= 9e18)
        return false;
    whole = qint64(d);
    return true;
}

// Values SQL groups together give the same text, others differ.
QString groupingText(const QVariant &value)
{
    qint64 whole = 0;
    if (wholeNumber(value, whole))
        return QLatin1Char('i') + QString::number(whole);
    switch (value.typeId()) {
    case QMetaType::Double:
        return QLatin1Char('r') + QString::number(value.toDouble(), 'g', 17);
    case QMetaType::QString:
        return QLatin1Char('t') + value.toString();
    case QMetaType::QByteArray:
        return QLatin1Char('b') + QString::fromLatin1(value.toByteArray().toHex());
    default:
        return QStringLiteral("n");
    }
}

// SQL's order of values: null, numbers, texts, blobs.
int sqlCompare(const QVariant &a, const QVariant &b)
{
    const auto rank = [](const QVariant &v) {
        switch (v.typeId()) {
        case QMetaType::LongLong:
        case QMetaType::Double:
            return 1;
        case QMetaType::QString:
            return 2;
        case QMetaType::QByteArray:
            return 3;
        default:
            return 0;
        }
    };
    const int ra = rank(a);
    const int rb = rank(b);
    if (ra != rb)
        return ra < rb ? -1 : 1;
    if (ra == 1) {
        if (a.typeId() == QMetaType::LongLong && b.typeId() == QMetaType::LongLong)
            return a.toLongLong() < b.toLongLong() ? -1 : a.toLongLong() > b.toLongLong() ? 1 : 0;
        return a.toDouble() < b.toDouble() ? -1 : a.toDouble() > b.toDouble() ? 1 : 0;
    }
    if (ra == 2)
        return a.toString().toUtf8().compare(b.toString().toUtf8());
    if (ra == 3)
        return a.toByteArray().compare(b.toByteArray());
    return 0;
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
    const qint32 type = typeIndex(row, columns);
    line.type = type;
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
        StoredLine stored;
        const QVariant date = row.value(columns.date);
        stored.values = {number, date, debit, credit};
        stored.type = type;
        line.debit = row.real(columns.debit);
        line.credit = row.real(columns.credit);
        if (!wholeNumber(number, line.number) || line.date < 0) {
            line.number = 0;
            line.date = 0;
            stored.odd = oddKey(number, date);
        }
        line.type = -1 - qint32(m_stored.size());
        m_stored.push_back(std::move(stored));
    }
    const DocumentKey key = keyOf(line);
    if (m_inRun && key != m_run) {
        if (m_runDebit != m_runCredit)
            m_suspects.push_back(m_run);
        m_debitTotal += m_runDebit;
        m_creditTotal += m_runCredit;
        m_runDebit = ExactSum();
        m_runCredit = ExactSum();
    }
    m_run = key;
    m_inRun = true;
    // An empty side reads as 0 and adds nothing.
    m_runDebit.add(line.debit);
    m_runCredit.add(line.credit);
    m_lines.push_back(line);
    m_ids.push_back(row.integer(columns.id));
}

qint32 UsersReportLines::oddKey(const QVariant &number, const QVariant &date)
{
    const QString text = groupingText(number) + QChar(0x1f) + groupingText(date);
    const auto found = m_oddKeys.constFind(text);
    if (found != m_oddKeys.cend())
        return found.value();
    const qint32 index = qint32(m_oddKeys.size());
    m_oddKeys.insert(text, index);
    return index;
}

QVariant UsersReportLines::numberOf(const Line &line) const
{
    const StoredLine *stored = storedOf(line);
    return stored ? stored->values[0] : QVariant(qlonglong(line.number));
}

QVariant UsersReportLines::dateOf(const Line &line) const
{
    const StoredLine *stored = storedOf(line);
    return stored ? stored->values[1] : QVariant(dateText(line.date));
}

RecordSet UsersReportLines::unbalancedDocuments() const
{
    RecordSet rows({QStringLiteral("type_money"), QStringLiteral("name_moneyType"), QStringLiteral("no_money"),
                    QStringLiteral("date1_money"), QStringLiteral("Summaden_money"), QStringLiteral("Sumdaen_money")});
    std::vector<DocumentKey> suspects = m_suspects;
    if (m_inRun && m_runDebit != m_runCredit)
        suspects.push_back(m_run);
    std::sort(suspects.begin(), suspects.end());
    suspects.erase(std::unique(suspects.begin(), suspects.end()), suspects.end());

    struct Document
    {
        ExactSum difference;
        ExactSum debit;
        ExactSum credit;
        bool hasDebit = false;
        bool hasCredit = false;
        const Line *first = nullptr;
    };
    std::vector<Document> documents(suspects.size());
    DocumentKey last{};
    qsizetype at = -1;
    for (size_t i = 0; !suspects.empty() && i < m_lines.size(); ++i) {
        const Line &line = byAge(i);
        const DocumentKey key = keyOf(line);
        if (i == 0 || key != last) {
            last = key;
            const auto found = std::lower_bound(suspects.begin(), suspects.end(), key);
            at = found != suspects.end() && *found == key ? found - suspects.begin() : -1;
        }
        if (at < 0)
            continue;
        Document &document = documents[size_t(at)];
        if (!document.first)
            document.first = &line;
        document.difference.add(line.debit);
        document.difference.subtract(line.credit);
        // SQL's sum of a side leaves out the empty ones, and is empty when all are.
        const StoredLine *stored = storedOf(line);
        if (!stored || !stored->values[2].isNull()) {
            document.debit.add(line.debit);
            document.hasDebit = true;
        }
        if (!stored || !stored->values[3].isNull()) {
            document.credit.add(line.credit);
            document.hasCredit = true;
        }
    }

    std::vector<const Document *> listed;
    for (const Document &document : documents) {
        if (document.first && document.difference.signAt(4) != 0)
            listed.push_back(&document);
    }
    std::sort(listed.begin(), listed.end(), [this](const Document *a, const Document *b) {
        const qint64 typeA = m_typeIds[size_t(typeOf(*a->first))];
        const qint64 typeB = m_typeIds[size_t(typeOf(*b->first))];
        if (typeA != typeB)
            return typeA < typeB;
        if (const int c = sqlCompare(numberOf(*a->first), numberOf(*b->first)))
            return c < 0;
        return sqlCompare(dateOf(*a->first), dateOf(*b->first)) < 0;
    });
    // Rounded once from the exact sums, to the decimals of the report's totals.
    for (const Document *document : listed) {
        const Line &line = *document->first;
        const size_t type = size_t(typeOf(line));
        rows.appendRow({QVariant(qlonglong(m_typeIds[type])), m_typeNames[type], numberOf(line), dateOf(line),
                        document->hasDebit ? QVariant(document->debit.plainText(ShownDecimals)) : QVariant(),
                        document->hasCredit ? QVariant(document->credit.plainText(ShownDecimals)) : QVariant()});
    }
    rows.moveFirst();
    return rows;
}

void UsersReportLines::sortByAge()
{
    // Read in document order, and a document's lines by amount, the ids
    // come scrambled at every step; but they are unique and most often
    // dense, so each line's place follows from its id.
    const size_t count = m_lines.size();
    m_byAge.clear();
    if (count == 0) {
        m_ids.clear();
        return;
    }
    qint64 oldest = m_ids[0];
    qint64 newest = m_ids[0];
    for (size_t i = 1; i < count; ++i) {
        oldest = std::min(oldest, m_ids[i]);
        newest = std::max(newest, m_ids[i]);
    }
    const quint64 span = quint64(newest) - quint64(oldest) + 1;
    if (span > 4 * quint64(count)) {
        std::vector<qint32> order(count);
        std::iota(order.begin(), order.end(), 0);
        std::sort(order.begin(), order.end(), [this](qint32 a, qint32 b) { return m_ids[size_t(a)] < m_ids[size_t(b)]; });
        for (const qint32 i : order)
            m_byAge.push_back(i);
    } else {
        // One past a line's index at its place; 0 where no line is.
        BlockList<qint32> places;
        places.growTo(size_t(span));
        for (size_t i = 0; i < count; ++i)
            places[size_t(m_ids[i] - oldest)] = qint32(i + 1);
        m_ids.clear();
        for (size_t p = 0; p < size_t(span); ++p) {
            if (const qint32 i = places[p])
                m_byAge.push_back(i - 1);
        }
    }
    m_ids.clear();
}

RecordSet UsersReportLines::page(int offset, int limit) const
{
    RecordSet rows({QStringLiteral("name_moneyType"), QStringLiteral("no_money"), QStringLiteral("date1_money"),
                    QStringLiteral("Summaden_money"), QStringLiteral("Sumdaen_money")});
    const int end = std::min<qint64>(count(), qint64(std::max(offset, 0)) + std::max(limit, 0));
    for (int i = std::max(offset, 0); i < end; ++i) {
        const Line &line = byAge(m_lines.size() - 1 - size_t(i));
        const QString &name = m_typeNames[size_t(typeOf(line))];
        if (const StoredLine *stored = storedOf(line)) {
            rows.appendRow({name, stored->values[0], stored->values[1], stored->values[2], stored->values[3]});
        } else {
            rows.appendRow({name, QVariant(qlonglong(line.number)), dateText(line.date), line.debit, line.credit});
        }
    }
    rows.moveFirst();
    return rows;
}
