#include "EntryTemplates.h"

#include "Connection.h"
#include "EntryLoad.h"
#include "NumberParameter.h"
#include "NumberText.h"
#include "RecordSet.h"
#include "StoredRows.h"
#include "Transaction.h"

#include <cmath>

namespace EntryTemplates {

namespace {

QString cell(const QStringList &row, int column)
{
    return column < row.size() ? row.at(column) : QString();
}

// Amount and rate cells: group separators do not end the number ("1,500"
// is 1500); other text keeps its leading number, as a template refuses nothing.
double amountOf(const QStringList &row, int column)
{
    const QString text = cell(row, column);
    return ReadAmount(text).value_or(LeadingNumber(text));
}

// Every account number is a whole number of 64 bits; a figure past them, or
// none at all, cannot be one, and a line carrying it does not read.
bool canBeAccountNumber(double number)
{
    return std::isfinite(number) && std::fabs(number) < 0x1p63;
}

DbResult numberDoesNotRead(const QString &statement)
{
    return DbResult::failure(0, statement, QStringLiteral("a template line's account number does not read"));
}

} // namespace

DbResult Save(Connection &db, const QString &name, const QList<QStringList> &gridRows, int userNo, int *stored,
              qint64 *goneAccount)
{
    if (stored)
        *stored = 0;
    if (goneAccount)
        *goneAccount = 0;
    Transaction transaction(db);
    if (!transaction.begun())
        return transaction.begun();
    int count = 0;
    for (const QStringList &row : gridRows) {
        if (cell(row, 2).isEmpty())
            continue;
        const double account = LeadingNumber(cell(row, 1));
        if (!canBeAccountNumber(account))
            return numberDoesNotRead(QString());
        // A typed name carries no number; a picked one must still be stored.
        if (account > 0) {
            DbResult read;
            const bool stored = StoredRows::account(db, NumberParameter(account), read);
            if (!read)
                return read;
            if (!stored) {
                if (goneAccount)
                    *goneAccount = qint64(account);
                return DbResult::failure(0, QString(), QStringLiteral("the account is no longer stored"));
            }
        }
        const DbResult r = db.exec(QStringLiteral(
            "INSERT INTO moneylst000 (NAM_money, hesab_money, hesabNAM_money, maden2_money, daen2_money, "
            "umlah_money, sarf_money, maden_money, daen_money, hoaleh_money, notes_money, user_money) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {name, NumberParameter(account), cell(row, 2), amountOf(row, 3), amountOf(row, 4),
             cell(row, 5), amountOf(row, 6), amountOf(row, 7), amountOf(row, 8), cell(row, 9), cell(row, 10),
             userNo});
        if (!r)
            return r;
        ++count;
    }
    const DbResult committed = transaction.commit();
    if (committed && stored)
        *stored = count;
    return committed;
}

DbResult Names(Connection &db, QStringList &names)
{
    names.clear();
    RecordSet rs;
    const DbResult r = db.query(QStringLiteral(
        "SELECT NAM_money FROM moneylst000 WHERE NAM_money IS NOT NULL GROUP BY NAM_money"), rs);
    for (int i = 0; r && i < rs.recordCount(); ++i)
        names.append(rs.text(i, QStringLiteral("NAM_money")));
    return r;
}

DbResult Lines(Connection &db, const QString &name, QList<TemplateLine> &lines)
{
    lines.clear();
    RecordSet rs;
    const QString sql = QStringLiteral(
        "SELECT id_money, NAM_money, hesab_money, hesabNAM_money, maden_money, daen_money, maden2_money, "
        "daen2_money, sarf_money, umlah_money, hoaleh_money, notes_money FROM moneylst000 "
        "WHERE NAM_money = ? ORDER BY id_money");
    const DbResult r = db.query(sql, {name}, rs);
    if (!r)
        return r;
    const char *const columns[11] = {nullptr, "hesab_money", "hesabNAM_money", "maden2_money", "daen2_money",
                                     "umlah_money", "sarf_money", "maden_money", "daen_money", "hoaleh_money",
                                     "notes_money"};
    for (int i = 0; i < rs.recordCount(); ++i) {
        const QVariant number = rs.value(i, QStringLiteral("hesab_money"));
        if (!number.isNull() && number.typeId() != QMetaType::QString && !canBeAccountNumber(number.toDouble())) {
            lines.clear();
            return numberDoesNotRead(sql);
        }
        TemplateLine line;
        for (int c = 1; c < 11; ++c) {
            const QVariant v = rs.value(i, QString::fromLatin1(columns[c]));
            if (!v.isNull())
                line.cells[c] = EntryLoad::PlainText(v);
        }
        lines.append(line);
    }
    return r;
}

} // namespace EntryTemplates
