#pragma once

#include "ProgramState.h"
#include "TestBooks.h"

// Books with three accounts, a second currency and a way to store entry
// lines as the save leaves them, missing rows included.
struct StoredEntryBooks
{
    TestBooks books;

    StoredEntryBooks()
    {
        books.addAccount(20001, QStringLiteral("محمد علي"), 2);
        books.addAccount(30001, QStringLiteral("شركة النور"), 3);
        books.addAccount(60002, QStringLiteral("صندوق الفرع"), 6);
        books.db().exec(QStringLiteral("INSERT INTO umlaat (id_umlat, name_umlat, sarf_umlat, rmz_umlat) "
                                       "VALUES (2, 'دولار', 3.75, '$')"));
        Program().CurrentUserNo = 2;
        Program().ProgramTitle = QStringLiteral("دفتر");
        Program().BaseCurrencySymbol = QStringLiteral("محلي");
    }

    Connection &db() { return books.db(); }

    // One stored journal-entry line (type 3).
    void addLine(qint64 number, qint64 account, double debit2, double credit2, int currency, double rate,
                 double debit, double credit, qint64 reference = 0, const QString &notes = QStringLiteral("x"),
                 const QString &date = QStringLiteral("2026/02/10"))
    {
        books.db().exec(QStringLiteral(
            "INSERT INTO moneylst (date1_money, no_money, type_money, hesab_money, maden_money, daen_money, "
            "maden2_money, daen2_money, umlah_money, sarf_money, hoaleh_money, notes_money, user_money, "
            "hoaleh2_money, hoaleh3_money) VALUES (?, ?, 3, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1, 0, 0)"),
            {date, number, account, debit, credit, debit2, credit2, currency, rate, reference, notes});
    }

    // Entry 5: five lines in two currencies, one on each account and a
    // base line on the cash box.
    void addFiveLineEntry()
    {
        addLine(5, 20001, 375, 0, 2, 3.75, 100, 0, 0, QStringLiteral("أول"));
        addLine(5, 30001, 0, 150, 1, 1, 0, 150, 17, QStringLiteral("ثاني"));
        addLine(5, 60002, 50, 0, 1, 1, 50, 0, 0, QStringLiteral("ثالث"));
        addLine(5, 20001, 0, 0.5, 1, 1, 0, 0.5);
        addLine(5, 60002, 0.5, 0, 1, 1, 0.5, 0);
    }
};
