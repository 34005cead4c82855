#pragma once

#include "TestBooks.h"

#include <QVariant>

// Journal lines as the reports read them: base amounts, document, user. A
// null QVariant stores a null amount.
inline void addLine(TestBooks &books, qint64 account, const QVariant &debit, const QVariant &credit,
                    int type = 3, int number = 1, int user = 1, const QString &date = QStringLiteral("2026/12/16"))
{
    const DbResult r = books.db().exec(
        QStringLiteral("INSERT INTO moneylst (date1_money, no_money, type_money, hesab_money, maden_money, daen_money, "
                       "maden2_money, daen2_money, umlah_money, sarf_money, hoaleh_money, notes_money, user_money) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, 1, 1, 0, '', ?)"),
        {date, number, type, account, debit, credit, debit, credit, user});
    if (!r)
        qFatal("addLine: %s", qPrintable(r.message));
}

// One account of the type, numbered as the accounts window numbers the first.
inline qint64 accountOfType(TestBooks &books, int type, int serial = 1)
{
    return books.addAccount(type * 10000LL + serial, QStringLiteral("حساب %1-%2").arg(type).arg(serial), type);
}
