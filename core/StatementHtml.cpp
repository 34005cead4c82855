#include "StatementHtml.h"

#include "Clock.h"
#include "NumberText.h"
#include "ProgramState.h"
#include "Prompts.h"
#include "Random.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

const char *const NoTemplateMessage = "لا يمكن التصدير عبر الانترنت لعدم وجود بعض الادوات اللازمة لذلك ";

const char *const PageHead =
    "<html lang='en'><head>  <title> Quenbarix</title>  <meta name='viewport' content='width=device-width, "
    "initial-scale=1'> <link rel='icon' type='image/png' href='images/Vasks.ico'> <meta name='robots' "
    "content='noindex, follow'>   <style>   table {  border-collapse: collapse; }  table, th, td {  border: "
    "1px solid black; }  th, td {  padding: 5px;  text-align: right;   }  </style>  <table align='right'>  "
    "<img src='images/Main.jpg' width='60' height='50' alt='Quenbarix'>  <thead> <tr bgcolor = '#d5ddef'>  "
    "<th> ";
const char *const AfterName =
    "  </th>  <th>   اسم الحساب   </th>  </tr>  </thead> <tbody>  <tr>  <td> ";
const char *const AfterCurrency = "  </td>  <td>  العملة  </td>  </tr>  <tr  bgcolor = '#ebeff7'>  <td> ";
const char *const LinesHead =
    " </tr>  </thead>    </table>  <table align='bottom' width = 100% >  <thead>   <tr bgcolor = '#d5ddef'>  "
    "<th>  البيان   </th>  <th> الرصيد </th>  <th>  له  </th>  <th>  عليه  </th>  <th>  الرقم  </th>  <th> "
    "النوع  </th> <th>  التاريخ </th>  </tr>  </thead>  <tbody> ";
const char *const OddRowStart = "  <tr>  <td>  ";
const char *const EvenRowStart = " <tr  bgcolor = '#ebeff7'>  <td> ";
const char *const TotalsHead =
    " </tbody>  </table>  <table align='left'>  <thead>  <tr>  <th>  </th>  <th>  </th>  </tr>   <tr bgcolor "
    "= '#d5ddef'>  <th> ";
const char *const AfterDebit = "  </th>  <th>  عليه  </th>  </tr>  </thead>  <tbody>  <tr>  <td> ";
const char *const AfterCredit = "   </td>  <td>  له  </td>  </tr>  <tr  bgcolor = '#ebeff7'>  <td> ";
const char *const AfterBalance =
    "   </td>  <td>    الرصيد   </td>  </tr>  <tr>  <td>   </td>  <td>   </td>  </tr>  </tbody>  <tfoot>  "
    "<tr  bgcolor = '#ebeff7'> </tfoot> </table> ";
const char *const PageEnd = "  </body> </html>";

QString u(const char *text)
{
    return QString::fromUtf8(text);
}

// User text goes into the page as text, never as markup.
QString escaped(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&': out += QStringLiteral("&amp;"); break;
        case '<': out += QStringLiteral("&lt;"); break;
        case '>': out += QStringLiteral("&gt;"); break;
        case '"': out += QStringLiteral("&quot;"); break;
        case '\'': out += QStringLiteral("&#39;"); break;
        default: out += c;
        }
    }
    return out;
}

} // namespace

bool FileExists(QString &path)
{
    path = path.trimmed();
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    return info.exists() && info.isFile() && !info.isHidden();
}

QString RandomLetters(int count, bool lowerOnly, bool upperOnly)
{
    const QString lower = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
    const QString set = lowerOnly ? lower : upperOnly ? lower.toUpper() : lower + lower.toUpper();
    QString out;
    for (int i = 0; i < count; ++i)
        out += set.at(Random::bounded(int(set.size())));
    return out;
}

QString StatementPageText(const QString &accountName, const ExactSum &debitTotal, const ExactSum &creditTotal,
                          const QString &currency)
{
    QString page = u(PageHead) + escaped(accountName) + u(AfterName) + escaped(currency) + u(AfterCurrency)
        + u(LinesHead);
    RecordSet &rows = Program().StatementExportRs;
    for (int written = 0; !rows.eof(); rows.moveNext(), ++written) {
        page += u(written % 2 == 0 ? OddRowStart : EvenRowStart);
        page += escaped(rows.text(QStringLiteral("t6"))) + QStringLiteral("   </td>  <td> ");
        page += escaped(rows.text(QStringLiteral("t5"))) + QStringLiteral("  </td>  <td> ");
        page += escaped(rows.text(QStringLiteral("t4"))) + QStringLiteral("  </td>  <td> ");
        page += escaped(rows.text(QStringLiteral("t3"))) + QStringLiteral("  </td>  <td> ");
        page += escaped(rows.text(QStringLiteral("t2"))) + QStringLiteral("  </td>  <td> ");
        page += escaped(rows.text(QStringLiteral("t1"))) + QStringLiteral("  </td>  <td> ");
        page += escaped(rows.text(QStringLiteral("t0"))) + QStringLiteral("  </td>  </tr>  ");
    }
    page += u(TotalsHead) + debitTotal.formatted() + u(AfterDebit) + creditTotal.formatted() + u(AfterCredit)
        + (debitTotal - creditTotal).plainText(2) + u(AfterBalance) + u(PageEnd);
    return page;
}

int ExportStatementHtml(const QString &accountNo, const QString &accountName, const QString &,
                        const ExactSum &debitTotal, const ExactSum &creditTotal, const QString &currency)
{
    ProgramState &p = Program();
    QString templatePath = QDir(p.ProgramFolder).filePath(QStringLiteral("Net/S/0.aaa"));
    if (!FileExists(templatePath)) {
        PlainMsgBox(u(NoTemplateMessage));
        return 1;
    }

    const QTime now = Clock::now().time();
    p.LastExportFile = RandomLetters(5, false, false) + QString::number(now.minute())
        + QString::number(now.second()) + PlainNumber(LeadingNumber(accountNo));

    const QString page = StatementPageText(accountName, debitTotal, creditTotal, currency);

    const QString target = QDir(p.ProgramFolder).filePath(QStringLiteral("Net/S/N/") + p.LastExportFile
                                                           + QStringLiteral(".html"));
    if (!QFileInfo(target).dir().exists())
        return 1;
    QFile templateFile(templatePath);
    if (!templateFile.open(QIODevice::ReadOnly))
        return 1;
    const QByteArray bytes = templateFile.readAll() + page.toUtf8() + "\r\n";
    if (templateFile.error() != QFileDevice::NoError)
        return 1;
    // Written under a name of its own and renamed when whole: a write cut
    // short leaves no partial page, and an earlier page of that name stays.
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return 1;
    return file.commit() ? 0 : 1;
}
