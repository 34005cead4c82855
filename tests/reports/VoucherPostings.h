#pragma once

#include "ProgramState.h"
#include "TestBooks.h"
#include "VoucherAmounts.h"
#include "VoucherSave.h"

#include <QTest>

// Vouchers stored as the voucher windows store them: the base amount box
// holds amount × rate as the box shows it, unrounded.
struct VoucherPostings
{
    TestBooks &books;
    int nextNumber = 1;

    explicit VoucherPostings(TestBooks &b) : books(b)
    {
        Program().CurrentUserNo = 1;
        books.useExportTool();
    }

    qint64 addDollar(double rate = 3.75)
    {
        const DbResult r = books.db().exec(
            QStringLiteral("INSERT INTO umlaat (id_umlat, name_umlat, sarf_umlat, rmz_umlat) VALUES (2, 'دولار', ?, '$')"),
            {rate});
        if (!r)
            qFatal("addDollar: %s", qPrintable(r.message));
        return 2;
    }

    // A receipt puts the base amount on the cash box's debit and the party's
    // credit; a payment the other way round.
    bool post(int voucherType, qint64 party, qint64 cash, const QString &amount, qint64 currency = 1,
              const QString &symbol = QStringLiteral("محلي"), const QString &rate = QStringLiteral("1"))
    {
        VoucherBoxes b;
        b.number = QString::number(nextNumber++);
        b.date = QStringLiteral("2026/12/16");
        b.partyAccount = QString::number(party);
        b.partyName = QStringLiteral("طرف");
        b.cashAccount = QString::number(cash);
        b.cashName = QStringLiteral("الصندوق");
        b.currencyId = QString::number(currency);
        b.currencySymbol = symbol;
        b.rate = rate;
        b.amount = amount;
        b.baseAmount = VoucherAmounts::BaseAmountText(amount, rate, 2, {});
        const VoucherSaveResult r = VoucherSave(books.db(), voucherType).save(b, {});
        if (r.outcome != VoucherSaveResult::Stored)
            qWarning("voucher %s not stored: %s", qPrintable(b.number), qPrintable(r.message));
        return r.outcome == VoucherSaveResult::Stored;
    }
};

// A fresh install's first days: three dollar receipts from three customers,
// the rent, a payment to an account of type 15 and a sale, all through the
// books' own cash box. A net loss of 382.25; the sides come to 6,775.785.
inline bool postFreshInstallDays(TestBooks &books)
{
    VoucherPostings v(books);
    const qint64 dollar = v.addDollar();
    const qint64 cash = 60001;
    const qint64 customers[] = {books.addAccount(20001, QStringLiteral("محمد علي"), 2),
                                books.addAccount(20002, QStringLiteral("شركة النور"), 2),
                                books.addAccount(20003, QStringLiteral("Omar Trading"), 2)};
    const qint64 rent = books.addAccount(180001, QStringLiteral("إيجار المحل"), 18);
    const qint64 costReduction = books.addAccount(150001, QStringLiteral("تسوية تكلفة"), 15);
    const qint64 sales = books.addAccount(80001, QStringLiteral("المبيعات النقدية"), 8);
    const QString usd = QStringLiteral("$"), rate = QStringLiteral("3.75");
    return v.post(ReceiptVoucher, customers[0], cash, QStringLiteral("0.065"), dollar, usd, rate)
        && v.post(ReceiptVoucher, customers[1], cash, QStringLiteral("1806.798"), dollar, usd, rate)
        && v.post(ReceiptVoucher, customers[2], cash, QStringLiteral("0.013"), dollar, usd, rate)
        && v.post(PaymentVoucher, rent, cash, QStringLiteral("350.25"))
        && v.post(PaymentVoucher, costReduction, cash, QStringLiteral("40"))
        && v.post(ReceiptVoucher, sales, cash, QStringLiteral("8"));
}
