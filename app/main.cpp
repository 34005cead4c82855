#include "Fonts.h"
#include "InstallSettings.h"
#include "ProgramState.h"
#include "face1.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setLayoutDirection(Qt::RightToLeft);
    MapProgramFonts();

    ProgramState &program = Program();
    program.ProgramFolder = QApplication::applicationDirPath();
    InstallSettings install;
    if (InstallSettings::load(program.ProgramFolder, install))
        program.DatabaseKey = install.databasePassword;

    if (!RunStartupWindow(nullptr))
        return 0;
    return 0;
}
