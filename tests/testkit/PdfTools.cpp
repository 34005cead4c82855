#include "PdfTools.h"

#include "ReportPreview.h"

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000))
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The PDF as a file in the folder, for the poppler tools; empty when it cannot be written.
QString written(const QByteArray &pdf, const QTemporaryDir &dir)
{
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size())
        return {};
    return path;
}

QStringList onePage(int page)
{
    return {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page)};
}

} // namespace

namespace PdfTools {

QString fileText(const QString &path, int page)
{
    QStringList arguments{QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8")};
    if (page > 0)
        arguments << onePage(page);
    arguments << path << QStringLiteral("-");
    // pdftotext marks its right-to-left runs with embedding controls; drop them.
    QString out = run(QStringLiteral("pdftotext"), arguments).normalized(QString::NormalizationForm_KC);
    out.removeIf([](QChar c) { return c.category() == QChar::Other_Format; });
    return out;
}

QString text(const QByteArray &pdf, int page)
{
    QTemporaryDir dir;
    const QString path = written(pdf, dir);
    if (path.isEmpty())
        return {};
    return fileText(path, page);
}

QImage page(const QByteArray &pdf, int page, const QString &keepAs, int dpi)
{
    QTemporaryDir dir;
    const QString path = written(pdf, dir);
    if (path.isEmpty())
        return {};
    const QString prefix = dir.filePath(QStringLiteral("page"));
    run(QStringLiteral("pdftoppm"), QStringList{QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                                                QStringLiteral("-singlefile")}
                                        << onePage(page) << path << prefix);
    QImage image(prefix + QStringLiteral(".png"));
    if (!keepAs.isEmpty())
        image.save(keepAs);
    return image;
}

QList<Word> words(const QByteArray &pdf, int page)
{
    QTemporaryDir dir;
    const QString path = written(pdf, dir);
    if (path.isEmpty())
        return {};
    const QString out = run(QStringLiteral("pdftotext"),
                            QStringList{QStringLiteral("-bbox"), QStringLiteral("-enc"), QStringLiteral("UTF-8")}
                                << onePage(page) << path << QStringLiteral("-"));
    static const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    QList<Word> found;
    for (const QRegularExpressionMatch &m : word.globalMatch(out)) {
        QString text = m.captured(5);
        text.replace(QStringLiteral("&amp;"), QStringLiteral("&")).replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">")).replace(QStringLiteral("&quot;"), QStringLiteral("\""));
        const QPointF from(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF to(m.captured(3).toDouble(), m.captured(4).toDouble());
        found.append({text.normalized(QString::NormalizationForm_KC), QRectF(from, to)});
    }
    return found;
}

QStringList fonts(const QByteArray &pdf)
{
    QTemporaryDir dir;
    const QString path = written(pdf, dir);
    if (path.isEmpty())
        return {};
    const QStringList lines = run(QStringLiteral("pdffonts"), {path}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QStringList names;
    for (const QString &line : lines.mid(2)) {
        QString name = line.section(QLatin1Char(' '), 0, 0);
        if (name.size() > 7 && name.at(6) == QLatin1Char('+'))
            name = name.mid(7);
        names << name;
    }
    return names;
}

QRect inkBounds(const QImage &page, const QRect &area)
{
    QRect ink;
    const QRect inside = area.intersected(page.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (qGray(page.pixel(x, y)) < 128)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

QStringList barcodes(const QImage &page)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.png"));
    if (!page.save(path))
        return {};
    const QString out = run(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), path});
    return out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

bool near(const QColor &a, const QColor &b)
{
    return qAbs(a.red() - b.red()) < 30 && qAbs(a.green() - b.green()) < 30 && qAbs(a.blue() - b.blue()) < 30;
}

bool writePicture(const QString &path, const QColor &colour, const char *format)
{
    QImage image(300, 120, QImage::Format_RGB32);
    image.fill(colour);
    return image.save(path, format);
}

namespace {
const QString placeLetters = QStringLiteral("ابتثجحخدذر");
}

QString numberedText(int count)
{
    QStringList words;
    for (int n = 1; n <= count; ++n) {
        words << QStringLiteral("ك") + placeLetters.at(n / 100 % 10) + placeLetters.at(n / 10 % 10)
                + placeLetters.at(n % 10) + QStringLiteral("مة");
    }
    return words.join(QLatin1Char(' '));
}

QList<int> numberedWords(const QString &text)
{
    static const QRegularExpression word(QStringLiteral("ك([%1])([%1])([%1])مة").arg(placeLetters));
    QList<int> places;
    for (const QRegularExpressionMatch &m : word.globalMatch(text)) {
        int n = 0;
        for (int i = 1; i <= 3; ++i)
            n = n * 10 + int(placeLetters.indexOf(m.captured(i)));
        places << n;
    }
    return places;
}

void closePreviews()
{
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows) {
        if (qobject_cast<ReportPreview *>(w))
            delete w;
    }
}

} // namespace PdfTools
