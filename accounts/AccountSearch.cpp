#include "AccountSearch.h"

#include "Connection.h"
#include "JournalTotals.h"
#include "NumberText.h"
#include "RecordSet.h"

#include <QRegularExpression>

QString AccountSearch::listQuery(Connection &db)
{
    // The balances come from the journal's totals per account and currency,
    // summed per account and only then joined to the accounts.
    return QStringLiteral(
               "SELECT hesabat.id_hesabat, hesabat.no_hesabat, hesabat.nam_hesabat, hesabat.type_hesabat, "
               "HesabatType.name_HesabatType, HesabatType.no01_HesabatType, hesabat.tel_hesabat, hesabat.code_hesabat, "
               "sums.total AS ttoottllll "
               "FROM (hesabat INNER JOIN HesabatType ON hesabat.type_hesabat = HesabatType.no_HesabatType) "
               "LEFT JOIN (SELECT hesab_money, %2 AS total FROM %1 AS perCurrency GROUP BY hesab_money) AS sums "
               "ON hesabat.no_hesabat = sums.hesab_money "
               "ORDER BY hesabat.no_hesabat")
        .arg(JournalTotals::perAccountAndCurrency(db), JournalTotals::summed(QStringLiteral("perCurrency")));
}

DbResult AccountSearch::loadList(Connection &db, RecordSet &list)
{
    std::optional<RecordSet> rows = OpenRecordset(db, listQuery(db));
    list = rows ? std::move(*rows) : RecordSet();
    return rows ? DbResult::success() : DbResult::failure(1, listQuery(db), QStringLiteral("the account list could not be read"));
}

bool AccountSearch::isPlainNumber(const QString &t)
{
    static const QRegularExpression number(QStringLiteral(
        "^[+-]?([0-9\\x{0660}-\\x{0669}\\x{06F0}-\\x{06F9}]+([.\\x{066B}][0-9\\x{0660}-\\x{0669}\\x{06F0}-\\x{06F9}]*)?"
        "|[.\\x{066B}][0-9\\x{0660}-\\x{0669}\\x{06F0}-\\x{06F9}]+)$"));
    return number.match(t).hasMatch();
}

static bool fieldContains(const RecordSet &list, int raw, const QString &field, const QString &t)
{
    const QVariant v = list.rawValue(raw, field);
    return !v.isNull() && v.toString().contains(t, Qt::CaseInsensitive);
}

void AccountSearch::filterNameAndType(RecordSet &list, const QString &t)
{
    list.setFilter([t](const RecordSet &rs, int raw) {
        return fieldContains(rs, raw, QStringLiteral("nam_hesabat"), t)
            || fieldContains(rs, raw, QStringLiteral("name_HesabatType"), t);
    });
}

void AccountSearch::filterAllTerms(RecordSet &list, const QString &t)
{
    // The number term needs a number; any other text leaves the list alone.
    if (!isPlainNumber(t))
        return;
    const double number = LeadingNumber(t);
    list.setFilter([t, number](const RecordSet &rs, int raw) {
        if (fieldContains(rs, raw, QStringLiteral("nam_hesabat"), t)
            || fieldContains(rs, raw, QStringLiteral("name_HesabatType"), t)
            || fieldContains(rs, raw, QStringLiteral("tel_hesabat"), t)
            || fieldContains(rs, raw, QStringLiteral("code_hesabat"), t))
            return true;
        const QVariant no = rs.rawValue(raw, QStringLiteral("no_hesabat"));
        return !no.isNull() && no.toDouble() == number;
    });
}

void AccountSearch::searchOnChange(RecordSet &list, const QString &t)
{
    if (t.isEmpty())
        return;
    if (LeadingNumber(t) > 0)
        filterAllTerms(list, t);
    else
        filterNameAndType(list, t);
}

void AccountSearch::searchOnEnter(RecordSet &list, const QString &t)
{
    if (!t.isEmpty())
        filterAllTerms(list, t);
}
