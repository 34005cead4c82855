#include "AccountSearch.h"

#include "AccountTotals.h"
#include "Connection.h"
#include "NumberText.h"
#include "RecordSet.h"

#include <QHash>
#include <QRegularExpression>

QString AccountSearch::listQuery(Connection &)
{
    // The balances are read apart, exactly, and filled in by loadList().
    return QStringLiteral(
        "SELECT hesabat.id_hesabat, hesabat.no_hesabat, hesabat.nam_hesabat, hesabat.type_hesabat, "
        "HesabatType.name_HesabatType, HesabatType.no01_HesabatType, hesabat.tel_hesabat, hesabat.code_hesabat, "
        "NULL AS ttoottllll "
        "FROM hesabat INNER JOIN HesabatType ON hesabat.type_hesabat = HesabatType.no_HesabatType "
        "ORDER BY hesabat.no_hesabat");
}

DbResult AccountSearch::loadList(Connection &db, RecordSet &list)
{
    list = RecordSet();
    QHash<qint64, ExactSum> balances;
    DbResult result = AccountTotals::perAccount(db, balances);
    RecordSet rows;
    if (result)
        result = db.query(listQuery(db), rows);
    if (!result)
        return result;
    const int number = rows.fieldIndex(QStringLiteral("no_hesabat"));
    const int balance = rows.fieldIndex(QStringLiteral("ttoottllll"));
    for (int i = 0; i < rows.recordCount(); ++i) {
        // Only an account stored under a whole number has lines of its own.
        const QVariant account = rows.row(i).value(number);
        if (account.typeId() != QMetaType::LongLong)
            continue;
        const auto found = balances.constFind(account.toLongLong());
        if (found != balances.cend())
            rows.setValue(i, balance, found->rounded(10));
    }
    rows.moveFirst();
    list = std::move(rows);
    return result;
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
