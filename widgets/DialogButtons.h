#pragma once

class QWidget;

// Right to left, Qt sets a button's caption against its left edge, off its
// icon, and cuts a longer caption there. Takes the icons off the buttons of
// the dialog's button boxes, so each caption stands in the middle, and gives
// every button room for its caption with about two letters on each side.
void ShowButtonCaptionsWhole(QWidget *dialog);
