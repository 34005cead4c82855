#pragma once

#include "Connection.h"
#include "ExportQueue.h"
#include "ProgramState.h"
#include "Schema.h"
#include "TestBooks.h"
#include "UserSettingsStore.h"

#include <QDir>
#include <QStringList>

// Books with a party, a supplier and a cash box, a second currency, and an
// export tool whose queue the tests read back.
struct VoucherBooks
{
    TestBooks books;

    VoucherBooks()
    {
        books.addAccount(20001, QStringLiteral("محمد علي"), 2);
        books.addAccount(30001, QStringLiteral("شركة النور"), 3);
        books.addAccount(60002, QStringLiteral("صندوق الفرع"), 6);
        books.db().exec(QStringLiteral("INSERT INTO umlaat (id_umlat, name_umlat, sarf_umlat, rmz_umlat) "
                                       "VALUES (2, 'دولار', 3.75, '$')"));
        Program().CurrentUserNo = 2;
        Program().ProgramTitle = QStringLiteral("دفتر");
    }

    void setUpExportTool() { books.useExportTool(); }

    QStringList queued() const { return books.exportedRecords(); }

    int lines(const QString &where = {}, const QVariantList &params = {})
    {
        return books.count(QStringLiteral("moneylst"), where, params);
    }

    void addLine(int type, qint64 number, qint64 account, double maden, double daen, qint64 reference = 0)
    {
        books.db().exec(QStringLiteral(
            "INSERT INTO moneylst (date1_money, no_money, type_money, hesab_money, maden_money, daen_money, "
            "maden2_money, daen2_money, umlah_money, sarf_money, hoaleh_money, notes_money, user_money) "
            "VALUES ('2026/01/05', ?, ?, ?, ?, ?, ?, ?, 1, 1, ?, 'x', 1)"),
            {number, type, account, maden, daen, maden, daen, reference});
    }
};
