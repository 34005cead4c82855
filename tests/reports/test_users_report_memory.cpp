#include "JournalFixture.h"
#include "ProgramState.h"
#include "ScriptedPrompts.h"
#include "UsersReport.h"
#include "UsersReportModel.h"
#include "UsersReportWindow.h"

#include <QFile>
#include <QPushButton>
#include <QTest>

#include <malloc.h>

#include "AddressSanitizer.h"

namespace {

constexpr int Documents = 300000;   // two lines each, all of user 1
constexpr double MiB = 1024.0 * 1024.0;

// A field of /proc/self/status in bytes.
double statusBytes(const QByteArray &field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').value(0).toDouble() * 1024;
    }
    return -1;
}

// The most resident from here on counts from what is resident now.
bool resetPeak()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
}

// A window opened on user `userNo`, its listing checked, then closed as the
// program closes it.
bool clickAndClose(int userNo, int lines)
{
    auto *w = new UsersReportWindow;
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    QPushButton *buttons[] = {w->Command1, w->Command2, w->Command3};
    buttons[userNo - 1]->click();
    const bool listed = w->linesModel()->listedCount() == lines
                        && (lines == 0 || w->linesModel()->cellText(lines - 1, 2) == QLatin1String("1"));
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    return listed;
}

} // namespace

// A user of many lines: a click holds them compactly, and once its window
// lets the report go the program is as small as before the click.
class TestUsersReportMemory : public QObject
{
    Q_OBJECT

private slots:
    void aReportLetGoLeavesNothingResident()
    {
#ifdef DAFTAR_ASAN
        QSKIP("the heap the sanitizer keeps says nothing of what the report keeps");
#endif
        TestBooks books;
        // Document n: a debit line of 1.25, then its credit line.
        QVERIFY(books.db().exec(
            QStringLiteral("INSERT INTO moneylst (date1_money, no_money, type_money, hesab_money, maden_money, daen_money, "
                           "maden2_money, daen2_money, umlah_money, sarf_money, hoaleh_money, notes_money, user_money) "
                           "WITH RECURSIVE line(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM line WHERE i + 1 < ?) "
                           "SELECT '2026/12/16', i / 2 + 1, 1, 60001, (1 - i % 2) * 1.25, i % 2 * 1.25, "
                           "(1 - i % 2) * 1.25, i % 2 * 1.25, 1, 1, 0, '', 1 FROM line"),
            {2 * Documents}));
        ScriptedPrompts prompts;
        // The books' pages cached as the click reads them, and a window's first costs paid.
        QVERIFY(books.db().forEachRow(UsersReport::userLinesSql(), {1}, [](const RowReader &) { return true; }));
        QVERIFY(clickAndClose(3, 0));
        malloc_trim(0);
        const double before = statusBytes("VmRSS");
        QVERIFY(before > 0);
        QVERIFY(resetPeak());

        QVERIFY(clickAndClose(1, 2 * Documents));
        QVERIFY(clickAndClose(1, 2 * Documents));
        const double peak = statusBytes("VmHWM") - before;
        const double left = statusBytes("VmRSS") - before;
        qInfo("two clicks on %d lines: peak %.1f MiB, left %.1f MiB", 2 * Documents, peak / MiB, left / MiB);
        // 32 bytes a line kept, and a few more while they are put in order.
        QVERIFY2(peak < 2 * Documents * 80.0, qPrintable(QStringLiteral("peak %1 MiB").arg(peak / MiB)));
        QVERIFY2(left < 2 * MiB, qPrintable(QStringLiteral("%1 MiB left").arg(left / MiB)));
        QVERIFY(prompts.unexpected.isEmpty());
    }
};

QTEST_MAIN(TestUsersReportMemory)
#include "test_users_report_memory.moc"
