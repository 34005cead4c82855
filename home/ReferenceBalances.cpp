#include "ReferenceBalances.h"

#include "Connection.h"
#include "HomeValues.h"
#include "NumberText.h"
#include "RecordSet.h"

namespace {

const char *const Query =
    "SELECT h.no_hesabat, h.nam_hesabat, t.name_HesabatType, h.type_hesabat, h.tel_hesabat, h.code_hesabat,"
    " SUM(COALESCE(m.maden_money, 0) - COALESCE(m.daen_money, 0)) AS tttoottl"
    " FROM HesabatType t"
    " INNER JOIN hesabat h ON t.no_HesabatType = h.type_hesabat"
    " INNER JOIN moneylst m ON h.no_hesabat = m.hesab_money"
    " WHERE m.hoaleh_money = ?%1"
    " GROUP BY h.id_hesabat, h.no_hesabat, h.nam_hesabat, t.name_HesabatType, h.type_hesabat,"
    " h.tel_hesabat, h.code_hesabat, m.hoaleh_money"
    " ORDER BY tttoottl, h.no_hesabat";

QString text(const RecordSet &rs, int row, const char *field)
{
    return HomeValues::plain(rs.value(row, QString::fromLatin1(field)));
}

} // namespace

ReferenceBalances RunReferenceReport(Connection &db, double reference, bool withCashAndBanks)
{
    ReferenceBalances out;
    if (!(reference > 0))
        return out;

    const QString sql = QString::fromLatin1(Query).arg(
        withCashAndBanks ? QString() : QStringLiteral(" AND h.type_hesabat NOT IN (6, 7)"));
    RecordSet rs;
    out.result = db.query(sql, {reference}, rs);
    if (!out.result)
        return out;

    for (int i = 0; i < rs.recordCount(); ++i) {
        ReferenceBalance row;
        row.accountNo = text(rs, i, "no_hesabat");
        row.name = text(rs, i, "nam_hesabat");
        row.typeName = text(rs, i, "name_HesabatType");
        row.type = text(rs, i, "type_hesabat");
        row.mobile = text(rs, i, "tel_hesabat");
        row.code = text(rs, i, "code_hesabat");
        // Sums of doubles leave residues such as 1e-12: judge and show the
        // balance at the amounts' own precision.
        row.balance = RoundHalfUp(rs.value(i, QStringLiteral("tttoottl")).toDouble(), 4) + 0.0;
        if (row.balance > 0)
            out.debitTotal += row.balance;
        else
            out.creditTotal += -row.balance;
        out.rows.append(row);
    }
    out.debitTotal = RoundHalfUp(out.debitTotal, 4) + 0.0;
    out.creditTotal = RoundHalfUp(out.creditTotal, 4) + 0.0;
    out.net = AmountDifference(out.debitTotal, out.creditTotal);
    return out;
}
