#include "JournalTotals.h"

#include "Connection.h"

#include <QCryptographicHash>

namespace JournalTotals {

QString signature(Connection &db)
{
    // Every object of the kept totals by its kind, name and statement, in
    // name order; the form row itself is left out, as it holds the result.
    QString text;
    db.forEachRow(QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master "
                                 "WHERE name IN ('moneylst_totals', 'moneylst_odd', 'moneylst_exact') "
                                 "OR (type = 'trigger' AND (name LIKE 'moneylst\\_totals%' ESCAPE '\\' "
                                 "OR name LIKE 'moneylst\\_odd%' ESCAPE '\\')) ORDER BY name, type"),
                  {}, [&](const RowReader &row) {
                      for (int column = 0; column < 4; ++column)
                          text += row.text(column) + QChar(u'\n');
                      return true;
                  });
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex());
}

Form form(Connection &db)
{
    bool later = false, current = false;
    int rows = 0;
    QString kept;
    // The version comes first in every form's row; a later form's row may
    // have no signature.
    const DbResult read = db.forEachRow(QStringLiteral("SELECT * FROM moneylst_totals_form"), {},
                                        [&](const RowReader &row) {
                                            ++rows;
                                            later = later || row.integer(0) > CurrentForm;
                                            current = row.isInteger(0) && row.integer(0) == CurrentForm;
                                            kept = row.columns() > 1 ? row.text(1) : QString();
                                            return true;
                                        });
    if (!read)
        return Form::Earlier;
    if (later)
        return Form::Unknown;
    // Another program may have made totals of its own form in these tables'
    // place and left this form's row: only the tables and triggers this
    // version made count as its own.
    return rows == 1 && current && kept == signature(db) ? Form::Current : Form::Earlier;
}

bool areCurrent(Connection &db)
{
    return form(db) == Form::Current;
}

QString perAccountAndCurrency(Connection &db)
{
    if (areCurrent(db))
        return QStringLiteral("(SELECT hesab_money, umlah_money, whole, fraction, odd, lost, NULL AS exact "
                              "FROM moneylst_totals)");
    return QStringLiteral(
        "(SELECT COALESCE(hesab_money, 0) AS hesab_money, COALESCE(umlah_money, 0) AS umlah_money, "
        "NULL AS whole, NULL AS fraction, 0 AS odd, 0 AS lost, amount_total(maden_money, daen_money) AS exact "
        "FROM moneylst GROUP BY COALESCE(hesab_money, 0), COALESCE(umlah_money, 0))");
}

QString exactSum(const QString &alias)
{
    return QStringLiteral("amount_total(%1.maden_money, %1.daen_money) AS exact").arg(alias);
}

} // namespace JournalTotals
