#pragma once

#include <QFont>
#include <QString>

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
