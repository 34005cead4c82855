#pragma once

#include <QString>

// The per-user settings store: one INI file per application under the
// user's config folder, one group per section. The program only reads it.
namespace UserSettingsStore {

// The value as written in the file (IniFile); empty when it has none.
QString read(const QString &application, const QString &section, const QString &key);
void write(const QString &application, const QString &section, const QString &key, const QString &value);

// Folder holding the files; tests point it at a temporary folder.
QString root();
void setRoot(const QString &folder);

} // namespace UserSettingsStore
