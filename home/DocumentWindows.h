#pragma once

#include <QString>

#include <functional>

class QWidget;

// The receipt, payment and journal-entry windows, which belong to other
// subsystems, as a statement line opens them; app/ puts the opener in.
namespace DocumentWindows {

// Closes the open window of the document type (1 receipt, 2 payment,
// 3 journal entry), whatever it holds, opens a fresh one and returns it;
// nullptr when none opened.
using Opener = std::function<QWidget *(int documentType)>;
void setOpener(Opener opener);

// Opens the document's window with the number in its number box, through
// the window's ShowDocumentNumber(QString) slot; the user's Enter there
// loads the document. False when no window opened.
bool Open(int documentType, const QString &number);

} // namespace DocumentWindows
