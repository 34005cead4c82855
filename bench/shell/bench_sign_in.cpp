// The sign-in on books as the installer leaves them (user 1 without a name,
// its password hashed) and on books where users 2 and 3 share a name: the
// time from the sign-in button clicked to the start-up window accepted, and
// to a refusal for a user's name, for a shared name and for a name no user
// has. Each figure is the first attempt of a session, so every run is a
// process of its own.
//
// bench_sign_in [runs]

#include "Passwords.h"
#include "ProgramStart.h"
#include "ProgramState.h"
#include "ScriptedPrompts.h"
#include "StartupWindow.h"
#include "TestBooks.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Case
{
    const char *what;
    bool shared;    // 1101 "ahmad", 1102 and 1103 "sara"; else 1101 without a name, 1102 "sara"
    const char *name;
    const char *password;
};

const Case cases[] = {
    {"no name shared: accepted", false, "any name", "pw1"},
    {"no name shared: refused, a user's name", false, "sara", "wrong"},
    {"no name shared: refused, a name no user has", false, "nobody", "wrong"},
    {"a name shared: accepted", true, "ahmad", "pw1"},
    {"a name shared: refused, a user's name", true, "ahmad", "wrong"},
    {"a name shared: refused, the shared name", true, "sara", "wrong"},
    {"a name shared: refused, a name no user has", true, "nobody", "wrong"},
};

// One attempt in a fresh session; the milliseconds of the click, or -1.
double once(const Case &c)
{
    TestBooks books(false);
    {
        Connection db;
        if (!db.open(books.dbPath(), TestBooks::key()))
            return -1;
        const auto user = [&](int row, const char *name, const char *password) {
            db.exec(QStringLiteral("UPDATE stng SET name_stng = ?, s5 = ? WHERE no_stng = ?"),
                    {Passwords::hash(QString::fromUtf8(password)), QString::fromUtf8(name), row});
        };
        user(1101, c.shared ? "ahmad" : "", "pw1");
        user(1102, "sara", "pw2");
        if (c.shared)
            user(1103, "sara", "pw3");
        db.exec(QStringLiteral("UPDATE stng SET name_stng = '/backups' WHERE no_stng = 1001"));
    }
    ScriptedPrompts prompts;
    StartupWindow window;
    window.show();
    QElapsedTimer wait;
    wait.start();
    while (!Program().DbConnection.isOpen() && wait.elapsed() < 10000)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    window.findChild<QLineEdit *>(QStringLiteral("Text6"))->setText(QString::fromUtf8(c.name));
    window.findChild<QLineEdit *>(QStringLiteral("Text5"))->setText(QString::fromUtf8(c.password));
    QElapsedTimer timer;
    timer.start();
    window.findChild<QPushButton *>(QStringLiteral("cmdok1"))->click();
    const double ms = timer.nsecsElapsed() / 1e6;
    const bool accepted = window.result() == QDialog::Accepted;
    return accepted == (c.password == QByteArray("pw1")) ? ms : -1;
}

} // namespace

int main(int argc, char **argv)
{
    PrepareProcess();
    if (argc == 3 && QByteArray(argv[1]) == "--once") {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        std::printf("%.3f\n", once(cases[QByteArray(argv[2]).toInt()]));
        return 0;
    }
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 7;
    bool ok = true;
    for (int i = 0; i < int(std::size(cases)); ++i) {
        std::vector<double> ms;
        for (int run = 0; run < runs; ++run) {
            QProcess child;
            child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--once"), QString::number(i)});
            child.waitForFinished(60000);
            const double took = child.readAllStandardOutput().trimmed().toDouble();
            ok = ok && took >= 0;
            ms.push_back(took);
        }
        std::sort(ms.begin(), ms.end());
        std::printf("%-46s %8.1f ms   fastest %8.1f ms\n", cases[i].what, ms[ms.size() / 2], ms.front());
    }
    if (!ok)
        std::fprintf(stderr, "an attempt did not end as it should\n");
    return ok ? 0 : 1;
}
