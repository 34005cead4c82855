#pragma once

#include <QStringList>

class QAbstractButton;
class QWidget;

// Checks of what a dialog's buttons show.
namespace ButtonTools {

// The button is as wide as its style asks, and its caption's ink keeps
// clear of its edges by about a letter on each side.
bool captionShowsWhole(QAbstractButton *button);

// The captions of the dialog's shown push buttons that are cut, or whose
// button stands past the dialog's edge.
QStringList cutCaptions(QWidget *dialog);

// The program's style as the desktops have it, with icons on a dialog's
// buttons, which the offscreen platform leaves off.
void InstallDesktopStyle();

} // namespace ButtonTools
