#include "AccountList.h"

#include "Connection.h"

DbResult AccountList::rows(Connection &db, int typeCode, QList<QStringList> &out)
{
    out.clear();
    QString sql = QStringLiteral(
        "SELECT hesabat.id_hesabat, hesabat.no_hesabat, hesabat.nam_hesabat, HesabatType.name_HesabatType, "
        "hesabat.type_hesabat, hesabat.tel_hesabat, hesabat.code_hesabat "
        "FROM hesabat INNER JOIN HesabatType ON HesabatType.no_HesabatType = hesabat.type_hesabat");
    QVariantList params;
    if (typeCode > 0) {
        sql += QStringLiteral(" WHERE hesabat.type_hesabat = ?");
        params << typeCode;
    }
    sql += QStringLiteral(" ORDER BY hesabat.no_hesabat");
    RecordSet rs;
    const DbResult r = db.query(sql, params, rs);
    if (!r)
        return r;
    for (int i = 0; i < rs.recordCount(); ++i) {
        out.append({rs.text(i, QStringLiteral("no_hesabat")), rs.text(i, QStringLiteral("nam_hesabat")),
                    rs.text(i, QStringLiteral("name_HesabatType")), QStringLiteral("0"),
                    rs.text(i, QStringLiteral("type_hesabat")), rs.text(i, QStringLiteral("tel_hesabat")),
                    rs.text(i, QStringLiteral("code_hesabat"))});
    }
    return r;
}

QString AccountList::copyText(const QList<QStringList> &selectedRows)
{
    QStringList lines;
    for (const QStringList &row : selectedRows)
        lines << row.mid(1, 6).join(QLatin1Char('\t'));
    return lines.join(QLatin1Char('\r'));
}
