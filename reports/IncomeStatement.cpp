#include "IncomeStatement.h"

#include "AccountSums.h"
#include "Connection.h"
#include "ExactSum.h"

#include <map>

namespace {

enum class Line { Type, NetSales, Separator, GoodsAvailable, CostOfGoodsSold, GrossResult, ExpensesHeading,
                  TotalExpenses, NetWithoutOtherRevenues, NetResult };
enum class Total { Sales, Cost, Expenses };
enum Direction { CreditLessDebit, DebitLessCredit };

struct Step
{
    Line line;
    int type = 0;
    const char *sign = "";
    Direction direction = DebitLessCredit;
    int column = 3;
    Total total = Total::Sales;
    int effect = +1;   // the amount is added to, or taken off, its total
};

constexpr Step typeLine(int type, const char *sign, Direction direction, Total total, int effect, int column = 3)
{
    return {Line::Type, type, sign, direction, column, total, effect};
}
constexpr Step fixedLine(Line line) { return {line}; }

constexpr Step Steps[] = {
    typeLine(8, "", CreditLessDebit, Total::Sales, +1),
    typeLine(9, "-", DebitLessCredit, Total::Sales, -1),
    typeLine(10, "-", DebitLessCredit, Total::Sales, -1),
    fixedLine(Line::NetSales),
    fixedLine(Line::Separator),
    typeLine(11, " ", DebitLessCredit, Total::Cost, +1),
    typeLine(12, "+", DebitLessCredit, Total::Cost, +1),
    // A debit balance here is a cost like any other, so these come off the
    // cost by their credit balance.
    typeLine(13, "-", CreditLessDebit, Total::Cost, -1),
    typeLine(14, "-", CreditLessDebit, Total::Cost, -1),
    typeLine(15, "-", CreditLessDebit, Total::Cost, -1),
    typeLine(16, "-", CreditLessDebit, Total::Cost, -1),
    typeLine(17, "-", CreditLessDebit, Total::Cost, -1),
    fixedLine(Line::GoodsAvailable),
    typeLine(30, "-", CreditLessDebit, Total::Cost, -1, 4),
    fixedLine(Line::CostOfGoodsSold),
    fixedLine(Line::GrossResult),
    fixedLine(Line::Separator),
    fixedLine(Line::ExpensesHeading),
    typeLine(18, "", DebitLessCredit, Total::Expenses, +1),
    typeLine(19, "+", DebitLessCredit, Total::Expenses, +1),
    typeLine(20, "+", DebitLessCredit, Total::Expenses, +1),
    typeLine(21, "+", DebitLessCredit, Total::Expenses, +1),
    typeLine(22, "+", DebitLessCredit, Total::Expenses, +1),
    typeLine(23, "+", DebitLessCredit, Total::Expenses, +1),
    typeLine(24, "+", DebitLessCredit, Total::Expenses, +1),
    typeLine(25, "+", DebitLessCredit, Total::Expenses, +1),
    fixedLine(Line::TotalExpenses),
    fixedLine(Line::NetWithoutOtherRevenues),
    typeLine(26, "+", CreditLessDebit, Total::Expenses, -1),
    fixedLine(Line::NetResult),
};

// A type's lines: debits less credits, exactly.
struct TypeLines
{
    QString name;
    AccountSums::Sum sum;
};

} // namespace

QString IncomeStatement::querySql()
{
    // Line by line, so that each amount counts as the decimal it stands for;
    // the account index gives every account's lines together.
    return QStringLiteral(
        "SELECT t.no_HesabatType AS no_HesabatType, t.name_HesabatType AS name_HesabatType, "
        "h.id_hesabat AS id_hesabat, m.hesab_money AS hesab_money, m.maden_money AS maden_money, "
        "m.daen_money AS daen_money "
        "FROM HesabatType t INNER JOIN hesabat h ON h.type_hesabat = t.no_HesabatType "
        "LEFT JOIN moneylst m ON m.hesab_money = h.no_hesabat "
        "WHERE t.no02_HesabatType = 1 AND (t.no_HesabatType BETWEEN 8 AND 26 OR t.no_HesabatType = 30)");
}

StatementGrid IncomeStatement::build(Connection &db)
{
    StatementGrid grid({QStringLiteral("م"), QStringLiteral("الحالة"), QStringLiteral("البيان"),
                        QStringLiteral("المبالغ"), QStringLiteral("النتائج"), QStringLiteral("الخلاصة")},
                       {400, 600, 4000, 1850, 1850, 1850}, 33);
    grid.markFirstColumn = 1;
    grid.markLastColumn = 5;

    std::map<qint64, TypeLines> types;
    const AccountSums::Columns columns{.account = 2, .debit = 4, .credit = 5, .line = 3};
    grid.result = AccountSums::read(db, querySql(), columns, [&](const RowReader &row) -> AccountSums::Sum & {
        const auto [found, added] = types.try_emplace(row.integer(0));
        if (added)
            found->second.name = row.text(1);
        return found->second.sum;
    });
    if (!grid.result)
        return grid;

    ExactSum totals[3];
    auto total = [&](Total t) -> ExactSum & { return totals[int(t)]; };
    int row = 1;
    bool first = true;

    auto writeFixed = [&](const QString &c1, const QString &c2, const QString &c3, const QString &c4, const QString &c5) {
        ++row;
        grid.setCell(row, 0, QString::number(row));
        grid.setCell(row, 1, c1);
        grid.setCell(row, 2, c2);
        grid.setCell(row, 3, c3);
        grid.setCell(row, 4, c4);
        grid.setCell(row, 5, c5);
    };
    auto mark = [&] { grid.marks[row] = StatementGrid::Mark::Subtotal; };
    const QString blank = QStringLiteral(" ");
    const QString dash = QStringLiteral("-");

    for (const Step &step : Steps) {
        const bool isFirst = first;
        first = false;
        switch (step.line) {
        case Line::Type: {
            const auto found = types.find(step.type);
            if (found == types.end())
                break;
            if (!isFirst)
                ++row;
            grid.setCell(row, 0, QString::number(row));
            grid.setCell(row, 1, QString::fromLatin1(step.sign));
            grid.setCell(row, 2, found->second.name);
            for (int c = 3; c <= 5; ++c)
                grid.setCell(row, c, QString());
            // A type whose lines hold no amount at all has none to show.
            if (found->second.sum.hasAmounts) {
                const ExactSum &d = found->second.sum.debitLessCredit;
                const ExactSum amount = step.direction == CreditLessDebit ? -d : d;
                grid.setCell(row, step.column, amount.plainText(4));
                total(step.total) += step.effect > 0 ? amount : -amount;
            }
            break;
        }
        case Line::NetSales:
            writeFixed(blank, QStringLiteral("صافي المبيعات"), {}, total(Total::Sales).plainText(4), {});
            mark();
            break;
        case Line::Separator:
            writeFixed(blank, dash, dash, dash, dash);
            break;
        case Line::GoodsAvailable:
            writeFixed(blank, QStringLiteral("تكلفة البضاعة المتاحة للبيع"), {}, total(Total::Cost).plainText(4), {});
            mark();
            break;
        case Line::CostOfGoodsSold:
            writeFixed(blank, QStringLiteral("تكلفة البضاعة المباعة"), {}, total(Total::Cost).plainText(4), {});
            mark();
            break;
        case Line::GrossResult: {
            const ExactSum gross = total(Total::Sales) - total(Total::Cost);
            writeFixed(blank, gross.signAt(4) < 0 ? QStringLiteral("مجمل خسارة") : QStringLiteral("مجمل ربح"), {}, {},
                       gross.plainText(4));
            mark();
            break;
        }
        case Line::ExpensesHeading:
            writeFixed(blank, QStringLiteral("المصاريف"), dash, dash, dash);
            break;
        case Line::TotalExpenses:
            writeFixed(blank, QStringLiteral("اجمالي المصاريف"), {}, total(Total::Expenses).plainText(4), {});
            mark();
            break;
        case Line::NetWithoutOtherRevenues:
        case Line::NetResult: {
            const ExactSum net = total(Total::Sales) - total(Total::Cost) - total(Total::Expenses);
            const bool loss = net.signAt(4) < 0;
            QString wording;
            if (step.line == Line::NetResult)
                wording = loss ? QStringLiteral("صافي خسارة") : QStringLiteral("صافي ربح");
            else
                wording = loss ? QStringLiteral("صافي خسارة بدون الايرادات الاخرى") : QStringLiteral("صافي ربح بدون الايرادات الاخرى");
            writeFixed(blank, wording, {}, {}, net.plainText(4));
            if (step.line == Line::NetResult) {
                mark();
                grid.currentRow = row;
                grid.currentColumn = 5;
            }
            break;
        }
        }
    }
    return grid;
}
