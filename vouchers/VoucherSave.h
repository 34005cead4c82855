#pragma once

#include "VoucherBoxes.h"

#include <QString>
#include <QStringList>

#include <functional>

class Connection;
struct DbResult;

struct VoucherSaveResult
{
    enum Outcome { Stored, Refused, Withdrawn, Failed };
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

private:
    VoucherSaveResult failed(const DbResult &failure) const;

    Connection &m_db;
    int m_type;
};
