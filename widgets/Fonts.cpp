#include "Fonts.h"

#include <QFont>

void MapProgramFonts()
{
    const QString kufi = QStringLiteral("Noto Kufi Arabic");
    const QString sans = QStringLiteral("Noto Sans Arabic");
    QFont::insertSubstitution(QStringLiteral("Cairo"), kufi);
    QFont::insertSubstitution(QStringLiteral("Cairo SemiBold"), kufi);
    QFont::insertSubstitution(QStringLiteral("Arabic Transparent"), sans);
    QFont::insertSubstitution(QStringLiteral("Arial"), sans);
}
