#pragma once

#include "Connection.h"
#include "ExportQueue.h"
#include "ProgramState.h"
#include "RecordSet.h"
#include "Schema.h"
#include "TestBooks.h"
#include "UserSettingsStore.h"

#include <QDir>
#include <QStringList>

// Books whose export tool is set up, so that the tests read back the notices.
struct AccountsBooks
{
    TestBooks books;

    AccountsBooks()
    {
        Program().ProgramTitle = QStringLiteral("دفتر");
        books.useExportTool();
    }

    QStringList queued() const { return books.exportedRecords(); }

    // Every account as "number name type mobile code", lowest number first.
    QStringList accounts()
    {
        RecordSet rs;
        books.db().query(QStringLiteral("SELECT no_hesabat, nam_hesabat, type_hesabat, tel_hesabat, code_hesabat FROM hesabat "
                                        "ORDER BY no_hesabat"), rs);
        QStringList out;
        for (int i = 0; i < rs.recordCount(); ++i) {
            out << QStringList{rs.text(i, "no_hesabat"), rs.text(i, "nam_hesabat"), rs.text(i, "type_hesabat"),
                               rs.text(i, "tel_hesabat"), rs.text(i, "code_hesabat")}.join(QLatin1Char('|'));
        }
        return out;
    }
};
