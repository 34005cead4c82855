#include "Installer.h"
#include "InstallSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

// daftar-install [program folder]: prepares the folder (default: the folder
// of this program) and, the first time, tells the first passwords once.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString folder = QDir(args.size() > 1 ? args.at(1) : app.applicationDirPath()).absolutePath();
    QTextStream out(stdout);
    QTextStream err(stderr);

    const InstallReport report = InstallProgramFolder(folder);
    if (!report.ok) {
        err << "daftar-install: " << report.error << "\n";
        return 1;
    }
    if (report.wroteSettings) {
        InstallSettings settings;
        InstallSettings::load(folder, settings);
        out << "Program folder prepared: " << folder << "\n"
            << "First sign-in: any user name, password " << settings.initialUserPassword << "\n"
            << "Settings password: " << settings.initialSettingsPassword << "\n"
            << "(Both are kept in " << InstallSettings::fileIn(folder) << ", readable by you only.)\n";
    }
    if (report.madeDatabase)
        out << "Books file made: " << QDir(folder).filePath("ab/Vasks.sam") << "\n";
    return 0;
}
