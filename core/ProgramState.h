#pragma once

#include "Connection.h"
#include "RecordSet.h"

#include <QString>

#include <memory>

// The program-wide variables: set at start-up and sign-in, read everywhere.
// Texts start empty and numbers at 0; tests reset them between cases.
struct ProgramState
{
    QString ProgramFolder;      // folder of the executable: artwork, Backup, Net
    QString DbFilePath;
    QString DataFolder;         // folder above ab: PIC and the letterheads
    Connection DbConnection;
    QString ExportDbFilePath;   // the export tool's file, attached to DbConnection
    QString ProgramTitle;
    QString BaseCurrencySymbol;
    RecordSet StatementExportRs;
    QString ColorTextBack;
    QString ColorLabelFore;
    QString ColorTextFore;
    QString ColorButtonBack;
    int ExchangeRateMethod = 0;
    int CurrentUserNo = 0;
    QString CurrentUserName;
    QString BackupFolder;
    int EntryEditAllowed = 0;
    int ProgramNo = 0;
    QString DocumentDateText;
    QString LastExportFile;
    QByteArray DatabaseKey;     // from install.ini; never shown or logged

    void reset();
};

ProgramState &Program();
