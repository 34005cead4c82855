#include "Installer.h"
#include "InstallSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

// daftar-install [program folder]: prepares the folder (default: the folder
// of this program) and, the first time, tells the first passwords and the
// books' recovery key once.
// daftar-install --books-key RECOVERY-KEY [program folder]: gives books
// restored from a backup into <folder>/ab/Vasks.sam their key.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QTextStream out(stdout);
    QTextStream err(stderr);

    QString recoveryKey;
    const bool restoring = !args.isEmpty() && args.first() == QLatin1String("--books-key");
    if (restoring) {
        if (args.size() < 2) {
            err << "usage: daftar-install --books-key RECOVERY-KEY [program folder]\n";
            return 2;
        }
        recoveryKey = args.at(1);
        args = args.mid(2);
    }
    const QString folder = QDir(args.isEmpty() ? app.applicationDirPath() : args.first()).absolutePath();

    const InstallReport report = restoring ? RestoreBooksKey(folder, recoveryKey) : InstallProgramFolder(folder);
    if (!report.ok) {
        err << "daftar-install: " << report.error << "\n";
        return 1;
    }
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
