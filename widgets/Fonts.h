#pragma once

#include <QFont>

// Maps the font names the windows and reports ask for ("Cairo", "Arabic
// Transparent", "Arial", ...) onto the Arabic fonts installed here.
void MapProgramFonts();

// The program's Arabic font at the size Qt gives its own texts: message
// boxes and Qt's own dialogs draw their Arabic in it, as the windows do,
// rather than in whichever font the system finds for Arabic letters.
QFont ProgramArabicFont();

// Qt's own dialogs (message boxes, input boxes, file and print dialogs)
// take the program's Arabic font. Run once the application exists.
void UseProgramFontInQtDialogs();
