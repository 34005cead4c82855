#include "ProgramState.h"

void ProgramState::reset()
{
    DbConnection.close();
    ProgramFolder.clear();
    DbFilePath.clear();
    DataFolder.clear();
    ExportDbFilePath.clear();
    ProgramTitle.clear();
    BaseCurrencySymbol.clear();
    StatementExportRs = RecordSet();
    ColorTextBack.clear();
    ColorLabelFore.clear();
    ColorTextFore.clear();
    ColorButtonBack.clear();
    ExchangeRateMethod = 0;
    CurrentUserNo = 0;
    CurrentUserName.clear();
    BackupFolder.clear();
    EntryEditAllowed = 0;
    ProgramNo = 0;
    DocumentDateText.clear();
    LastExportFile.clear();
    DatabaseKey.clear();
}

ProgramState &Program()
{
    static ProgramState state;
    return state;
}
