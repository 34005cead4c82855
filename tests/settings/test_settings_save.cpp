#include "Immutable.h"
#include "Passwords.h"
#include "ReadOnlyBooks.h"
#include "ProgramState.h"
#include "SettingsChoices.h"
#include "SettingsSave.h"
#include "StoredSettings.h"
#include "TestBooks.h"

#include <QTest>

namespace {

const QString RowsMissing = QStringLiteral("عذرا   لم تحفظ الاعدادات: بعض صفوف الاعدادات غير موجودة في قاعدة البيانات");
const QString NotStored = QStringLiteral("عذرا   لم تحفظ الاعدادات ولم يتغير شيء منها");

// Every column of every settings row, as text with its storage type, so a
// comparison sees NULL, 1 and 1.0 apart.
QStringList dumpRows(Connection &db)
{
    RecordSet rows;
    db.query("SELECT id_stng, no_stng, quote(name_stng) AS n, quote(s1) AS a, quote(s2) AS b, quote(s3) AS c, "
             "quote(s4) AS d, quote(s5) AS e FROM stng ORDER BY id_stng",
             rows);
    QStringList out;
    for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
        QStringList cells;
        for (const char *f : {"id_stng", "no_stng", "n", "a", "b", "c", "d", "e"})
            cells << rows.text(f);
        out << cells.join('|');
    }
    return out;
}

QString column(Connection &db, int code, const char *name)
{
    return db.scalar(QStringLiteral("SELECT %1 FROM stng WHERE no_stng = ?").arg(name), {code}).toString();
}

struct Books
{
    TestBooks books;
    StoredSettings loaded;

    Books()
    {
        const QString user1 = Passwords::hash("first one");
        books.setSetting(1101, "name_stng", user1);
        books.setSetting(4001, "name_stng", user1);
        books.setSetting(9009, "name_stng", Passwords::hash("gate"));
        Program().ExchangeRateMethod = 7;
        Program().EntryEditAllowed = 7;
        Program().BackupFolder = "before";
    }
    SettingsChoices read()
    {
        if (!StoredSettings::read(books.db(), loaded))
            qFatal("settings rows not read");
        return SettingsChoices::FromStored(loaded);
    }
    SettingsSaveResult save(const SettingsChoices &choices, const QString &defaultPassword = "default pw")
    {
        return SaveSettings(books.db(), loaded, choices, defaultPassword, Program());
    }
    void addLineAtRate(double rate)
    {
        books.db().exec("INSERT INTO moneylst (no_money, type_money, hesab_money, sarf_money) VALUES (1, 1, 60001, ?)",
                        {rate});
    }
};

} // namespace

class TestSettingsSave : public QObject
{
    Q_OBJECT

private slots:
    void loadShowsTheStoredChoices_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<int>("code");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("shown");

        QTest::newRow("method 2") << "s1" << 1003 << QVariant(2) << 2;
        QTest::newRow("method 0") << "s1" << 1003 << QVariant(0) << 0;
        QTest::newRow("method 1") << "s1" << 1003 << QVariant(1) << 0;
        QTest::newRow("method 3") << "s1" << 1003 << QVariant(3) << 0;
        QTest::newRow("method empty") << "s1" << 1003 << QVariant() << 0;
        QTest::newRow("editing ticked") << "s4" << 9002 << QVariant(1) << 1;
        QTest::newRow("editing grey") << "s4" << 9002 << QVariant(2) << 2;
        QTest::newRow("editing 1.5 rounds to even") << "s4" << 9002 << QVariant(1.5) << 2;
        QTest::newRow("editing 0.5 rounds to even") << "s4" << 9002 << QVariant(0.5) << 0;
        QTest::newRow("editing 3 keeps the design") << "s4" << 9002 << QVariant(3) << 0;
        QTest::newRow("editing empty keeps the design") << "s4" << 9002 << QVariant() << 0;
    }
    void loadShowsTheStoredChoices()
    {
        QFETCH(QString, column);
        QFETCH(int, code);
        QFETCH(QVariant, stored);
        QFETCH(int, shown);
        Books b;
        b.books.setSetting(code, column, stored);
        const SettingsChoices choices = b.read();
        QCOMPARE(code == 1003 ? choices.exchangeRateMethod : choices.entryEditState, shown);
    }

    void userNamesWithoutAValueShowTheDesignText()
    {
        Books b;
        b.books.setSetting(1101, "s5", QVariant());
        b.books.setSetting(1102, "s5", "سارة");
        b.books.setSetting(1103, "s5", "");
        b.books.setSetting(1001, "name_stng", "/srv/نسخ");
        const SettingsChoices choices = b.read();
        QCOMPARE(choices.userNames[0], QString("1"));
        QCOMPARE(choices.userNames[1], QString("سارة"));
        QCOMPARE(choices.userNames[2], QString(""));
        QCOMPARE(choices.backupFolder, QString("/srv/نسخ"));
        QVERIFY(choices.settingsPassword.isEmpty());
        for (const QString &password : choices.userPasswords)
            QVERIFY(password.isEmpty());
    }

    void saveWritesTheRowsInOrderAndKeepsWhatItDoesNotEdit()
    {
        Books b;
        Connection &db = b.books.db();
        // Columns the window does not show, with values a control could not hold.
        db.exec("UPDATE stng SET s1 = 0.7, s2 = 12.25, s3 = NULL, s5 = 'x' WHERE no_stng = 1001");
        db.exec("UPDATE stng SET s1 = 'text', s5 = NULL WHERE no_stng = 2001");
        db.exec("UPDATE stng SET s1 = 5, s2 = 6, s3 = 7 WHERE no_stng = 1102");
        db.exec("UPDATE stng SET s1 = 3.5, s2 = NULL WHERE no_stng = 4001");
        db.exec("UPDATE stng SET name_stng = 'kept', s4 = 9 WHERE no_stng = 9003");
        // A second row of a code is not the one the window edits.
        db.exec("INSERT INTO stng (no_stng, name_stng, s1, s4) VALUES (9002, 'second', 4, 4)");
        db.exec("CREATE TABLE saved (code INTEGER)");
        db.exec("CREATE TRIGGER log_save AFTER UPDATE ON stng BEGIN INSERT INTO saved VALUES (new.no_stng); END");

        SettingsChoices choices = b.read();
        const QStringList before = dumpRows(db);
        choices.backupFolder = "/srv/backup";
        choices.exchangeRateMethod = 2;
        choices.entryEditState = 2;
        choices.userNames = {"أحمد", "سارة", "عمر"};
        const SettingsSaveResult saved = b.save(choices);
        QVERIFY(saved.stored);
        QVERIFY(!saved.methodKept);

        RecordSet order;
        db.query("SELECT code FROM saved ORDER BY rowid", order);
        QStringList codes;
        for (order.moveFirst(); !order.eof(); order.moveNext())
            codes << order.text("code");
        QCOMPARE(codes.join(','), QString("2001,2002,2003,2004,2005,9009,1001,1002,1003,9002,1101,1102,1103,9003,4001"));

        // Only the edited columns changed.
        QStringList after = dumpRows(db);
        QCOMPARE(after.size(), before.size());
        QStringList changed;
        for (int i = 0; i < before.size(); ++i) {
            const QStringList was = before[i].split('|'), now = after[i].split('|');
            for (int c = 0; c < was.size(); ++c) {
                if (was[c] != now[c])
                    changed << was[1] + ":" + QString::number(c);
            }
        }
        QCOMPARE(changed.join(','), QString("1001:2,1003:3,1101:7,1102:7,1103:7,9002:6"));
        QCOMPARE(column(db, 1001, "name_stng"), QString("/srv/backup"));
        QCOMPARE(column(db, 1003, "s1").toDouble(), 2.0);
        QCOMPARE(column(db, 1101, "s5"), QString("أحمد"));

        // The variables follow what was stored.
        QCOMPARE(Program().BackupFolder, QString("/srv/backup"));
        QCOMPARE(Program().ExchangeRateMethod, 2);
        QCOMPARE(Program().EntryEditAllowed, 2);
    }

    // Another copy saved while the window stayed open: what this window did
    // not change is kept as stored now, and its own change is stored.
    void changesMadeMeanwhileAreKept_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("columnName");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("backup folder") << 1001 << "name_stng" << QVariant("/elsewhere");
        QTest::newRow("method") << 1003 << "s1" << QVariant(2);
        QTest::newRow("entry editing") << 9002 << "s4" << QVariant(0);
        QTest::newRow("user name") << 1102 << "s5" << QVariant("ليلى");
        QTest::newRow("user password") << 1102 << "name_stng" << QVariant(Passwords::hash("other two"));
        QTest::newRow("settings password") << 9009 << "name_stng" << QVariant(Passwords::hash("other gate"));
    }
    void changesMadeMeanwhileAreKept()
    {
        QFETCH(int, code);
        QFETCH(QString, columnName);
        QFETCH(QVariant, value);
        Books b;
        SettingsChoices choices = b.read();
        b.books.setSetting(code, columnName, value);
        choices.userNames[2] = "عمر";
        const SettingsSaveResult saved = b.save(choices);
        QVERIFY(saved.stored);
        QVERIFY(!saved.methodKept);
        Connection &db = b.books.db();
        QCOMPARE(column(db, code, qPrintable(columnName)), value.toString());
        QCOMPARE(column(db, 1103, "s5"), QString("عمر"));
        QVERIFY(Passwords::matches(column(db, 1101, "name_stng"), "first one"));
    }

    void passwords_data()
    {
        QTest::addColumn<QVariant>("stored1101");
        QTest::addColumn<QVariant>("stored4001");
        QTest::addColumn<QString>("typed1");
        QTest::addColumn<QString>("defaultPassword");
        QTest::addColumn<QString>("user1After");   // the password user 1 signs in with after the save

        QTest::newRow("typed replaces") << QVariant(Passwords::hash("old")) << QVariant(Passwords::hash("old"))
                                        << "new one" << "default pw" << "new one";
        QTest::newRow("empty keeps") << QVariant(Passwords::hash("old")) << QVariant(Passwords::hash("old")) << ""
                                     << "default pw" << "old";
        QTest::newRow("plain kept is hashed") << QVariant("pw1") << QVariant("pw1") << "" << "default pw" << "pw1";
        QTest::newRow("the copy in 4001 wins") << QVariant(Passwords::hash("in 1101"))
                                               << QVariant(Passwords::hash("in 4001")) << "" << "default pw"
                                               << "in 4001";
        QTest::newRow("empty 4001 keeps 1101") << QVariant(Passwords::hash("in 1101")) << QVariant("") << ""
                                               << "default pw" << "in 1101";
        QTest::newRow("none stored takes the default") << QVariant() << QVariant("") << "" << "default pw"
                                                       << "default pw";
    }
    void passwords()
    {
        QFETCH(QVariant, stored1101);
        QFETCH(QVariant, stored4001);
        QFETCH(QString, typed1);
        QFETCH(QString, defaultPassword);
        QFETCH(QString, user1After);
        Books b;
        b.books.setSetting(1101, "name_stng", stored1101);
        b.books.setSetting(4001, "name_stng", stored4001);
        SettingsChoices choices = b.read();
        choices.userPasswords[0] = typed1;
        QVERIFY(b.save(choices, defaultPassword).stored);

        Connection &db = b.books.db();
        const QString in1101 = column(db, 1101, "name_stng");
        QVERIFY(Passwords::isHashed(in1101));
        QVERIFY(Passwords::matches(in1101, user1After));
        QCOMPARE(column(db, 4001, "name_stng"), in1101);
        QVERIFY(Passwords::matches(column(db, 9009, "name_stng"), "gate"));
    }

    void otherPasswordsKeepOrReplace()
    {
        Books b;
        const QString gate = Passwords::hash("gate");
        b.books.setSetting(9009, "name_stng", gate);
        b.books.setSetting(1102, "name_stng", "plain two");
        b.books.setSetting(1103, "name_stng", "");
        SettingsChoices choices = b.read();
        QVERIFY(b.save(choices).stored);
        Connection &db = b.books.db();
        QCOMPARE(column(db, 9009, "name_stng"), gate);           // an empty box keeps it as it was
        QVERIFY(Passwords::isHashed(column(db, 1102, "name_stng")));
        QVERIFY(Passwords::matches(column(db, 1102, "name_stng"), "plain two"));
        QCOMPARE(column(db, 1103, "name_stng"), QString(""));    // none stored: none made up

        choices.userPasswords[1] = "سر ٢";
        choices.settingsPassword = "New gate";
        b.read();
        QVERIFY(b.save(choices).stored);
        QVERIFY(Passwords::matches(column(db, 1102, "name_stng"), "سر ٢"));
        QVERIFY(Passwords::matches(column(db, 9009, "name_stng"), "New gate"));
        QVERIFY(!Passwords::matches(column(db, 9009, "name_stng"), "new gate"));
    }

    void user1WithoutAnyPasswordIsRefused()
    {
        Books b;
        b.books.setSetting(1101, "name_stng", "");
        b.books.setSetting(4001, "name_stng", "");
        SettingsChoices choices = b.read();
        const QStringList before = dumpRows(b.books.db());
        const SettingsSaveResult saved = b.save(choices, QString());
        QVERIFY(!saved.stored);
        QVERIFY(saved.failure.contains("كلمة سر للمستخدم الاول"));
        QCOMPARE(dumpRows(b.books.db()), before);
    }

    void methodChangeIsRefusedWhenLinesAtAnotherRateExist()
    {
        Books b;
        b.books.setSetting(1003, "s1", 1);
        b.addLineAtRate(1);
        SettingsChoices choices = b.read();
        QCOMPARE(LinesAtOtherRates(b.books.db()), 0);
        choices.exchangeRateMethod = 2;
        b.addLineAtRate(3.75);   // stored while the window was open
        const SettingsSaveResult saved = b.save(choices);
        QVERIFY(saved.stored);
        QVERIFY(saved.methodKept);
        QCOMPARE(column(b.books.db(), 1003, "s1").toDouble(), 0.0);
        QCOMPARE(Program().ExchangeRateMethod, 0);

        // The same method as stored is no change: saved without a word.
        b.books.setSetting(1003, "s1", 2);
        choices = b.read();
        const SettingsSaveResult again = b.save(choices);
        QVERIFY(again.stored);
        QVERIFY(!again.methodKept);
        QCOMPARE(Program().ExchangeRateMethod, 2);
    }

    void aFailedSaveChangesNothing_data()
    {
        QTest::addColumn<int>("failingUpdate");
        QTest::newRow("first row") << 1;
        QTest::newRow("user rows") << 12;
        QTest::newRow("last row") << 15;
    }
    void aFailedSaveChangesNothing()
    {
        QFETCH(int, failingUpdate);
        Books b;
        Connection &db = b.books.db();
        SettingsChoices choices = b.read();
        choices.backupFolder = "/elsewhere";
        choices.userPasswords[1] = "new";
        const QStringList before = dumpRows(db);
        int updates = 0;
        db.setFailureHook([&](const QString &sql) {
            return sql.startsWith("UPDATE stng") && ++updates == failingUpdate;
        });
        const SettingsSaveResult saved = b.save(choices);
        db.setFailureHook({});
        QVERIFY(!saved.stored);
        QCOMPARE(saved.failure, NotStored);
        QCOMPARE(dumpRows(db), before);
        QCOMPARE(Program().BackupFolder, QString("before"));
        QCOMPARE(Program().ExchangeRateMethod, 7);
    }

    void readOnlyBooksSaySo()
    {
        Books b;
        SettingsChoices choices = b.read();
        b.books.db().close();
        Immutable lock(b.books.path("ab/Vasks.sam"));
        if (!lock.ok())
            QSKIP("chattr +i is not available here");
        QVERIFY(b.books.db().open(b.books.dbPath(), TestBooks::key()));
        const SettingsSaveResult saved = b.save(choices);
        QVERIFY(!saved.stored);
        QCOMPARE(saved.failure, ReadOnlySaveMessage());
        QCOMPARE(Program().BackupFolder, QString("before"));
    }

    void aMissingRowIsRefused()
    {
        Books b;
        b.books.db().exec("DELETE FROM stng WHERE no_stng = 9003");
        SettingsChoices choices = b.read();
        const QStringList before = dumpRows(b.books.db());
        const SettingsSaveResult saved = b.save(choices);
        QVERIFY(!saved.stored);
        QCOMPARE(saved.failure, RowsMissing);
        QCOMPARE(dumpRows(b.books.db()), before);

        // A row deleted after the window read it.
        b.books.db().exec("INSERT INTO stng (no_stng) VALUES (9003)");
        b.read();
        b.books.db().exec("DELETE FROM stng WHERE no_stng = 4001");
        QVERIFY(!b.save(choices).stored);
        QCOMPARE(Program().BackupFolder, QString("before"));
    }
};

QTEST_GUILESS_MAIN(TestSettingsSave)
#include "test_settings_save.moc"
