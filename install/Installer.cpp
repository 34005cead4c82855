#include "Installer.h"

#include "Connection.h"
#include "InstallSettings.h"
#include "JournalTotals.h"
#include "Passwords.h"
#include "Schema.h"
#include "Transaction.h"
#include "UserSettingsStore.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

#include <cctype>

namespace {

QString findCalculator()
{
    const QStringList candidates = {QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),
                                    QStringLiteral("galculator"), QStringLiteral("qalculate-gtk"),
                                    QStringLiteral("mate-calc"), QStringLiteral("xcalc")};
    for (const QString &program : candidates) {
        const QString path = QStandardPaths::findExecutable(program);
        if (!path.isEmpty())
            return path;
    }
    return candidates.first();
}

// A raw 256-bit key: random enough that no passphrase stretching is needed.
QByteArray newDatabaseKey()
{
    const QByteArray bytes = Passwords::randomBytes(32);
    return QByteArrayLiteral("x'") + bytes.toHex().toUpper() + QByteArrayLiteral("'");
}

InstallReport refused(const QString &why)
{
    InstallReport report;
    report.ok = false;
    report.error = why;
    return report;
}

void makeFolders(const QDir &folder)
{
    for (const char *sub : {"ab", "Backup", "PIC", "Net/S/N"})
        folder.mkpath(QString::fromLatin1(sub));
}

void writeTitleEntry()
{
    const QString titleApp = QStringLiteral("Quenbarix101");
    const QString titleSection = QStringLiteral("Quenbarix102");
    if (UserSettingsStore::read(titleApp, titleSection, QStringLiteral("1")).isEmpty())
        UserSettingsStore::write(titleApp, titleSection, QStringLiteral("1"), QStringLiteral("دفتر الحسابات"));
}

QString booksPath(const QString &programFolder)
{
    return QDir(programFolder).filePath(QStringLiteral("ab/Vasks.sam"));
}

// Checks that the key opens the books. Books made before the pending
// notices were kept in them get that table, and books whose kept totals are
// of an earlier form get them anew, counted from their lines, in one step
// (read-only books go without: the program says at start-up that they
// cannot be changed, and reads their balances from the lines). Totals of a
// form this version does not know, a later one's, are left as they are.
DbResult openAndComplete(const QString &path, const QByteArray &key, bool &notRecounted)
{
    Connection books;
    const DbResult opened = books.open(path, key);
    if (opened && !books.scalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name = 'export_pending'")).toInt())
        Schema::addPendingTable(books);
    if (opened && JournalTotals::form(books) == JournalTotals::Form::Earlier) {
        Transaction transaction(books);
        DbResult counted = transaction.begun();
        if (counted)
            counted = Schema::recountJournalTotals(books);
        if (counted)
            counted = transaction.commit();
        notRecounted = counted.lockedOut();
    }
    return opened;
}

const QString kMissingKey = QStringLiteral(
    "the books file ab/Vasks.sam exists but install.ini with its key is missing; "
    "nothing was written. Give the books their key with: daftar-install --books-key FOLDER "
    "(it asks for the recovery key)");


bool setPasswords(Connection &db, const InstallSettings &settings, QString &error)
{
    const QString userPassword = Passwords::hash(settings.initialUserPassword);
    const QString settingsPassword = Passwords::hash(settings.initialSettingsPassword);
    if (userPassword.isEmpty() || settingsPassword.isEmpty()) {
        error = QStringLiteral("could not hash the first passwords");
        return false;
    }
    const QString sql = QStringLiteral("UPDATE stng SET name_stng = ? WHERE no_stng = ?");
    for (const auto &[code, value] : {std::pair{1101, userPassword}, {4001, userPassword}, {9009, settingsPassword}}) {
        const DbResult r = db.exec(sql, {value, code});
        if (!r) {
            error = r.message;
            return false;
        }
    }
    return true;
}

} // namespace

QString RecoveryKeyText(const QByteArray &databaseKey)
{
    if (!databaseKey.startsWith("x'") || !databaseKey.endsWith("'") || databaseKey.size() != 67)
        return {};
    const QString hex = QString::fromLatin1(databaseKey.mid(2, 64));
    QStringList groups;
    for (int i = 0; i < hex.size(); i += 8)
        groups << hex.mid(i, 8);
    return groups.join(QLatin1Char('-'));
}

QByteArray DatabaseKeyFromRecoveryKey(const QString &recoveryKey)
{
    QString hex = recoveryKey.trimmed();
    if (hex.startsWith(QLatin1String("x'"), Qt::CaseInsensitive) && hex.endsWith(QLatin1Char('\'')))
        hex = hex.mid(2, hex.size() - 3);
    hex.remove(QLatin1Char('-')).remove(QLatin1Char(' '));
    if (hex.size() != 64)
        return {};
    for (const QChar c : hex) {
        if (!isxdigit(c.toLatin1()))
            return {};
    }
    return QByteArrayLiteral("x'") + hex.toUpper().toLatin1() + QByteArrayLiteral("'");
}

InstallReport InstallProgramFolder(const QString &programFolder)
{
    const QDir folder(programFolder);
    const QString dbPath = booksPath(programFolder);
    const bool haveIni = QFileInfo::exists(InstallSettings::fileIn(programFolder));
    const bool haveBooks = QFileInfo::exists(dbPath);

    InstallSettings settings;
    if (haveIni) {
        // A used folder: both must be there, and the key must open the books.
        if (!InstallSettings::load(programFolder, settings))
            return refused(haveBooks ? kMissingKey : QStringLiteral("install.ini holds no books key; nothing was written"));
        if (!haveBooks)
            return refused(QStringLiteral(
                "the books file %1 is missing; nothing was written. Restore it from a copy in %2 "
                "(the latest exit backup) under that name, then start again.")
                    .arg(dbPath, folder.filePath(QStringLiteral("Backup"))));
        InstallReport report;
        const DbResult opened = openAndComplete(dbPath, settings.databasePassword, report.totalsNotRecounted);
        if (!opened)
            return refused(QStringLiteral("the key in install.ini does not open %1: %2").arg(dbPath, opened.message));
        makeFolders(folder);
        writeTitleEntry();
        return report;
    }
    if (haveBooks)
        return refused(kMissingKey);

    // A new folder: the books are made beside, install.ini written, and only
    // then the complete books take their name.
    if (!folder.mkpath(QStringLiteral(".")) || !folder.mkpath(QStringLiteral("ab")))
        return refused(QStringLiteral("cannot make the folder %1").arg(programFolder));
    settings.databasePassword = newDatabaseKey();
    settings.initialUserPassword = Passwords::randomSecret(10);
    settings.initialSettingsPassword = Passwords::randomSecret(10);
    settings.calculator = findCalculator();

    InstallReport report;
    const QString partial = dbPath + QStringLiteral(".new");
    // The partial books and the journal their connection keeps beside them.
    const auto removePartial = [&partial] {
        QFile::remove(partial);
        QFile::remove(partial + QStringLiteral("-journal"));
    };
    removePartial();
    DbResult made = Schema::createMainDatabase(partial, settings.databasePassword);
    if (made) {
        Connection db;
        made = db.open(partial, settings.databasePassword);
        if (made) {
            Transaction transaction(db);
            if (!transaction.begun()) {
                db.close();
                removePartial();
                return refused(transaction.begun().message);
            }
            if (!setPasswords(db, settings, report.error)) {
                db.close();
                removePartial();
                return refused(report.error);
            }
            made = transaction.commit();
        }
    }
    if (!made) {
        removePartial();
        return refused(made.message);
    }
    if (!settings.save(programFolder)) {
        removePartial();
        QFile::remove(InstallSettings::fileIn(programFolder));
        return refused(QStringLiteral("cannot write install.ini"));
    }
    if (!QFile::rename(partial, dbPath)) {
        removePartial();
        QFile::remove(InstallSettings::fileIn(programFolder));
        return refused(QStringLiteral("cannot place the books file"));
    }
    // Its header is cleared and its books closed: it belongs to no file now.
    QFile::remove(partial + QStringLiteral("-journal"));
    makeFolders(folder);
    writeTitleEntry();
    report.wroteSettings = true;
    report.madeDatabase = true;
    return report;
}

InstallReport RestoreBooksKey(const QString &programFolder, const QString &recoveryKey)
{
    const QString dbPath = booksPath(programFolder);
    if (QFileInfo::exists(InstallSettings::fileIn(programFolder)))
        return refused(QStringLiteral("%1 exists already; the books key is written only into a new one")
                           .arg(InstallSettings::fileIn(programFolder)));
    if (!QFileInfo(dbPath).isFile())
        return refused(QStringLiteral("no books file at %1: copy the backup there first").arg(dbPath));
    InstallSettings settings;
    settings.databasePassword = DatabaseKeyFromRecoveryKey(recoveryKey);
    if (settings.databasePassword.isEmpty())
        return refused(QStringLiteral("that is not a recovery key (64 hexadecimal digits); nothing was written"));
    InstallReport report;
    if (!openAndComplete(dbPath, settings.databasePassword, report.totalsNotRecounted))
        return refused(QStringLiteral("the recovery key does not open %1; nothing was written").arg(dbPath));
    // The restored books keep their own passwords: no first ones to tell.
    settings.calculator = findCalculator();
    if (!settings.save(programFolder)) {
        QFile::remove(InstallSettings::fileIn(programFolder));
        return refused(QStringLiteral("cannot write install.ini"));
    }
    makeFolders(QDir(programFolder));
    writeTitleEntry();
    report.wroteSettings = true;
    return report;
}

QString InstallNotice(const InstallReport &report)
{
    if (!report.totalsNotRecounted)
        return {};
    return QStringLiteral("The totals the books keep beside the journal were not counted again: another program "
                          "(perhaps a copy of this one) holds the books. Until then the program reads the balances "
                          "from the lines, more slowly; the next start counts them again.");
}
