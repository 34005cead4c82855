#include "RecordSet.h"

void RecordSet::appendField(const QString &name)
{
    m_fields.append(name);
    for (Row &row : m_rows)
        row.append(QVariant());
}

int RecordSet::fieldIndex(const QString &name) const
{
    for (int i = 0; i < m_fields.size(); ++i) {
        if (m_fields[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void RecordSet::appendRow(Row row)
{
    row.resize(m_fields.size());
    m_rows.append(std::move(row));
    m_visible.append(int(m_rows.size()) - 1);
    if (m_current < 0)
        m_current = 0;
}

void RecordSet::clear()
{
    m_rows.clear();
    m_visible.clear();
    m_current = -1;
}

bool RecordSet::moveTo(int index)
{
    if (index < 0 || index >= recordCount())
        return false;
    m_current = index;
    return true;
}

QVariant RecordSet::value(const QString &field) const
{
    if (eof())
        return {};
    return value(m_current, field);
}

QVariant RecordSet::value(int row, const QString &field) const
{
    const int column = fieldIndex(field);
    if (column < 0 || row < 0 || row >= recordCount())
        return {};
    return m_rows[m_visible[row]][column];
}

void RecordSet::setValue(int row, const QString &field, const QVariant &value)
{
    setValue(row, fieldIndex(field), value);
}

void RecordSet::setValue(int row, int column, const QVariant &value)
{
    if (column < 0 || column >= m_fields.size() || row < 0 || row >= recordCount())
        return;
    m_rows[m_visible[row]][column] = value;
}

QVariant RecordSet::rawValue(int rawRow, const QString &field) const
{
    const int column = fieldIndex(field);
    if (column < 0 || rawRow < 0 || rawRow >= rawCount())
        return {};
    return m_rows[rawRow][column];
}

void RecordSet::setFilter(std::function<bool(const RecordSet &, int)> accept)
{
    m_visible.clear();
    for (int i = 0; i < m_rows.size(); ++i) {
        if (accept(*this, i))
            m_visible.append(i);
    }
    m_current = m_visible.isEmpty() ? -1 : 0;
}

void RecordSet::filterEquals(const QString &field, const QVariant &value)
{
    const int column = fieldIndex(field);
    bool wantedIsNumber = false;
    const double wanted = value.toString().toDouble(&wantedIsNumber);
    setFilter([&](const RecordSet &, int raw) {
        if (column < 0)
            return false;
        const QVariant &have = m_rows[raw][column];
        if (have.isNull())
            return false;
        bool haveIsNumber = false;
        const double number = have.toString().toDouble(&haveIsNumber);
        if (wantedIsNumber && haveIsNumber)
            return number == wanted;
        return have.toString() == value.toString();
    });
}

void RecordSet::clearFilter()
{
    showAll();
}

void RecordSet::showAll()
{
    m_visible.clear();
    for (int i = 0; i < m_rows.size(); ++i)
        m_visible.append(i);
    m_current = m_visible.isEmpty() ? -1 : 0;
}
