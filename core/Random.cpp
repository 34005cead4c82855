#include "Random.h"

#include <QRandomGenerator>

namespace {
QList<int> queued;
}

namespace Random {

int bounded(int bound)
{
    if (bound <= 0)
        return 0;
    if (!queued.isEmpty())
        return queued.takeFirst() % bound;
    return int(QRandomGenerator::global()->bounded(bound));
}

void setSequence(const QList<int> &values)
{
    queued = values;
}

} // namespace Random
