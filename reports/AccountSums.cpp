#include "AccountSums.h"

#include "Connection.h"

DbResult AccountSums::read(Connection &db, const QString &sql, Columns columns, const SumOf &sumOf)
{
    Sum *current = nullptr;
    qint64 currentAccount = -1;
    return db.forEachRow(sql, {}, [&](const RowReader &row) {
        const qint64 account = row.integer(columns.account);
        if (!current || account != currentAccount) {
            currentAccount = account;
            current = &sumOf(row);
        }
        if (columns.line < 0 || !row.isNull(columns.line)) {
            current->hasLines = true;
            if (!current->hasAmounts)
                current->hasAmounts = !row.isNull(columns.debit) || !row.isNull(columns.credit);
            current->debitLessCredit.add(row.real(columns.debit));
            current->debitLessCredit.subtract(row.real(columns.credit));
        }
        return true;
    });
}
