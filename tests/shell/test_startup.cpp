#include "BooksDatabase.h"
#include "EarlierJournalTotals.h"
#include "ExportQueue.h"
#include "Fonts.h"
#include "HeldLock.h"
#include "Immutable.h"
#include "Passwords.h"
#include "ProgramExit.h"
#include "ProgramState.h"
#include "ReadOnlyBooks.h"
#include "ScriptedPrompts.h"
#include "SettingsRows.h"
#include "SignIn.h"
#include "TestBooks.h"
#include "Transaction.h"
#include "UserSettingsStore.h"
#include "StartupWindow.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QTimer>

namespace {

const QString databaseMessage = QStringLiteral("عذرا   تأكد من قاعدة البيانات ؟");
const QString refusedMessage = QStringLiteral("كلمة المرور او اسم المستخدم خاطئة يرجى التأكد !! ");
const QString backupWarning = QStringLiteral("لم يتم تحديد مجلد للنسخ الاحتياطية يجب اختياره من الاعدادات ");

// Records the program's end instead of ending the test process.
struct EndRecorder
{
    int ends = 0;
    EndRecorder() { ProgramExit::setHandler([this] { ++ends; }); }
    ~EndRecorder() { ProgramExit::setHandler({}); }
};

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void typeInto(QLineEdit *box, const QString &text)
{
    for (const QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { MapProgramFonts(); }

    void loadSettingsRows_data()
    {
        QTest::addColumn<QString>("arrange");   // SQL run on the fresh books first
        QTest::addColumn<QString>("backupFolder");
        QTest::addColumn<int>("method");
        QTest::addColumn<int>("entryEdit");
        QTest::addColumn<QString>("buttonColour");
        QTest::addColumn<bool>("complete");

        QTest::newRow("installed rows") << "" << "0" << 0 << 1 << "16116465" << true;
        QTest::newRow("method 2, folder set")
            << "UPDATE stng SET s1 = 2 WHERE no_stng = 1003; UPDATE stng SET name_stng = '/mnt/usb' WHERE no_stng = 1001"
            << "/mnt/usb" << 2 << 1 << "16116465" << true;
        QTest::newRow("method 1 divides") << "UPDATE stng SET s1 = 1 WHERE no_stng = 1003" << "0" << 1 << 1 << "16116465" << true;
        // The stored number itself is read, never its text; beyond a 16-bit
        // number, or a text, is the row's default.
        QTest::newRow("a text is no method") << "UPDATE stng SET s1 = '2abc' WHERE no_stng = 1003" << "0" << 0 << 1 << "16116465" << true;
        QTest::newRow("a text is no permission") << "UPDATE stng SET s4 = '1x' WHERE no_stng = 9002" << "0" << 0 << 0 << "16116465" << true;
        QTest::newRow("13 digits")
            << "UPDATE stng SET s1 = 1234567890123 WHERE no_stng = 1003; UPDATE stng SET s4 = 1234567890123 WHERE no_stng = 9002"
            << "0" << 0 << 0 << "16116465" << true;
        QTest::newRow("3e9, not the 3 of its text")
            << "UPDATE stng SET s1 = 3e9 WHERE no_stng = 1003; UPDATE stng SET s4 = 3e9 WHERE no_stng = 9002"
            << "0" << 0 << 0 << "16116465" << true;
        QTest::newRow("a whole number, and 40000")
            << "UPDATE stng SET s1 = CAST(2 AS INTEGER) WHERE no_stng = 1003; UPDATE stng SET s4 = 40000 WHERE no_stng = 9002"
            << "0" << 2 << 0 << "16116465" << true;
        QTest::newRow("-5") << "UPDATE stng SET s1 = -5 WHERE no_stng = 1003; UPDATE stng SET s4 = -5 WHERE no_stng = 9002"
                            << "0" << -5 << -5 << "16116465" << true;
        QTest::newRow("decimals are cut") << "UPDATE stng SET s1 = 2.9 WHERE no_stng = 1003; UPDATE stng SET s4 = -1.5 WHERE no_stng = 9002"
                                          << "0" << 2 << -1 << "16116465" << true;
        QTest::newRow("the ends of the range")
            << "UPDATE stng SET s1 = 32767 WHERE no_stng = 1003; UPDATE stng SET s4 = -32768 WHERE no_stng = 9002"
            << "0" << 32767 << -32768 << "16116465" << true;
        QTest::newRow("just beyond the range")
            << "UPDATE stng SET s1 = 32768 WHERE no_stng = 1003; UPDATE stng SET s4 = -32769 WHERE no_stng = 9002"
            << "0" << 0 << 0 << "16116465" << true;
        QTest::newRow("empty columns keep the start values")
            << "UPDATE stng SET s1 = NULL WHERE no_stng = 1003; UPDATE stng SET name_stng = NULL WHERE no_stng IN (1001, 2005);"
               "UPDATE stng SET s4 = NULL WHERE no_stng = 9002"
            << "" << 0 << 0 << "" << true;
        QTest::newRow("missing rows are no books to start on")
            << "DELETE FROM stng WHERE no_stng IN (1001, 1003, 2005, 9002)" << "" << 0 << 0 << "" << false;
        QTest::newRow("a look-alike code is not the row")
            << "UPDATE stng SET s1 = NULL WHERE no_stng = 1003; INSERT INTO stng (no_stng, s1) VALUES (10030, 2)"
            << "0" << 0 << 1 << "16116465" << true;
    }
    void loadSettingsRows()
    {
        QFETCH(QString, arrange);
        TestBooks books;
        if (!arrange.isEmpty())
            QVERIFY(books.db().execScript(arrange).ok);
        ProgramState &p = Program();
        QTEST(LoadSettingsRows(books.db(), p), "complete");
        QTEST(p.BackupFolder, "backupFolder");
        QTEST(p.ExchangeRateMethod, "method");
        QTEST(p.EntryEditAllowed, "entryEdit");
        QTEST(p.ColorButtonBack, "buttonColour");
    }

    void variablesStartEmpty()
    {
        TestBooks books;
        QCOMPARE(Program().CurrentUserNo, 0);
        QVERIFY(Program().CurrentUserName.isEmpty());
    }

    void databaseLocation()
    {
        TestBooks books(false);
        UserSettingsStore::write("Quenbarix101", "Quenbarix101", "QuenbarixEmtdad", "/elsewhere");
        // The program folder's file wins over the install folder entry.
        DatabaseLocation found = LocateDatabase(books.folder());
        QCOMPARE(found.dbFilePath, books.dbPath());
        QCOMPARE(found.dataFolder, books.folder());

        QVERIFY(QFile::remove(books.dbPath()));
        found = LocateDatabase(books.folder());
        QCOMPARE(found.dbFilePath, QStringLiteral("/elsewhere/Plim Vask/ab/Vasks.sam"));
        QCOMPARE(found.dataFolder, QStringLiteral("/elsewhere/Plim Vask"));

        UserSettingsStore::write("Quenbarix101", "Quenbarix101", "QuenbarixEmtdad", "");
        found = LocateDatabase(books.folder());
        QCOMPARE(found.dbFilePath, QStringLiteral("/Plim Vask/ab/Vasks.sam"));
    }

    void databaseOpensOnTheFourthTick()
    {
        TestBooks books(false);
        ScriptedPrompts prompts;
        StartupWindow window;
        auto *timer = window.findChild<QTimer *>("Timer1");
        timer->stop();   // ticks are driven by hand here
        for (int tick = 1; tick <= 3; ++tick) {
            window.onStartupTick();
            QVERIFY(!Program().DbConnection.isOpen());
        }
        window.onStartupTick();
        QVERIFY(Program().DbConnection.isOpen());
        QCOMPARE(Program().DbFilePath, books.dbPath());
        QCOMPARE(Program().BackupFolder, QStringLiteral("0"));
        QCOMPARE(Program().ProgramNo, 101);
        QVERIFY(prompts.asked.isEmpty());
    }

    void timerRunsFifteenTicksAndStopsAt70()
    {
        TestBooks books(false);
        ScriptedPrompts prompts;
        StartupWindow window;
        window.show();
        auto *timer = window.findChild<QTimer *>("Timer1");
        auto *bar = window.findChild<QProgressBar *>("ProgressBar1");
        QTRY_VERIFY_WITH_TIMEOUT(!timer->isActive(), 5000);
        QCOMPARE(window.startupCounter(), 75);
        QCOMPARE(bar->value(), 70);
        QVERIFY(Program().DbConnection.isOpen());
        QVERIFY(window.findChild<QPushButton *>("cmdok1")->isVisible());
    }

    void unopenableDatabaseEndsTheProgram_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("wrong key") << "key";
        QTest::newRow("damaged file") << "damage";
        QTest::newRow("not a database") << "text";
        QTest::newRow("missing file") << "missing";
        // Books that open but that the program cannot start on.
        QTest::newRow("empty file") << "empty";
        QTest::newRow("damaged page of the settings rows") << "settings page";
        QTest::newRow("no settings table") << "DROP TABLE stng";
        QTest::newRow("a settings row the start-up reads is gone") << "DELETE FROM stng WHERE no_stng = 2003";
    }
    void unopenableDatabaseEndsTheProgram()
    {
        QFETCH(QString, damage);
        TestBooks books(false);
        ScriptedPrompts prompts;
        EndRecorder end;
        if (damage == "key") {
            Program().DatabaseKey = "not the key";
        } else if (damage == "missing") {
            QVERIFY(QFile::remove(books.dbPath()));
        } else if (damage == "settings page") {
            qint64 page = 0;
            qint64 pageSize = 0;
            {
                Connection db;
                QVERIFY(db.open(books.dbPath(), TestBooks::key()));
                page = db.scalar("SELECT rootpage FROM sqlite_master WHERE type = 'table' AND name = 'stng'").toLongLong();
                pageSize = db.scalar("PRAGMA page_size").toLongLong();
            }
            QVERIFY(page > 1 && pageSize > 0);
            QFile file(books.dbPath());
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.seek((page - 1) * pageSize + pageSize / 2));
            file.write(QByteArray(64, '\x5a'));
        } else if (damage.contains(' ')) {
            Connection db;
            QVERIFY(db.open(books.dbPath(), TestBooks::key()));
            QVERIFY(db.execScript(damage));
        } else {
            QFile file(books.dbPath());
            QVERIFY(file.open(QIODevice::ReadWrite | (damage == "damage" ? QIODevice::NotOpen : QIODevice::Truncate)));
            if (damage != "empty")
                file.write(damage == "text" ? QByteArray("plain words, no database\n") : QByteArray(8192, '\x5a'));
        }
        const QByteArray before = fileBytes(books.dbPath());
        const bool hadJournal = QFile::exists(books.dbPath() + "-journal");
        StartupWindow window;
        window.findChild<QTimer *>("Timer1")->stop();
        for (int tick = 1; tick <= 4; ++tick)
            window.onStartupTick();
        QCOMPARE(prompts.messages(), QStringList{databaseMessage});
        QCOMPARE(end.ends, 1);
        QVERIFY(window.ended());
        QVERIFY(!Program().DbConnection.isOpen());
        // Nothing is written to books that do not open, and none are made.
        QCOMPARE(fileBytes(books.dbPath()), before);
        QCOMPARE(QFile::exists(books.dbPath() + "-journal"), hadJournal);
        if (damage == "missing") {
            QVERIFY(!QFile::exists(books.dbPath()));
            QVERIFY(!QFile::exists(Program().DbFilePath));
        }
    }

    // Another copy of the program saving holds the books for a moment, or
    // past the wait: then the program says so, and ends.
    void busyBooksAreWaitedFor_data()
    {
        QTest::addColumn<int>("holdMs");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("let go within the wait") << 300 << QStringList();
        QTest::newRow("held past the wait") << 1500 << QStringList{LockedOutStartMessage()};
    }
    void busyBooksAreWaitedFor()
    {
        QFETCH(int, holdMs);
        QFETCH(QStringList, messages);
        TestBooks books(false);
        ScriptedPrompts prompts;
        EndRecorder end;
        Program().DbConnection.setBusyTimeout(800);
        StartupWindow window;
        window.findChild<QTimer *>("Timer1")->stop();
        for (int tick = 1; tick <= 3; ++tick)
            window.onStartupTick();
        HeldLock lock(books.dbPath(), TestBooks::key(), std::chrono::milliseconds(holdMs));
        QVERIFY(lock.taken());
        window.onStartupTick();
        Program().DbConnection.setBusyTimeout(Connection::BusyTimeoutMs);
        QCOMPARE(prompts.messages(), messages);
        QCOMPARE(Program().DbConnection.isOpen(), messages.isEmpty());
        QCOMPARE(end.ends, messages.isEmpty() ? 0 : 1);
        if (messages.isEmpty())
            QCOMPARE(Program().BackupFolder, QStringLiteral("0"));
    }

    void readOnlyBooksAreToldAtStartUp_data()
    {
        QTest::addColumn<QString>("locked");
        QTest::newRow("books file") << "ab/Vasks.sam";
        QTest::newRow("books folder") << "ab";
    }
    void readOnlyBooksAreToldAtStartUp()
    {
        QFETCH(QString, locked);
        TestBooks books(false);
        ScriptedPrompts prompts;
        // A folder that takes no new file, and no journal kept from earlier saves.
        QFile::remove(books.dbPath() + QStringLiteral("-journal"));
        Immutable lock(books.path(locked));
        if (!lock.ok())
            QSKIP("chattr +i is not available here");
        StartupWindow window;
        window.findChild<QTimer *>("Timer1")->stop();
        for (int tick = 1; tick <= 4; ++tick)
            window.onStartupTick();
        QVERIFY(Program().DbConnection.isOpen());
        QCOMPARE(prompts.messages(), QStringList{ReadOnlyBooksMessage()});
        QVERIFY(!window.ended());
    }

    // Totals a later version made are not read: the start-up says the
    // balances come from the lines, and goes on.
    void laterTotalsAreToldAtStartUp()
    {
        TestBooks books(false);
        ScriptedPrompts prompts;
        {
            Connection db;
            QVERIFY(db.open(books.dbPath(), TestBooks::key()));
            QVERIFY(UseLaterJournalTotals(db));
        }
        StartupWindow window;
        window.findChild<QTimer *>("Timer1")->stop();
        for (int tick = 1; tick <= 4; ++tick)
            window.onStartupTick();
        QVERIFY(Program().DbConnection.isOpen());
        QCOMPARE(prompts.messages(), QStringList{LaterTotalsMessage()});
        QVERIFY(!window.ended());
    }

    void noticesLeftPendingMoveAtStartUp()
    {
        TestBooks books(false);
        ScriptedPrompts prompts;
        books.useExportTool();
        {
            Connection db;
            QVERIFY(db.open(books.dbPath(), TestBooks::key()));
            int shift = 0;
            for (const char *record : {"D*MY*1*4*0", "D*MY*1*5*0"})
                QVERIFY(db.exec("INSERT INTO export_pending (program_no, record) VALUES (101, ?)",
                                {ShiftScramble(record, shift)}));
        }
        // What a move killed while SQLite made its super-journal leaves beside the books.
        QFile leftover(books.dbPath() + "-mj1F2E3D9C4");
        QVERIFY(leftover.open(QIODevice::WriteOnly));
        leftover.write(QByteArray(books.dbPath().toUtf8() + "-journal") + '\0');
        leftover.close();
        StartupWindow window;
        window.findChild<QTimer *>("Timer1")->stop();
        for (int tick = 1; tick <= 4; ++tick)
            window.onStartupTick();
        QCOMPARE(books.exportedRecords(), QStringList({"D*MY*1*4*0", "D*MY*1*5*0"}));
        QCOMPARE(books.count("export_pending"), 0);
        QVERIFY(!leftover.exists());
        QVERIFY(prompts.asked.isEmpty());
    }

    // Notices still waiting for their move when the books close reach the
    // export tool first.
    void noticesWaitingMoveWhenTheBooksClose()
    {
        TestBooks books;
        ScriptedPrompts prompts;
        books.useExportTool();
        ExportNotices::setMoveDelay(60000);
        {
            ExportNotices notices(books.db());
            Transaction t(books.db());
            QVERIFY(notices.queueDeletion("MY", "1", "4"));
            QVERIFY(t.commit());
            QCOMPARE(notices.send(), 0);
        }
        QCOMPARE(books.count("export_pending"), 1);
        CloseDatabase();
        QVERIFY(!books.db().isOpen());
        QCOMPARE(books.exportedRecords(), QStringList({"D*MY*1*4*0"}));
        QVERIFY(books.db().open(books.dbPath(), TestBooks::key()));
        QCOMPARE(books.count("export_pending"), 0);
    }

    void signIn_data()
    {
        QTest::addColumn<QStringList>("users");   // s5 and name_stng of 1101, 1102, 1103
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("user");
        QTest::addColumn<QString>("userName");
        QTest::addColumn<bool>("refused");

        const QStringList open1101 = {"", "pw1", "sara", "pw2", "omar", "pw3"};
        const QStringList named = {"ahmad", "pw1", "sara", "pw2", "omar", "pw3"};
        QTest::newRow("empty name shows nothing") << open1101 << "" << "pw1" << 0 << "" << false;
        QTest::newRow("empty password shows nothing") << open1101 << "ahmad" << "" << 0 << "" << false;
        QTest::newRow("1101 without a name takes any name") << open1101 << QString::fromUtf8("زائر") << "pw1" << 1 << "" << false;
        QTest::newRow("1101 without a name, a user's name") << open1101 << "sara" << "pw2" << 2 << "sara" << false;
        QTest::newRow("a user's name takes that user's password only") << open1101 << "sara" << "pw1" << 0 << "" << true;
        QTest::newRow("1101 named needs its name") << named << "ahmad" << "pw1" << 1 << "ahmad" << false;
        QTest::newRow("1101 named, another name") << named << "someone" << "pw1" << 0 << "" << true;
        QTest::newRow("user 2") << named << "sara" << "pw2" << 2 << "sara" << false;
        QTest::newRow("user 3 in Arabic") << QStringList{"ahmad", "pw1", "sara", "pw2", QString::fromUtf8("عمر"), QString::fromUtf8("سر٣")}
                                          << QString::fromUtf8("عمر") << QString::fromUtf8("سر٣") << 3 << QString::fromUtf8("عمر") << false;
        QTest::newRow("password of another row") << named << "sara" << "pw3" << 0 << "" << true;
        QTest::newRow("name letter case") << named << "Sara" << "pw2" << 0 << "" << true;
        QTest::newRow("password letter case") << named << "sara" << "PW2" << 0 << "" << true;
        QTest::newRow("trailing blank in name") << named << "sara " << "pw2" << 0 << "" << true;
        QTest::newRow("trailing blank in password") << named << "sara" << "pw2 " << 0 << "" << true;
        QTest::newRow("1102 without a name never signs in") << QStringList{"ahmad", "pw1", "", "pw2", "omar", "pw3"}
                                                            << "x" << "pw2" << 0 << "" << true;
        QTest::newRow("two rows alike: the lower code wins") << QStringList{"ahmad", "pw1", "sara", "same", "sara", "same"}
                                                             << "sara" << "same" << 2 << "sara" << false;
        const QStringList sara2and3 = {"ahmad", "pw1", "sara", "pw2", "sara", "pw3"};
        QTest::newRow("2 and 3 named alike, user 2") << sara2and3 << "sara" << "pw2" << 2 << "sara" << false;
        QTest::newRow("2 and 3 named alike, user 3") << sara2and3 << "sara" << "pw3" << 3 << "sara" << false;
        QTest::newRow("2 and 3 named alike, neither password") << sara2and3 << "sara" << "pw1" << 0 << "" << true;
        const QStringList ahmad1and2 = {"ahmad", "pw1", "ahmad", "pw2", "omar", "pw3"};
        QTest::newRow("1 and 2 named alike, user 1") << ahmad1and2 << "ahmad" << "pw1" << 1 << "ahmad" << false;
        QTest::newRow("1 and 2 named alike, user 2") << ahmad1and2 << "ahmad" << "pw2" << 2 << "ahmad" << false;
        QTest::newRow("1 and 2 named alike, user 3's password") << ahmad1and2 << "ahmad" << "pw3" << 0 << "" << true;
        QTest::newRow("three alike: the lowest code wins") << QStringList{"ahmad", "same", "ahmad", "same", "ahmad", "same"}
                                                           << "ahmad" << "same" << 1 << "ahmad" << false;
        QTest::newRow("1101 without a name, 2 and 3 alike, user 3") << QStringList{"", "pw1", "sara", "pw2", "sara", "pw3"}
                                                                    << "sara" << "pw3" << 3 << "sara" << false;
    }
    void signIn()
    {
        QFETCH(QStringList, users);
        QFETCH(QString, name);
        QFETCH(QString, password);
        QFETCH(int, user);
        QFETCH(QString, userName);
        QFETCH(bool, refused);
        TestBooks books;
        for (int n = 0; n < 3; ++n) {
            books.setSetting(1101 + n, "s5", users[2 * n]);
            books.setSetting(1101 + n, "name_stng", users[2 * n + 1]);
        }
        books.setSetting(1001, "name_stng", "/backups");
        Program().BackupFolder = "/backups";
        ScriptedPrompts prompts;
        const SignIn::Outcome outcome = SignIn(books.db(), Program()).attempt(name, password);
        QCOMPARE(Program().CurrentUserNo, user);
        QCOMPARE(Program().CurrentUserName, userName);
        QCOMPARE(outcome == SignIn::Refused, refused);
        QCOMPARE(prompts.messages(), refused ? QStringList{refusedMessage} : QStringList{});
        if (name.isEmpty() || password.isEmpty())
            QVERIFY(Program().BaseCurrencySymbol.isEmpty());
        else
            QCOMPARE(Program().BaseCurrencySymbol, QString::fromUtf8("محلي"));
    }

    void hashedPasswordsSignIn()
    {
        TestBooks books;
        books.setSetting(1101, "name_stng", Passwords::hash("Secret 1"));
        books.setSetting(1101, "s5", QVariant());
        Program().BackupFolder = "/b";
        ScriptedPrompts prompts;
        SignIn signIn(books.db(), Program());
        QCOMPARE(signIn.attempt("anyone", "secret 1"), SignIn::Refused);
        QCOMPARE(signIn.attempt("anyone", "Secret 1"), SignIn::SignedIn);
        QCOMPARE(Program().CurrentUserNo, 1);
    }

    // Every attempt, accepted or refused, checks as many password hashes as
    // the most shared name has rows, one where no name is shared, so its time
    // tells no shared name from one user's or from one nobody has; and none
    // makes a hash.
    void everyAttemptChecksAsManyHashesAsTheMostSharedName_data()
    {
        QTest::addColumn<QStringList>("names");   // s5 of 1101..1103; their passwords pw1..pw3, hashed
        QTest::addColumn<bool>("plainStored");    // 1101's password kept in the clear
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("user");
        QTest::addColumn<int>("hashes");

        for (const bool plain : {false, true}) {
            const QString kept = plain ? ", 1101 kept in the clear" : "";
            for (const QString &storedName : {QString("ahmad"), QString()}) {
                const QString row = storedName.isEmpty() ? "1101 without a name" : "1101 named";
                const QStringList names = {storedName, "sara", "omar"};
                const auto add = [&](const char *what, const QString &name, const QString &password, int user) {
                    QTest::addRow("%s, %s%s", qPrintable(row), what, qPrintable(kept))
                        << names << plain << name << password << user << 1;
                };
                const QString itsName = storedName.isEmpty() ? QString::fromUtf8("زائر") : storedName;
                add("its name, right password", itsName, "pw1", 1);
                add("its name, wrong password", itsName, "wrong", 0);
                add("another user's name, right password", "sara", "pw2", 2);
                add("another user's name, wrong password", "sara", "wrong", 0);
                add("another user's name, 1101's password", "sara", "pw1", 0);
                add("unknown name, wrong password", "nobody", "wrong", 0);
                add("unknown name, a user's password", "nobody", "pw2", 0);
            }
            const auto shared = [&](const char *what, const QStringList &names, const QString &name, const QString &password,
                                    int user, int hashes) {
                QTest::addRow("%s%s", what, qPrintable(kept)) << names << plain << name << password << user << hashes;
            };
            const QStringList sara2and3 = {"ahmad", "sara", "sara"};
            shared("2 and 3 alike, user 2", sara2and3, "sara", "pw2", 2, 2);
            shared("2 and 3 alike, user 3", sara2and3, "sara", "pw3", 3, 2);
            shared("2 and 3 alike, wrong password", sara2and3, "sara", "wrong", 0, 2);
            shared("2 and 3 alike, 1101's name", sara2and3, "ahmad", "pw1", 1, 2);
            shared("2 and 3 alike, 1101's name, wrong password", sara2and3, "ahmad", "wrong", 0, 2);
            shared("2 and 3 alike, unknown name", sara2and3, "nobody", "wrong", 0, 2);
            const QStringList nameless1 = {"", "sara", "sara"};
            shared("2 and 3 alike, 1101 without a name, any name", nameless1, "nobody", "pw1", 1, 2);
            shared("2 and 3 alike, 1101 without a name, wrong password", nameless1, "nobody", "wrong", 0, 2);
            const QStringList ahmad1and2 = {"ahmad", "ahmad", "omar"};
            shared("1 and 2 alike, user 1", ahmad1and2, "ahmad", "pw1", 1, 2);
            shared("1 and 2 alike, user 2", ahmad1and2, "ahmad", "pw2", 2, 2);
            shared("1 and 2 alike, user 3's password", ahmad1and2, "ahmad", "pw3", 0, 2);
            shared("1 and 2 alike, user 3", ahmad1and2, "omar", "pw3", 3, 2);
            shared("1 and 2 alike, user 3, wrong password", ahmad1and2, "omar", "wrong", 0, 2);
            shared("1 and 2 alike, unknown name", ahmad1and2, "nobody", "wrong", 0, 2);
            shared("all three alike", {"ahmad", "ahmad", "ahmad"}, "ahmad", "pw3", 3, 3);
            shared("all three alike, unknown name", {"ahmad", "ahmad", "ahmad"}, "nobody", "wrong", 0, 3);
        }
    }
    void everyAttemptChecksAsManyHashesAsTheMostSharedName()
    {
        QFETCH(QStringList, names);
        QFETCH(bool, plainStored);
        QFETCH(QString, name);
        QFETCH(QString, password);
        QFETCH(int, user);
        QFETCH(int, hashes);
        TestBooks books;
        for (int n = 0; n < 3; ++n) {
            const QString own = QStringLiteral("pw%1").arg(n + 1);
            books.setSetting(1101 + n, "s5", names[n]);
            books.setSetting(1101 + n, "name_stng", n == 0 && plainStored ? own : Passwords::hash(own));
        }
        Program().BackupFolder = "/b";
        ScriptedPrompts prompts;
        int hashesChecked = 0;
        const auto counted = [&](const QString &stored, const QString &typed) {
            if (Passwords::isHashed(stored))
                ++hashesChecked;
            return Passwords::matches(stored, typed);
        };
        const SignIn::Outcome outcome = SignIn(books.db(), Program(), counted).attempt(name, password);
        QCOMPARE(outcome, user ? SignIn::SignedIn : SignIn::Refused);
        QCOMPARE(Program().CurrentUserNo, user);
        QCOMPARE(hashesChecked, hashes);
    }

    // The hash an attempt checks when no stored one is to be checked is made
    // ahead, as every stored hash is made, so it costs what they cost.
    void theUnmatchableHashIsMadeLikeStoredOnes()
    {
        const auto parameters = [](const QString &hash) { return hash.section('$', 0, 3); };
        QCOMPARE(parameters(Passwords::unmatchableHash()), parameters(Passwords::hash("any")));
        QVERIFY(parameters(Passwords::unmatchableHash()).startsWith("$argon2id$"));
        QVERIFY(!Passwords::matches(Passwords::unmatchableHash(), ""));
    }

    void backupWarningComesFirstAndDoesNotBlock()
    {
        TestBooks books;
        books.setSetting(1101, "name_stng", "pw1");
        Program().BackupFolder = "0";
        ScriptedPrompts prompts;
        QCOMPARE(SignIn(books.db(), Program()).attempt("a", "wrong"), SignIn::Refused);
        QCOMPARE(prompts.messages(), (QStringList{backupWarning, refusedMessage}));
        prompts.clear();
        Program().BackupFolder = "";
        QCOMPARE(SignIn(books.db(), Program()).attempt("a", "pw1"), SignIn::SignedIn);
        QCOMPARE(prompts.messages(), QStringList{backupWarning});
    }

    void noBaseCurrencyLeavesTheSymbolEmpty()
    {
        TestBooks books;
        books.setSetting(1101, "name_stng", "pw1");
        QVERIFY(books.db().exec("UPDATE umlaat SET sarf_umlat = 2").ok);
        Program().BackupFolder = "/b";
        ScriptedPrompts prompts;
        QCOMPARE(SignIn(books.db(), Program()).attempt("a", "pw1"), SignIn::SignedIn);
        QVERIFY(Program().BaseCurrencySymbol.isEmpty());
    }

    void signInBeforeTheDatabaseIsOpenFails()
    {
        TestBooks books(false);
        ScriptedPrompts prompts;
        QCOMPARE(SignIn(books.db(), Program()).attempt("a", "pw1"), SignIn::Refused);
        QCOMPARE(prompts.messages().last(), refusedMessage);
    }

    void windowSignsInWithTheKeyboard()
    {
        TestBooks books(false);
        {
            Connection db;
            QVERIFY(db.open(books.dbPath(), TestBooks::key()).ok);
            QVERIFY(db.exec("UPDATE stng SET name_stng = 'pw1', s5 = '' WHERE no_stng = 1101").ok);
            QVERIFY(db.exec("UPDATE stng SET name_stng = '/b' WHERE no_stng = 1001").ok);
        }
        ScriptedPrompts prompts;
        EndRecorder end;
        StartupWindow window;
        QStringList shown;
        window.setUserNameShown([&](const QString &name) { shown.append(name); });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(Program().DbConnection.isOpen());
        auto *name = window.findChild<QLineEdit *>("Text6");
        auto *password = window.findChild<QLineEdit *>("Text5");
        QCOMPARE(password->echoMode(), QLineEdit::Password);
        typeInto(password, "pw");
        QCOMPARE(password->displayText(), QStringLiteral("**"));
        password->clear();
        name->setFocus();
        typeInto(name, QString::fromUtf8("أحمد"));
        QTest::keyClick(name, Qt::Key_Return);
        QVERIFY(password->hasFocus());

        typeInto(password, "wrong");
        QTest::keyClick(password, Qt::Key_Return);
        QCOMPARE(prompts.messages(), QStringList{refusedMessage});
        QVERIFY(window.isVisible());
        QCOMPARE(name->text(), QString::fromUtf8("أحمد"));
        QCOMPARE(password->text(), QStringLiteral("wrong"));

        password->clear();
        typeInto(password, "pw1");
        // Enter on the focused OK button signs in as well.
        QTest::keyClick(window.findChild<QPushButton *>("cmdok1"), Qt::Key_Return);
        QVERIFY(!window.isVisible());
        QCOMPARE(window.result(), int(QDialog::Accepted));
        QCOMPARE(Program().CurrentUserNo, 1);
        QCOMPARE(shown, (QStringList{QString::fromUtf8("أحمد"), QString::fromUtf8("أحمد")}));
        QCOMPARE(end.ends, 0);
    }

    void windowIsCentredOnTheScreen()
    {
        TestBooks books;
        ScriptedPrompts prompts;
        EndRecorder end;
        QWidget mainWindow;
        mainWindow.setGeometry(10, 10, 300, 200);   // created, never shown
        StartupWindow window(&mainWindow);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect screen = window.screen()->availableGeometry();
        QVERIFY2(qAbs(window.geometry().center().x() - screen.center().x()) <= 1, "not centred across");
        QVERIFY2(qAbs(window.geometry().center().y() - screen.center().y()) <= 1, "not centred down");
        if (qEnvironmentVariableIsSet("DAFTAR_SHOT_DIR"))
            window.grab().save(qEnvironmentVariable("DAFTAR_SHOT_DIR") + "/StartupWindow.png");
        window.findChild<QLineEdit *>("Text5")->setText("pw1");
        window.done(QDialog::Accepted);
    }

    void waysOutEndTheProgram_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("close button before the database step") << "button-early";
        QTest::newRow("close button after it") << "button";
        QTest::newRow("double-click on the banner") << "banner";
        QTest::newRow("Escape") << "escape";
        QTest::newRow("window closed") << "close";
    }
    void waysOutEndTheProgram()
    {
        QFETCH(QString, way);
        TestBooks books(false);
        ScriptedPrompts prompts;
        EndRecorder end;
        StartupWindow window;
        window.show();
        if (way != "button-early")
            QTRY_VERIFY(Program().DbConnection.isOpen());
        if (way.startsWith("button"))
            QTest::mouseClick(window.findChild<QPushButton *>("cmdcncl1"), Qt::LeftButton);
        else if (way == "banner")
            QTest::mouseDClick(window.findChild<QLabel *>("Image2"), Qt::LeftButton);
        else if (way == "escape")
            QTest::keyClick(&window, Qt::Key_Escape);
        else
            window.close();
        QCOMPARE(end.ends, 1);
        QVERIFY(!window.isVisible());
        QVERIFY(prompts.asked.isEmpty());
    }

    // After windows, fonts and pictures have loaded their plugins.
    void processMapsNoPlainSqlite()
    {
        QFile maps("/proc/self/maps");
        QVERIFY(maps.open(QIODevice::ReadOnly));
        const QByteArray all = maps.readAll();
        QVERIFY(all.contains("libsqlcipher"));
        QVERIFY2(!all.contains("libsqlite3"), "plain libsqlite3 is mapped into the process");
    }
};

QTEST_MAIN(TestStartup)
#include "test_startup.moc"
