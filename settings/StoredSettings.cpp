#include "StoredSettings.h"

#include "Connection.h"
#include "RecordSet.h"

const QList<int> &StoredSettings::Codes()
{
    static const QList<int> codes = {2001, 2002, 2003, 2004, 2005, 9009, 1001, 1002,
                                     1003, 9002, 1101, 1102, 1103, 9003, 4001};
    return codes;
}

DbResult StoredSettings::read(Connection &connection, StoredSettings &out)
{
    out.m_rows.clear();
    RecordSet rows;
    const DbResult read = connection.query(
        QStringLiteral("SELECT id_stng, no_stng, name_stng, s1, s2, s3, s4, s5 FROM stng"), rows);
    if (!read)
        return read;
    for (int code : Codes()) {
        rows.filterEquals(QStringLiteral("no_stng"), code);
        if (rows.eof())
            continue;
        StoredSettingsRow row;
        row.id = rows.value(QStringLiteral("id_stng")).toLongLong();
        row.name = rows.value(QStringLiteral("name_stng"));
        row.s1 = rows.value(QStringLiteral("s1"));
        row.s2 = rows.value(QStringLiteral("s2"));
        row.s3 = rows.value(QStringLiteral("s3"));
        row.s4 = rows.value(QStringLiteral("s4"));
        row.s5 = rows.value(QStringLiteral("s5"));
        out.m_rows.insert(code, row);
    }
    return read;
}

QList<int> StoredSettings::missingCodes() const
{
    QList<int> missing;
    for (int code : Codes()) {
        if (!has(code))
            missing.append(code);
    }
    return missing;
}
