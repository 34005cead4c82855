#pragma once

#include <QList>

// The program's random numbers; tests give a sequence to replay.
namespace Random {

// A whole number from 0 to bound - 1.
int bounded(int bound);
// Replays these values (each taken modulo the bound) before going random again.
void setSequence(const QList<int> &values);

} // namespace Random
