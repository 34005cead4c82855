#pragma once

#include <QByteArray>
#include <QString>

class Connection;

// Large books for the benchmarks: accounts of every type, journal lines in
// two currencies spread over a year, and one account far busier than the
// rest (a cash box). Same seed, same books.
namespace BenchBooks {

constexpr int Accounts = 10000;
constexpr int Lines = 1200000;
constexpr int BusiestPerMille = 147;      // the busiest account's share of the lines, about 176,000
constexpr qint64 BusiestAccount = 60001;

QByteArray key();

// Makes the file at `path` when it is absent (a file named on a benchmark's
// command line is kept for the next run), with `lines` journal lines of which
// the busiest account takes its share; false when it cannot be made.
bool open(const QString &path, Connection &db, int lines = Lines);

} // namespace BenchBooks
