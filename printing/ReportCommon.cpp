#include "ReportCommon.h"

#include "Clock.h"
#include "ProgramState.h"
#include "ReportDocument.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

namespace {

const char *const letterheads[3][2] = {
    {"Image011", "ig011.dll"},
    {"Image101", "ig101.dll"},
    {"Image110", "ig110.dll"},
};

} // namespace

void AddLetterheadControls(ReportDocument &report)
{
    const QRect places[3] = {{0, 0, 3827, 1559}, {3827, 0, 3827, 1559}, {7654, 0, 3543, 1559}};
    ReportSection &header = report.section(ReportSection::PageHeader);
    for (int i = 0; i < 3; ++i) {
        ReportControl picture;
        picture.kind = ReportControl::Picture;
        picture.name = QString::fromLatin1(letterheads[i][0]);
        picture.place = places[i];
        picture.fit = ReportControl::Zoom;
        header.add(picture);
    }
}

void AddLandscapeA5Letterheads(ReportDocument &report)
{
    AddLetterheadControls(report);
    ReportSection &header = report.section(ReportSection::PageHeader);
    header.control(QStringLiteral("Image011"))->place = QRect(142, 0, 3827, 1559);
    header.control(QStringLiteral("Image101"))->place = QRect(3969, 0, 3826, 1559);
    header.control(QStringLiteral("Image110"))->place = QRect(7795, 0, 3685, 1559);
}

void AddFooterLineControl(ReportDocument &report, int top, int height)
{
    ReportControl label;
    label.name = QStringLiteral("Label60");
    label.place = QRect(142, top, 5527, height);
    label.fontName = QStringLiteral("Arabic Transparent");
    label.fontSize = 10;
    label.bold = true;
    label.alignment = Qt::AlignLeft | Qt::AlignVCenter;
    label.wordWrap = false;
    report.section(ReportSection::ReportFooter).add(label);
}

void LoadLetterheads(ReportDocument &report)
{
    const QDir folder(Program().DataFolder);
    for (const auto &entry : letterheads) {
        report.setPicture(QStringLiteral("PageHeader"), QString::fromLatin1(entry[0]),
                          ReadPicture(folder.filePath(QString::fromLatin1(entry[1]))));
    }
}

void WriteFooterLine(ReportDocument &report)
{
    report.setCaption(QStringLiteral("ReportFooter"), QStringLiteral("Label60"),
                      FooterLineText(Program().CurrentUserName, Clock::now()));
}

QString FooterLineText(const QString &userName, const QDateTime &moment)
{
    return QStringLiteral("  المستخدم  ") + userName + QStringLiteral(" تاريخ الطباعة ") + PrintTimeText(moment);
}

QString PrintTimeText(const QDateTime &moment)
{
    return moment.toString(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
}

QImage ReadPicture(const QString &path)
{
    if (path.isEmpty() || !QFileInfo::exists(path))
        return {};
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    return reader.read();
}
