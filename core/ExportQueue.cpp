#include "ExportQueue.h"

// Placeholder until the queue is written: nothing is queued.
int QueueNewLine(const QString &, const QStringList &)
{
    return 1;
}

int QueueDeletion(const QString &, const QString &, const QString &)
{
    return 1;
}
