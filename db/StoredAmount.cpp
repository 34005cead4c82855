#include "StoredAmount.h"

#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

// The plain reading below must be made of the very double operations the SQL
// reading makes, one rounding each: no fused multiply-add may join them.
#pragma GCC optimize("fp-contract=off")

namespace StoredAmount {

namespace {

constexpr double Limit = 1e20;
constexpr double Two53 = 9007199254740992.0;
constexpr double Two51 = 2251799813685248.0;
constexpr double FourDecimalsBelow = 549755813888.0;   // 2^39

constexpr Units power10(int n)
{
    Units p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

constexpr double Powers[] = {1.0, 10.0, 100.0, 1000.0, 10000.0, 100000.0, 1000000.0, 10000000.0, 100000000.0,
                             1000000000.0, 10000000000.0, 100000000000.0};

// The most decimals at which at most one decimal reads back as an amount
// below `below`: no two lie within the double's own step of each other.
struct Level
{
    double below;
    int decimals;
};
constexpr Level Levels[] = {{524288.0, 10},         {8388608.0, 9},          {67108864.0, 8},
                            {536870912.0, 7},       {8589934592.0, 6},       {68719476736.0, 5},
                            {549755813888.0, 4},    {8796093022208.0, 3},    {70368744177664.0, 2},
                            {562949953421312.0, 1}, {Two53, 0}};

bool readsBack(qint64 digits, double power, double a)
{
    return double(digits) / power == a;
}

// Of k - 1, k and k + 1 (k the nearest to y = a * power), the one that reads
// back as a, or -1: where at most one decimal reads back at these decimals.
// A decimal that does lies within a hair of a * power, so the divisions that
// could not tell are left out; the result is that of trying all three.
qint64 nearestReadingBack(double a, double power, double y, qint64 k)
{
    const double hair = y / Two51;
    const double off = std::fabs(y - double(k));
    if (off <= hair && readsBack(k, power, a))
        return k;
    if (off <= 0.5 - hair)
        return -1;
    if (readsBack(k - 1, power, a))
        return k - 1;
    return readsBack(k + 1, power, a) ? k + 1 : -1;
}

// The shortest decimal of a (> 0, finite, at most Limit) as std::to_chars
// writes it, in ten-billionths, half up past the tenth decimal.
Units shortestTenBillionths(double a)
{
    char text[40];
    const auto written = std::to_chars(text, text + sizeof text, a, std::chars_format::scientific);
    const char *e = std::find(text, written.ptr, 'e');
    int exponent = 0;
    std::from_chars(e + 1 + (e[1] == '+'), written.ptr, exponent);
    Units digits = 0;
    int count = 0;
    for (const char *p = text; p < e; ++p) {
        if (*p != '.') {
            digits = digits * 10 + (*p - '0');
            ++count;
        }
    }
    const int places = count - 1 - exponent;   // decimals of digits * 10^-places
    if (places <= 10)
        return digits * power10(10 - places);
    if (places - 10 > 18)
        return 0;
    const Units step = power10(places - 10);
    return (digits + step / 2) / step;
}

} // namespace

bool plainReading(double amount, Units &units)
{
    const double a = std::fabs(amount);
    if (a == 0) {
        units = 0;
        return true;
    }
    if (!(a < Two53))
        return false;
    // Most amounts have at most four decimals: below 2^39 one such decimal
    // at most reads back as a, and a nearest one that does is the shortest.
    if (a < FourDecimalsBelow) {
        const double y = a * 10000.0;
        const qint64 k = nearestReadingBack(a, 10000.0, y, qint64(y + 0.5));
        if (k >= 0) {
            units = Units(amount < 0 ? -k : k) * 1000000;
            return true;
        }
    }
    int level = 0;
    while (!(a < Levels[level].below))
        ++level;
    const int decimals = Levels[level].decimals;
    const double p = Powers[decimals];
    const double y = a * p;
    const qint64 k = qint64(y + 0.5);
    // At these decimals at most one decimal reads back as a, and it lies
    // within one of the nearest to y: it is the shortest, written out.
    qint64 j = nearestReadingBack(a, p, y, k);
    Units found = 0;
    if (j >= 0) {
        found = Units(j) * power10(10 - decimals);
    } else if (decimals == 10) {
        // More than ten decimals: a rounds as its shortest decimal does
        // unless both lie within a hair of a tie, where only a tie that reads
        // back as a tells.
        const qint64 t = qint64(y);
        const double f = y - double(t);
        const double hair = y / Two51;
        if (f - 0.5 > hair)
            found = t + 1;
        else if (0.5 - f > hair)
            found = t;
        else if (a < 32768.0 && double(2 * t + 1) / 20000000000.0 == a)
            found = t + 1;
        else
            return false;
    } else {
        // One decimal more: one of those that read back is the shortest, the
        // one nearest a, which is k2 unless a lies within a hair of a half.
        const double q = Powers[decimals + 1];
        const double y2 = a * q;
        if (!(y2 < Two53))
            return false;
        const qint64 k2 = qint64(y2 + 0.5);
        if (readsBack(k2, q, a)) {
            if ((readsBack(k2 - 1, q, a) || readsBack(k2 + 1, q, a)) && std::fabs(y2 - double(k2)) > 0.5 - y2 / Two51)
                return false;
            j = k2;
        } else if (readsBack(k2 - 1, q, a)) {
            j = k2 - 1;
        } else if (readsBack(k2 + 1, q, a)) {
            j = k2 + 1;
        } else {
            return false;
        }
        found = Units(j) * power10(9 - decimals);
    }
    units = amount < 0 ? -found : found;
    return true;
}

namespace {

// The reading through the amount's shortest decimal, for any amount.
Units shortestOf(double amount)
{
    if (!(amount == amount) || amount == 0)
        return 0;
    const Units a = shortestTenBillionths(std::min(std::fabs(amount), Limit));
    return amount < 0 ? -a : a;
}

} // namespace

Units tenBillionths(double amount)
{
    Units units = 0;
    if (amount == amount && plainReading(amount, units))
        return units;
    return shortestOf(amount);
}

QString sqlReading(const QString &value)
{
    // Stage by stage, from the inside: the sign and size of the amount; the
    // decimals at which one decimal at most reads back (-2 for 0, -1 past
    // 2^53); the nearest at those decimals (j); failing that, past ten
    // decimals, the rounding (u2), or at one decimal more, the nearest (j2).
    // Each step is the one plainReading takes, operation for operation. Every
    // stage is one row, and LIMIT 1 keeps SQLite from writing the stages into
    // one another, which makes a statement many times larger to prepare.
    return QStringLiteral(
               "SELECT whole IS NULL AS odd, IFNULL(sg * whole, 0) AS whole, IFNULL(sg * fraction, 0) AS fraction FROM ("
               "SELECT sg, "
               "CASE WHEN L = -2 THEN 0 WHEN j IS NOT NULL THEN j / ip WHEN L = 10 THEN u2 / 10000000000 "
               "ELSE j2 / iq END AS whole, "
               "CASE WHEN L = -2 THEN 0 WHEN j IS NOT NULL THEN j % ip * (10000000000 / ip) "
               "WHEN L = 10 THEN u2 % 10000000000 ELSE j2 % iq * (10000000000 / iq) END AS fraction "
               "FROM (SELECT sg, L, ip, iq, j, "
               "CASE WHEN L = 10 AND j IS NULL THEN (CASE WHEN y - t - 0.5 > y / 2251799813685248.0 THEN t + 1 "
               "WHEN 0.5 - (y - t) > y / 2251799813685248.0 THEN t "
               "WHEN a < 32768.0 AND (2 * t + 1) * 1.0 / 20000000000.0 = a THEN t + 1 END) END AS u2, "
               "CASE WHEN L BETWEEN 0 AND 9 AND j IS NULL AND y2 < 9007199254740992.0 THEN (CASE "
               "WHEN k2 * 1.0 / q = a THEN (CASE WHEN ((k2 - 1) * 1.0 / q = a OR (k2 + 1) * 1.0 / q = a) "
               "AND abs(y2 - k2) > 0.5 - y2 / 2251799813685248.0 THEN NULL ELSE k2 END) "
               "WHEN (k2 - 1) * 1.0 / q = a THEN k2 - 1 WHEN (k2 + 1) * 1.0 / q = a THEN k2 + 1 END) END AS j2 "
               "FROM (SELECT sg, a, L, p, ip, q, iq, y, t, y2, "
               "CASE WHEN y2 < 9007199254740992.0 THEN CAST(y2 + 0.5 AS INTEGER) END AS k2, "
               "CASE WHEN k * 1.0 / p = a THEN k WHEN (k - 1) * 1.0 / p = a THEN k - 1 "
               "WHEN (k + 1) * 1.0 / p = a THEN k + 1 END AS j "
               "FROM (SELECT sg, a, L, p, ip, q, iq, y, CAST(y AS INTEGER) AS t, CAST(y + 0.5 AS INTEGER) AS k, "
               "a * q AS y2 "
               "FROM (SELECT sg, a, L, p, ip, p * 10.0 AS q, ip * 10 AS iq, a * p AS y "
               "FROM (SELECT sg, a, L, ip, ip * 1.0 AS p "
               "FROM (SELECT sg, a, L, CASE WHEN L >= 0 THEN CAST(substr('10000000000', 1, L + 1) AS INTEGER) END AS ip "
               "FROM (SELECT sg, a, CASE WHEN a = 0 THEN -2 WHEN a < 524288.0 THEN 10 WHEN a < 8388608.0 THEN 9 "
               "WHEN a < 67108864.0 THEN 8 WHEN a < 536870912.0 THEN 7 WHEN a < 8589934592.0 THEN 6 "
               "WHEN a < 68719476736.0 THEN 5 WHEN a < 549755813888.0 THEN 4 WHEN a < 8796093022208.0 THEN 3 "
               "WHEN a < 70368744177664.0 THEN 2 WHEN a < 562949953421312.0 THEN 1 "
               "WHEN a < 9007199254740992.0 THEN 0 ELSE -1 END AS L "
               "FROM (SELECT CASE WHEN v < 0 THEN -1 ELSE 1 END AS sg, abs(v) AS a "
               "FROM (SELECT IFNULL(%1, 0) * 1.0 AS v%2")
        .arg(value, QStringLiteral(" LIMIT 1)").repeated(10));
}

QString sqlFourDecimalTest(const QString &value)
{
    // A side stored as text or a blob ("-1,000") is no number to these
    // expressions: it compares above every number, so the bounds leave it
    // to sqlReading. (typeof() would tell it too, but SQLite then no longer
    // takes the test for a constant of the trigger's row, and works the full
    // reading out for every line.)
    return QStringLiteral("(IFNULL(%1, 0) > -549755813888.0 AND IFNULL(%1, 0) < 549755813888.0 AND "
                          "CAST(abs(IFNULL(%1, 0)) * 10000.0 + 0.5 AS INTEGER) * 1.0 / 10000.0 = abs(IFNULL(%1, 0)))")
        .arg(value);
}

// The signed part of an amount of four decimals that `ofUnits` takes from its
// ten-thousandths (k).
static QString fourDecimalPart(const QString &value, const char *ofUnits)
{
    return QStringLiteral("(CASE WHEN IFNULL(%1, 0) < 0 THEN -1 ELSE 1 END "
                          "* (CAST(abs(IFNULL(%1, 0)) * 10000.0 + 0.5 AS INTEGER) %2))")
        .arg(value, QLatin1String(ofUnits));
}

QString sqlFourDecimalWhole(const QString &value)
{
    return fourDecimalPart(value, "/ 10000");
}

QString sqlFourDecimalFraction(const QString &value)
{
    return fourDecimalPart(value, "% 10000 * 1000000");
}

namespace {

// kept_whole, kept_fraction and kept_odd come one after another for the two
// sides of a line: each side's reading is made once.
struct Reading
{
    quint64 bits = 0;
    bool valid = false;
    bool odd = false;
    Units units = 0;
};

const Reading &readingOf(double amount)
{
    thread_local Reading kept[2];
    thread_local int next = 0;
    const auto bits = std::bit_cast<quint64>(amount);
    for (const Reading &reading : kept)
        if (reading.valid && reading.bits == bits)
            return reading;
    Reading &reading = kept[next];
    next = 1 - next;
    reading.bits = bits;
    reading.valid = true;
    Units plain = 0;
    reading.odd = !plainReading(amount, plain);
    reading.units = reading.odd ? shortestOf(amount) : plain;
    return reading;
}

Units valueUnits(sqlite3_value *value)
{
    return sqlite3_value_type(value) == SQLITE_NULL ? 0 : tenBillionths(sqlite3_value_double(value));
}

// SQLite's aggregate context is aligned for 8 bytes only: the sum is copied
// in and out.
void addToSum(sqlite3_context *context, Units amount)
{
    void *kept = sqlite3_aggregate_context(context, sizeof(Units));
    if (!kept) {
        sqlite3_result_error_nomem(context);
        return;
    }
    Units sum;
    std::memcpy(&sum, kept, sizeof sum);
    sum += amount;
    std::memcpy(kept, &sum, sizeof sum);
}

// The sum addToSum kept; 0 for a group without rows.
Units sumOf(sqlite3_context *context)
{
    const void *kept = sqlite3_aggregate_context(context, 0);
    Units sum = 0;
    if (kept)
        std::memcpy(&sum, kept, sizeof sum);
    return sum;
}

void totalStep(sqlite3_context *context, int, sqlite3_value **argv)
{
    addToSum(context, valueUnits(argv[0]) - valueUnits(argv[1]));
}

void totalFinal(sqlite3_context *context)
{
    Units units = sumOf(context);
    const bool negative = units < 0;
    if (negative)
        units = -units;
    char buffer[48];
    int begin = sizeof buffer;
    do {
        buffer[--begin] = char('0' + int(units % 10));
        units /= 10;
    } while (units > 0);
    if (negative)
        buffer[--begin] = '-';
    sqlite3_result_text(context, buffer + begin, int(sizeof buffer) - begin, SQLITE_TRANSIENT);
}

// kept_whole, kept_fraction and kept_odd(debit, credit), aggregates: the
// kept totals of a group of lines as the triggers count them, line by line.
enum class KeptPart { Whole, Fraction, Odd };

template <KeptPart wanted>
void keptStep(sqlite3_context *context, int, sqlite3_value **argv)
{
    const auto sideOf = [](sqlite3_value *value) -> const Reading * {
        static const Reading none{0, true, false, 0};
        return sqlite3_value_type(value) == SQLITE_NULL ? &none : &readingOf(sqlite3_value_double(value));
    };
    const Reading debit = *sideOf(argv[0]);
    const Reading credit = *sideOf(argv[1]);
    const bool odd = debit.odd || credit.odd;
    Units part = 0;
    if (wanted == KeptPart::Odd)
        part = odd ? 1 : 0;
    else if (!odd && wanted == KeptPart::Whole)
        part = debit.units / UnitsPerWhole - credit.units / UnitsPerWhole;
    else if (!odd)
        part = debit.units % UnitsPerWhole - credit.units % UnitsPerWhole;
    addToSum(context, part);
}

// kept_line_odd(debit, credit): whether the triggers leave the line to the program.
void lineOdd(sqlite3_context *context, int, sqlite3_value **argv)
{
    const auto odd = [](sqlite3_value *value) {
        return sqlite3_value_type(value) != SQLITE_NULL && readingOf(sqlite3_value_double(value)).odd;
    };
    sqlite3_result_int(context, odd(argv[0]) || odd(argv[1]) ? 1 : 0);
}

// A count past 64 bits is a floating-point number, as SQLite's own sums turn into.
void keptFinal(sqlite3_context *context)
{
    const Units sum = sumOf(context);
    if (sum > std::numeric_limits<qint64>::max() || sum < std::numeric_limits<qint64>::min())
        sqlite3_result_double(context, double(sum));
    else
        sqlite3_result_int64(context, qint64(sum));
}

} // namespace

int registerFunctions(sqlite3 *db)
{
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    int rc = sqlite3_create_function_v2(db, "amount_total", 2, flags, nullptr, nullptr, &totalStep, &totalFinal,
                                        nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function_v2(db, "kept_whole", 2, flags, nullptr, nullptr, &keptStep<KeptPart::Whole>,
                                        &keptFinal, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function_v2(db, "kept_fraction", 2, flags, nullptr, nullptr,
                                        &keptStep<KeptPart::Fraction>, &keptFinal, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function_v2(db, "kept_odd", 2, flags, nullptr, nullptr, &keptStep<KeptPart::Odd>,
                                        &keptFinal, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function_v2(db, "kept_line_odd", 2, flags, nullptr, &lineOdd, nullptr, nullptr, nullptr);
    return rc;
}

} // namespace StoredAmount
