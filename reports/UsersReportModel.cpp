#include "UsersReportModel.h"

#include "DueReminders.h"
#include "NumberText.h"

#include <QDate>

namespace {

// A sum comes as the text of its exact figure, shown as it is; a line's
// amount shows as the totals count it.
QString numberText(const QVariant &value)
{
    if (value.isNull() || !value.isValid())
        return {};
    if (value.typeId() == QMetaType::QString)
        return value.toString();
    bool ok = false;
    const double d = value.toDouble(&ok);
    return ok ? PlainAmount(d) : value.toString();
}

const char *const Fields[] = {nullptr, "name_moneyType", "no_money", "date1_money", "Summaden_money", "Sumdaen_money"};

// Pages kept while the user scrolls; beyond this the cache starts again.
constexpr int KeptPages = 64;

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
    m_count = m_rows.recordCount();
    m_reader = nullptr;
    m_pages.clear();
    endResetModel();
}

void UsersReportModel::setPages(int count, PageReader reader)
{
    beginResetModel();
    m_rows = RecordSet();
    m_count = count;
    m_reader = std::move(reader);
    m_pages.clear();
    endResetModel();
}

QString UsersReportModel::dateText(const QVariant &stored)
{
    // Stored as "yyyy/mm/dd"; shown as the short date.
    const QString text = stored.toString();
    const QDate date = QDate::fromString(text, QStringLiteral("yyyy/MM/dd"));
    return date.isValid() ? ConvertCalendarDate(date, 0) : text;
}

const RecordSet *UsersReportModel::recordsOf(int row, int *index) const
{
    if (!m_reader) {
        *index = row;
        return &m_rows;
    }
    const int page = row / PageSize;
    *index = row % PageSize;
    auto found = m_pages.constFind(page);
    if (found == m_pages.constEnd()) {
        if (m_pages.size() >= KeptPages)
            m_pages.clear();
        RecordSet records;
        if (!m_reader(page * PageSize, PageSize, records))
            records.clear();
        found = m_pages.insert(page, std::move(records));
    }
    return &*found;
}

QString UsersReportModel::cellText(int row, int column) const
{
    if (row < 0 || row >= m_count || column < 0 || column >= ColumnCount)
        return {};
    if (column == NumberColumn)
        return QString::number(row + 1);
    int index = 0;
    const RecordSet *records = recordsOf(row, &index);
    const QVariant value = records->value(index, QString::fromLatin1(Fields[column]));
    switch (column) {
    case TypeColumn:
        return value.toString();
    case DateColumn:
        return value.isNull() ? QString() : dateText(value);
    default:
        return numberText(value);
    }
}

int UsersReportModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_count + 2;
}

int UsersReportModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(ColumnCount);
}

QVariant UsersReportModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    // A type name too long for its column is cut short; the tip shows it whole.
    if (role == Qt::DisplayRole || role == Qt::EditRole || role == Qt::ToolTipRole)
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
