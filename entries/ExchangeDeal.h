#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One account row of the exchange-deal window.
struct DealAccount
{
    QString number;
    QString name;
};

// The exchange-deal window's boxes as typed and picked.
struct ExchangeDealInput
{
    QString amount;            // of the deal currency
    QString purchaseRate;
    QString saleRate;
    QString currency;          // the deal currency's symbol
    QString baseCurrency;      // the base currency's symbol
    DealAccount seller;
    DealAccount external;
    DealAccount buyer;
    DealAccount cash;
    DealAccount difference;
};

// The nine entry lines of a deal (grid columns 0 to 10, column 0 left
// empty), or the message that refuses a box.
struct ExchangeDealLines
{
    QString message;
    QList<QStringList> rows;

    bool ok() const { return message.isEmpty(); }
};

namespace ExchangeDeal {

// An amount A bought at rate B from the seller and sold at rate S to the
// buyer, paid and received through the cash account, with the rate
// difference A x (S - B) on the difference account. Amounts are worked out
// in decimals and rounded half up to 4 decimals; an empty amount box counts
// as 0. Refused: a box that is no number, a rate below 0, and a deal whose
// nine lines, read back as the entry grid reads them, would not balance
// exactly at 4 decimals (a figure past the 15 digits a number keeps).
ExchangeDealLines Build(const ExchangeDealInput &input);

} // namespace ExchangeDeal
