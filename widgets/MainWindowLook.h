#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QString>

class QWidget;

// What windows take from the main window when they open: its icon, its
// background colour and its shared pictures. The main window loads them
// from the artwork files at start; until then (and for any file that is
// missing) the built-in pictures stand in.
namespace MainWindowLook {

enum Picture {
    Icon,           // tools/00.dll
    Background,     // 01: the client area's background
    Logo,           // 02: the side panel's logo, the bell's first picture
    NoPicture,      // 03 (Image21): a document without a picture
    SearchButton,   // 05 (Image05): search and account-picker buttons
    HidePanel,      // 06 (Image06)
    ShowPanel,      // 07 (Image07)
};

// Reads tools/00.dll .. 07.dll under the program folder; a file that is
// missing or no picture keeps its built-in picture.
void LoadArtwork(const QString &programFolder);
void Reset();   // back to the built-in pictures (tests)

QPixmap picture(Picture which);
QIcon icon();
QColor backColor();   // RGB(239, 237, 250)

// The main window's icon and background colour on another window.
void Apply(QWidget *window);

// Built-in pictures of the main window.
QPixmap BuiltInPicture(const QString &name, const QSize &size);   // ":/pictures/<name>.svg"
// A button of the main window's bar: the word in white on a purple rounded rectangle.
QPixmap ButtonPicture(const QString &word, const QSize &size);

} // namespace MainWindowLook
