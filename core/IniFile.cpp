#include "IniFile.h"

#include <QFile>
#include <QRegularExpression>

namespace {

int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// Appends the character that the hex digits from `from` stand for (at
// least `least`, at most `most` of them) and moves `i` onto the last digit;
// false, with nothing changed, when fewer digits are there.
bool appendHexCharacter(const QString &text, qsizetype from, int least, int most, qsizetype &i, QString &out)
{
    int value = 0, digits = 0;
    for (qsizetype at = from; digits < most && at < text.size() && hexValue(text[at]) >= 0; ++at, ++digits)
        value = value * 16 + hexValue(text[at]);
    if (digits < least)
        return false;
    out += QChar(char16_t(value));
    i = from + digits - 1;
    return true;
}

// A section or key name as QSettings writes it: "%XX" and "%UXXXX" for the
// characters it escapes, "\" between the levels of a key.
QString unescapedName(const QString &name)
{
    QString out;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name[i];
        if (c == QLatin1Char('\\')) {
            out += QLatin1Char('/');
            continue;
        }
        if (c == QLatin1Char('%') && i + 1 < name.size()) {
            const int digits = name[i + 1] == QLatin1Char('U') ? 4 : 2;
            if (appendHexCharacter(name, digits == 4 ? i + 2 : i + 1, digits, digits, i, out))
                continue;
        }
        out += c;
    }
    return out;
}

// Undoes the backslash escapes QSettings writes; a backslash before any
// other character is kept as typed.
QString unescapedValue(const QString &text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != QLatin1Char('\\') || i + 1 == text.size()) {
            out += c;
            continue;
        }
        const QChar next = text[i + 1];
        const char16_t simple = next == QLatin1Char('\\') ? u'\\'
            : next == QLatin1Char('"')                    ? u'"'
            : next == QLatin1Char('a')                    ? u'\a'
            : next == QLatin1Char('b')                    ? u'\b'
            : next == QLatin1Char('f')                    ? u'\f'
            : next == QLatin1Char('n')                    ? u'\n'
            : next == QLatin1Char('r')                    ? u'\r'
            : next == QLatin1Char('t')                    ? u'\t'
            : next == QLatin1Char('v')                    ? u'\v'
                                                          : 0;
        if (simple) {
            out += QChar(simple);
            ++i;
            continue;
        }
        if (next == QLatin1Char('x') && appendHexCharacter(text, i + 2, 1, 4, i, out))
            continue;
        out += c;
    }
    return out;
}

// Whether the text is one quoted string, as QSettings writes a value with a
// "," or ";" or blanks at its ends: a quote at each end and none between
// them but escaped ones.
bool isOneQuotedString(const QString &text)
{
    if (text.size() < 2 || !text.startsWith(QLatin1Char('"')))
        return false;
    for (qsizetype i = 1; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('\\'))
            ++i;
        else if (text[i] == QLatin1Char('"'))
            return i == text.size() - 1;
    }
    return false;
}

QString valueAsWritten(const QString &raw)
{
    QString value = unescapedValue(isOneQuotedString(raw) ? raw.mid(1, raw.size() - 2) : raw);
    if (value.startsWith(QLatin1String("@@")))
        value.remove(0, 1);
    return value;
}

QString fullKey(const QString &section, const QString &key)
{
    return section.isEmpty() ? key : section + QLatin1Char('/') + key;
}

} // namespace

IniFile IniFile::read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return parse(QString::fromUtf8(file.readAll()));
}

IniFile IniFile::parse(const QString &text)
{
    IniFile ini;
    QString section;
    QStringView lines(text);
    if (lines.startsWith(QChar(0xFEFF)))   // a byte-order mark an editor may put first
        lines = lines.mid(1);
    // Lines end in CR LF, LF or a lone CR, as the editor that saved it had it.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    for (QStringView rawLine : lines.split(lineEnd)) {
        const QString line = rawLine.toString().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            const qsizetype end = line.lastIndexOf(QLatin1Char(']'));
            section = unescapedName(line.mid(1, end > 0 ? end - 1 : -1).trimmed());
            // QSettings keeps its top level under "[General]", and a section
            // truly named so under "[%General]".
            if (section == QLatin1String("General"))
                section.clear();
            else if (section == QLatin1String("%General"))
                section = QStringLiteral("General");
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals <= 0)
            continue;
        const QString key = unescapedName(line.left(equals).trimmed());
        ini.m_values.insert(fullKey(section, key), valueAsWritten(line.mid(equals + 1).trimmed()));
    }
    return ini;
}

QString IniFile::value(const QString &section, const QString &key) const
{
    return m_values.value(fullKey(section, key));
}
