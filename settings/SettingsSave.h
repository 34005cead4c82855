#pragma once

#include <QString>

class Connection;
class StoredSettings;
struct ProgramState;
struct SettingsChoices;

struct SettingsSaveResult
{
    bool stored = false;
    QString failure;            // the Arabic message when nothing was stored
    // The method was changed while journal lines at a rate other than 1
    // exist: the stored method was kept.
    bool methodKept = false;
    int exchangeRateMethod = 0; // as stored
    int entryEditState = 0;     // as stored
    QString backupFolder;       // as stored
};

// Writes the settings rows back in one transaction: what the choices change
// from what the window showed of `loaded`, and everything else as it is
// stored at the save, so a change another copy made meanwhile stays. Typed
// passwords are stored hashed; an empty password box keeps the stored one
// (hashed when it was still plain text). User 1 always keeps a password:
// with neither a typed nor a stored one, the installation's default is
// stored. After the commit, and only then, the program-wide variables take
// the stored backup folder, method and entry-editing state.
SettingsSaveResult SaveSettings(Connection &connection, const StoredSettings &loaded,
                                const SettingsChoices &choices, const QString &defaultUserPassword,
                                ProgramState &state);

// Journal lines whose rate is not 1 (a line without a rate does not count);
// -1 when they cannot be counted.
int LinesAtOtherRates(Connection &connection);
