#pragma once

#include <QString>
#include <QStringList>

// Prepares a program folder: install.ini with fresh secrets (written once)
// and the books file ab/Vasks.sam (made only when absent). Neither is ever
// overwritten.
struct InstallReport
{
    bool ok = true;
    bool wroteSettings = false;   // install.ini was made now
    bool madeDatabase = false;    // ab/Vasks.sam was made now
    QString error;
};

InstallReport InstallProgramFolder(const QString &programFolder);
