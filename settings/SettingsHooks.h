#pragma once

#include <functional>

// The windows of other subsystems that the settings window opens. It knows
// them only through these, which app/ fills in; an empty one leaves its
// button doing nothing. Each shows its window, not modal: it creates the
// window when none is open and otherwise brings the open one to the front.
struct SettingsHooks
{
    using Show = std::function<void()>;

    Show currencies;      // Form4; the settings window stays open behind it
    Show finalAccounts;   // FRMendYear; the settings window closes first
    Show usersReport;     // Form6; the settings window closes first
};

SettingsHooks &settingsHooks();
