#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>

// Reads rendered reports back the way a person would: the text of a PDF,
// its pages as pictures, and the barcodes on a page.
namespace PdfTools {

// pdftotext of the PDF (all pages, or one page from 1), NFKC-normalised so
// Arabic presentation forms compare as plain letters.
QString text(const QByteArray &pdf, int page = 0);
QString fileText(const QString &path, int page = 0);
// pdftoppm at 150 dpi unless told; a null image when it fails.
QImage page(const QByteArray &pdf, int page = 1, const QString &keepAs = {}, int dpi = 150);

// What pdftotext -bbox finds on a page: each word (for joined Arabic often a
// single letter, NFKC-normalised) with its box in points from the page's corner.
struct Word
{
    QString text;
    QRectF box;
};
QList<Word> words(const QByteArray &pdf, int page = 1);
// The names of the fonts the PDF embeds (pdffonts), without their subset tags.
QStringList fonts(const QByteArray &pdf);

// The smallest rectangle holding every dark pixel of the area; empty when none is.
QRect inkBounds(const QImage &page, const QRect &area);

// zbarimg --raw of a page picture: one decoded text per symbol found.
QStringList barcodes(const QImage &page);

// Colours within a little of each other, as a picture comes back from a JPEG.
bool near(const QColor &a, const QColor &b);

// A solid-colour picture, written in the given format whatever the file's name.
bool writePicture(const QString &path, const QColor &colour, const char *format = "PNG");

// A description of `count` short Arabic words, each naming its place in
// letters (digits would read back in their own direction), about seven
// characters a word; numberedWords() gives back the places in the order
// a text holds them.
QString numberedText(int count);
QList<int> numberedWords(const QString &text);

// Closes every report preview a test case left open.
void closePreviews();

} // namespace PdfTools
