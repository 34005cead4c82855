#include "StoredAmount.h"

#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>

namespace StoredAmount {

namespace {

constexpr double kLimit = 1e20;

constexpr Units power10(int n)
{
    Units p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// Rounds digits * 10^-places half up to ten-thousandths (digits >= 0).
Units roundToTenThousandths(Units digits, int places)
{
    if (places <= 4)
        return digits * power10(4 - places);
    if (places > 4 + 38)
        return 0;
    const Units step = power10(places - 4);
    return (digits + step / 2) / step;
}

// The shortest decimal of a (> 0, finite): the first of 15, 16 and 17
// significant digits, rounded half up, that reads back as a. (Where two of
// one length read back as a, half up takes the same one as SQLite's printf,
// which journal-totals.sql reads by.)
Units shortestTenThousandths(double a)
{
    // a's exact digits, enough of them that rounding at the 17th is exact.
    char exact[48];
    const auto written = std::to_chars(exact, exact + sizeof exact, a, std::chars_format::scientific, 30);
    const char *e = std::find(exact, written.ptr, 'e');
    int exponent = 0;
    std::from_chars(e + 1 + (e[1] == '+'), written.ptr, exponent);
    char digits[32];
    int count = 0;
    for (const char *p = exact; p < e; ++p)
        if (*p != '.')
            digits[count++] = *p;
    for (int length = 15; length <= 17; ++length) {
        char rounded[20];
        std::copy(digits, digits + length, rounded);
        int roundedExponent = exponent;
        if (digits[length] >= '5') {
            int j = length - 1;
            while (j >= 0 && rounded[j] == '9')
                rounded[j--] = '0';
            if (j >= 0) {
                ++rounded[j];
            } else {
                rounded[0] = '1';
                ++roundedExponent;
            }
        }
        // rounded[0..length) * 10^(roundedExponent - length + 1) read back.
        char text[40];
        char *t = std::copy(rounded, rounded + length, text);
        *t++ = 'e';
        t = std::to_chars(t, text + sizeof text, roundedExponent - length + 1).ptr;
        double back = 0;
        std::from_chars(text, t, back);
        if (back == a || length == 17) {
            Units value = 0;
            for (int i = 0; i < length; ++i)
                value = value * 10 + (rounded[i] - '0');
            return roundToTenThousandths(value, length - 1 - roundedExponent);
        }
    }
    return 0;
}

} // namespace

Units tenThousandths(double amount)
{
    if (!(amount == amount) || amount == 0)
        return 0;
    const bool negative = amount < 0;
    const double a = std::min(std::fabs(amount), kLimit);
    // Most amounts lie well inside one step of the rounding: their bits,
    // read exactly, round as their shortest decimal does. a = mantissa * 2^exponent.
    const auto bits = std::bit_cast<quint64>(a);
    const int biased = int(bits >> 52);
    const quint64 fraction = bits & ((quint64(1) << 52) - 1);
    const qint64 mantissa = qint64(biased ? fraction | (quint64(1) << 52) : fraction);
    const int exponent = (biased ? biased : 1) - 1075;
    // a * 10^4 = mantissa * 5^4 * 2^(exponent + 4). Its part below one
    // ten-thousandth, against a half, tells how far a lies from a tie; the
    // shortest decimal lies within half of the mantissa's last bit (625 of
    // these units, scaled) of a, so past that distance both round alike.
    const int shift = -(exponent + 4);
    Units units;
    if (shift > 0 && shift < 63) {
        // mantissa * 625 stays below 2^63.
        const quint64 scaled = quint64(mantissa) * 625;
        const quint64 one = quint64(1) << shift;
        const quint64 below = scaled & (one - 1);
        const bool up = below >= one / 2;
        const quint64 distance = up ? below - one / 2 : one / 2 - below;
        units = distance > 625 ? Units((scaled >> shift) + (up ? 1 : 0)) : shortestTenThousandths(a);
    } else {
        // Below 2^-15 or past 2^48, where a double's own value is not the
        // decimal it stands for, or does not round as it does.
        units = shortestTenThousandths(a);
    }
    return negative ? -units : units;
}

bool split(double amount, qint64 &whole, qint64 &fraction)
{
    const Units units = tenThousandths(amount);
    const Units w = units / 10000;
    fraction = qint64(units % 10000);
    if (w > std::numeric_limits<qint64>::max() || w < std::numeric_limits<qint64>::min()) {
        whole = 0;
        return false;
    }
    whole = qint64(w);
    return true;
}

namespace {

void part(sqlite3_context *context, sqlite3_value **argv, bool wantWhole)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_int64(context, 0);
        return;
    }
    const double amount = sqlite3_value_double(argv[0]);
    qint64 whole = 0, fraction = 0;
    if (split(amount, whole, fraction)) {
        sqlite3_result_int64(context, wantWhole ? whole : fraction);
        return;
    }
    const Units units = tenThousandths(amount);
    if (wantWhole)
        sqlite3_result_double(context, double(units / 10000));
    else
        sqlite3_result_int64(context, qint64(units % 10000));
}

} // namespace

int registerFunctions(sqlite3 *db)
{
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    int rc = sqlite3_create_function_v2(
        db, "amount_whole", 1, flags, nullptr,
        [](sqlite3_context *c, int, sqlite3_value **v) { part(c, v, true); }, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function_v2(
            db, "amount_fraction", 1, flags, nullptr,
            [](sqlite3_context *c, int, sqlite3_value **v) { part(c, v, false); }, nullptr, nullptr, nullptr);
    return rc;
}

} // namespace StoredAmount
