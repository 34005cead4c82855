#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// Hand-over of stored and deleted records to the outside export tool.
// Both return 0 when the record was queued and 1 when it was not; callers
// go on either way.

// A stored journal line ("MY") or account ("HB"): exactly twenty values, as
// texts, in the caller's order.
int QueueNewLine(const QString &tableCode, const QStringList &values);
// A deleted document ("MY": type, number) or account ("HB": number, "0").
int QueueDeletion(const QString &tableCode, const QString &value1, const QString &value2);
