#pragma once

#include "AccountChooser.h"
#include "Connection.h"
#include "ExactSum.h"
#include "EntrySheet.h"
#include "ProgramState.h"
#include "TestBooks.h"

#include <QList>
#include <QStringList>

// Books with three accounts, a dollar at 3.75 next to the base currency,
// and the exchange-difference account the books come with.
struct EntryBooks
{
    TestBooks books;

    EntryBooks()
    {
        books.addAccount(20001, QStringLiteral("محمد علي"), 2);
        books.addAccount(30001, QStringLiteral("شركة النور"), 3);
        books.addAccount(60002, QStringLiteral("صندوق الفرع"), 6);
        books.db().exec(QStringLiteral("INSERT INTO umlaat (id_umlat, name_umlat, sarf_umlat, rmz_umlat) "
                                       "VALUES (2, 'دولار', 3.75, '$')"));
        ProgramState &p = Program();
        p.CurrentUserNo = 2;
        p.ProgramTitle = QStringLiteral("دفتر");
        p.BaseCurrencySymbol = QStringLiteral("محلي");
        p.ExchangeRateMethod = 2;
        p.EntryEditAllowed = 0;
    }

    Connection &db() { return books.db(); }
    int lines(const QString &where = {}, const QVariantList &params = {})
    {
        return books.count(QStringLiteral("moneylst"), where, params);
    }
    // Base debits less credits of every stored line of type 3, summed exactly.
    ExactSum storedBalance()
    {
        RecordSet rows;
        books.db().query(QStringLiteral("SELECT maden_money, daen_money FROM moneylst WHERE type_money = 3"), rows);
        ExactSum balance;
        for (int i = 0; i < rows.recordCount(); ++i) {
            balance.add(rows.value(i, QStringLiteral("maden_money")).toDouble());
            balance.subtract(rows.value(i, QStringLiteral("daen_money")).toDouble());
        }
        return balance;
    }
    // Every stored line of type 3, in insertion order, as text.
    QStringList stored()
    {
        RecordSet rows;
        books.db().query(QStringLiteral(
            "SELECT no_money, hesab_money, maden_money, daen_money, maden2_money, daen2_money, umlah_money, "
            "sarf_money, hoaleh_money, notes_money, user_money FROM moneylst WHERE type_money = 3 ORDER BY id_money"),
            rows);
        QStringList out;
        for (int i = 0; i < rows.recordCount(); ++i) {
            QStringList cells;
            for (const QString &f : rows.fields())
                cells << rows.text(i, f);
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }
};

class FakeChooser : public AccountChooser
{
public:
    FakeChooser() { AccountChoosers::set(this); }
    ~FakeChooser() override { AccountChoosers::set(nullptr); }
    std::optional<ChosenAccount> choose(QWidget *) override
    {
        ++calls;
        return answers.isEmpty() ? std::nullopt : answers.takeFirst();
    }
    void queue(qint64 number, const QString &name)
    {
        ChosenAccount a;
        a.number = number;
        a.name = name;
        answers.append(a);
    }
    void queueNothing() { answers.append(std::nullopt); }
    QList<std::optional<ChosenAccount>> answers;
    int calls = 0;
};
