#pragma once

#include "Connection.h"
#include "ProgramState.h"
#include "TestBooks.h"

#include <QTest>

// Books with journal lines written straight into the journal, as a saved
// voucher or entry leaves them.
struct JournalBooks : TestBooks
{
    // One line: debit and credit in the base currency (rate 1, currency 1).
    void line(int type, int number, qint64 account, double debit, double credit, qint64 reference = 0,
              const QString &date = QStringLiteral("2026/12/01"), const QString &notes = QString())
    {
        const DbResult r = db().exec(
            QStringLiteral("INSERT INTO moneylst (date1_money, no_money, type_money, hesab_money, maden_money,"
                           " daen_money, maden2_money, daen2_money, umlah_money, sarf_money, hoaleh_money,"
                           " notes_money, user_money) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 1, 1, ?, ?, 1)"),
            {date, number, type, account, debit, credit, debit, credit, reference, notes});
        if (!r)
            qFatal("line not stored: %s", qPrintable(r.message));
    }
};
