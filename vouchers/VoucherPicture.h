#pragma once

#include <QImage>
#include <QString>

// One picture per document: <DataFolder>/PIC/<type>-<number>.jpg.
namespace VoucherPicture {

// The picture file of the document whose number box holds `numberText`,
// named from its leading number as a whole number; empty when that number
// is not above 0.
QString FileFor(const QString &dataFolder, int documentType, const QString &numberText);

// Copies `source` byte for byte over `target`, making its folder when
// missing. An earlier picture survives a copy that fails.
bool Store(const QString &source, const QString &target);

// The picture in `file`, whatever its name's ending says; null when there
// is none or it cannot be read.
QImage Read(const QString &file);

} // namespace VoucherPicture
