#include "BalanceSheet.h"

#include "Connection.h"
#include "NumberText.h"
#include "RecordSet.h"

#include <optional>

namespace {

double rounded(double x) { return RoundHalfUp(x, 4); }

std::optional<double> number(const QVariant &value)
{
    if (value.isNull() || !value.isValid())
        return std::nullopt;
    bool ok = false;
    const double d = value.toDouble(&ok);
    return ok ? std::optional<double>(d) : std::nullopt;
}

QString numberText(const QVariant &value)
{
    const auto n = number(value);
    return n ? PlainNumber(*n) : value.toString();
}

} // namespace

QString BalanceSheet::querySql()
{
    return QStringLiteral(
        "SELECT t.no_HesabatType AS no_HesabatType, t.name_HesabatType AS name_HesabatType, "
        "h.no_hesabat AS no_hesabat, h.nam_hesabat AS nam_hesabat, t.no01_HesabatType AS no01_HesabatType, "
        "t.no02_HesabatType AS no02_HesabatType, SUM(s.maden) AS Summaden_money, SUM(s.daen) AS Sumdaen_money "
        "FROM (SELECT hesab_money, SUM(maden_money) AS maden, SUM(daen_money) AS daen "
        "      FROM moneylst GROUP BY hesab_money) s "
        "INNER JOIN hesabat h ON s.hesab_money = h.no_hesabat "
        "INNER JOIN HesabatType t ON h.type_hesabat = t.no_HesabatType "
        "GROUP BY t.no_HesabatType, t.name_HesabatType, h.no_hesabat, h.nam_hesabat, t.no01_HesabatType, t.no02_HesabatType "
        "HAVING t.no02_HesabatType = 2 "
        "ORDER BY t.no_HesabatType, h.no_hesabat");
}

StatementGrid BalanceSheet::build(Connection &db)
{
    StatementGrid grid({QStringLiteral("م"), QStringLiteral("نوغ الحساب"), QStringLiteral("رقم الحساب"),
                        QStringLiteral("اسم الحساب"), QStringLiteral("عليه"), QStringLiteral("له"), QStringLiteral("sn")},
                       {400, 1500, 1500, 3500, 1800, 1800, 2}, 3);
    grid.markFirstColumn = 1;
    grid.markLastColumn = 6;

    RecordSet accounts;
    grid.result = db.query(querySql(), accounts);
    if (!grid.result)
        return grid;

    double debitTotal = 0;
    double creditTotal = 0;
    int row = 1;
    for (int i = 0; i < accounts.recordCount(); ++i, ++row) {
        grid.setCell(row, 0, QString::number(row));
        grid.setCell(row, TypeColumn, accounts.text(i, "name_HesabatType"));
        grid.setCell(row, NumberColumn, numberText(accounts.value(i, "no_hesabat")));
        grid.setCell(row, NameColumn, accounts.text(i, "nam_hesabat"));
        const auto debit = number(accounts.value(i, "Summaden_money"));
        const auto credit = number(accounts.value(i, "Sumdaen_money"));
        if (debit && credit) {
            const double balance = rounded(*debit - *credit);
            if (balance > 0) {
                grid.setCell(row, DebitColumn, PlainNumber(balance));
                debitTotal += balance;
            } else {
                grid.setCell(row, CreditColumn, PlainNumber(-balance));
                creditTotal -= balance;
            }
        }
        grid.setCell(row, NatureColumn, numberText(accounts.value(i, "no01_HesabatType")));
    }

    debitTotal = rounded(debitTotal);
    creditTotal = rounded(creditTotal);
    const double difference = rounded(debitTotal - creditTotal);
    grid.setCell(row, 0, QString::number(row));
    grid.setCell(row, NatureColumn, QStringLiteral("2"));
    double total = 0;
    if (difference > 0) {
        grid.setCell(row, NameColumn, QStringLiteral("صافي ربح"));
        grid.setCell(row, CreditColumn, PlainNumber(difference));
        total = debitTotal;
    } else {
        grid.setCell(row, NameColumn, QStringLiteral("صافي خسارة"));
        grid.setCell(row, DebitColumn, PlainNumber(-difference));
        total = creditTotal;
    }
    ++row;

    grid.setCell(row, 0, QString::number(row));
    for (int c = TypeColumn; c <= CreditColumn; ++c)
        grid.setCell(row, c, QStringLiteral("----------"));
    ++row;

    // The net line evened the sides, so both totals are the side it did not grow.
    grid.setCell(row, 0, QString::number(row));
    grid.setCell(row, NameColumn, QStringLiteral("الاجماليات"));
    grid.setCell(row, DebitColumn, PlainNumber(total));
    grid.setCell(row, CreditColumn, PlainNumber(total));
    grid.setRowCount(row + 2);

    for (int r = 1; r <= grid.rowCount() - 3; ++r) {
        const QString nature = grid.cell(r, NatureColumn);
        const double debitCell = LeadingNumber(grid.cell(r, DebitColumn));
        const double creditCell = LeadingNumber(grid.cell(r, CreditColumn));
        if ((nature == QLatin1String("1") && creditCell > 0) || (nature == QLatin1String("2") && debitCell > 0))
            grid.marks[r] = StatementGrid::Mark::AgainstNature;
    }
    return grid;
}
