#pragma once

#include <QByteArray>
#include <QString>

class Connection;

// Large books for the benchmarks: accounts of every type, journal lines in
// two currencies spread over a year, and one account far busier than the
// rest (a cash box). Same seed, same books.
//
// Books with odd documents are the same books but for a share of their
// documents, two lines of the same dollar amount, one debit and one credit,
// as another program writes them: a plain quotient of a large base amount
// by the rate, stored unrounded (1329787.2340425532). Past 2^19 such an
// amount has 16 or 17 digits, which the kept totals cannot count in SQL.
namespace BenchBooks {

constexpr int Accounts = 10000;
constexpr int Lines = 1200000;
constexpr int BusiestPerMille = 147;      // the busiest account's share of the lines, about 176,000
constexpr qint64 BusiestAccount = 60001;

QByteArray key();

// Makes the file at `path` when it is absent (a file named on a benchmark's
// command line is kept for the next run), with `lines` journal lines of which
// the busiest account takes its share, and `oddPercent` of its documents odd;
// false when it cannot be made.
bool open(const QString &path, Connection &db, int lines = Lines, int oddPercent = 0);

// Lines of more than 2^19 in either side: in these books the odd documents' lines.
qint64 oddLines(Connection &db);

} // namespace BenchBooks
