#pragma once

#include "VoucherBoxes.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class Connection;
struct DbResult;

struct VoucherSaveResult
{
    // CurrencyGone: refused for a currency no longer stored; the window's list is out of date.
    enum Outcome { Stored, Refused, CurrencyGone, Withdrawn, Failed };
    Outcome outcome = Stored;
    QString message;          // the refusal or failure to show; empty otherwise
};

// Checks a voucher and stores it as one journal document of two lines (the
// party line first, then the cash-box line) in one transaction, then queues
// one export notice per line.
class VoucherSave
{
public:
    // Asked the payment's overdraft questions; true means "stop the save".
    using Asker = std::function<bool(const QString &question)>;

    VoucherSave(Connection &db, int voucherType);

    VoucherSaveResult save(const VoucherBoxes &boxes, const Asker &askStop);

    // The first check the voucher fails, in the order they run; empty when
    // it passes them all. The duplicate number is checked later, by save().
    QString refusal(const VoucherBoxes &boxes) const;
    // The overdraft questions a payment asks, party first (receipts ask none).
    QStringList overdraftQuestions(const VoucherBoxes &boxes) const;
    // The twenty values of a line's export notice.
    static QStringList noticeValues(int voucherType, const VoucherBoxes &boxes, bool partyLine,
                                    double maden, double daen, double maden2, double daen2, int user);

    static QString storeFailedMessage();
    // The refusals of a voucher whose account or currency was deleted after it was chosen.
    static QString accountGoneMessage(const QString &account);
    static QString currencyGoneMessage(const QString &symbol);

private:
    VoucherSaveResult failed(const DbResult &failure) const;
    // Inside the save's transaction: the first account or currency of the
    // voucher that is no longer stored; nothing when all are.
    std::optional<VoucherSaveResult> goneRows(const VoucherBoxes &boxes) const;

    Connection &m_db;
    int m_type;
};
