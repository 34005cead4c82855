#include "IncomeStatement.h"

#include "Connection.h"
#include "NumberText.h"
#include "RecordSet.h"

#include <QHash>

#include <optional>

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
    typeLine(13, "-", CreditLessDebit, Total::Cost, -1),
    typeLine(14, "-", CreditLessDebit, Total::Cost, -1),
    typeLine(15, "-", DebitLessCredit, Total::Cost, -1),
    typeLine(16, "-", DebitLessCredit, Total::Cost, -1),
    typeLine(17, "-", DebitLessCredit, Total::Cost, -1),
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

// Amounts and results are judged and shown at four decimals, so the
// residues of summed doubles never turn a zero into a sign.
double rounded(double x) { return RoundHalfUp(x, 4); }
QString shown(double x) { return PlainNumber(rounded(x)); }

std::optional<double> number(const QVariant &value)
{
    if (value.isNull() || !value.isValid())
        return std::nullopt;
    bool ok = false;
    const double d = value.toDouble(&ok);
    return ok ? std::optional<double>(d) : std::nullopt;
}

} // namespace

QString IncomeStatement::querySql()
{
    // Per-account sums first, so the journal is read once along its account index.
    return QStringLiteral(
        "SELECT t.no_HesabatType AS no_HesabatType, t.name_HesabatType AS name_HesabatType, "
        "t.no01_HesabatType AS no01_HesabatType, SUM(s.maden) AS Summaden_money, SUM(s.daen) AS Sumdaen_money, "
        "t.no02_HesabatType AS no02_HesabatType "
        "FROM hesabat h INNER JOIN HesabatType t ON h.type_hesabat = t.no_HesabatType "
        "LEFT JOIN (SELECT hesab_money, SUM(maden_money) AS maden, SUM(daen_money) AS daen "
        "           FROM moneylst GROUP BY hesab_money) s ON s.hesab_money = h.no_hesabat "
        "GROUP BY t.no_HesabatType, t.name_HesabatType, t.no01_HesabatType, t.no02_HesabatType "
        "HAVING t.no02_HesabatType = 1 "
        "ORDER BY t.no_HesabatType");
}

StatementGrid IncomeStatement::build(Connection &db)
{
    StatementGrid grid({QStringLiteral("م"), QStringLiteral("الحالة"), QStringLiteral("البيان"),
                        QStringLiteral("المبالغ"), QStringLiteral("النتائج"), QStringLiteral("الخلاصة")},
                       {400, 600, 4000, 1850, 1850, 1850}, 33);
    grid.markFirstColumn = 1;
    grid.markLastColumn = 5;

    RecordSet types;
    grid.result = db.query(querySql(), types);
    if (!grid.result)
        return grid;

    QHash<int, int> rowOfType;
    for (int i = 0; i < types.recordCount(); ++i) {
        bool ok = false;
        const int code = types.value(i, "no_HesabatType").toInt(&ok);
        if (ok && !rowOfType.contains(code))
            rowOfType.insert(code, i);
    }

    double totals[3] = {0, 0, 0};
    auto total = [&](Total t) -> double & { return totals[int(t)]; };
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
    const QString blank = QStringLiteral(" ");
    const QString dash = QStringLiteral("-");

    for (const Step &step : Steps) {
        const bool isFirst = first;
        first = false;
        switch (step.line) {
        case Line::Type: {
            const auto found = rowOfType.constFind(step.type);
            if (found == rowOfType.constEnd())
                break;
            if (!isFirst)
                ++row;
            grid.setCell(row, 0, QString::number(row));
            grid.setCell(row, 1, QString::fromLatin1(step.sign));
            grid.setCell(row, 2, types.text(*found, "name_HesabatType"));
            for (int c = 3; c <= 5; ++c)
                grid.setCell(row, c, QString());
            const auto debit = number(types.value(*found, "Summaden_money"));
            const auto credit = number(types.value(*found, "Sumdaen_money"));
            if (debit && credit) {
                const double amount = rounded(step.direction == CreditLessDebit ? *credit - *debit : *debit - *credit);
                grid.setCell(row, step.column, PlainNumber(amount));
                total(step.total) += step.effect * amount;
            }
            break;
        }
        case Line::NetSales:
            writeFixed(blank, QStringLiteral("صافي المبيعات"), {}, shown(total(Total::Sales)), {});
            break;
        case Line::Separator:
            writeFixed(blank, dash, dash, dash, dash);
            break;
        case Line::GoodsAvailable:
            writeFixed(blank, QStringLiteral("تكلفة البضاعة المتاحة للبيع"), {}, shown(total(Total::Cost)), {});
            break;
        case Line::CostOfGoodsSold:
            writeFixed(blank, QStringLiteral("تكلفة البضاعة المباعة"), {}, shown(total(Total::Cost)), {});
            break;
        case Line::GrossResult: {
            const double gross = rounded(total(Total::Sales) - total(Total::Cost));
            writeFixed(blank, gross < 0 ? QStringLiteral("مجمل خسارة") : QStringLiteral("مجمل ربح"), {}, {}, PlainNumber(gross));
            break;
        }
        case Line::ExpensesHeading:
            writeFixed(blank, QStringLiteral("المصاريف"), dash, dash, dash);
            break;
        case Line::TotalExpenses:
            writeFixed(blank, QStringLiteral("اجمالي المصاريف"), {}, shown(total(Total::Expenses)), {});
            break;
        case Line::NetWithoutOtherRevenues:
        case Line::NetResult: {
            const double net = rounded(total(Total::Sales) - total(Total::Cost) - total(Total::Expenses));
            const bool loss = net < 0;
            QString wording;
            if (step.line == Line::NetResult)
                wording = loss ? QStringLiteral("صافي خسارة") : QStringLiteral("صافي ربح");
            else
                wording = loss ? QStringLiteral("صافي خسارة بدون الايرادات الاخرى") : QStringLiteral("صافي ربح بدون الايرادات الاخرى");
            writeFixed(blank, wording, {}, {}, PlainNumber(net));
            break;
        }
        }
    }

    for (int r : {NetSalesRow, GoodsAvailableRow, CostOfGoodsSoldRow, GrossResultRow, TotalExpensesRow, NetResultRow})
        grid.marks[r] = StatementGrid::Mark::Subtotal;
    grid.currentRow = NetResultRow;
    grid.currentColumn = 5;
    return grid;
}
