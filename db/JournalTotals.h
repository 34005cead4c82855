#pragma once

#include <QString>

class Connection;

// Balances read the journal summed per account and currency: the totals the
// books keep beside the journal, or, in books whose totals are of another
// form, the same sums over the lines. Every amount counts as StoredAmount
// reads it; an empty side counts as no amount.
namespace JournalTotals {

// The form of the kept totals this version makes (journal-totals.sql); the
// books keep it in moneylst_totals_form, with the signature of the tables
// and triggers that keep them.
constexpr int CurrentForm = 5;

enum class Form {
    Current,   // this version's, as this version made them
    Earlier,   // an earlier version's, none, or not what their row names: the installer counts them anew
    Unknown,   // a later version's: balances come from the lines
};
Form form(Connection &db);
bool areCurrent(Connection &db);

// What the books hold of the kept totals' tables and triggers, as one text
// (the form row holds its hash).
QString signature(Connection &db);

// A table expression with the columns hesab_money, umlah_money, whole,
// fraction, odd, lost and exact, for use after FROM or JOIN, one row per
// account and currency. Where lost is 0 and whole and fraction are integers,
// whole * 10^10 + fraction is the sum of maden_money - daen_money over the
// lines of that account and currency in ten-billionths, but for the odd
// lines of moneylst_odd, which the program adds. Else exact is that sum as
// the text of ten-billionths (ExactSum::fromUnitsText), or, where it is null
// too, the lines must be summed.
QString perAccountAndCurrency(Connection &db);

// For a query over moneylst lines named `alias`: one column, named exact,
// that holds the exact sum of their debits less credits (for
// ExactSum::fromUnitsText), however many and however large.
QString exactSum(const QString &alias);

} // namespace JournalTotals
