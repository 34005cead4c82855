#include "SheetTools.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QXmlStreamReader>

namespace SheetTools {

namespace {

QStringList sharedStrings(const QByteArray &xml)
{
    QStringList out;
    QXmlStreamReader r(xml);
    QString current;
    bool inItem = false;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == QLatin1String("si")) {
            inItem = true;
            current.clear();
        } else if (r.isStartElement() && r.name() == QLatin1String("t") && inItem) {
            current += r.readElementText();
        } else if (r.isEndElement() && r.name() == QLatin1String("si")) {
            out.append(current);
            inItem = false;
        }
    }
    return out;
}

// A CSV line into fields, with quoted fields and doubled quotes.
QStringList csvFields(const QString &line)
{
    QStringList fields;
    QString field;
    bool quoted = false;
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (quoted) {
            if (c == u'"' && i + 1 < line.size() && line.at(i + 1) == u'"') {
                field += c;
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            fields.append(field);
            field.clear();
        } else {
            field += c;
        }
    }
    fields.append(field);
    return fields;
}

// The number format of each cell style, by the style's place in cellXfs.
QStringList styleFormats(const QByteArray &xml)
{
    // The built-in formats a writer may refer to without listing them.
    QHash<int, QString> codes{{0, QStringLiteral("General")}, {1, QStringLiteral("0")},
                              {2, QStringLiteral("0.00")}, {3, QStringLiteral("#,##0")},
                              {4, QStringLiteral("#,##0.00")}, {14, QStringLiteral("m/d/yyyy")}};
    QStringList formats;
    QXmlStreamReader r(xml);
    bool inCellStyles = false;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == QLatin1String("numFmt")) {
            codes.insert(r.attributes().value(QLatin1String("numFmtId")).toInt(),
                         r.attributes().value(QLatin1String("formatCode")).toString());
        } else if (r.isStartElement() && r.name() == QLatin1String("cellXfs")) {
            inCellStyles = true;
        } else if (r.isEndElement() && r.name() == QLatin1String("cellXfs")) {
            inCellStyles = false;
        } else if (inCellStyles && r.isStartElement() && r.name() == QLatin1String("xf")) {
            formats.append(codes.value(r.attributes().value(QLatin1String("numFmtId")).toInt(), QStringLiteral("?")));
        }
    }
    return formats;
}

} // namespace

QByteArray member(const QString &xlsxPath, const QString &name)
{
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), xlsxPath, name});
    if (!unzip.waitForFinished(30000) || unzip.exitCode() != 0)
        return {};
    return unzip.readAllStandardOutput();
}

QHash<QString, Cell> cells(const QString &xlsxPath)
{
    QHash<QString, Cell> out;
    const QStringList shared = sharedStrings(member(xlsxPath, QStringLiteral("xl/sharedStrings.xml")));
    const QStringList formats = styleFormats(member(xlsxPath, QStringLiteral("xl/styles.xml")));
    QXmlStreamReader r(member(xlsxPath, QStringLiteral("xl/worksheets/sheet1.xml")));
    QString ref;
    Cell cell;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == QLatin1String("c")) {
            ref = r.attributes().value(QLatin1String("r")).toString();
            cell = Cell();
            cell.type = r.attributes().value(QLatin1String("t")).toString();
            cell.format = formats.value(r.attributes().value(QLatin1String("s")).toInt(), QStringLiteral("General"));
        } else if (r.isStartElement() && r.name() == QLatin1String("f")) {
            cell.formula = true;
        } else if (r.isStartElement() && r.name() == QLatin1String("v")) {
            const QString v = r.readElementText();
            cell.text = cell.type == QLatin1String("s") ? shared.value(v.toInt()) : v;
        } else if (r.isStartElement() && r.name() == QLatin1String("t")) {
            cell.text += r.readElementText();   // inline strings
        } else if (r.isEndElement() && r.name() == QLatin1String("c")) {
            out.insert(ref, cell);
        }
    }
    return out;
}

bool libreOfficeRows(const QString &xlsxPath, QList<QStringList> &rows, QString *why, bool asShown)
{
    rows.clear();
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty()) {
        if (why)
            *why = QStringLiteral("LibreOffice (soffice) is not installed");
        return false;
    }
    // A profile of its own, so parallel tests and a running LibreOffice do not meet.
    QTemporaryDir work;
    const QString profile = QUrl::fromLocalFile(work.filePath(QStringLiteral("profile"))).toString();
    QProcess lo;
    // Comma, double quote, UTF-8, from line 1, no column types, no language,
    // no quoting as text, special numbers, then the cells as shown or not.
    const QString options = QStringLiteral("44,34,76,1,,0,false,true,") + QLatin1String(asShown ? "true" : "false");
    lo.start(soffice, {QStringLiteral("-env:UserInstallation=") + profile, QStringLiteral("--headless"),
                       QStringLiteral("--convert-to"), QStringLiteral("csv:Text - txt - csv (StarCalc):") + options,
                       QStringLiteral("--outdir"), work.path(), xlsxPath});
    if (!lo.waitForFinished(180000) || lo.exitCode() != 0) {
        if (why)
            *why = QStringLiteral("LibreOffice failed: ") + QString::fromLocal8Bit(lo.readAllStandardError());
        return false;
    }
    QFile csv(QDir(work.path()).filePath(QFileInfo(xlsxPath).completeBaseName() + QStringLiteral(".csv")));
    if (!csv.open(QIODevice::ReadOnly)) {
        if (why)
            *why = QStringLiteral("LibreOffice wrote no CSV");
        return false;
    }
    const QString text = QString::fromUtf8(csv.readAll());
    for (const QString &line : text.split(u'\n')) {
        QString l = line;
        if (l.endsWith(u'\r'))
            l.chop(1);
        rows.append(csvFields(l));
    }
    while (!rows.isEmpty() && rows.last().join(QString()).isEmpty())
        rows.removeLast();
    return true;
}

} // namespace SheetTools
