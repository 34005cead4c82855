#pragma once

#include <QString>

// A sum of amounts that loses nothing, however many lines and however large.
//
// Each amount counts as the decimal number it stands for: the number its
// plain text gives (its first 15 significant digits, as PlainNumber writes
// it), with never fewer than 4 decimals (a base amount of 10^11 keeps its
// ten-thousandths) and never more than 10. So 0.1 + 0.2 is 0.3, and a base
// amount of 0.065 × 3.75 counts as 0.24375. The sum itself is a whole number
// of 10^-10, added without rounding; a figure is rounded once, when it is
// read for display, half away from zero, so a balance rounds the same under
// "عليه" as under "له".
//
// Amounts beyond 10^20 (no box takes one) count as 10^20.
class ExactSum
{
public:
    ExactSum() = default;
    explicit ExactSum(double amount) { add(amount); }

    void add(double amount);
    void subtract(double amount);

    // The sum a compensated running total (total + compensation, as the
    // books keep per account) stands for, read by the same rule as one amount.
    static ExactSum fromCompensated(double total, double compensation);
    // Whole units and ten-thousandths, as the books count each account's lines.
    static ExactSum fromCounts(qint64 whole, qint64 tenThousandths);

    ExactSum &operator+=(const ExactSum &other) { m_units += other.m_units; return *this; }
    ExactSum &operator-=(const ExactSum &other) { m_units -= other.m_units; return *this; }
    friend ExactSum operator+(ExactSum a, const ExactSum &b) { return a += b; }
    friend ExactSum operator-(ExactSum a, const ExactSum &b) { return a -= b; }
    ExactSum operator-() const { ExactSum r; r.m_units = -m_units; return r; }
    friend bool operator==(const ExactSum &a, const ExactSum &b) { return a.m_units == b.m_units; }

    // -1, 0 or 1: the sign of the sum itself, and of the sum as shown at
    // `decimals` decimals (0.00004 is 0 at four decimals).
    int sign() const { return m_units > 0 ? 1 : m_units < 0 ? -1 : 0; }
    int signAt(int decimals) const;

    // Plain text at `decimals` decimals (0 to 10): no group separators, no
    // trailing zeros, "-" in front of a negative figure, never "-0".
    QString plainText(int decimals = 4) const;
    // As the home screen shows amounts: two decimals, groups of three.
    QString formatted() const;
    // The shown figure as a number, for code that reads a box back.
    double rounded(int decimals = 4) const;

private:
    __int128 m_units = 0;   // in 10^-10
};
