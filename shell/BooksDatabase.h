#pragma once

#include <QString>

// Where the books file is: the program folder's ab/Vasks.sam when it is
// there, else the install folder's "Plim Vask" folder.
struct DatabaseLocation
{
    QString dbFilePath;
    QString dataFolder;
};
DatabaseLocation LocateDatabase(const QString &programFolder);

// Opens the program's connection on DbFilePath with the installation's key
// and loads the settings rows. Any failure, books that lack the settings rows
// included, tells the user and ends the program; false is returned only when
// the end was intercepted (tests). Nothing is written to books that fail.
bool OpenDatabase();
void CloseDatabase();
