#pragma once

#include <functional>

class QWidget;

// The windows of other subsystems that the main window opens. The main
// window knows them only through these factories, which app/ fills in; an
// empty factory leaves its button doing nothing. Each factory creates a new
// window with the given parent (the main window, or its MDI area for a
// child window) and returns it without showing it.
struct MainWindowHooks
{
    using Factory = std::function<QWidget *(QWidget *parent)>;

    Factory homeScreen;     // Form6677, a child window
    Factory receipt;        // Form14
    Factory payment;        // Form15
    Factory journalEntry;   // Form13
    Factory accounts;       // the accounts window
    Factory settings;       // Form2, a child window, reached through the gate
    Factory reminders;      // Form1, shown modally
};

MainWindowHooks &mainWindowHooks();
