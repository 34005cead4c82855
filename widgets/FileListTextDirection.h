#pragma once

#include <QIdentityProxyModel>

// The file dialog's list as the file-system model gives it, but with each
// file's size and date set apart to read in the direction of its own text.
// They come in the system's locale: Latin "3.91 KiB" or "18 Dec 2026
// 02:34:59" laid out in the right-to-left list would read "KiB 3.91".
class FileListTextDirection : public QIdentityProxyModel
{
    Q_OBJECT

public:
    using QIdentityProxyModel::QIdentityProxyModel;

    // The file-system model's columns of a file's size and date.
    static constexpr int SizeColumn = 1;
    static constexpr int DateColumn = 3;

    QVariant data(const QModelIndex &index, int role) const override;
};
