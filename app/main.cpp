#include "AccountsWindow.h"
#include "ApplicationSetUp.h"
#include "CurrenciesWindow.h"
#include "DocumentWindows.h"
#include "FinalAccountsWindow.h"
#include "HomeScreenWindow.h"
#include "InstallSettings.h"
#include "JournalEntryWindow.h"
#include "MainWindow.h"
#include "MainWindowHooks.h"
#include "ProgramStart.h"
#include "ProgramState.h"
#include "RemindersWindow.h"
#include "SettingsHooks.h"
#include "SettingsWindow.h"
#include "SingleWindow.h"
#include "StatementOutputsAttachment.h"
#include "UsersReportWindow.h"
#include "VoucherWindow.h"

#include <QApplication>
#include <QPointer>

int main(int argc, char **argv)
{
    PrepareProcess();
    QApplication app(argc, argv);
    SetUpApplication();

    mainWindowHooks().homeScreen = &HomeScreenWindow::NewHomeScreen;
    homeScreenHooks().onLoad.push_back(&StatementOutputsAttachment::Attach);
    mainWindowHooks().receipt = &VoucherWindow::NewReceiptWindow;
    mainWindowHooks().payment = &VoucherWindow::NewPaymentWindow;
    mainWindowHooks().reminders = [](QWidget *parent) -> QWidget * { return new RemindersWindow(parent); };
    mainWindowHooks().journalEntry = &JournalEntryWindow::NewJournalEntryWindow;
    mainWindowHooks().accounts = [](QWidget *parent) -> QWidget * { return new AccountsWindow(parent); };
    mainWindowHooks().settings = &SettingsWindow::NewSettingsWindow;

    settingsHooks().currencies = [] {
        static QPointer<CurrenciesWindow> window;
        ShowSingleWindow(window);
    };
    settingsHooks().finalAccounts = [] { FinalAccountsWindow::ShowWindow(); };
    settingsHooks().usersReport = [] { UsersReportWindow::ShowWindow(); };

    ProgramState &program = Program();
    program.ProgramFolder = QApplication::applicationDirPath();
    InstallSettings install;
    if (InstallSettings::load(program.ProgramFolder, install))
        program.DatabaseKey = install.databasePassword;

    MainWindow mainWindow;
    DocumentWindows::setOpener([&mainWindow](int type) { return mainWindow.ReopenDocumentWindow(type); });
    if (!mainWindow.Load())
        return 0;
    return app.exec();
}
