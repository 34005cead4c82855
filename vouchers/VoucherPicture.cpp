#include "VoucherPicture.h"

#include "NumberText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSaveFile>

#include <cmath>

namespace VoucherPicture {

QString FileFor(const QString &dataFolder, int documentType, const QString &numberText)
{
    const double number = std::floor(LeadingNumber(numberText));
    if (!(number >= 1) || number >= 9e15)
        return QString();
    return QDir(dataFolder).filePath(QStringLiteral("PIC/%1-%2.jpg").arg(documentType).arg(qlonglong(number)));
}

bool Store(const QString &source, const QString &target)
{
    if (source.isEmpty() || target.isEmpty())
        return false;
    QFile in(source);
    if (!QFileInfo(source).isFile() || !in.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = in.readAll();
    if (in.error() != QFileDevice::NoError)
        return false;
    in.close();
    if (!QDir().mkpath(QFileInfo(target).absolutePath()))
        return false;
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    if (out.write(bytes) != bytes.size()) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

QImage Read(const QString &file)
{
    if (file.isEmpty())
        return {};
    QImageReader reader(file);
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

} // namespace VoucherPicture
