#include "Fonts.h"

#include <QApplication>

namespace {

const QString Kufi = QStringLiteral("Noto Kufi Arabic");
const QString Sans = QStringLiteral("Noto Sans Arabic");

} // namespace

void MapProgramFonts()
{
    QFont::insertSubstitution(QStringLiteral("Cairo"), Kufi);
    QFont::insertSubstitution(QStringLiteral("Cairo SemiBold"), Kufi);
    QFont::insertSubstitution(QStringLiteral("Arabic Transparent"), Sans);
    QFont::insertSubstitution(QStringLiteral("Arial"), Sans);
}

QFont ProgramArabicFont()
{
    QFont font = QApplication::font();
    // A path or a Latin name in the same text takes the system's own face.
    font.setFamilies({Sans, QApplication::font().family()});
    return font;
}

void UseProgramFontInQtDialogs()
{
    const QFont font = ProgramArabicFont();
    for (const char *dialog : {"QMessageBox", "QInputDialog", "QFileDialog", "QAbstractPrintDialog",
                               "QPageSetupDialog", "QProgressDialog"})
        QApplication::setFont(font, dialog);
}
