#pragma once

#include "DbResult.h"
#include "ExactSum.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

class Connection;

// An account whose balance stands on the side opposite to its type's nature.
struct WrongSideRow
{
    QVariant number, type;
    QString name, typeName, mobile, code;
    int nature = 0;          // no01_HesabatType: 1 debit-natured, 2 credit-natured
    ExactSum total;          // over all its lines in the base currency, from the kept totals
};

// Credit-natured accounts with a debit balance first, then debit-natured
// accounts with a credit balance; all accounts, whatever the overview shows.
class WrongSideBalances
{
public:
    enum Column { Number, Name, TypeName, Balance, Type, Mobile, Code, ColumnCount };
    static QStringList headings();

    static QString query(Connection &db);
    static DbResult list(Connection &db, QVector<WrongSideRow> &rows);

    static QString cellText(const WrongSideRow &row, int column);
};
