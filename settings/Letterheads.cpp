#include "Letterheads.h"

#include "ReportCommon.h"
#include "VoucherPicture.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace Letterheads {

QString FileFor(const QString &dataFolder, Place place)
{
    static const char *const names[] = {"ig011.dll", "ig101.dll", "ig110.dll"};
    return QDir(dataFolder).filePath(QString::fromLatin1(names[place]));
}

QString PickerFilter()
{
    return QStringLiteral("الصور (*.png *.jpg *.jpeg *.bmp *.gif);;كل الملفات (*)");
}

QString PickerFolder()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!pictures.isEmpty() && QFileInfo(pictures).isDir())
        return pictures;
    return QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
}

bool IsPicture(const QString &path)
{
    return !ReadPicture(path).isNull();
}

bool Replace(const QString &source, const QString &target)
{
    const QFileInfo from(source);
    const QFileInfo to(target);
    if (from.exists() && to.exists() && from.canonicalFilePath() == to.canonicalFilePath())
        return true;
    return VoucherPicture::Store(source, target);
}

} // namespace Letterheads
