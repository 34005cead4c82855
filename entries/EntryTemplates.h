#pragma once

#include "DbResult.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class Connection;

// One line of a named, reusable set of entry lines, by grid column
// (1 to 10); a field that holds no value is absent and leaves its cell alone.
struct TemplateLine
{
    std::optional<QString> cells[11];
};

namespace EntryTemplates {

// Appends the grid rows that carry an account name (column 2) to the
// template `name`, all or none. An existing name gains the lines; `stored`
// tells how many went in. A row picked onto an account number that is no
// longer stored refuses the save: `goneAccount` takes that number.
DbResult Save(Connection &db, const QString &name, const QList<QStringList> &gridRows, int userNo,
              int *stored = nullptr, qint64 *goneAccount = nullptr);

// Every template name, once each.
DbResult Names(Connection &db, QStringList &names);

// The template's lines in the order they were stored.
DbResult Lines(Connection &db, const QString &name, QList<TemplateLine> &lines);

} // namespace EntryTemplates
