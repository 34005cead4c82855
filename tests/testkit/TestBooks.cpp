#include "TestBooks.h"

#include "Clock.h"
#include "ExportQueue.h"
#include "ProgramState.h"
#include "Random.h"
#include "Schema.h"
#include "UserSettingsStore.h"

#include <QDir>
#include <QHash>
#include <QTest>

TestBooks::TestBooks(bool open)
{
    Program().reset();
    // A hook left by an earlier test (not cleared, or stopped at a failed
    // check first) may still hold that test's locals.
    Program().DbConnection.setFailureHook({});
    Clock::clearFixed();
    Random::setSequence({});
    Connection::setMisuseIsFatal(true);
    // Tests read the export tool's file right after a save; the wait of the
    // move for other documents has tests of its own.
    ExportNotices::setMoveDelay(-1);
    QDir(m_dir.path()).mkpath(QStringLiteral("ab"));
    QDir(m_dir.path()).mkpath(QStringLiteral("settings-store"));
    UserSettingsStore::setRoot(path(QStringLiteral("settings-store")));
    const DbResult made = Schema::createMainDatabase(dbPath(), key());
    if (!made)
        qFatal("test books not made: %s", qPrintable(made.message));
    ProgramState &p = Program();
    p.ProgramFolder = m_dir.path();
    p.DataFolder = m_dir.path();
    p.DbFilePath = dbPath();
    p.DatabaseKey = key();
    p.ProgramNo = 101;
    if (open) {
        const DbResult opened = p.DbConnection.open(dbPath(), key());
        if (!opened)
            qFatal("test books not opened: %s", qPrintable(opened.message));
    }
}

TestBooks::~TestBooks()
{
    Program().DbConnection.setFailureHook({});
    Program().reset();
    UserSettingsStore::setRoot(QString());
}

QString TestBooks::dbPath() const
{
    return path(QStringLiteral("ab/Vasks.sam"));
}

QString TestBooks::path(const QString &relative) const
{
    return QDir(m_dir.path()).filePath(relative);
}

Connection &TestBooks::db()
{
    return Program().DbConnection;
}

void TestBooks::setSetting(int code, const QString &column, const QVariant &value)
{
    static const QHash<QString, QString> statements = {
        {QStringLiteral("name_stng"), QStringLiteral("UPDATE stng SET name_stng = ? WHERE no_stng = ?")},
        {QStringLiteral("s1"), QStringLiteral("UPDATE stng SET s1 = ? WHERE no_stng = ?")},
        {QStringLiteral("s2"), QStringLiteral("UPDATE stng SET s2 = ? WHERE no_stng = ?")},
        {QStringLiteral("s3"), QStringLiteral("UPDATE stng SET s3 = ? WHERE no_stng = ?")},
        {QStringLiteral("s4"), QStringLiteral("UPDATE stng SET s4 = ? WHERE no_stng = ?")},
        {QStringLiteral("s5"), QStringLiteral("UPDATE stng SET s5 = ? WHERE no_stng = ?")},
    };
    if (!statements.contains(column))
        qFatal("setSetting: no column %s", qPrintable(column));
    const DbResult r = db().exec(statements.value(column), {value, code});
    if (!r)
        qFatal("setSetting: %s", qPrintable(r.message));
}

qint64 TestBooks::addAccount(qint64 number, const QString &name, int type, const QString &mobile, const QString &code)
{
    const DbResult r = db().exec(
        QStringLiteral("INSERT INTO hesabat (no_hesabat, nam_hesabat, type_hesabat, tel_hesabat, code_hesabat) VALUES (?, ?, ?, ?, ?)"),
        {number, name, type, mobile, code});
    if (!r)
        qFatal("addAccount: %s", qPrintable(r.message));
    return number;
}

// Table and condition are written by the test itself; values go in params.
int TestBooks::count(const QString &table, const QString &where, const QVariantList &params)
{
    QString sql = QStringLiteral("SELECT COUNT(*) FROM ") + table;
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where;
    return db().scalar(sql, params).toInt();
}

QString TestBooks::useExportTool(const QString &relative)
{
    m_exportFolder = path(relative);
    QDir().mkpath(m_exportFolder + QStringLiteral("/ab"));
    const DbResult made = Schema::createExportDatabase(m_exportFolder + QStringLiteral("/ab/Vasks.sam"), key());
    if (!made)
        qFatal("export tool not made: %s", qPrintable(made.message));
    UserSettingsStore::write(QStringLiteral("Tarvex101"), QStringLiteral("Tarvex101"), QStringLiteral("Tarvex101"),
                             m_exportFolder);
    return m_exportFolder;
}

QStringList TestBooks::exportedRecords() const
{
    Connection queue;
    if (!queue.open(m_exportFolder + QStringLiteral("/ab/Vasks.sam"), key()))
        qFatal("export tool not set up");
    RecordSet rows;
    queue.query(QStringLiteral("SELECT name_TblData FROM TblDataS ORDER BY id_TblData"), rows);
    QStringList out;
    for (rows.moveFirst(); !rows.eof(); rows.moveNext())
        out.append(unscramble(rows.text(QStringLiteral("name_TblData"))));
    return out;
}

QString TestBooks::unscramble(const QString &stored)
{
    QString out;
    for (const QChar c : stored) {
        int code = c.unicode() - ExportDefaultShift;
        if (code < 1)
            code += 255;
        out.append(QChar(ushort(code)));
    }
    return out;
}
