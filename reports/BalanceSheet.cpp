#include "BalanceSheet.h"

#include "AccountSums.h"
#include "Connection.h"
#include "ExactSum.h"
#include "NumberText.h"

#include <QHash>

#include <algorithm>
#include <vector>

namespace {

// One line of the sheet: an account and its debits less credits, exactly.
struct AccountLines
{
    qint64 typeCode = 0;
    qint64 number = 0;
    QString typeName, numberText, name, nature;
    AccountSums::Sum sum;
};

QString numberText(const QVariant &value)
{
    bool ok = false;
    const double n = value.toDouble(&ok);
    return ok && !value.isNull() ? PlainNumber(n) : value.toString();
}

} // namespace

QString BalanceSheet::querySql()
{
    // Line by line, so that each amount counts as the decimal it stands for;
    // the account index gives every account's lines together.
    return QStringLiteral(
        "SELECT t.no_HesabatType AS no_HesabatType, t.name_HesabatType AS name_HesabatType, "
        "t.no01_HesabatType AS no01_HesabatType, h.id_hesabat AS id_hesabat, h.no_hesabat AS no_hesabat, "
        "h.nam_hesabat AS nam_hesabat, m.maden_money AS maden_money, m.daen_money AS daen_money "
        "FROM HesabatType t INNER JOIN hesabat h ON h.type_hesabat = t.no_HesabatType "
        "INNER JOIN moneylst m ON m.hesab_money = h.no_hesabat "
        "WHERE t.no02_HesabatType = 2");
}

StatementGrid BalanceSheet::build(Connection &db)
{
    StatementGrid grid({QStringLiteral("م"), QStringLiteral("نوغ الحساب"), QStringLiteral("رقم الحساب"),
                        QStringLiteral("اسم الحساب"), QStringLiteral("عليه"), QStringLiteral("له"), QStringLiteral("sn")},
                       {400, 1500, 1500, 3500, 1800, 1800, 2}, 3);
    grid.markFirstColumn = 1;
    grid.markLastColumn = 6;

    // Accounts that share type, number and name make one line.
    std::vector<AccountLines> accounts;
    QHash<QString, int> lineOf;
    const AccountSums::Columns columns{.account = 3, .debit = 6, .credit = 7};
    grid.result = AccountSums::read(db, querySql(), columns, [&](const RowReader &row) -> AccountSums::Sum & {
        AccountLines account;
        account.typeCode = row.integer(0);
        account.typeName = row.text(1);
        account.nature = numberText(row.value(2));
        account.number = row.integer(4);
        account.numberText = numberText(row.value(4));
        account.name = row.text(5);
        const QString key = QString::number(account.typeCode) + QChar(0x1f) + account.typeName + QChar(0x1f)
            + account.numberText + QChar(0x1f) + account.name + QChar(0x1f) + account.nature;
        const auto found = lineOf.constFind(key);
        if (found != lineOf.constEnd())
            return accounts[*found].sum;
        lineOf.insert(key, int(accounts.size()));
        accounts.push_back(std::move(account));
        return accounts.back().sum;
    });
    if (!grid.result)
        return grid;
    std::stable_sort(accounts.begin(), accounts.end(), [](const AccountLines &a, const AccountLines &b) {
        return a.typeCode != b.typeCode ? a.typeCode < b.typeCode : a.number < b.number;
    });

    ExactSum debitTotal;
    ExactSum creditTotal;
    int row = 1;
    for (const AccountLines &account : accounts) {
        grid.setCell(row, 0, QString::number(row));
        grid.setCell(row, TypeColumn, account.typeName);
        grid.setCell(row, NumberColumn, account.numberText);
        grid.setCell(row, NameColumn, account.name);
        const ExactSum &balance = account.sum.debitLessCredit;
        if (balance.signAt(4) > 0) {
            grid.setCell(row, DebitColumn, balance.plainText(4));
            debitTotal += balance;
        } else {
            grid.setCell(row, CreditColumn, (-balance).plainText(4));
            creditTotal -= balance;
        }
        grid.setCell(row, NatureColumn, account.nature);
        ++row;
    }

    // The net line evens the sides, so both totals are the side it does not grow.
    const ExactSum difference = debitTotal - creditTotal;
    grid.setCell(row, 0, QString::number(row));
    grid.setCell(row, NatureColumn, QStringLiteral("2"));
    ExactSum total;
    if (difference.signAt(4) > 0) {
        grid.setCell(row, NameColumn, QStringLiteral("صافي ربح"));
        grid.setCell(row, CreditColumn, difference.plainText(4));
        total = debitTotal;
    } else {
        grid.setCell(row, NameColumn, QStringLiteral("صافي خسارة"));
        grid.setCell(row, DebitColumn, (-difference).plainText(4));
        total = creditTotal;
    }
    ++row;

    grid.setCell(row, 0, QString::number(row));
    for (int c = TypeColumn; c <= CreditColumn; ++c)
        grid.setCell(row, c, QStringLiteral("----------"));
    ++row;

    grid.setCell(row, 0, QString::number(row));
    grid.setCell(row, NameColumn, QStringLiteral("الاجماليات"));
    grid.setCell(row, DebitColumn, total.plainText(4));
    grid.setCell(row, CreditColumn, total.plainText(4));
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
