#pragma once

#include <QString>

class Connection;

// Balances read the journal summed per account and currency: the totals the
// books keep beside the journal, or, in books whose totals are of another
// form, the same sums over the lines. Every amount counts as StoredAmount
// reads it; an empty side counts as no amount.
namespace JournalTotals {

// The form of the kept totals this version makes (journal-totals.sql); the
// books keep it in moneylst_totals_form.
constexpr int CurrentForm = 4;

enum class Form {
    Current,   // this version's
    Earlier,   // an earlier version's, or none: the installer counts them anew
    Unknown,   // a later version's: balances come from the lines
};
Form form(Connection &db);
bool areCurrent(Connection &db);

// A table expression with the columns hesab_money, umlah_money, whole,
// fraction and exact, for use after FROM or JOIN. Where whole is not null,
// whole * 10^10 + fraction is the sum of maden_money - daen_money over the
// lines of that account and currency in ten-billionths; else exact is that
// sum as the text of ten-billionths (ExactSum::fromUnitsText), or, where it
// is null too, the lines must be summed (the totals leave some of their
// amounts to the program, or their sum passed 64 bits).
QString perAccountAndCurrency(Connection &db);

// For a query over moneylst lines named `alias`: one column, named exact,
// that holds the exact sum of their debits less credits (for
// ExactSum::fromUnitsText), however many and however large.
QString exactSum(const QString &alias);

// The sum over the rows of perAccountAndCurrency named `alias` in a grouped
// query, as a floating-point figure, for a list that shows it.
QString summed(const QString &alias);

} // namespace JournalTotals
