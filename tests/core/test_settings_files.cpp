#include "InstallSettings.h"
#include "UserSettingsStore.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

} // namespace

// install.ini and the per-user settings store, written by hand or by the
// installer, read as written.
class TestSettingsFiles : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;

private slots:
    void init() { UserSettingsStore::setRoot(m_folder.path()); }

    void handWrittenValuesReadAsWritten_data()
    {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("lineEnd");
        const QByteArray lf = "\n";
        QTest::newRow("comma") << "ab,cd" << "ab,cd" << lf;
        QTest::newRow("folder with a comma") << "/home/user/tools, v2" << "/home/user/tools, v2" << lf;
        QTest::newRow("lone semicolon") << ";" << ";" << lf;
        QTest::newRow("semicolon inside") << "a;b" << "a;b" << lf;
        QTest::newRow("equals sign inside") << "a=b" << "a=b" << lf;
        QTest::newRow("blanks around") << " \t ab  cd \t" << "ab  cd" << lf;
        QTest::newRow("quoted whole") << "\"ab,cd\"" << "ab,cd" << lf;
        QTest::newRow("quotes inside") << "say \"hi\"" << "say \"hi\"" << lf;
        QTest::newRow("two quoted parts") << "\"a\" \"b\"" << "\"a\" \"b\"" << lf;
        QTest::newRow("an opening quote alone") << "\"ab" << "\"ab" << lf;
        QTest::newRow("backslash before a letter") << "ab\\cd" << "ab\\cd" << lf;
        QTest::newRow("arabic") << "دفتر الحسابات، الفرع" << "دفتر الحسابات، الفرع" << lf;
        QTest::newRow("empty") << "" << "" << lf;
        QTest::newRow("CR LF line ends") << "ab,cd" << "ab,cd" << QByteArray("\r\n");
        QTest::newRow("lone CR line ends") << "ab,cd" << "ab,cd" << QByteArray("\r");
        QTest::newRow("lone CR, blanks around") << " ab " << "ab" << QByteArray("\r");
        QTest::newRow("lone CR, arabic") << "دفتر الحسابات" << "دفتر الحسابات" << QByteArray("\r");
    }
    void handWrittenValuesReadAsWritten()
    {
        QFETCH(QString, written);
        QFETCH(QString, value);
        QFETCH(QByteArray, lineEnd);
        const QByteArray line = written.toUtf8();

        QByteArray text = "[database]\npassword=" + line + "\n\n[first-sign-in]\nuser1-password=" + line
            + "\nsettings-password=" + line + "\n[programs]\ncalculator=" + line + "\n";
        text.replace("\n", lineEnd);
        writeFile(InstallSettings::fileIn(m_folder.path()), text);
        InstallSettings install;
        QCOMPARE(InstallSettings::load(m_folder.path(), install), !value.isEmpty());
        QCOMPARE(QString::fromUtf8(install.databasePassword), value);
        QCOMPARE(install.initialUserPassword, value);
        QCOMPARE(install.initialSettingsPassword, value);
        QCOMPARE(install.calculator, value);

        writeFile(m_folder.filePath("Tarvex101.ini"), "[Tarvex101]" + lineEnd + "Tarvex101 = " + line + lineEnd);
        QCOMPARE(UserSettingsStore::read("Tarvex101", "Tarvex101", "Tarvex101"), value);
    }

    // What the installer writes (through QSettings, with its quotes and
    // escapes) reads back as it was given.
    void writtenValuesReadBack_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("books key") << "x'0123456789ABCDEF0123456789ABCDEF0123456789ABCDEF0123456789ABCDEF'";
        QTest::newRow("calculator") << "/usr/bin/gnome-calculator";
        QTest::newRow("comma") << "ab,cd";
        QTest::newRow("lone semicolon") << ";";
        QTest::newRow("semicolon inside") << "a;b";
        QTest::newRow("quotes") << "\"q\" and \"r,s\"";
        QTest::newRow("blanks around") << "  sp  ";
        QTest::newRow("backslashes") << "a\\b\\\\c\\x41";
        QTest::newRow("tab and line break") << "a\tb\nc";
        QTest::newRow("leading at") << "@at";
        QTest::newRow("equals sign") << "=x";
        QTest::newRow("arabic") << "دفتر الحسابات";
    }
    void writtenValuesReadBack()
    {
        QFETCH(QString, value);
        InstallSettings written;
        written.databasePassword = value.toUtf8();
        written.initialUserPassword = value;
        written.initialSettingsPassword = QStringLiteral("k3Tz9pQa2m");
        written.calculator = value;
        QVERIFY(written.save(m_folder.path()));
        InstallSettings read;
        QVERIFY(InstallSettings::load(m_folder.path(), read));
        QCOMPARE(QString::fromUtf8(read.databasePassword), value);
        QCOMPARE(read.initialUserPassword, value);
        QCOMPARE(read.initialSettingsPassword, QStringLiteral("k3Tz9pQa2m"));
        QCOMPARE(read.calculator, value);

        UserSettingsStore::write("Quenbarix101", "Quenbarix102", "1", value);
        UserSettingsStore::write("Quenbarix101", "Quenbarix101", "QuenbarixEmtdad", "/opt/" + value);
        UserSettingsStore::write("قسم", "قسم عربي", "مفتاح", value);
        QCOMPARE(UserSettingsStore::read("Quenbarix101", "Quenbarix102", "1"), value);
        QCOMPARE(UserSettingsStore::read("Quenbarix101", "Quenbarix101", "QuenbarixEmtdad"), "/opt/" + value);
        QCOMPARE(UserSettingsStore::read("قسم", "قسم عربي", "مفتاح"), value);
    }

    // Sections keep their keys apart; ";" lines are comments; the first
    // line may carry a byte-order mark.
    void sectionsAndComments()
    {
        writeFile(m_folder.filePath("Quenbarix101.ini"),
                  "\xEF\xBB\xBF[Quenbarix102]\n"
                  "; 1=not this\n"
                  "1=دفتر\n"
                  "[Quenbarix101]\n"
                  "  ;QuenbarixEmtdad=/not/this\n"
                  "QuenbarixEmtdad=/srv/books;2\n"
                  "[General]\n"
                  "1=top\n");
        QCOMPARE(UserSettingsStore::read("Quenbarix101", "Quenbarix102", "1"), QStringLiteral("دفتر"));
        QCOMPARE(UserSettingsStore::read("Quenbarix101", "Quenbarix101", "QuenbarixEmtdad"), QStringLiteral("/srv/books;2"));
        QCOMPARE(UserSettingsStore::read("Quenbarix101", "Quenbarix101", "1"), QString());
        QCOMPARE(UserSettingsStore::read("Quenbarix101", "", "1"), QStringLiteral("top"));
        QCOMPARE(UserSettingsStore::read("Missing", "Missing", "1"), QString());
    }
};

QTEST_GUILESS_MAIN(TestSettingsFiles)
#include "test_settings_files.moc"
