#pragma once

#include <QString>

// A sum of amounts that loses nothing, however many lines and however large.
//
// Each amount counts as the decimal it stands for, to ten decimals (see
// StoredAmount: the one rule for turning a stored double into an exact
// amount). So 0.1 + 0.2 is 0.3, 3,000,000,000,000.03, held as
// 3,000,000,000,000.0297851..., counts as .03, and 300 receipts of
// 26.6666666666667 come to 8,000.00000001. The sum itself is a whole number
// of ten-billionths, added without rounding; a figure is rounded once, when
// it is shown, half away from zero, so a balance rounds the same under
// "عليه" as under "له".
class ExactSum
{
public:
    ExactSum() = default;
    explicit ExactSum(double amount) { add(amount); }

    void add(double amount);
    void subtract(double amount);

    // Whole units and ten-billionths, as the books count each account's lines.
    static ExactSum fromCounts(qint64 whole, qint64 tenBillionths);
    // The text of a whole number of ten-billionths, as SQL's amount_total
    // gives it (see JournalTotals::exactSum); 0 for anything else.
    static ExactSum fromUnitsText(const QString &text);

    ExactSum &operator+=(const ExactSum &other) { m_units += other.m_units; return *this; }
    ExactSum &operator-=(const ExactSum &other) { m_units -= other.m_units; return *this; }
    friend ExactSum operator+(ExactSum a, const ExactSum &b) { return a += b; }
    friend ExactSum operator-(ExactSum a, const ExactSum &b) { return a -= b; }
    ExactSum operator-() const { ExactSum r; r.m_units = -m_units; return r; }
    friend bool operator==(const ExactSum &a, const ExactSum &b) { return a.m_units == b.m_units; }

    // -1, 0 or 1: the sign of the sum itself, and of the sum as shown at
    // `decimals` decimals (0.004 is 0 at two decimals).
    int sign() const { return m_units > 0 ? 1 : m_units < 0 ? -1 : 0; }
    int signAt(int decimals) const;

    // Plain text at `decimals` decimals (0 to 10): no group separators, no
    // trailing zeros, "-" in front of a negative figure, never "-0".
    QString plainText(int decimals = 10) const;
    // As the home screen shows amounts: two decimals, groups of three.
    QString formatted() const;
    // The figure as the nearest double, at `decimals` decimals.
    double rounded(int decimals = 10) const;

private:
    __int128 m_units = 0;   // ten-billionths
};
