#include "ApplicationSetUp.h"

#include "DialogPrompts.h"
#include "Fonts.h"
#include "QtTranslations.h"
#include "SharedPaletteStyle.h"
#include "WaitCursor.h"

#include <QApplication>

void SetUpApplication()
{
    QApplication::setLayoutDirection(Qt::RightToLeft);
    SharedPaletteStyle::Install();
    LoadQtArabicTranslations();
    MapProgramFonts();
    UseProgramFontInQtDialogs();
    InstallDialogPrompts();
    InstallWaitCursor();
}
