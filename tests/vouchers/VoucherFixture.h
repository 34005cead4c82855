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

    void setUpExportTool()
    {
        const QString folder = books.path(QStringLiteral("export"));
        QDir().mkpath(folder + QStringLiteral("/ab"));
        Schema::createExportDatabase(folder + QStringLiteral("/ab/Vasks.sam"), TestBooks::key());
        UserSettingsStore::write(QStringLiteral("Tarvex101"), QStringLiteral("Tarvex101"),
                                 QStringLiteral("Tarvex101"), folder);
    }

    // The queued records, unscrambled.
    QStringList queued()
    {
        Connection c;
        c.open(books.path(QStringLiteral("export/ab/Vasks.sam")), TestBooks::key());
        RecordSet rs;
        c.query(QStringLiteral("SELECT name_TblData FROM TblDataS ORDER BY rowid"), rs);
        QStringList out;
        for (int i = 0; i < rs.recordCount(); ++i) {
            QString text;
            for (QChar ch : rs.text(i, QStringLiteral("name_TblData")))
                text.append(QChar(ushort(ch.unicode() - ExportDefaultShift)));
            out << text;
        }
        return out;
    }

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
