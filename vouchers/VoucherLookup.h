#pragma once

#include "DbResult.h"

#include <QList>
#include <QString>

#include <optional>

class Connection;

// What a voucher window looks up besides the voucher itself.
namespace VoucherLookup {

struct AccountStanding
{
    qint64 number = 0;
    QString name;
    double balance = 0;   // sum of maden_money - daen_money over all its lines
    int nature = 0;       // 1 debit-natured, 2 credit-natured, 0 unknown
    DbResult result;      // balance and nature are unknown when it failed
};

struct Currency
{
    qint64 id = 0;
    QString symbol;
    double rate = 0;
};

// The account's overall balance and nature; name empty when it is unknown.
AccountStanding StandingOf(Connection &db, qint64 account);

// The one customer or supplier account (types 2 and 3) whose journal lines
// carry the reference; nothing when none or several do, or the reference's
// leading number is not above 0 (or the books could not be read: `result`).
std::optional<AccountStanding> PartyOfReference(Connection &db, const QString &referenceText,
                                                DbResult *result = nullptr);

// Every currency in table order.
QList<Currency> Currencies(Connection &db, DbResult *result = nullptr);
// The first currency with the symbol.
std::optional<Currency> CurrencyBySymbol(Connection &db, const QString &symbol, DbResult *result = nullptr);

} // namespace VoucherLookup
