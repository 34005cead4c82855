#pragma once

#include <QHash>
#include <QString>

// An INI file as a person writes it by hand, and as QSettings writes it:
// "[section]" lines, "key=value" lines, lines beginning with ";" as
// comments. A value is taken as written from the first "=" to the end of
// its line, with only the blanks around it trimmed: a "," or ";" in it is
// part of it. What QSettings adds when it writes a value is undone: the
// quotes around a whole value, its backslash escapes and the "@@" before
// a leading "@". Section and key names are read as QSettings escapes them.
class IniFile
{
public:
    // A file that is missing or cannot be read holds no values.
    static IniFile read(const QString &path);
    static IniFile parse(const QString &text);

    // Empty when the section has no such key. Keys before any section, or
    // under "[General]", belong to the section "".
    QString value(const QString &section, const QString &key) const;

private:
    QHash<QString, QString> m_values;   // "section/key"
};
