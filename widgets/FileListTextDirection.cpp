#include "FileListTextDirection.h"

#include "TextDirection.h"

QVariant FileListTextDirection::data(const QModelIndex &index, int role) const
{
    const QVariant value = QIdentityProxyModel::data(index, role);
    if (role != Qt::DisplayRole || (index.column() != SizeColumn && index.column() != DateColumn))
        return value;
    const QString text = value.toString();
    return text.isEmpty() ? value : QVariant(FirstStrongIsolated(text));
}
