#include "ExchangeDeal.h"

#include "ExactSum.h"
#include "NumberText.h"

#include <cmath>
#include <optional>

namespace ExchangeDeal {

namespace {

const QString kCheckAmount = QStringLiteral("تأكد من المبلغ !! ");
const QString kCheckRate = QStringLiteral("تأكد من سعر الصرف !! ");


QString amount(double value)
{
    return PlainNumber(RoundHalfUp(value, 4));
}

// Whether a figure rounded to 4 decimals is written as itself: one past
// the 15 digits a number keeps would be written as another.
bool writtenWhole(double rounded)
{
    const std::optional<double> back = std::isfinite(rounded) ? ReadAmount(PlainNumber(rounded)) : std::nullopt;
    return back && *back == rounded;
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
    const double A = *a, B = *b, S = *s;
    const double roundedBought = RoundHalfUp(A * B, 4);
    const double roundedSold = RoundHalfUp(A * S, 4);
    // The difference as the two rounded sides' gap keeps both column pairs balanced to the last decimal.
    const double roundedDifference = RoundHalfUp(roundedSold - roundedBought, 4);
    // The lines balance only when the difference, as written, closes the
    // gap between the sides to the last decimal.
    if (!writtenWhole(roundedBought) || !writtenWhole(roundedSold)
        || !(ExactSum(roundedBought) + ExactSum(roundedDifference) == ExactSum(roundedSold))) {
        out.message = kCheckAmount;
        return out;
    }
    const QString amountA = amount(A);
    const QString bought = PlainNumber(roundedBought);
    const QString sold = PlainNumber(roundedSold);
    const QString zero = QStringLiteral("0");
    const QString one = QStringLiteral("1");
    const QString &c = in.currency;
    const QString &base = in.baseCurrency;
    const QString rateB = PlainNumber(B);
    const QString rateS = PlainNumber(S);
    const QString difference = PlainNumber(roundedDifference);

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
    return out;
}

} // namespace ExchangeDeal
