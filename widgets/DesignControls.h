#pragma once

#include <QFont>
#include <QString>

class QLabel;
class QLineEdit;
class QToolButton;
class QWidget;

// Controls as the window designs make them, each under its design name.
// A caption centred in its place.
QLabel *NewCaption(QWidget *parent, const char *name, const QString &text, const QFont &font);
// A one-line box with its text centred; a locked one only shows.
QLineEdit *NewBox(QWidget *parent, const char *name, const QFont &font, bool locked);
// A box the user never sees: it holds a value for the window's logic.
QLineEdit *NewHiddenBox(QWidget *parent, const char *name);
// A flat picture that acts as a button and never takes the focus.
QToolButton *NewPictureButton(QWidget *parent, const char *name);
