#pragma once

#include "DbResult.h"

#include <QByteArray>
#include <QString>

class Connection;

// The tables and reference rows of a new books file, and of the export
// tool's queue file. Only the installer and test fixtures create files.
namespace Schema {

DbResult createMainTables(Connection &connection);
// The export notices' pending table, for books made before it existed too.
DbResult addPendingTable(Connection &connection);
// The totals kept beside the journal made anew in this version's form, with
// their triggers, and counted from the lines stored: for books whose totals
// are of an earlier form. Run it inside a transaction.
DbResult recountJournalTotals(Connection &connection);
// A script of the kept totals' triggers with the placeholders of
// journal-totals.sql (QUICK, QUICK_WHOLE, QUICK_FRACTION and LINE of NEW or
// OLD, and COUNT_IN) written out.
QString journalTotalsScript(QString sql);
DbResult addReferenceRows(Connection &connection);
DbResult createExportTables(Connection &connection);

// A complete new file: tables and reference rows, in one transaction.
DbResult createMainDatabase(const QString &path, const QByteArray &key);
DbResult createExportDatabase(const QString &path, const QByteArray &key);

} // namespace Schema
