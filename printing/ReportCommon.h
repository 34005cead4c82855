#pragma once

#include <QDateTime>
#include <QImage>
#include <QString>

class ReportDocument;

// What every printed report has in common: the three letterhead pictures
// across the top of the page header and the footer line with the user's
// name and the time of printing in the report footer.

// Adds Image011 (left), Image101 (centre) and Image110 (right) to the page header.
void AddLetterheadControls(ReportDocument &report);
// The same three pictures across the top of a landscape A5 page (the entry
// notice, the printed statement).
void AddLandscapeA5Letterheads(ReportDocument &report);
// Adds Label60 to the report footer at the given top, 283 twips high by default.
void AddFooterLineControl(ReportDocument &report, int top = 142, int height = 283);

// Reads the three letterhead files of the data folder into the page
// header's pictures; a missing or unreadable file leaves its picture empty.
void LoadLetterheads(ReportDocument &report);
// Writes the footer line, with this moment's date and time, into Label60.
void WriteFooterLine(ReportDocument &report);

QString FooterLineText(const QString &userName, const QDateTime &moment);
// Date and time of printing: short date, a blank, long time.
QString PrintTimeText(const QDateTime &moment);

// Any picture format, whatever the file's extension; a null image when the
// file is missing or is not a picture.
QImage ReadPicture(const QString &path);
