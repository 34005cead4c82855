#include "ExportQueue.h"
#include "ProgramState.h"
#include "RecordSet.h"
#include "Schema.h"
#include "SuperJournals.h"
#include "ScriptedPrompts.h"
#include "TestBooks.h"
#include "Transaction.h"
#include "UserSettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <QTest>

namespace {

const QString NoToolMessage = QStringLiteral("لا يمكن التصدير عبر الانترنت لعدم وجود بعض الادوات اللازمة لذلك ");

void setExportFolder(const QString &folder)
{
    UserSettingsStore::write("Tarvex101", "Tarvex101", "Tarvex101", folder);
}

QString makeExportTool(TestBooks &books)
{
    return books.useExportTool("tool");
}

struct QueuedRow { int programNo; QString record; int check; };

QList<QueuedRow> queuedRows(const QString &folder)
{
    Connection c;
    if (!c.open(folder + "/ab/Vasks.sam", TestBooks::key()))
        qFatal("cannot read export db");
    RecordSet rs;
    c.query("SELECT ProNo_TblData, name_TblData, Chck_TblData FROM TblDataS ORDER BY id_TblData", rs);
    QList<QueuedRow> rows;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        rows.append({rs.value("ProNo_TblData").toInt(), TestBooks::unscramble(rs.value("name_TblData").toString()),
                     rs.value("Chck_TblData").toInt()});
    return rows;
}

QStringList twenty(std::initializer_list<QString> first)
{
    QStringList values(first);
    while (values.size() < 20)
        values.append("0");
    return values;
}

// A rollback journal as SQLite lays it out: a header (cleared once its
// transaction is over) and, last, the record naming its super-journal.
void writeJournal(const QString &path, bool hot, const QString &superJournal)
{
    const QByteArray magic = QByteArray::fromHex("d9d505f920a163d7");
    QByteArray bytes(512, '\0');
    if (hot)
        bytes.replace(0, magic.size(), magic);
    const QByteArray name = superJournal.toUtf8();
    quint32 sum = 0;
    for (const char c : name)
        sum += quint32(qint32(static_cast<signed char>(c)));
    auto bigEndian = [](quint32 v) {
        QByteArray b(4, '\0');
        qToBigEndian(v, b.data());
        return b;
    };
    bytes += bigEndian(0x40000001) + name + bigEndian(quint32(name.size())) + bigEndian(sum) + magic;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

void writeSuperJournal(const QString &path, const QStringList &journals)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    for (const QString &journal : journals)
        file.write(journal.toUtf8() + '\0');
}

} // namespace

class TestExportQueue : public QObject
{
    Q_OBJECT

private slots:
    void scrambleShiftsByteCodes_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("shift");
        QTest::addColumn<int>("expected");
        QTest::newRow("plain") << int('N') << 10 << int('N') + 10;
        QTest::newRow("exactly 255") << 245 << 10 << 255;
        QTest::newRow("one past 255 wraps to 1") << 246 << 10 << 1;
        QTest::newRow("top code") << 255 << 10 << 10;
        QTest::newRow("shift above 254 is 254") << 2 << 300 << 256 - 255;
        QTest::newRow("shift 254") << 1 << 254 << 255;
    }
    void scrambleShiftsByteCodes()
    {
        QFETCH(int, code);
        QFETCH(int, shift);
        QFETCH(int, expected);
        const QString out = ShiftScramble(QString(QChar(ushort(code))), shift);
        QCOMPARE(out.size(), 1);
        QCOMPARE(int(out.at(0).unicode()), expected);
    }

    void scrambleZeroShiftTakesTheDefaultAndKeepsLength()
    {
        int shift = 0;
        const QString text = "N*MY*1*15*2024*0";
        const QString out = ShiftScramble(text, shift);
        QCOMPARE(shift, ExportDefaultShift);
        QCOMPARE(out.size(), text.size());
        QCOMPARE(TestBooks::unscramble(out), text);
    }

    void recordsCarryLeadingNumbers()
    {
        const QStringList voucherLine = twenty({"1", "7", "2024/05/03", "60001", "1500.50", "0", "2", "1",
                                                "1500.50", "0", "33", "ثمن بضاعة", "0", "2", "0", "0", "_", "_"});
        QCOMPARE(NewLineRecord("MY", voucherLine),
                 QString("N*MY*1*7*2024*60001*1500.5*0*2*1*1500.5*0*33*0*0*2*0*0*0*0*0*0*0"));

        const QStringList account = twenty({"70003", "12 صندوق", "7", "", ""});
        QCOMPARE(NewLineRecord("HB", account), QString("N*HB*70003*12*7*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0"));
        QCOMPARE(NewLineRecord("HB", account).split('*').size(), 23);

        QCOMPARE(DeletionRecord("MY", "1", "15"), QString("D*MY*1*15*0"));
        QCOMPARE(DeletionRecord("HB", "70003", "0"), QString("D*HB*70003*0*0"));
        QCOMPARE(DeletionRecord("MY", "-2.50", "abc"), QString("D*MY*-2.5*0*0"));
    }

    void queuesScrambledRowsIntoTheExportDatabase()
    {
        TestBooks books;
        ScriptedPrompts prompts;
        const QString folder = makeExportTool(books);

        QCOMPARE(QueueNewLine("MY", twenty({"2", "9", "2025/12/31", "10001", "0", "250", "1", "1", "0", "250"})), 0);
        QCOMPARE(QueueDeletion("MY", "1", "15"), 0);

        const QList<QueuedRow> rows = queuedRows(folder);
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0].programNo, 101);
        QCOMPARE(rows[0].check, 0);
        QCOMPARE(rows[0].record, QString("N*MY*2*9*2025*10001*0*250*1*1*0*250*0*0*0*0*0*0*0*0*0*0*0"));
        QCOMPARE(rows[1].record, QString("D*MY*1*15*0"));
        QVERIFY(prompts.asked.isEmpty());
        QCOMPARE(Program().ExportDbFilePath, folder + "/ab/Vasks.sam");
    }

    void documentNoticesWaitInTheBooksUntilTheCommitThenMoveInOrder()
    {
        TestBooks books;
        ScriptedPrompts prompts;
        const QString folder = makeExportTool(books);
        ExportNotices notices(books.db());
        {
            Transaction t(books.db());
            QVERIFY(notices.queueNewLine("MY", twenty({"1", "7"})));
            QVERIFY(notices.queueDeletion("HB", "70001", "0"));
            QVERIFY(notices.queueNewLine("HB", twenty({"70001"})));
            QVERIFY(queuedRows(folder).isEmpty());
            QVERIFY(t.commit());
        }
        QCOMPARE(books.count("export_pending"), 3);
        QVERIFY(queuedRows(folder).isEmpty());

        QCOMPARE(notices.send(), 0);
        const QList<QueuedRow> rows = queuedRows(folder);
        QCOMPARE(rows.size(), 3);
        QVERIFY(rows[0].record.startsWith("N*MY*1*7*"));
        QCOMPARE(rows[1].record, QString("D*HB*70001*0*0"));
        QVERIFY(rows[2].record.startsWith("N*HB*70001*"));
        QCOMPARE(rows[2].programNo, 101);
        QCOMPARE(books.count("export_pending"), 0);
        QVERIFY(prompts.asked.isEmpty());
    }

    // A move killed after SQLite wrote its super-journal, before either
    // journal named it: the journals roll back on their own and nothing
    // names the super-journal any more, so nothing but the start-up removes it.
    void aCrashedMovesSuperJournalIsRemovedAtStartUp()
    {
        TestBooks books;
        ScriptedPrompts prompts;
        const QString folder = makeExportTool(books);
        QCOMPARE(QueueDeletion("MY", "1", "15"), 0);
        const QString journal = books.dbPath() + "-journal";
        QVERIFY(!SuperJournals::isHot(journal));
        QVERIFY(SuperJournals::namedBy(journal).isEmpty());

        const QString leftover = books.dbPath() + "-mj1F2E3D9C4";
        writeSuperJournal(leftover, {journal, folder + "/ab/Vasks.sam-journal"});
        QCOMPARE(SuperJournals::journalsListedIn(leftover), (QStringList{journal, folder + "/ab/Vasks.sam-journal"}));
        QCOMPARE(RemoveSpentMoveJournals(books.db()), 1);
        QVERIFY(!QFileInfo::exists(leftover));
        QCOMPARE(RemoveSpentMoveJournals(books.db()), 0);
        QCOMPARE(queuedRows(folder).size(), 1);
        QVERIFY(books.db().exec("INSERT INTO export_pending (program_no, record) VALUES (1, 'x')"));
        QCOMPARE(books.count("export_pending"), 1);
    }

    // Which journal names the super-journal, whether that journal is hot,
    // and whether the super-journal must stay.
    void aSuperJournalStaysWhileAHotJournalNamesIt_data()
    {
        QTest::addColumn<QString>("journal");     // books, export, listed (only the super-journal lists it), none
        QTest::addColumn<bool>("hot");
        QTest::addColumn<bool>("namesIt");
        QTest::addColumn<bool>("stays");
        QTest::newRow("no journal names it") << "none" << false << false << false;
        QTest::newRow("the books' cleared journal names it") << "books" << false << true << false;
        QTest::newRow("the export file's cleared journal names it") << "export" << false << true << false;
        QTest::newRow("a hot export journal names it") << "export" << true << true << true;
        QTest::newRow("a hot export journal names another") << "export" << true << false << false;
        QTest::newRow("a hot journal it lists names it") << "listed" << true << true << true;
        QTest::newRow("a cleared journal it lists names it") << "listed" << false << true << false;
    }
    void aSuperJournalStaysWhileAHotJournalNamesIt()
    {
        QFETCH(QString, journal);
        QFETCH(bool, hot);
        QFETCH(bool, namesIt);
        QFETCH(bool, stays);
        TestBooks books;
        const QString folder = makeExportTool(books);
        const QString superJournal = books.dbPath() + "-mj0A1B2C9D4";
        const QString elsewhere = books.path("elsewhere.sam-journal");
        const QString exportJournal = folder + "/ab/Vasks.sam-journal";
        writeSuperJournal(superJournal, {books.dbPath() + "-journal", journal == "listed" ? elsewhere : exportJournal});
        const QString named = namesIt ? superJournal : books.dbPath() + "-mj99999999";
        if (journal == "books")
            writeJournal(books.dbPath() + "-journal", hot, named);
        else if (journal == "export")
            writeJournal(exportJournal, hot, named);
        else if (journal == "listed")
            writeJournal(elsewhere, hot, named);
        // Files that only look alike are not the books' super-journals.
        const QStringList strangers = {books.path("ab/Vasks.sam.old-mj12345678"), books.path("ab/other.sam-mj12345678")};
        for (const QString &stranger : strangers)
            writeSuperJournal(stranger, {});

        QCOMPARE(RemoveSpentMoveJournals(books.db()), stays ? 0 : 1);
        QCOMPARE(QFileInfo::exists(superJournal), stays);
        for (const QString &stranger : strangers)
            QVERIFY(QFileInfo::exists(stranger));
    }

    void nothingIsRemovedInsideADocument()
    {
        TestBooks books;
        makeExportTool(books);
        const QString superJournal = books.dbPath() + "-mj0A1B2C9D4";
        writeSuperJournal(superJournal, {});
        {
            Transaction t(books.db());
            QCOMPARE(RemoveSpentMoveJournals(books.db()), 0);
        }
        QVERIFY(QFileInfo::exists(superJournal));
        QCOMPARE(RemoveSpentMoveJournals(books.db()), 1);
    }

    void noticesOfARolledBackDocumentGoNowhere()
    {
        TestBooks books;
        const QString folder = makeExportTool(books);
        {
            Transaction t(books.db());
            ExportNotices notices(books.db());
            QVERIFY(notices.queueNewLine("MY", twenty({"1", "8"})));
        }
        QCOMPARE(books.count("export_pending"), 0);
        QCOMPARE(MovePendingNotices(books.db()), 0);
        QVERIFY(queuedRows(folder).isEmpty());
    }

    void withoutAnExportFolderNothingIsKeptAndEachNoticeSaysSo()
    {
        TestBooks books;
        ScriptedPrompts prompts;
        ExportNotices notices(books.db());
        {
            Transaction t(books.db());
            QVERIFY(notices.queueNewLine("MY", twenty({"1", "9"})));
            QVERIFY(notices.queueNewLine("MY", twenty({"1", "9"})));
            QVERIFY(t.commit());
        }
        QCOMPARE(books.count("export_pending"), 0);
        QVERIFY(prompts.asked.isEmpty());
        QCOMPARE(notices.send(), 1);
        QCOMPARE(prompts.messages(), QStringList({NoToolMessage, NoToolMessage}));
    }

    // In the program a save does not wait for the move: the notices of the
    // documents saved within the wait move together, in their order, in one
    // move; a move asked for inside a transaction waits for it to end.
    void movesWaitForTheDocumentsOfAMoment()
    {
        TestBooks books;
        ScriptedPrompts prompts;
        const QString folder = makeExportTool(books);
        ExportNotices::setMoveDelay(100);
        int moves = 0;
        books.db().setFailureHook([&](const QString &sql) {
            moves += sql.startsWith("INSERT INTO export.TblDataS");
            return false;
        });
        const auto save = [&](const char *number) {
            ExportNotices notices(books.db());
            Transaction t(books.db());
            QVERIFY(notices.queueNewLine("MY", twenty({"1", number})));
            QVERIFY(t.commit());
            QCOMPARE(notices.send(), 0);
        };
        save("1");
        save("2");
        QCOMPARE(books.count("export_pending"), 2);
        QVERIFY(queuedRows(folder).isEmpty());
        QTRY_COMPARE(books.count("export_pending"), 0);
        QCOMPARE(moves, 1);
        QCOMPARE(queuedRows(folder).size(), 2);

        save("3");
        {
            Transaction open(books.db());
            QTest::qWait(300);
            QCOMPARE(books.count("export_pending"), 1);
        }
        QTRY_COMPARE(books.count("export_pending"), 0);
        QStringList numbers;
        for (const QueuedRow &row : queuedRows(folder))
            numbers << row.record.section('*', 3, 3);
        QCOMPARE(numbers, QStringList({"1", "2", "3"}));
        QVERIFY(prompts.asked.isEmpty());
    }

    void pendingNoticesMoveBeforeTheNextOnes()
    {
        TestBooks books;
        ScriptedPrompts prompts;
        const QString folder = books.path("tool");
        QDir().mkpath(folder + "/ab");
        setExportFolder(folder);
        for (const char *number : {"1", "2"}) {
            ExportNotices notices(books.db());
            Transaction t(books.db());
            QVERIFY(notices.queueNewLine("MY", twenty({"1", number})));
            QVERIFY(t.commit());
            QCOMPARE(notices.send(), 1);
        }
        QCOMPARE(books.count("export_pending"), 2);

        makeExportTool(books);
        ExportNotices notices(books.db());
        {
            Transaction t(books.db());
            QVERIFY(notices.queueNewLine("MY", twenty({"1", "3"})));
            QVERIFY(t.commit());
        }
        QCOMPARE(notices.send(), 0);
        QStringList numbers;
        for (const QueuedRow &row : queuedRows(folder))
            numbers << row.record.section('*', 3, 3);
        QCOMPARE(numbers, QStringList({"1", "2", "3"}));
        QCOMPARE(books.count("export_pending"), 0);
        QVERIFY(prompts.asked.isEmpty());
    }

    void aChangedFolderTakesTheNextNotices()
    {
        TestBooks books;
        ScriptedPrompts prompts;
        const QString first = books.useExportTool("first");
        QCOMPARE(QueueDeletion("HB", "1", "0"), 0);
        const QString second = books.useExportTool("second");
        QCOMPARE(QueueDeletion("HB", "2", "0"), 0);
        QCOMPARE(queuedRows(first).size(), 1);
        QCOMPARE(queuedRows(second).size(), 1);
        QCOMPARE(queuedRows(second)[0].record, QString("D*HB*2*0*0"));
    }

    void noExportFolderShowsTheMessageEveryCall_data()
    {
        QTest::addColumn<bool>("entryExists");
        QTest::newRow("entry missing") << false;
        QTest::newRow("entry empty") << true;
    }
    void noExportFolderShowsTheMessageEveryCall()
    {
        QFETCH(bool, entryExists);
        TestBooks books;
        ScriptedPrompts prompts;
        if (entryExists)
            setExportFolder("");

        QCOMPARE(QueueNewLine("MY", twenty({"1"})), 1);
        QCOMPARE(QueueDeletion("HB", "70001", "0"), 1);

        QCOMPARE(prompts.messages(), QStringList({NoToolMessage, NoToolMessage}));
        QCOMPARE(prompts.asked[0].title, QString());
        QCOMPARE(prompts.asked[0].buttons, int(vbOKOnly));
        QVERIFY(prompts.asked[0].plain);
        QCOMPARE(books.count("export_pending"), 0);
        QCOMPARE(books.db().scalar("SELECT COUNT(*) FROM pragma_database_list WHERE name = 'export'").toInt(), 0);
    }

    void missingExportDatabaseKeepsTheNoticeForTheNextCall()
    {
        TestBooks books;
        ScriptedPrompts prompts;
        const QString folder = books.path("tool");
        QDir().mkpath(folder);
        setExportFolder(folder);

        QCOMPARE(QueueDeletion("MY", "3", "4"), 1);
        QVERIFY(prompts.asked.isEmpty());
        QVERIFY(!QFile::exists(folder + "/ab/Vasks.sam"));
        QCOMPARE(books.count("export_pending"), 1);

        makeExportTool(books);
        QCOMPARE(QueueDeletion("MY", "3", "5"), 0);
        const QList<QueuedRow> rows = queuedRows(folder);
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0].record, QString("D*MY*3*4*0"));
        QCOMPARE(rows[1].record, QString("D*MY*3*5*0"));
        QCOMPARE(rows[0].programNo, 101);
        QCOMPARE(books.count("export_pending"), 0);
    }

    void brokenExportDatabaseIsSilent_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("wrong password") << "key";
        QTest::newRow("not a database") << "garbage";
        QTest::newRow("queue table missing") << "table";
    }
    void brokenExportDatabaseIsSilent()
    {
        QFETCH(QString, fault);
        TestBooks books;
        ScriptedPrompts prompts;
        const QString folder = books.path("tool");
        QDir().mkpath(folder + "/ab");
        const QString file = folder + "/ab/Vasks.sam";
        if (fault == "key") {
            QVERIFY(Schema::createExportDatabase(file, "another key").ok);
        } else if (fault == "garbage") {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(8192, 'z'));
        } else {
            Connection c;
            QVERIFY(c.create(file, TestBooks::key()).ok);
            QVERIFY(c.exec("CREATE TABLE other (x INTEGER)").ok);
        }
        setExportFolder(folder);

        QCOMPARE(QueueNewLine("HB", twenty({"70001"})), 1);
        QCOMPARE(QueueDeletion("HB", "70001", "0"), 1);
        QVERIFY(prompts.asked.isEmpty());
        QCOMPARE(books.count("export_pending"), 2);
    }

    void folderIsReadAtEveryCall()
    {
        TestBooks books;
        ScriptedPrompts prompts;
        const QString folder = makeExportTool(books);
        QCOMPARE(QueueDeletion("HB", "1", "0"), 0);

        // The connection stays open, but an emptied entry still stops the queue.
        setExportFolder("");
        QCOMPARE(QueueDeletion("HB", "2", "0"), 1);
        QCOMPARE(prompts.messages(), QStringList({NoToolMessage}));
        setExportFolder(folder);
        QCOMPARE(QueueDeletion("HB", "3", "0"), 0);
        QCOMPARE(queuedRows(folder).size(), 2);
    }
};

QTEST_GUILESS_MAIN(TestExportQueue)
#include "test_exportqueue.moc"
