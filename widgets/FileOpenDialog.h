#pragma once

#include <QString>

class QWidget;

// The program's one file-open dialog: no filter, no title, and it keeps the
// last file name across uses and windows.
namespace FileOpenDialog {

struct Choice
{
    QString file;          // the chosen file; on cancel, the file chosen last (maybe empty)
    bool cancelled = false;
};

Choice Show(QWidget *owner);
QString LastFileName();
void Reset();              // tests

} // namespace FileOpenDialog
