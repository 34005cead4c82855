#include "BenchBooks.h"

#include "Connection.h"
#include "Schema.h"
#include "Transaction.h"

#include <QFile>
#include <QRandomGenerator>

#include <cstdio>
#include <vector>

namespace BenchBooks {

// A raw key of 32 bytes, as the installer writes: the books open without a key derivation.
QByteArray key()
{
    return QByteArrayLiteral("x'6F1C2A0B9E8D7C6B5A4938271605F4E3D2C1B0A99887766554433221100FFEED'");
}

static bool fill(Connection &db, int lines, int oddPercent)
{
    QRandomGenerator random(20261216);
    // Drawn apart, so that the odd books differ from the plain ones only in their odd documents.
    QRandomGenerator oddRandom(20261217);
    std::vector<qint64> numbers;
    Transaction t(db);
    if (!db.exec(QStringLiteral("INSERT INTO umlaat (id_umlat, name_umlat, sarf_umlat, rmz_umlat) VALUES (2, 'دولار', 3.75, '$')")))
        return false;
    const QString addAccount = QStringLiteral(
        "INSERT INTO hesabat (no_hesabat, nam_hesabat, type_hesabat, tel_hesabat, code_hesabat) VALUES (?, ?, ?, ?, ?)");
    for (int i = 0; i < Accounts; ++i) {
        const int type = 1 + i % 30;
        const qint64 number = type * 10000LL + 2 + i / 30;   // 60001 is the books' own cash box
        numbers.push_back(number);
        const QString name = QStringLiteral("حساب رقم %1 عميل").arg(i);
        if (!db.exec(addAccount, {number, name, type, QStringLiteral("05%1").arg(10000000 + i), QStringLiteral("C%1").arg(i)}))
            return false;
    }
    const QString addLine = QStringLiteral(
        "INSERT INTO moneylst (date1_money, no_money, type_money, hesab_money, maden_money, daen_money, "
        "maden2_money, daen2_money, umlah_money, sarf_money, hoaleh_money, notes_money, user_money) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1)");
    bool odd = false;
    qint64 oddBase = 0;
    int type = 1;
    QString date;
    for (int i = 0; i < lines; ++i) {
        const bool busiest = random.bounded(1000) < BusiestPerMille;
        const qint64 account = busiest ? BusiestAccount : numbers[random.bounded(Accounts)];
        double amount = random.bounded(100000) / 100.0;
        bool dollars = i % 5 == 0;
        const bool debit = i % 2 == 0;
        if (debit) {
            // An odd document is this line and the next, one number and one type.
            odd = oddPercent > 0 && i + 1 < lines && int(oddRandom.bounded(100)) < oddPercent;
            // Not a multiple of 3: its quotient by 3.75 never ends, and in
            // [2^19, 2^22) no double of 15 digits or fewer stands for it.
            oddBase = oddRandom.bounded(2000000, 15000000);
            oddBase += oddBase % 3 == 0;
        }
        if (!odd || debit) {
            type = 1 + i % 3;
            // Lines come roughly in date order, as they are typed day by day.
            const int day = int(qint64(i) * 336 / lines);
            date = QStringLiteral("2026/%1/%2").arg(1 + day / 28, 2, 10, QLatin1Char('0')).arg(1 + day % 28, 2, 10, QLatin1Char('0'));
        }
        if (odd) {
            amount = double(oddBase);
            dollars = true;
        }
        const double rate = dollars ? 3.75 : 1;
        if (!db.exec(addLine, {date, i / 2 + 1, type, account, debit ? amount / rate : 0.0,
                               debit ? 0.0 : amount / rate, debit ? amount : 0.0, debit ? 0.0 : amount,
                               dollars ? 2 : 1, rate, i % 97 == 0 ? i % 500 : 0, QStringLiteral("بيان القيد")}))
            return false;
    }
    return t.commit().ok;
}

bool open(const QString &path, Connection &db, int lines, int oddPercent)
{
    if (!QFile::exists(path)) {
        if (oddPercent > 0)
            std::fprintf(stderr, "making books of %d accounts and %d lines, %d%% of the documents odd...\n", Accounts,
                         lines, oddPercent);
        else
            std::fprintf(stderr, "making books of %d accounts and %d lines...\n", Accounts, lines);
        if (!Schema::createMainDatabase(path, key()))
            return false;
        // A large cache only while filling: the journal's indexes take their keys in random order.
        Connection filler;
        if (!filler.open(path, key()) || !filler.exec(QStringLiteral("PRAGMA cache_size = -1000000")) || !fill(filler, lines, oddPercent))
            return false;
    }
    return bool(db.open(path, key()));
}

qint64 oddLines(Connection &db)
{
    const double past = 1 << 19;
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM moneylst WHERE ABS(maden_money) > ? OR ABS(daen_money) > ?"),
                     {past, past})
        .toLongLong();
}

} // namespace BenchBooks
