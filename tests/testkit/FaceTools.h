#pragma once

#include <QStringList>

class QFont;

// Which fonts Qt draws a text in.
namespace FaceTools {

// The families of the faces that draw the text's letters in that font, in
// the order they first appear; a letter the font lacks shows its fallback.
QStringList facesDrawing(const QFont &font, const QString &text);

} // namespace FaceTools
