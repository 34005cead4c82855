#include "Fonts.h"
#include "Form18.h"
#include "InstallSettings.h"
#include "MDIForm1.h"
#include "MainWindowHooks.h"
#include "ProgramState.h"
#include "VoucherWindow.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setLayoutDirection(Qt::RightToLeft);
    MapProgramFonts();

    mainWindowHooks().receipt = &VoucherWindow::NewReceiptWindow;
    mainWindowHooks().payment = &VoucherWindow::NewPaymentWindow;
    mainWindowHooks().accounts = [](QWidget *parent) -> QWidget * { return new Form18(parent); };

    ProgramState &program = Program();
    program.ProgramFolder = QApplication::applicationDirPath();
    InstallSettings install;
    if (InstallSettings::load(program.ProgramFolder, install))
        program.DatabaseKey = install.databasePassword;

    MDIForm1 mainWindow;
    if (!mainWindow.Load())
        return 0;
    return app.exec();
}
