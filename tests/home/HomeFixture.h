#pragma once

#include "AccountChooser.h"
#include "ScriptedPrompts.h"
#include "TestBooks.h"
#include "Transaction.h"

#include <QRandomGenerator>
#include <QString>
#include <QTest>
#include <QVector>

// Books with a second currency and helpers to add journal lines directly.
struct HomeBooks
{
    TestBooks books;
    ScriptedPrompts prompts;

    HomeBooks()
    {
        // Currency 2 "$" at 3.75 beside the local "محلي" (id 1).
        check(books.db().exec(QStringLiteral(
            "INSERT INTO umlaat (id_umlat, name_umlat, sarf_umlat, rmz_umlat) VALUES (2, 'دولار', 3.75, '$')")));
    }

    static void check(const DbResult &r)
    {
        if (!r)
            qFatal("%s: %s", qPrintable(r.statement), qPrintable(r.message));
    }

    Connection &db() { return books.db(); }

    // One journal line; debit and credit in the line's currency, base = amount / rate.
    qint64 line(qint64 account, double debit2, double credit2, int currency = 1, double rate = 1,
                const QString &date = QStringLiteral("2026/01/10"), int number = 1, int type = 3,
                qint64 reference = 0, const QString &notes = QStringLiteral("بيان"))
    {
        check(db().exec(QStringLiteral(
                            "INSERT INTO moneylst (date1_money, no_money, type_money, hesab_money, maden_money, daen_money, "
                            "maden2_money, daen2_money, umlah_money, sarf_money, hoaleh_money, notes_money, user_money, "
                            "hoaleh2_money, hoaleh3_money) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1, 0, 0)"),
                        {date, number, type, account, debit2 / rate, credit2 / rate, debit2, credit2, currency, rate,
                         reference, notes}));
        return db().lastInsertId();
    }
    // Receipts of up to 2,000,000 (whole cents) from `parties` customers
    // 20101.. into the cash box 60001, one in five in dollars, numbered from 0
    // and stored in one transaction.
    struct Receipt
    {
        qint64 cents;
        qint64 party;
        int currency;
    };
    QVector<Receipt> addLargeReceipts(int documents, int parties)
    {
        check(db().exec(QStringLiteral("PRAGMA cache_size = -262144")));   // the journal's indexes in memory
        for (int p = 0; p < parties; ++p)
            books.addAccount(20101 + p, QStringLiteral("عميل %1").arg(p), 2);
        QVector<Receipt> receipts;
        QRandomGenerator random(20261216);
        Transaction t(db());
        for (int n = 0; n < documents; ++n) {
            const Receipt r{1 + qint64(random.bounded(200000000)), 20101 + random.bounded(parties), n % 5 ? 1 : 2};
            receipts.append(r);
            line(60001, r.cents / 100.0, 0, r.currency, 1, QStringLiteral("2026/01/10"), n, 1);
            line(r.party, 0, r.cents / 100.0, r.currency, 1, QStringLiteral("2026/01/10"), n, 1);
        }
        check(t.commit());
        return receipts;
    }
    // A line whose base amounts are given as they are.
    qint64 baseLine(qint64 account, double debit, double credit, double debit2, double credit2, int currency,
                    double rate, const QString &date = QStringLiteral("2026/01/10"))
    {
        check(db().exec(QStringLiteral(
                            "INSERT INTO moneylst (date1_money, no_money, type_money, hesab_money, maden_money, daen_money, "
                            "maden2_money, daen2_money, umlah_money, sarf_money, hoaleh_money, notes_money, user_money) "
                            "VALUES (?, 1, 3, ?, ?, ?, ?, ?, ?, ?, 0, '', 1)"),
                        {date, account, debit, credit, debit2, credit2, currency, rate}));
        return db().lastInsertId();
    }
};

// Hands back a set account, or none (a search that matched nothing).
class FixedChooser : public AccountChooser
{
public:
    explicit FixedChooser(std::optional<ChosenAccount> account) : m_account(std::move(account))
    {
        AccountChoosers::set(this);
    }
    ~FixedChooser() override { AccountChoosers::set(nullptr); }
    std::optional<ChosenAccount> choose(QWidget *) override
    {
        ++asked;
        return m_account;
    }
    int asked = 0;

private:
    std::optional<ChosenAccount> m_account;
};
