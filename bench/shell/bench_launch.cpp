// The launch to the home screen on the large books (10,000 accounts,
// 1,200,000 lines), plain and with 1% and 10% of their documents odd: from
// the process started to the home screen painted with its overview filled,
// through what main() does: the start-up window's counted start that opens
// the books and runs the start-up checks, the sign-in (typed as soon as the
// books are open), the main window and the home screen. Each run is a
// process of its own, timed whole; the fastest of several counts, as other
// work on the machine only adds time. Target: under a second.
//
// bench_launch [plain.sam [odd-1.sam [odd-10.sam]]]
// Books files named on the command line are kept for the next run.

#include "ApplicationSetUp.h"
#include "BenchBooks.h"
#include "Connection.h"
#include "DocumentWindows.h"
#include "HomeScreenWindow.h"
#include "InstallSettings.h"
#include "MainWindow.h"
#include "MainWindowHooks.h"
#include "Passwords.h"
#include "ProgramStart.h"
#include "ProgramState.h"
#include "Prompts.h"
#include "StartupWindow.h"
#include "StatementOutputsAttachment.h"
#include "UserSettingsStore.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int Runs = 7;
constexpr double LimitMs = 1000;
const QString Password = QStringLiteral("bench-1");

// A box on the way to the home screen is a launch that went wrong: say which and stop.
class NoBoxes : public PromptBackend
{
public:
    PromptAnswer ask(QWidget *, const PromptRequest &request) override
    {
        std::fprintf(stderr, "a box came up: %s\n", qPrintable(request.prompt));
        ::_exit(3);
    }
};

class FirstPaint : public QObject
{
public:
    explicit FirstPaint(std::function<void()> painted) : m_painted(std::move(painted)) {}

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && m_painted) {
            // Reported once the paint this event starts is done.
            QTimer::singleShot(0, m_painted);
            m_painted = {};
        }
        return false;
    }

private:
    std::function<void()> m_painted;
};

// One launch on the program folder given; prints the milliseconds since
// main() of each step and leaves as soon as the overview has painted.
int launchOnce(int argc, char **argv, const QElapsedTimer &sinceMain)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // As main() starts, but for the folder it is given instead of its own.
    QApplication app(argc, argv);
    SetUpApplication();
    NoBoxes noBoxes;
    Prompts::setBackend(&noBoxes);

    mainWindowHooks().homeScreen = &HomeScreenWindow::NewHomeScreen;
    homeScreenHooks().onLoad.push_back(&StatementOutputsAttachment::Attach);

    const QString folder = QString::fromLocal8Bit(argv[2]);
    UserSettingsStore::setRoot(QDir(folder).filePath(QStringLiteral("settings-store")));
    ProgramState &program = Program();
    program.ProgramFolder = folder;
    InstallSettings install;
    if (InstallSettings::load(program.ProgramFolder, install))
        program.DatabaseKey = install.databasePassword;

    double started = 0, booksOpen = 0, signedIn = 0, built = 0;
    MainWindow mainWindow;
    DocumentWindows::setOpener([&mainWindow](int type) { return mainWindow.ReopenDocumentWindow(type); });
    const bool loaded = mainWindow.Load([&](QWidget *owner, std::function<void(const QString &)> showUserName) {
        StartupWindow window(owner);
        window.setUserNameShown(std::move(showUserName));
        // The user types as soon as the books are open.
        QTimer typing;
        typing.setInterval(1);
        QObject::connect(&typing, &QTimer::timeout, &window, [&] {
            if (!Program().DbConnection.isOpen())
                return;
            typing.stop();
            booksOpen = sinceMain.nsecsElapsed() / 1e6;
            window.findChild<QLineEdit *>(QStringLiteral("Text6"))->setText(QStringLiteral("bench"));
            window.findChild<QLineEdit *>(QStringLiteral("Text5"))->setText(Password);
            window.findChild<QPushButton *>(QStringLiteral("cmdok1"))->click();
            signedIn = sinceMain.nsecsElapsed() / 1e6;
        });
        typing.start();
        started = sinceMain.nsecsElapsed() / 1e6;
        const int result = window.exec();
        return result == QDialog::Accepted && Program().CurrentUserNo > 0;
    });
    if (!loaded) {
        std::fprintf(stderr, "nobody signed in\n");
        return 1;
    }
    built = sinceMain.nsecsElapsed() / 1e6;
    auto *overview = mainWindow.findChild<QTableView *>(QStringLiteral("MSFlexGrid1"));
    if (!overview || overview->model()->rowCount() == 0) {
        std::fprintf(stderr, "the home screen has no overview\n");
        return 1;
    }
    FirstPaint firstPaint([&] {
        std::printf("painted %.1f %.1f %.1f %.1f %.1f\n", started, booksOpen, signedIn, built,
                    sinceMain.nsecsElapsed() / 1e6);
        std::fflush(stdout);
        // Nothing of the exit (its question, its backup) belongs to the launch.
        ::_exit(0);
    });
    overview->viewport()->installEventFilter(&firstPaint);
    return app.exec();
}

struct Launch
{
    double total = -1;   // from the process started, as this process sees it
    double started = 0, booksOpen = 0, signedIn = 0, built = 0, painted = 0;   // since its main()
};

Launch timeLaunch(const QString &folder)
{
    Launch launch;
    QProcess child;
    QElapsedTimer timer;
    timer.start();
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--once"), folder});
    QByteArray out;
    while (!out.contains('\n') && child.waitForReadyRead(60000))
        out += child.readAllStandardOutput();
    const double total = timer.nsecsElapsed() / 1e6;
    if (!child.waitForFinished(60000))
        child.kill();
    const QList<QByteArray> parts = out.trimmed().split(' ');
    if (parts.size() != 6 || parts[0] != "painted") {
        std::fprintf(stderr, "%s", child.readAllStandardError().constData());
        return launch;
    }
    launch.total = total;
    launch.started = parts[1].toDouble();
    launch.booksOpen = parts[2].toDouble();
    launch.signedIn = parts[3].toDouble();
    launch.built = parts[4].toDouble();
    launch.painted = parts[5].toDouble();
    return launch;
}

// A program folder for the books at `books`: the key in install.ini, the
// staged program's artwork and template, and settings of its own.
bool makeProgramFolder(const QString &folder, const QString &books)
{
    QDir dir(folder);
    if (!dir.mkpath(QStringLiteral("ab")) || !dir.mkpath(QStringLiteral("settings-store")))
        return false;
    if (!QFile::link(QFileInfo(books).absoluteFilePath(), dir.filePath(QStringLiteral("ab/Vasks.sam"))))
        return false;
    const QDir staged(QStringLiteral(DAFTAR_PROGRAM_FOLDER));
    for (const QString &name : {QStringLiteral("tools"), QStringLiteral("Net")}) {
        if (staged.exists(name))
            QFile::link(staged.filePath(name), dir.filePath(name));
    }
    InstallSettings install;
    install.databasePassword = BenchBooks::key();
    install.initialUserPassword = Password;
    install.initialSettingsPassword = Password;
    return install.save(folder);
}

// User 1 signs in with the password, hashed as the installer stores it, on
// books whose backup folder is chosen (else the sign-in asks for one).
bool prepareSignIn(Connection &db)
{
    const QString backups = db.scalar(QStringLiteral("SELECT name_stng FROM stng WHERE no_stng = 1001")).toString();
    if ((backups.isEmpty() || backups == QLatin1String("0")) && !db.exec(QStringLiteral("UPDATE stng SET name_stng = '/backups' WHERE no_stng = 1001")))
        return false;
    const QString stored = db.scalar(QStringLiteral("SELECT name_stng FROM stng WHERE no_stng = 1101")).toString();
    if (Passwords::isHashed(stored) && Passwords::matches(stored, Password))
        return true;
    return bool(db.exec(QStringLiteral("UPDATE stng SET name_stng = ? WHERE no_stng = 1101"),
                        {Passwords::hash(Password)}));
}

} // namespace

int main(int argc, char **argv)
{
    QElapsedTimer sinceMain;
    sinceMain.start();
    PrepareProcess();
    if (argc == 3 && QByteArray(argv[1]) == "--once")
        return launchOnce(argc, argv, sinceMain);

    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const struct
    {
        const char *what;
        int oddPercent;
    } books[] = {{"plain", 0}, {"1% odd", 1}, {"10% odd", 10}};
    bool ok = true;
    for (int i = 0; i < 3; ++i) {
        const QString path = argc > 1 + i ? QString::fromLocal8Bit(argv[1 + i])
                                          : dir.filePath(QStringLiteral("Vasks-%1.sam").arg(books[i].oddPercent));
        {
            Connection db;
            if (!BenchBooks::open(path, db, BenchBooks::Lines, books[i].oddPercent) || !prepareSignIn(db)) {
                std::fprintf(stderr, "books not made or opened: %s\n", qPrintable(path));
                return 1;
            }
            if ((BenchBooks::oddLines(db) == 0) != (books[i].oddPercent == 0)) {
                std::fprintf(stderr, "%s is not the %s books\n", qPrintable(path), books[i].what);
                return 1;
            }
        }
        const QString folder = dir.filePath(QStringLiteral("program-%1").arg(i));
        if (!makeProgramFolder(folder, path)) {
            std::fprintf(stderr, "program folder not made: %s\n", qPrintable(folder));
            return 1;
        }
        std::vector<Launch> launches;
        for (int run = 0; run < Runs; ++run) {
            const Launch launch = timeLaunch(folder);
            if (launch.total < 0) {
                std::fprintf(stderr, "a launch on the %s books did not reach the home screen\n", books[i].what);
                return 1;
            }
            launches.push_back(launch);
        }
        std::sort(launches.begin(), launches.end(), [](const Launch &a, const Launch &b) { return a.total < b.total; });
        const Launch &f = launches.front();
        const bool met = f.total < LimitMs;
        std::printf("launch to the home screen, %-8s books: fastest %7.1f ms, median %7.1f ms (limit %.0f ms): %s\n",
                    books[i].what, f.total, launches[launches.size() / 2].total, LimitMs, met ? "met" : "MISSED");
        std::printf("  fastest run: %.1f ms to main(), then the start-up window at %.1f ms, the books open at %.1f ms,"
                    " signed in at %.1f ms, the home screen built at %.1f ms and painted at %.1f ms\n",
                    f.total - f.painted, f.started, f.booksOpen, f.signedIn, f.built, f.painted);
        std::fflush(stdout);
        ok &= met;
    }
    return ok ? 0 : 2;
}
