#include "FileOpenDialog.h"

#include "Prompts.h"

namespace {
QString lastFile;
}

namespace FileOpenDialog {

Choice Show(QWidget *owner)
{
    const QString chosen = Prompts::openFile(owner, lastFile);
    if (chosen.isEmpty())
        return {lastFile, true};
    lastFile = chosen;
    return {chosen, false};
}

QString LastFileName()
{
    return lastFile;
}

void Reset()
{
    lastFile.clear();
}

} // namespace FileOpenDialog
