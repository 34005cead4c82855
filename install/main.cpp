#include "Installer.h"
#include "InstallSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

#include <csignal>
#include <iostream>
#include <string>

#include <termios.h>
#include <unistd.h>

namespace {

termios savedTerminal;
bool echoOff = false;

void restoreEcho()
{
    if (echoOff)
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &savedTerminal);
    echoOff = false;
}

// Ctrl+C at the question leaves the terminal echoing as before.
void interrupted(int signal)
{
    restoreEcho();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// One line of standard input; on a terminal it is asked for and not shown.
QString readRecoveryKey(QTextStream &err)
{
    if (isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &savedTerminal) == 0) {
        termios quiet = savedTerminal;
        quiet.c_lflag &= ~tcflag_t(ECHO);
        quiet.c_lflag |= ECHONL;
        std::signal(SIGINT, interrupted);
        std::signal(SIGTERM, interrupted);
        echoOff = tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet) == 0;
        // Asked only once the typing is hidden.
        err << "Recovery key of the books (not shown as you type): " << Qt::flush;
    }
    std::string line;
    std::getline(std::cin, line);
    restoreEcho();
    return QString::fromStdString(line);
}

const char *kKeyGiven =
    "daftar-install: the recovery key is not taken on the command line, where other users\n"
    "could read it and the shell would keep it; nothing was written. Give it on standard input:\n"
    "  daftar-install --books-key FOLDER              (then type the key; it is not shown)\n"
    "  printf '%s\\n' KEY | daftar-install --books-key FOLDER\n";

} // namespace

// daftar-install [program folder]: prepares the folder (default: the folder
// of this program) and, the first time, tells the first passwords and the
// books' recovery key once.
// daftar-install --books-key [program folder]: gives books restored from a
// backup into <folder>/ab/Vasks.sam their key, read from standard input.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QTextStream out(stdout);
    QTextStream err(stderr);

    QString recoveryKey;
    const bool restoring = !args.isEmpty() && args.first() == QLatin1String("--books-key");
    if (restoring) {
        args = args.mid(1);
        const bool keyGiven = args.size() > 1
            || (args.size() == 1 && !DatabaseKeyFromRecoveryKey(args.first()).isEmpty() && !QFileInfo(args.first()).isDir());
        if (keyGiven) {
            err << kKeyGiven;
            return 2;
        }
    }
    const QString folder = QDir(args.isEmpty() ? app.applicationDirPath() : args.first()).absolutePath();
    if (restoring)
        recoveryKey = readRecoveryKey(err);

    const InstallReport report = restoring ? RestoreBooksKey(folder, recoveryKey) : InstallProgramFolder(folder);
    if (!report.ok) {
        err << "daftar-install: " << report.error << "\n";
        return 1;
    }
    if (const QString notice = InstallNotice(report); !notice.isEmpty())
        out << notice << "\n";
    if (restoring) {
        out << "The recovery key opens " << QDir(folder).filePath("ab/Vasks.sam") << ".\n"
            << "Its key is kept in " << InstallSettings::fileIn(folder)
            << "; sign in with the passwords those books had.\n";
        return 0;
    }
    if (report.wroteSettings) {
        InstallSettings settings;
        InstallSettings::load(folder, settings);
        out << "Program folder prepared: " << folder << "\n"
            << "First sign-in: any user name, password " << settings.initialUserPassword << "\n"
            << "Settings password: " << settings.initialSettingsPassword << "\n"
            << "Recovery key of the books: " << RecoveryKeyText(settings.databasePassword) << "\n"
            << "(All three are kept in " << InstallSettings::fileIn(folder) << ", readable by you only.\n"
            << " Write the recovery key down and keep it away from this computer: without it no\n"
            << " backup of the books can be opened once this folder is lost.)\n";
    }
    if (report.madeDatabase)
        out << "Books file made: " << QDir(folder).filePath("ab/Vasks.sam") << "\n";
    return 0;
}
