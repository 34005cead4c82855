#include "ExchangeDeal.h"

#include "ExactSum.h"
#include "NumberText.h"

#include <optional>
#include <utility>

namespace ExchangeDeal {

namespace {

const QString kCheckAmount = QStringLiteral("تأكد من المبلغ !! ");
const QString kCheckRate = QStringLiteral("تأكد من سعر الصرف !! ");

using Units = __int128;

Units power10(int n)
{
    Units p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// Rounded towards minus infinity, as RoundHalfUp's floor does.
Units floorDivide(Units a, Units b)
{
    const Units q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

// A number of at most 15 significant digits as the digits of its plain text
// and the count of its decimals.
struct Decimal
{
    Units digits = 0;
    int decimals = 0;
};

Decimal decimalOf(double value)
{
    const QString text = PlainNumber(value);
    Decimal d;
    bool point = false;
    for (const QChar c : text) {
        if (c == QLatin1Char('.')) {
            point = true;
        } else if (c.isDigit()) {
            d.digits = d.digits * 10 + c.digitValue();
            d.decimals += point ? 1 : 0;
        }
    }
    if (text.startsWith(QLatin1Char('-')))
        d.digits = -d.digits;
    return d;
}

// x × y in ten-thousandths, halves towards plus infinity, worked in
// decimals: rounding the binary product can land a ten-thousandth off.
Units tenThousandthsOf(const Decimal &x, const Decimal &y)
{
    const Units product = x.digits * y.digits;   // two numbers of 15 digits at most
    const int decimals = x.decimals + y.decimals;
    if (decimals <= 4)
        return product * power10(4 - decimals);
    // Beyond 10^-30 of the product nothing reaches half a ten-thousandth.
    if (decimals - 4 > 31)
        return 0;
    const Units step = power10(decimals - 4);
    return floorDivide(2 * product + step, 2 * step);
}

// A figure in ten-thousandths as plain text; empty when the grid could not
// take it back as itself (more than 15 significant digits).
QString figureText(Units units)
{
    const bool negative = units < 0;
    Units a = negative ? -units : units;
    QString digits;
    do {
        digits.prepend(QLatin1Char(char('0' + int(a % 10))));
        a /= 10;
    } while (a > 0);
    digits = digits.rightJustified(5, QLatin1Char('0'));
    QString text = digits.left(digits.size() - 4) + QLatin1Char('.') + digits.right(4);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    if (negative && units != 0)
        text.prepend(QLatin1Char('-'));
    const std::optional<double> back = ReadAmount(text);
    return back ? PlainNumber(*back) : QString();
}

// The lines as the entry grid reads and the save sums them: both pairs
// of columns come to the same at four decimals.
bool balances(const QList<QStringList> &rows)
{
    for (const auto &[debitColumn, creditColumn] : {std::pair{3, 4}, std::pair{7, 8}}) {
        ExactSum balance;
        for (const QStringList &row : rows) {
            const std::optional<double> debit = ReadAmount(row[debitColumn]);
            const std::optional<double> credit = ReadAmount(row[creditColumn]);
            if (!debit || !credit)
                return false;
            balance.add(*debit);
            balance.subtract(*credit);
        }
        if (balance.signAt(4) != 0)
            return false;
    }
    return true;
}

QStringList line(const DealAccount &account, const QString &debit, const QString &credit, const QString &currency,
                 const QString &rate, const QString &baseDebit, const QString &baseCredit, const QString &notes)
{
    return {QString(), account.number, account.name, debit, credit, currency, rate, baseDebit, baseCredit,
            QStringLiteral("0"), notes};
}

} // namespace

ExchangeDealLines Build(const ExchangeDealInput &in)
{
    ExchangeDealLines out;
    const std::optional<double> a = ReadAmount(in.amount);
    if (!a) {
        out.message = kCheckAmount;
        return out;
    }
    const std::optional<double> b = ReadAmount(in.purchaseRate);
    const std::optional<double> s = ReadAmount(in.saleRate);
    // Below 0 the sides and the difference turn against the deal, and the
    // entry grid would refuse the lines.
    if (!b || !s || *b < 0 || *s < 0) {
        out.message = kCheckRate;
        return out;
    }
    const Decimal A = decimalOf(*a), B = decimalOf(*b), S = decimalOf(*s);
    const Units boughtUnits = tenThousandthsOf(A, B);
    const Units soldUnits = tenThousandthsOf(A, S);
    const QString amountA = figureText(tenThousandthsOf(A, decimalOf(1)));
    const QString bought = figureText(boughtUnits);
    const QString sold = figureText(soldUnits);
    // The difference closes the gap between the two sides as written.
    const QString difference = figureText(soldUnits - boughtUnits);
    if (amountA.isEmpty() || bought.isEmpty() || sold.isEmpty() || difference.isEmpty()) {
        out.message = kCheckAmount;
        return out;
    }
    const QString zero = QStringLiteral("0");
    const QString one = QStringLiteral("1");
    const QString &c = in.currency;
    const QString &base = in.baseCurrency;
    const QString rateB = PlainNumber(*b);
    const QString rateS = PlainNumber(*s);

    const QString deal = in.amount + QStringLiteral(" ") + c;
    const QString atB = QStringLiteral(" بصرف ") + in.purchaseRate;
    const QString atS = QStringLiteral(" بصرف ") + in.saleRate;
    const QString fromP = QStringLiteral(" من ") + in.seller.name;
    const QString fromT = QStringLiteral(" من ") + in.buyer.name;
    const QString toT = QStringLiteral(" لـ ") + in.buyer.name;

    out.rows = {
        line(in.seller, zero, bought, c, rateB, zero, amountA, QStringLiteral("شراء ") + deal + atB),
        line(in.external, bought, zero, c, rateB, amountA, zero, QStringLiteral("شراء ") + deal + atB + fromP),
        line(in.buyer, sold, zero, c, rateS, amountA, zero, QStringLiteral("بيع ") + deal + atS + fromP),
        line(in.external, zero, bought, c, rateB, zero, amountA, QStringLiteral("بيع ") + deal + atS + toT),
        line(in.difference, zero, difference, base, one, zero, difference,
             QStringLiteral("بيع ") + deal + QStringLiteral(" بصرف البيع ") + in.saleRate
                 + QStringLiteral(" صرف الشراء ") + in.purchaseRate + toT),
        line(in.buyer, zero, sold, c, rateS, zero, amountA, QStringLiteral("استلام ") + deal + atS + fromP),
        line(in.cash, sold, zero, base, one, sold, zero, QStringLiteral("استلام ") + deal + atS + fromT),
        line(in.seller, bought, zero, c, rateB, amountA, zero, QStringLiteral("دفع ") + deal + atB),
        line(in.cash, zero, bought, base, one, zero, bought, QStringLiteral("دفع ") + deal + atB + fromP),
    };
    if (!balances(out.rows)) {
        out.rows.clear();
        out.message = kCheckAmount;
    }
    return out;
}

} // namespace ExchangeDeal
