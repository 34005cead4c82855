#include "GridWorkbook.h"

#include "ExactSum.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <xlsxwriter.h>

#include <cmath>

namespace GridWorkbook {

namespace {

constexpr int FirstSheetRow = 3;     // sheet row 4, counted from 0
constexpr int FirstSheetColumn = 1;  // column B

// A workbook is XML, which has no way to hold some characters (most control
// characters, U+FFFE, U+FFFF and halves of a surrogate pair): one of them
// anywhere spoils the whole file, so they are left out.
bool allowedInXml(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
        || (c >= 0x10000 && c <= 0x10FFFF);
}

QString withoutForbiddenCharacters(const QString &text)
{
    QString kept;
    kept.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            kept.append(c);
            kept.append(text.at(++i));
        } else if (!c.isSurrogate() && allowedInXml(c.unicode())) {
            kept.append(c);
        }
    }
    return kept;
}

// The longest text a workbook cell holds; a longer one is cut there, never
// splitting a character made of two code units.
QString fittingCell(const QString &cellText)
{
    const QString text = withoutForbiddenCharacters(cellText);
    if (text.size() <= CellTextLimit)
        return text;
    qsizetype end = CellTextLimit;
    if (text.at(end - 1).isHighSurrogate())
        --end;
    return text.left(end);
}

// Spreadsheets show at most 15 significant digits, and round figures of
// a trillion and more at their decimals their own way: those stay text.
constexpr int MostDigits = 15;
constexpr double FigureLimit = 1e12;

// A figure as the grids write it: "-" in front, groups of three (or none),
// "." before the decimals, no leading zeros.
struct Figure
{
    double value = 0;
    int decimals = 0;
    bool grouped = false;
};

std::optional<Figure> readFigure(const QString &text)
{
    static const QRegularExpression pattern(
        QStringLiteral("^-?(0|[1-9][0-9]{0,2}(,[0-9]{3})+|[1-9][0-9]*)(\\.[0-9]+)?$"));
    if (text.isEmpty() || !pattern.match(text).hasMatch())
        return std::nullopt;
    Figure figure;
    figure.grouped = text.contains(QLatin1Char(','));
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    figure.decimals = point < 0 ? 0 : int(text.size() - point - 1);
    QString digits = text;
    digits.remove(QLatin1Char(','));
    figure.value = digits.toDouble();
    digits.remove(QLatin1Char('-'));
    digits.remove(QLatin1Char('.'));
    qsizetype leading = 0;
    while (leading < digits.size() - 1 && digits.at(leading) == QLatin1Char('0'))
        ++leading;
    if (digits.size() - leading > MostDigits || figure.decimals > MostDigits || !(std::fabs(figure.value) < FigureLimit))
        return std::nullopt;
    return figure;
}

// What the spreadsheet shows of a number at `decimals` decimals. The
// workbook holds the number's first 16 significant digits; the spreadsheet
// reads them back, keeps 15 of them for display and rounds those half away
// from zero at the format's decimals, with "-" before any negative number.
QString sheetShows(double number, int decimals)
{
    const double held = QString::asprintf("%.16G", number).toDouble();
    // d.dddddddddddddde±x: the 15 digits and the place of the point.
    const QString scientific = QString::asprintf("%.14e", std::fabs(held));
    const qsizetype e = scientific.indexOf(QLatin1Char('e'));
    QString digits = scientific.left(1) + scientific.mid(2, e - 2);
    int whole = scientific.mid(e + 1).toInt() + 1;
    if (whole < 1) {
        digits.prepend(QString(1 - whole, u'0'));
        whole = 1;
    }
    if (digits.size() < whole)
        digits = digits.leftJustified(whole, u'0');
    const QString fraction = digits.mid(whole);
    QString kept = digits.left(whole) + fraction.left(decimals).leftJustified(decimals, u'0');
    if (fraction.size() > decimals && fraction.at(decimals) >= u'5') {
        qsizetype i = kept.size() - 1;
        for (; i >= 0 && kept.at(i) == u'9'; --i)
            kept[i] = u'0';
        if (i < 0)
            kept.prepend(u'1');
        else
            kept[i] = QChar(kept.at(i).unicode() + 1);
    }
    QString shown = kept.left(kept.size() - decimals);
    if (decimals > 0)
        shown += QLatin1Char('.') + kept.right(decimals);
    return number < 0 ? QLatin1Char('-') + shown : shown;
}

// The number a figure cell holds: the exact one where there is one, as the
// decimal that the totals count (see ExactSum), when the
// spreadsheet shows it as the grid's text; else the number the text gives.
// Empty when the sheet cannot show the text at all ("-0" of no exact number).
std::optional<double> sheetNumber(const QString &text, const Figure &figure, std::optional<double> exact)
{
    QString plain = text;
    plain.remove(QLatin1Char(','));
    if (exact && std::isfinite(*exact)) {
        const double counted = ExactSum(*exact).rounded(10);
        if (sheetShows(counted, figure.decimals) == plain)
            return counted;
    }
    if (sheetShows(figure.value, figure.decimals) != plain)
        return std::nullopt;
    return figure.value;
}

std::optional<lxw_datetime> readDate(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^([0-9]{4})/([0-9]{2})/([0-9]{2})$"));
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    // The workbook counts days from 1900 with a 29 February that never was:
    // earlier dates read back a day off.
    if (!date.isValid() || date < QDate(1900, 3, 1))
        return std::nullopt;
    return lxw_datetime{date.year(), date.month(), date.day(), 0, 0, 0.0};
}

// One format per way of showing, made when first needed.
class Formats
{
public:
    explicit Formats(lxw_workbook *workbook) : m_workbook(workbook) {}

    lxw_format *figure(const Figure &f)
    {
        QString shown = QLatin1String(f.grouped ? "#,##0" : "0");
        if (f.decimals > 0)
            shown += QLatin1Char('.') + QString(f.decimals, QLatin1Char('0'));
        // A negative number that rounds to nothing still shows its "-", as the grid writes it.
        return made(shown + QStringLiteral(";-") + shown);
    }
    // The slashes are the grid's own, not the reader's date separator.
    lxw_format *date() { return made(QStringLiteral("yyyy\\/mm\\/dd")); }

private:
    lxw_format *made(const QString &code)
    {
        lxw_format *&format = m_made[code];
        if (!format) {
            format = workbook_add_format(m_workbook);
            if (format)
                format_set_num_format(format, code.toLatin1().constData());
        }
        return format;
    }

    lxw_workbook *m_workbook;
    QHash<QString, lxw_format *> m_made;
};

// Writes one cell as its column's kind allows; a cell the sheet cannot take
// is left out, and the others still go in.
void writeCell(lxw_worksheet *sheet, Formats &formats, lxw_row_t row, lxw_col_t column, Kind kind,
               const Cell &cell)
{
    if (kind == Kind::Figure) {
        if (const std::optional<Figure> figure = readFigure(cell.text)) {
            if (const std::optional<double> number = sheetNumber(cell.text, *figure, cell.exact)) {
                worksheet_write_number(sheet, row, column, *number, formats.figure(*figure));
                return;
            }
        }
    } else if (kind == Kind::Date) {
        if (std::optional<lxw_datetime> date = readDate(cell.text)) {
            worksheet_write_datetime(sheet, row, column, &*date, formats.date());
            return;
        }
    }
    const QByteArray text = fittingCell(cell.text).toUtf8();
    if (!text.isEmpty())
        worksheet_write_string(sheet, row, column, text.constData(), nullptr);
}

} // namespace

bool Write(const QString &path, int rowCount, const QList<Column> &columns, const CellText &cell)
{
    const QByteArray file = QFile::encodeName(path);
    lxw_workbook *workbook = workbook_new(file.constData());
    if (!workbook)
        return false;
    lxw_worksheet *sheet = workbook_add_worksheet(workbook, nullptr);
    const bool written = sheet != nullptr;
    Formats formats(workbook);
    for (int row = 0; written && row < rowCount; ++row) {
        for (int k = 0; k < columns.size(); ++k)
            writeCell(sheet, formats, lxw_row_t(FirstSheetRow + row), lxw_col_t(FirstSheetColumn + k),
                      columns[k].kind, cell(row, columns[k].grid));
    }
    // Closing writes the file, and frees the workbook whatever happened.
    if (workbook_close(workbook) == LXW_NO_ERROR && written)
        return true;
    QFile::remove(path);
    return false;
}

QString NewFilePath(const QString &baseName)
{
    QTemporaryFile file(QDir(QDir::tempPath()).filePath(baseName + QStringLiteral("-XXXXXX.xlsx")));
    file.setAutoRemove(false);
    if (!file.open())
        return QString();
    return file.fileName();
}

} // namespace GridWorkbook
