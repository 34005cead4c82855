#include "ExportQueue.h"

#include "NumberText.h"
#include "ProgramState.h"
#include "Prompts.h"
#include "UserSettingsStore.h"

namespace {

const char *const NoExportToolMessage =
    "لا يمكن التصدير عبر الانترنت لعدم وجود بعض الادوات اللازمة لذلك ";

QString exportToolFolder()
{
    return UserSettingsStore::read(QStringLiteral("Tarvex101"), QStringLiteral("Tarvex101"),
                                   QStringLiteral("Tarvex101"));
}

QString numberText(const QString &value)
{
    return PlainNumber(LeadingNumber(value));
}

int queueRecord(const QString &record)
{
    if (exportToolFolder().isEmpty()) {
        PlainMsgBox(QString::fromUtf8(NoExportToolMessage));
        return 1;
    }

    int shift = 0;
    const QString scrambled = ShiftScramble(record.trimmed(), shift);

    ProgramState &p = Program();
    if (!p.ExportConnection || !p.ExportConnection->isOpen()) {
        p.ExportDbFilePath = exportToolFolder() + QStringLiteral("/ab/Vasks.sam");
        OpenExportDatabase();
    }
    if (!p.ExportConnection || !p.ExportConnection->isOpen())
        return 1;

    const DbResult inserted = p.ExportConnection->exec(
        QStringLiteral("INSERT INTO TblDataS (ProNo_TblData, name_TblData, Chck_TblData) VALUES (?, ?, 0)"),
        {p.ProgramNo, scrambled});
    return inserted ? 0 : 1;
}

} // namespace

QString ShiftScramble(const QString &text, int &shift)
{
    if (shift == 0)
        shift = ExportDefaultShift;
    const int s = qMin(shift, 254);
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        // Characters outside the single-byte range are written as "?", as a
        // code page conversion would.
        int code = c.unicode() <= 0xFF ? c.unicode() : '?';
        code += s;
        if (code > 255)
            code -= 255;
        out.append(QChar(ushort(code)));
    }
    return out;
}

void OpenExportDatabase()
{
    ProgramState &p = Program();
    if (!p.ExportConnection)
        p.ExportConnection = std::make_unique<Connection>();
    if (!p.ExportConnection->isOpen())
        p.ExportConnection->open(p.ExportDbFilePath, p.DatabaseKey);
}

QString NewLineRecord(const QString &tableCode, const QStringList &values)
{
    QString record = QStringLiteral("N*") + tableCode + QLatin1Char('*');
    for (int i = 0; i < 20; ++i)
        record += numberText(values.value(i)) + QLatin1Char('*');
    return record + QLatin1Char('0');
}

QString DeletionRecord(const QString &tableCode, const QString &value1, const QString &value2)
{
    return QStringLiteral("D*") + tableCode + QLatin1Char('*') + numberText(value1) + QLatin1Char('*')
        + numberText(value2) + QStringLiteral("*0");
}

int QueueNewLine(const QString &tableCode, const QStringList &values)
{
    return queueRecord(NewLineRecord(tableCode, values));
}

int QueueDeletion(const QString &tableCode, const QString &value1, const QString &value2)
{
    return queueRecord(DeletionRecord(tableCode, value1, value2));
}
