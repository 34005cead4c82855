#pragma once

#include "DbResult.h"

#include <QHash>
#include <QList>
#include <QVariant>

class Connection;

// One settings row as the window read it: every column, exactly as stored.
struct StoredSettingsRow
{
    qint64 id = 0;            // id_stng of the row read
    QVariant name;            // name_stng
    QVariant s1, s2, s3, s4;
    QVariant s5;
};

// The settings rows the window edits, read once when it opens. A code with
// several rows is the first of them in the order the database returns them.
class StoredSettings
{
public:
    // The codes the window reads and writes back, in the order of its save.
    static const QList<int> &Codes();

    static DbResult read(Connection &connection, StoredSettings &out);

    bool has(int code) const { return m_rows.contains(code); }
    // An empty row (no id, no values) for a code that was not found.
    StoredSettingsRow row(int code) const { return m_rows.value(code); }
    void setRow(int code, const StoredSettingsRow &row) { m_rows.insert(code, row); }
    QList<int> missingCodes() const;

private:
    QHash<int, StoredSettingsRow> m_rows;
};
