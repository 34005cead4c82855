#pragma once

#include <QString>

#include <array>

class StoredSettings;

// What the settings window lets the owner change, as typed values.
struct SettingsChoices
{
    QString settingsPassword;               // typed; empty keeps the stored one
    QString backupFolder;                   // row 1001
    int exchangeRateMethod = 0;             // row 1003: 2 multiplies by the rate, 0 divides
    int entryEditState = 0;                 // row 9002 s4: 0 clear, 1 ticked, 2 grey
    std::array<QString, 3> userNames;       // rows 1101-1103 s5
    std::array<QString, 3> userPasswords;   // typed; empty keeps the stored one

    // What the window shows when it opens. Passwords are never shown: the
    // password boxes start empty.
    static SettingsChoices FromStored(const StoredSettings &stored);
};

// A stored number as a check box state: the number rounded to a whole one
// (halves to the even neighbour); -1 when it is not 0, 1 or 2 or there is
// no number, so the box keeps its design state.
int CheckStateOf(const QVariant &column);
// 2 when the stored method is 2, otherwise 0.
int ExchangeRateMethodOf(const QVariant &column);
// What an exchange-rate method makes of 100 at a rate of 3.75, worked by the
// conversion the documents use: "100 × 3.75 = 375" for 2, "100 ÷ 3.75 =
// 26.67" for any other.
QString RateMethodExample(int method);
