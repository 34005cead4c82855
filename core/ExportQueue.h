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

// The export tool undoes the scramble with the same shift; the two must agree.
constexpr int ExportDefaultShift = 37;

// Raises each character's byte code by `shift` (0 asks for the default and is
// replaced by it), taking 255 off a sum above 255.
QString ShiftScramble(const QString &text, int &shift);

// Opens Program().ExportConnection on Program().ExportDbFilePath with the
// database key; a failure leaves it closed and says nothing.
void OpenExportDatabase();

// The record texts before scrambling.
QString NewLineRecord(const QString &tableCode, const QStringList &values);
QString DeletionRecord(const QString &tableCode, const QString &value1, const QString &value2);
