#pragma once

class QLineEdit;

// Checks of what a box shows.
namespace BoxTools {

// The room a box gives its text, as the style lays the box out.
int textRoom(const QLineEdit *box);

// Whether the box's whole text fits that room in the box's face.
bool showsWholeText(const QLineEdit *box);

} // namespace BoxTools
