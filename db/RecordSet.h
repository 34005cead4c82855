#pragma once

#include <QStringList>
#include <QVariant>
#include <QVector>

#include <functional>

// Rows fetched whole into memory, with fields by name, a record count, a
// current row and a filter, as the windows use result sets. It can also be
// built by hand from appended fields (the statement rows of the home screen).
class RecordSet
{
public:
    using Row = QVector<QVariant>;

    RecordSet() = default;
    explicit RecordSet(QStringList fields) : m_fields(std::move(fields)) {}

    const QStringList &fields() const { return m_fields; }
    void appendField(const QString &name);
    int fieldIndex(const QString &name) const; // -1 when absent; names compare case-insensitively

    void appendRow(Row row);
    void clear();

    // Rows after the filter; the current row is an index into them.
    int recordCount() const { return int(m_visible.size()); }
    bool isEmpty() const { return m_visible.isEmpty(); }
    bool eof() const { return m_current < 0 || m_current >= recordCount(); }
    int position() const { return m_current; }
    void moveFirst() { m_current = isEmpty() ? -1 : 0; }
    void moveNext() { if (!eof()) ++m_current; }
    bool moveTo(int index);

    // Field of the current row; an invalid QVariant when there is no current
    // row or no such field.
    QVariant value(const QString &field) const;
    QVariant value(int row, const QString &field) const;
    QString text(const QString &field) const { return value(field).toString(); }
    QString text(int row, const QString &field) const { return value(row, field).toString(); }
    const Row &row(int index) const { return m_rows[m_visible[index]]; }
    void setValue(int row, const QString &field, const QVariant &value);
    void setValue(int row, int column, const QVariant &value);

    // Keeps only the rows the predicate accepts (over all rows, not the
    // previous filter); the current row moves to the first kept row.
    void setFilter(std::function<bool(const RecordSet &, int rawRow)> accept);
    // Keeps the rows whose field equals the value, compared as numbers when
    // both sides are numbers and as text otherwise.
    void filterEquals(const QString &field, const QVariant &value);
    void clearFilter();
    QVariant rawValue(int rawRow, const QString &field) const;
    int rawCount() const { return int(m_rows.size()); }

private:
    void showAll();

    QStringList m_fields;
    QVector<Row> m_rows;
    QVector<int> m_visible;
    int m_current = -1;
};
