#include "BooksDatabase.h"

#include "ExportQueue.h"

#include "ProgramExit.h"
#include "ProgramState.h"
#include "Prompts.h"
#include "ReadOnlyBooks.h"
#include "SettingsRows.h"
#include "UserSettingsStore.h"

#include <QDir>
#include <QFileInfo>

DatabaseLocation LocateDatabase(const QString &programFolder)
{
    const QString own = QDir(programFolder).filePath(QStringLiteral("ab/Vasks.sam"));
    if (QFileInfo(own).isFile())
        return {own, programFolder};
    const QString installFolder = UserSettingsStore::read(
        QStringLiteral("Quenbarix101"), QStringLiteral("Quenbarix101"), QStringLiteral("QuenbarixEmtdad"));
    const QString dataFolder = installFolder + QStringLiteral("/Plim Vask");
    return {dataFolder + QStringLiteral("/ab/Vasks.sam"), dataFolder};
}

bool OpenDatabase()
{
    ProgramState &p = Program();
    const DbResult opened = p.DbConnection.open(p.DbFilePath, p.DatabaseKey);
    if (opened) {
        // Books without the settings the program starts on (a damaged page,
        // a table or row gone) would only turn away every right password.
        if (LoadSettingsRows(p.DbConnection, p))
            return true;
        p.DbConnection.close();
    }
    // Books held by another program are sound: only the wait ran out.
    MsgBox(opened.lockedOut() ? LockedOutStartMessage() : QStringLiteral("عذرا   تأكد من قاعدة البيانات ؟"));
    ProgramExit::endNow();
    return false;
}

void CloseDatabase()
{
    // Notices still waiting for their move reach the export tool before the books close.
    MovePendingNotices(Program().DbConnection);
    Program().DbConnection.close();
}

