#include "CurrencyTable.h"

#include "Connection.h"
#include "NumberText.h"
#include "RecordSet.h"
#include "Transaction.h"

#include <QColor>

CurrencyTable::CurrencyTable(Connection &db, QObject *parent)
    : QAbstractTableModel(parent), m_db(db)
{
}

QVariant &CurrencyTable::field(Row &row, int column)
{
    switch (column) {
    case IdColumn: return row.id;
    case NameColumn: return row.name;
    case RateColumn: return row.rate;
    default: return row.symbol;
    }
}

const QVariant &CurrencyTable::field(const Row &row, int column)
{
    return field(const_cast<Row &>(row), column);
}

DbResult CurrencyTable::load()
{
    beginResetModel();
    m_rows.clear();
    RecordSet rs;
    const DbResult r = m_db.query(QStringLiteral("SELECT * FROM umlaat ORDER BY id_umlat"), {}, rs);
    for (int i = 0; r && i < rs.recordCount(); ++i) {
        m_rows.append({rs.value(i, QStringLiteral("id_umlat")), rs.value(i, QStringLiteral("name_umlat")),
                       rs.value(i, QStringLiteral("sarf_umlat")), rs.value(i, QStringLiteral("rmz_umlat")), false});
    }
    m_stored = m_rows;
    m_rows.append(Row());
    endResetModel();
    return r;
}

bool CurrencyTable::isDirty(int row) const
{
    return row >= 0 && row < m_rows.size() && m_rows[row].dirty;
}

void CurrencyTable::revertRow(int row)
{
    if (row < 0 || row >= m_rows.size())
        return;
    m_rows[row] = row < m_stored.size() ? m_stored[row] : Row();
    emit dataChanged(index(row, 0), index(row, Columns - 1));
}

CurrencyTable::Outcome CurrencyTable::failed(const DbResult &failure)
{
    m_failure = failure;
    return Failed;
}

CurrencyTable::Outcome CurrencyTable::commitRow(int row)
{
    if (!isDirty(row))
        return Done;
    Row &r = m_rows[row];
    if (isNewRow(row)) {
        const DbResult added = m_db.exec(
            QStringLiteral("INSERT INTO umlaat (name_umlat, sarf_umlat, rmz_umlat) VALUES (?, ?, ?)"), {r.name, r.rate, r.symbol});
        if (!added)
            return failed(added);
        r.id = m_db.lastInsertId();
        r.dirty = false;
        m_stored.append(r);
        emit dataChanged(index(row, 0), index(row, Columns - 1));
        beginInsertRows({}, int(m_rows.size()), int(m_rows.size()));
        m_rows.append(Row());
        endInsertRows();
        return Done;
    }
    const DbResult updated = m_db.exec(
        QStringLiteral("UPDATE umlaat SET name_umlat = ?, sarf_umlat = ?, rmz_umlat = ? WHERE id_umlat = ?"),
        {r.name, r.rate, r.symbol, r.id});
    if (!updated)
        return failed(updated);
    if (m_db.changes() == 0) {
        // Deleted by another copy since the grid read it: the row goes.
        dropRow(row);
        return CurrencyGone;
    }
    r.dirty = false;
    m_stored[row] = r;
    return Done;
}

CurrencyTable::Outcome CurrencyTable::deleteRow(int row)
{
    if (row < 0 || isNewRow(row) || row >= m_rows.size())
        return Done;
    // The count and the delete are one step: no line can take the currency between them.
    Transaction t(m_db);
    if (!t.begun())
        return failed(t.begun());
    DbResult r;
    const QVariant used = m_db.scalar(QStringLiteral("SELECT COUNT(*) FROM moneylst WHERE umlah_money = ?"), {m_rows[row].id}, &r);
    if (!r)
        return failed(r);
    if (used.toInt() > 0)
        return CurrencyInUse;
    if (!(r = m_db.exec(QStringLiteral("DELETE FROM umlaat WHERE id_umlat = ?"), {m_rows[row].id})) || !(r = t.commit()))
        return failed(r);
    dropRow(row);
    return Done;
}

void CurrencyTable::dropRow(int row)
{
    beginRemoveRows({}, row, row);
    m_rows.removeAt(row);
    m_stored.removeAt(row);
    endRemoveRows();
}

int CurrencyTable::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int CurrencyTable::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : Columns;
}

QVariant CurrencyTable::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const QVariant &v = field(m_rows[index.row()], index.column());
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        if (index.column() == RateColumn && !v.isNull())
            return PlainNumber(v.toDouble());   // no exponent, so the text reads back as a rate
        return v.toString();
    }
    if (role == Qt::ForegroundRole)
        return QColor(0, 0, 255);
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    return {};
}

bool CurrencyTable::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || index.column() == IdColumn || index.row() >= m_rows.size())
        return false;
    QVariant stored = value.toString();
    if (index.column() == RateColumn) {
        // Read as every amount and rate box reads it; "inf", "nan",
        // exponents and a decimal comma are no rate.
        const QString text = value.toString().trimmed();
        const std::optional<double> rate = ReadAmount(text);
        if (text.isEmpty()) {
            stored = QVariant();
        } else if (!rate) {
            emit editRefused(RateNotNumber);
            return false;
        } else {
            stored = *rate;
        }
    }
    Row &row = m_rows[index.row()];
    QVariant &cell = field(row, index.column());
    if (cell == stored && cell.isNull() == stored.isNull())
        return true;
    cell = stored;
    row.dirty = true;
    emit dataChanged(index, index);
    return true;
}

Qt::ItemFlags CurrencyTable::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && index.column() != IdColumn)
        f |= Qt::ItemIsEditable;
    return f;
}

QVariant CurrencyTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case IdColumn: return QStringLiteral("م");
    case NameColumn: return QStringLiteral("اسم العملة");
    case RateColumn: return QStringLiteral("سعر الصرف");
    case SymbolColumn: return QStringLiteral("رمز العملة");
    default: return {};
    }
}
