#include "DueReminders.h"
#include "ExportQueue.h"
#include "ProgramStart.h"
#include "ProgramState.h"
#include "RecordSet.h"
#include "Schema.h"
#include "ScriptedPrompts.h"
#include "StatementHtml.h"
#include "TestBooks.h"
#include "Transaction.h"
#include "UserSettingsStore.h"

#include <QDir>
#include <QFile>
#include <QTest>

// What a save waits for from the core: its export notices; and what the home
// screen waits for: a long statement page and the reminder check.
class BenchCore : public QObject
{
    Q_OBJECT

    TestBooks *books = nullptr;
    ScriptedPrompts prompts;

private slots:
    void initTestCase()
    {
        books = new TestBooks;
        const QString tool = books->path("tool");
        QDir().mkpath(tool + "/ab");
        QVERIFY(Schema::createExportDatabase(tool + "/ab/Vasks.sam", TestBooks::key()).ok);
        UserSettingsStore::write("Tarvex101", "Tarvex101", "Tarvex101", tool);

        QDir().mkpath(books->path("Net/S/N"));
        QFile templateFile(books->path("Net/S/0.aaa"));
        QVERIFY(templateFile.open(QIODevice::WriteOnly));
        templateFile.write("<!DOCTYPE html>\n<meta charset=\"utf-8\">\n");
        templateFile.close();

        Transaction t(books->db());
        for (int n = 0; n < 20000; ++n)
            books->db().exec("INSERT INTO tnbihat (name_tnbihat, time_tnbihat, user_tnbihat, stop_tnbihat) VALUES (?, ?, 1, ?)",
                             {QStringLiteral("تنبيه %1").arg(n), QStringLiteral("2026/%1/01").arg(1 + n % 12, 2, 10, QLatin1Char('0')),
                              n % 50 == 0 ? 0 : 1});
        QVERIFY(t.commit());
    }
    void cleanupTestCase() { delete books; }

    // One voucher line's notice.
    void queueNewLine()
    {
        const QStringList values = {"1", "5000", "2026/12/16", "20001", "1500.5", "0", "1", "1", "1500.5", "0",
                                    "17", "ثمن بضاعة", "0", "1", "0", "0", "_", "_", "0", "0"};
        QBENCHMARK { QueueNewLine("MY", values); }
    }

    // A statement of five years of daily lines.
    void statementPage()
    {
        RecordSet rows({"t0", "t1", "t2", "t3", "t4", "t5", "t6"});
        for (int n = 0; n < 20000; ++n)
            rows.appendRow({"2026/01/01", "سند قبض", QString::number(n), "1,000", "0", "1,000", "دفعة من الحساب"});
        QBENCHMARK {
            rows.moveFirst();
            Program().StatementExportRs = rows;
            ExportStatementHtml("20001", "حساب", "", ExactSum(20000000), ExactSum(), "$");
        }
    }

    void dueReminderCheck()
    {
        QBENCHMARK { DueReminderCount(books->db(), "2026/06/15"); }
    }
};

int main(int argc, char **argv)
{
    PrepareProcess();
    QCoreApplication app(argc, argv);
    BenchCore bench;
    return QTest::qExec(&bench, argc, argv);
}
#include "bench_core.moc"
