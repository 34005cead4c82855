#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>

class QLineEdit;
class QWidget;

// Window geometry and fonts as the designs give them: places and sizes in
// twips (15 to a pixel at 96 dpi, scaled by the logical resolution).
int TwipsToPixels(int twips, const QWidget *reference = nullptr);
// Places a child at left, top, width, height twips inside its parent.
void PlaceTwips(QWidget *widget, int left, int top, int width, int height);
QFont DesignFont(const QString &family, double points, bool bold = false);
// A colour from a settings row's decimal colour number (red in the lowest
// byte); invalid when the text is not a number.
QColor ColorFromSetting(const QString &decimal);

// The width a line edit draws its text in: inside its frame and margins.
int LineEditTextRoom(const QLineEdit *box);
// Shrinks the widget's font until the text fits its width: the substituted
// Arabic fonts run wider than the ones the designs were drawn with.
void FitTextToWidth(QWidget *widget, const QString &text);
// A locked box's figure drawn whole: in the box's first face, or smaller
// when that would cut it. Run after each change of its text.
void FitFigure(QLineEdit *box);
// A settings row's colour as a widget's back colour (buttons, boxes, panels)
// or text colour; a text that is no colour leaves the widget as it is.
void SetBackColorSetting(QWidget *widget, const QString &colorNumber);
void SetForeColorSetting(QWidget *widget, const QString &colorNumber);
// A disabled box that only shows a figure draws it in the normal text
// colour, not the greyed one, so it stays readable.
void ShowTextWhileDisabled(QWidget *box);
// The look every window but the start-up window opens with: right to left,
// its caption, the main window's icon and background colour.
void PrepareWindow(QWidget *window, const QString &caption);
// Centred on its owner's window, or on the screen, and kept inside the
// screen's free room, title bar and borders included.
void CentreOnScreen(QWidget *window);
// Gives the widget's colour role the colour of a settings row, or the
// designed colour when the row's text is not a colour number.
void ApplySettingColor(QWidget *widget, QPalette::ColorRole role, const QString &setting, const QColor &designed);
