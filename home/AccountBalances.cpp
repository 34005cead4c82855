#include "AccountBalances.h"

#include "Connection.h"
#include "HomeValues.h"
#include "JournalTotals.h"
#include "NumberParameter.h"

using HomeValues::numberOrNull;
using HomeValues::plain;

QStringList AccountBalances::headings()
{
    return {QStringLiteral("الرقم "), QStringLiteral("اسم الحساب"), QStringLiteral("نوع الحساب"),
            QStringLiteral("الرصيد"), QStringLiteral("sn"), QStringLiteral("tel"), QStringLiteral("code"),
            QStringLiteral("$")};
}

QString AccountBalances::query(Connection &db, const BalanceFilter &filter, QVariantList *params)
{
    // One row per kept total, so that each is read exactly; the rows of one
    // account and symbol come together and are added up by list(). Lines
    // whose currency row is missing still count, under an empty symbol.
    QString sql = QStringLiteral(
        "SELECT hesabat.id_hesabat, hesabat.no_hesabat, hesabat.nam_hesabat, HesabatType.name_HesabatType, "
        "sums.whole, sums.fraction, hesabat.type_hesabat, hesabat.tel_hesabat, hesabat.code_hesabat, "
        "umlaat.rmz_umlat, sums.hesab_money, sums.umlah_money, sums.exact "
        "FROM ((%1 AS sums INNER JOIN hesabat ON sums.hesab_money = hesabat.no_hesabat) "
        "INNER JOIN HesabatType ON hesabat.type_hesabat = HesabatType.no_HesabatType) "
        "LEFT JOIN umlaat ON sums.umlah_money = umlaat.id_umlat")
                      .arg(JournalTotals::perAccountAndCurrency(db));
    params->clear();
    if (filter.account > 0) {
        sql += QStringLiteral(" WHERE hesabat.no_hesabat = ?");
        params->append(NumberParameter(filter.account));
    } else if (filter.type >= 1) {
        sql += QStringLiteral(" WHERE hesabat.type_hesabat = ?");
        params->append(filter.type);
    }
    sql += QStringLiteral(
        " ORDER BY hesabat.nam_hesabat, umlaat.rmz_umlat, hesabat.id_hesabat, HesabatType.name_HesabatType");
    return sql;
}

DbResult AccountBalances::list(Connection &db, const BalanceFilter &filter, QVector<BalanceRow> &rows)
{
    rows.clear();
    QVariantList params;
    const QString sql = query(db, filter, &params);
    QVector<BalanceRow> read;
    // What makes one row of the overview: the account row, its type's name
    // and the currency symbol (a missing symbol apart from an empty one).
    struct Key
    {
        QVariant id;
        QString typeName, symbol;
        bool symbolNull = false;
        bool operator==(const Key &) const = default;
    };
    Key last;
    const DbResult result = db.forEachRow(sql, params, [&](const RowReader &row) {
        const Key key{numberOrNull(row, 0), row.text(3), row.text(9), row.isNull(9)};
        const ExactSum total = HomeValues::keptTotal(db, row, 4, 12, 10, 11);
        if (!read.isEmpty() && key == last) {
            read.last().total += total;
            return true;
        }
        last = key;
        BalanceRow balance;
        balance.id = key.id;
        balance.number = numberOrNull(row, 1);
        balance.name = row.text(2);
        balance.typeName = key.typeName;
        balance.total = total;
        balance.type = numberOrNull(row, 6);
        balance.mobile = row.text(7);
        balance.code = row.text(8);
        balance.symbol = key.symbol;
        read.append(std::move(balance));
        return true;
    });
    if (result)
        rows = std::move(read);
    return result;
}

DbResult AccountBalances::journalTotal(Connection &db, ExactSum &total)
{
    total = ExactSum();
    // Every balanced document leaves the journal at exactly 0. The kept counts
    // are summed in the database, and the lines of the few totals that leave
    // some of their amounts to the program are summed apart. A sum that would
    // pass 64 bits fails there, and a count that did already (SQLite turned
    // it into a floating-point number) makes its sum one: then the lines tell.
    if (JournalTotals::areCurrent(db)) {
        bool exact = false;
        DbResult read = db.forEachRow(
            QStringLiteral("SELECT SUM(whole), SUM(fraction) FROM moneylst_totals WHERE odd = 0"), {},
            [&](const RowReader &row) {
                const auto isWhole = [&](int column) {
                    return row.isNull(column) || row.value(column).typeId() == QMetaType::LongLong;
                };
                exact = isWhole(0) && isWhole(1);
                if (exact)
                    total = ExactSum::fromCounts(row.integer(0), row.integer(1));
                return false;
            });
        if (read && exact) {
            read = db.forEachRow(QStringLiteral("SELECT hesab_money, umlah_money FROM moneylst_totals WHERE odd <> 0"),
                                 {}, [&](const RowReader &row) {
                                     total += HomeValues::linesTotal(db, row.integer(0), row.integer(1));
                                     return true;
                                 });
            if (read)
                return read;
        }
        total = ExactSum();
    }
    ExactSum sum;
    const DbResult result = db.forEachRow(
        QStringLiteral("SELECT %1 FROM moneylst AS lines").arg(JournalTotals::exactSum(QStringLiteral("lines"))), {},
        [&](const RowReader &row) {
            sum = ExactSum::fromUnitsText(row.text(0));
            return false;
        });
    if (result)
        total = sum;
    return result;
}

bool AccountBalances::isBalanced(const ExactSum &journalTotal)
{
    return journalTotal.signAt(4) == 0;
}

QString AccountBalances::cellText(const BalanceRow &row, int column)
{
    switch (column) {
    case Number: return plain(row.number);
    case Name: return row.name;
    case TypeName: return row.typeName;
    case Balance: return row.total.formatted();
    case Type: return plain(row.type);
    case Mobile: return row.mobile;
    case Code: return row.code;
    case Symbol: return row.symbol;
    default: return {};
    }
}

std::optional<double> AccountBalances::exactFigure(const BalanceRow &row, int column)
{
    if (column != Balance)
        return std::nullopt;
    return row.total.rounded(10);
}
