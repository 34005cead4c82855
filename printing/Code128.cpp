#include "Code128.h"

namespace {

const char *const patterns[107] = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212", "221213",
    "221312", "231212", "112232", "122132", "122231", "113222", "123122", "123221", "223211", "221132",
    "221231", "213212", "223112", "312131", "311222", "321122", "321221", "312212", "322112", "322211",
    "212123", "212321", "232121", "111323", "131123", "131321", "112313", "132113", "132311", "211313",
    "231113", "231311", "112133", "112331", "132131", "113123", "113321", "133121", "313121", "211331",
    "231131", "213113", "213311", "213131", "311123", "311321", "331121", "312113", "312311", "332111",
    "314111", "221411", "431111", "111224", "111422", "121124", "121421", "141122", "141221", "112214",
    "112412", "122114", "122411", "142112", "142211", "241211", "221114", "413111", "241112", "134111",
    "111242", "121142", "121241", "114212", "124112", "124211", "411212", "421112", "421211", "212141",
    "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311", "113141",
    "114131", "311141", "411131", "211412", "211214", "211232", "2331112",
};

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

int digitRun(const QString &text, int from)
{
    int n = 0;
    while (from + n < text.size() && isDigit(text.at(from + n)))
        ++n;
    return n;
}

} // namespace

namespace Code128 {

QList<int> Encode(const QString &text)
{
    for (QChar c : text) {
        if (c.unicode() < 32 || c.unicode() > 126)
            return {};
    }

    QList<int> values;
    bool inC = false;
    int i = 0;
    const int leading = digitRun(text, 0);
    // Code set C pays off from four digits on, or for a text of just two.
    if (leading >= 4 || (leading == 2 && text.size() == 2)) {
        values.append(StartC);
        inC = true;
    } else {
        values.append(StartB);
    }

    while (i < text.size()) {
        const int run = digitRun(text, i);
        if (inC) {
            if (run >= 2) {
                values.append(text.mid(i, 2).toInt());
                i += 2;
                continue;
            }
            values.append(CodeB);
            inC = false;
        }
        // From B, switch for a run of at least four digits, keeping an odd
        // digit in B so the run ends exactly at a pair.
        if (run >= 4) {
            if (run % 2 == 1) {
                values.append(text.at(i).unicode() - 32);
                ++i;
            }
            values.append(CodeC);
            inC = true;
            continue;
        }
        values.append(text.at(i).unicode() - 32);
        ++i;
    }

    int sum = values.first();
    for (int k = 1; k < values.size(); ++k)
        sum += k * values.at(k);
    values.append(sum % 103);
    values.append(Stop);
    return values;
}

QString Pattern(int value)
{
    if (value < 0 || value > Stop)
        return {};
    return QString::fromLatin1(patterns[value]);
}

QList<int> Modules(const QString &text)
{
    QList<int> widths;
    for (int value : Encode(text)) {
        for (QChar c : Pattern(value))
            widths.append(c.digitValue());
    }
    return widths;
}

int Width(const QString &text)
{
    int total = 0;
    for (int w : Modules(text))
        total += w;
    return total;
}

} // namespace Code128
