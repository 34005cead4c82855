#pragma once

class QLineEdit;

// Makes the box a password box that shows "*" for every typed character,
// whatever the style's own mark.
void ShowPasswordAsStars(QLineEdit *box);
