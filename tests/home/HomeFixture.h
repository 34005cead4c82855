#pragma once

#include "AccountChooser.h"
#include "ScriptedPrompts.h"
#include "TestBooks.h"

#include <QString>
#include <QTest>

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
