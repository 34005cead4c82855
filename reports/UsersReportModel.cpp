#include "UsersReportModel.h"

#include "DueReminders.h"
#include "NumberText.h"

#include <QDate>

namespace {

QString numberText(const QVariant &value)
{
    if (value.isNull() || !value.isValid())
        return {};
    bool ok = false;
    const double d = value.toDouble(&ok);
    return ok ? PlainNumber(d) : value.toString();
}

} // namespace

UsersReportModel::UsersReportModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void UsersReportModel::clear()
{
    setRows(RecordSet());
}

void UsersReportModel::setRows(RecordSet rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    m_fields[TypeColumn] = m_rows.fieldIndex(QStringLiteral("name_moneyType"));
    m_fields[DocumentColumn] = m_rows.fieldIndex(QStringLiteral("no_money"));
    m_fields[DateColumn] = m_rows.fieldIndex(QStringLiteral("date1_money"));
    m_fields[DebitColumn] = m_rows.fieldIndex(QStringLiteral("Summaden_money"));
    m_fields[CreditColumn] = m_rows.fieldIndex(QStringLiteral("Sumdaen_money"));
    endResetModel();
}

QString UsersReportModel::dateText(const QVariant &stored)
{
    // Stored as "yyyy/mm/dd"; shown as the short date.
    const QString text = stored.toString();
    const QDate date = QDate::fromString(text, QStringLiteral("yyyy/MM/dd"));
    return date.isValid() ? ConvertCalendarDate(date, 0) : text;
}

QString UsersReportModel::cellText(int row, int column) const
{
    if (row < 0 || row >= m_rows.recordCount() || column < 0 || column >= ColumnCount)
        return {};
    if (column == NumberColumn)
        return QString::number(row + 1);
    const int field = m_fields[column];
    if (field < 0)
        return {};
    const QVariant &value = m_rows.row(row)[field];
    switch (column) {
    case TypeColumn:
        return value.toString();
    case DateColumn:
        return dateText(value);
    default:
        return numberText(value);
    }
}

int UsersReportModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows.recordCount() + 2;
}

int UsersReportModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(ColumnCount);
}

QVariant UsersReportModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return cellText(index.row(), index.column());
    return {};
}

QVariant UsersReportModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    static const char *const headings[] = {"م", "نوع المستند", "الرقم", "التاريخ", "عليه", "له"};
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < ColumnCount)
        return QString::fromUtf8(headings[section]);
    return QAbstractTableModel::headerData(section, orientation, role);
}
