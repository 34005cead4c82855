#include "StatementLines.h"

#include "NumberText.h"
#include "VoucherPicture.h"

#include <cmath>

namespace StatementLines {

DocumentToOpen DocumentForLine(const QString &typeCell, const QString &numberCell)
{
    const double type = LeadingNumber(typeCell);
    const double number = LeadingNumber(numberCell);
    if (!(type > 0) || !(number > 0))
        return {};
    if (type != 1 && type != 2 && type != 3)
        return {};
    return {int(type), PlainNumber(number)};
}

QString PictureForLine(const QString &dataFolder, const QString &typeCell, const QString &numberCell)
{
    const double type = std::floor(LeadingNumber(typeCell));
    if (!(type >= 1) || type > 999)
        return QString();
    return VoucherPicture::FileFor(dataFolder, int(type), numberCell);
}

} // namespace StatementLines
