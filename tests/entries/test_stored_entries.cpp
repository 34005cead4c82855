#include "EntryLoad.h"
#include "EntryTemplates.h"
#include "StoredEntryBooks.h"

#include <QtTest>

#include <limits>

class TestStoredEntries : public QObject
{
    Q_OBJECT

private slots:
    void fiveLineEntry();
    void missingRowsAreShown();
    void openingNumber_data();
    void openingNumber();
    void failedQuerySaysSo();

    void templateRoundTrip();
    void templateNames_data();
    void templateNames();
    void secondSaveAppends();
    void linesWithoutNameAreSkipped();
    void failedTemplateSaveStoresNothing();
    void templateOnAnAccountDeletedMeanwhileIsRefused();
    void emptyFieldsStayAbsent();
    void anAmountPastTheCountShowsAsCounted();
    void aStoredNumberPastAnyAccountDoesNotRead_data();
    void aStoredNumberPastAnyAccountDoesNotRead();
    void aGridNumberPastAnyAccountIsRefusedUnstored_data();
    void aGridNumberPastAnyAccountIsRefusedUnstored();
};

void TestStoredEntries::fiveLineEntry()
{
    StoredEntryBooks b;
    b.addFiveLineEntry();
    b.addLine(6, 20001, 1, 0, 1, 1, 1, 0);
    const StoredEntry e = EntryLoad::Load(b.db(), QStringLiteral("5"));
    QVERIFY(e.result);
    QCOMPARE(e.lines.size(), 5);
    QCOMPARE(e.date, QStringLiteral("2026/02/10"));
    QVERIFY(!e.hasMissingRows());
    QCOMPARE(e.lines[0].cells(),
             (QStringList{QString(), QStringLiteral("20001"), QStringLiteral("محمد علي"), QStringLiteral("375"),
                          QStringLiteral("0"), QStringLiteral("$"), QStringLiteral("3.75"), QStringLiteral("100"),
                          QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("أول")}));
    QCOMPARE(e.lines[1].cells().mid(1),
             (QStringList{QStringLiteral("30001"), QStringLiteral("شركة النور"), QStringLiteral("0"),
                          QStringLiteral("150"), QStringLiteral("محلي"), QStringLiteral("1"), QStringLiteral("0"),
                          QStringLiteral("150"), QStringLiteral("17"), QStringLiteral("ثاني")}));
    QCOMPARE(e.lines[3].credit, QStringLiteral("0.5"));
    QCOMPARE(e.lines[4].accountName, QStringLiteral("صندوق الفرع"));
}

void TestStoredEntries::missingRowsAreShown()
{
    StoredEntryBooks b;
    b.addLine(8, 20001, 100, 0, 1, 1, 100, 0);
    b.addLine(8, 40009, 0, 60, 1, 1, 0, 60);   // no such account
    b.addLine(8, 30001, 0, 150, 9, 3.75, 0, 40); // no such currency
    const StoredEntry e = EntryLoad::Load(b.db(), QStringLiteral("8"));
    QCOMPARE(e.lines.size(), 3);
    QVERIFY(e.hasMissingRows());
    QVERIFY(!e.lines[0].accountMissing && !e.lines[0].currencyMissing);
    QVERIFY(e.lines[1].accountMissing);
    QCOMPARE(e.lines[1].accountNumber, QStringLiteral("40009"));
    QCOMPARE(e.lines[1].accountName, QString());
    QCOMPARE(e.lines[1].currencySymbol, QStringLiteral("محلي"));
    QVERIFY(e.lines[2].currencyMissing);
    QVERIFY(!e.lines[2].accountMissing);
    QCOMPARE(e.lines[2].currencySymbol, QString());
    QCOMPARE(e.lines[2].currencyId, QStringLiteral("9"));
    QCOMPARE(e.lines[2].credit, QStringLiteral("150"));
}

void TestStoredEntries::openingNumber_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<int>("lines");
    QTest::newRow("plain") << QStringLiteral("12") << 1;
    QTest::newRow("letters after") << QStringLiteral("12abc") << 1;
    QTest::newRow("no such entry") << QStringLiteral("13") << 0;
    QTest::newRow("letters") << QStringLiteral("abc") << 0;
    QTest::newRow("empty") << QString() << 0;
}

void TestStoredEntries::openingNumber()
{
    QFETCH(QString, number);
    QFETCH(int, lines);
    StoredEntryBooks b;
    b.addLine(12, 20001, 1, 0, 1, 1, 1, 0);
    const StoredEntry e = EntryLoad::Load(b.db(), number);
    QVERIFY(e.result);
    QCOMPARE(e.lines.size(), lines);
}

void TestStoredEntries::failedQuerySaysSo()
{
    StoredEntryBooks b;
    b.addLine(12, 20001, 1, 0, 1, 1, 1, 0);
    b.db().setFailureHook([](const QString &sql) { return sql.contains(QStringLiteral("LEFT JOIN")); });
    const StoredEntry e = EntryLoad::Load(b.db(), QStringLiteral("12"));
    QVERIFY(!e.result);
    QVERIFY(!e.found());
}

namespace {

QStringList gridRow(const QString &account, const QString &name, const QString &debit, const QString &credit,
                    const QString &symbol = QStringLiteral("$"), const QString &rate = QStringLiteral("3.75"),
                    const QString &reference = QStringLiteral("7"), const QString &notes = QStringLiteral("بيان"))
{
    return {QStringLiteral("1"), account, name, debit, credit, symbol, rate, QStringLiteral("99"),
            QStringLiteral("98"), reference, notes};
}

QStringList cellsOf(const TemplateLine &line)
{
    QStringList out;
    for (int c = 1; c < 11; ++c)
        out << line.cells[c].value_or(QStringLiteral("<none>"));
    return out;
}

} // namespace

void TestStoredEntries::templateRoundTrip()
{
    StoredEntryBooks b;
    const QList<QStringList> grid{
        gridRow(QStringLiteral("20001"), QStringLiteral("محمد علي"), QStringLiteral("1,500"), QString()),
        gridRow(QString(), QStringLiteral("شركة النور"), QString(), QStringLiteral("400"), QStringLiteral("محلي"),
                QStringLiteral("1"), QStringLiteral("abc"), QString()),
    };
    int stored = -1;
    QVERIFY(EntryTemplates::Save(b.db(), QStringLiteral("ايجار شهري"), grid, 2, &stored));
    QCOMPARE(stored, 2);
    QCOMPARE(b.books.count(QStringLiteral("moneylst000"), QStringLiteral("user_money = 2")), 2);

    QList<TemplateLine> lines;
    QVERIFY(EntryTemplates::Lines(b.db(), QStringLiteral("ايجار شهري"), lines));
    QCOMPARE(lines.size(), 2);
    QCOMPARE(cellsOf(lines[0]),
             (QStringList{QStringLiteral("20001"), QStringLiteral("محمد علي"), QStringLiteral("1500"),
                          QStringLiteral("0"), QStringLiteral("$"), QStringLiteral("3.75"), QStringLiteral("99"),
                          QStringLiteral("98"), QStringLiteral("7"), QStringLiteral("بيان")}));
    // A typed account name keeps 0 as its number; the reference is kept as text.
    QCOMPARE(cellsOf(lines[1]),
             (QStringList{QStringLiteral("0"), QStringLiteral("شركة النور"), QStringLiteral("0"),
                          QStringLiteral("400"), QStringLiteral("محلي"), QStringLiteral("1"), QStringLiteral("99"),
                          QStringLiteral("98"), QStringLiteral("abc"), QString()}));
}

void TestStoredEntries::templateNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("apostrophe") << QStringLiteral("قيد 'الرواتب'");
    QTest::newRow("quote and semicolon") << QStringLiteral("a\"; DROP TABLE moneylst000; --");
    QTest::newRow("blanks kept") << QStringLiteral("  ايجار  ");
}

void TestStoredEntries::templateNames()
{
    QFETCH(QString, name);
    StoredEntryBooks b;
    QVERIFY(EntryTemplates::Save(b.db(), QStringLiteral("اخر"), {gridRow({}, QStringLiteral("محمد علي"), "1", {})}, 2));
    QVERIFY(EntryTemplates::Save(b.db(), name, {gridRow({}, QStringLiteral("محمد علي"), "1", {})}, 2));
    QStringList names;
    QVERIFY(EntryTemplates::Names(b.db(), names));
    QCOMPARE(names.size(), 2);
    QVERIFY(names.contains(name));
    QList<TemplateLine> lines;
    QVERIFY(EntryTemplates::Lines(b.db(), name, lines));
    QCOMPARE(lines.size(), 1);
}

void TestStoredEntries::secondSaveAppends()
{
    StoredEntryBooks b;
    const QString name = QStringLiteral("صرف");
    QVERIFY(EntryTemplates::Save(b.db(), name, {gridRow({}, QStringLiteral("محمد علي"), "1", {})}, 2));
    QVERIFY(EntryTemplates::Save(b.db(), name,
                                 {gridRow({}, QStringLiteral("شركة النور"), "2", {}),
                                  gridRow({}, QStringLiteral("صندوق الفرع"), "3", {})},
                                 2));
    QStringList names;
    QVERIFY(EntryTemplates::Names(b.db(), names));
    QCOMPARE(names, QStringList{name});
    QList<TemplateLine> lines;
    QVERIFY(EntryTemplates::Lines(b.db(), name, lines));
    QCOMPARE(lines.size(), 3);
    QCOMPARE(*lines[0].cells[2], QStringLiteral("محمد علي"));
    QCOMPARE(*lines[2].cells[3], QStringLiteral("3"));
}

void TestStoredEntries::linesWithoutNameAreSkipped()
{
    StoredEntryBooks b;
    int stored = -1;
    QVERIFY(EntryTemplates::Save(b.db(), QStringLiteral("فارغ"),
                                 {gridRow(QStringLiteral("20001"), QString(), "5", {}), QStringList{}}, 2, &stored));
    QCOMPARE(stored, 0);
    QStringList names;
    QVERIFY(EntryTemplates::Names(b.db(), names));
    QVERIFY(names.isEmpty());
}

void TestStoredEntries::failedTemplateSaveStoresNothing()
{
    StoredEntryBooks b;
    int inserts = 0;
    b.db().setFailureHook([&](const QString &sql) {
        return sql.startsWith(QStringLiteral("INSERT INTO moneylst000")) && ++inserts == 2;
    });
    int stored = -1;
    const DbResult r = EntryTemplates::Save(
        b.db(), QStringLiteral("نصف"),
        {gridRow({}, QStringLiteral("محمد علي"), "1", {}), gridRow({}, QStringLiteral("شركة النور"), "2", {})}, 2,
        &stored);
    QVERIFY(!r);
    QCOMPARE(stored, 0);
    b.db().setFailureHook({});
    QCOMPARE(b.books.count(QStringLiteral("moneylst000")), 0);
}

void TestStoredEntries::templateOnAnAccountDeletedMeanwhileIsRefused()
{
    StoredEntryBooks b;
    b.db().exec(QStringLiteral("DELETE FROM hesabat WHERE no_hesabat = 30001"));
    int stored = -1;
    qint64 gone = 0;
    const DbResult r = EntryTemplates::Save(
        b.db(), QStringLiteral("نصف"),
        {gridRow(QStringLiteral("20001"), QStringLiteral("محمد علي"), "1", {}),
         gridRow(QStringLiteral("30001"), QStringLiteral("شركة النور"), {}, "1")},
        2, &stored, &gone);
    QVERIFY(!r);
    QCOMPARE(gone, qint64(30001));
    QCOMPARE(stored, 0);
    QCOMPARE(b.books.count(QStringLiteral("moneylst000")), 0);
}

void TestStoredEntries::emptyFieldsStayAbsent()
{
    StoredEntryBooks b;
    b.db().exec(QStringLiteral("INSERT INTO moneylst000 (NAM_money, hesabNAM_money, maden2_money) VALUES ('ق', 'محمد علي', 5)"));
    QList<TemplateLine> lines;
    QVERIFY(EntryTemplates::Lines(b.db(), QStringLiteral("ق"), lines));
    QCOMPARE(lines.size(), 1);
    QCOMPARE(*lines[0].cells[3], QStringLiteral("5"));
    QVERIFY(!lines[0].cells[5].has_value());
    QVERIFY(!lines[0].cells[6].has_value());
    QVERIFY(!lines[0].cells[10].has_value());
}

// Written by another program: amounts past 10^20 or infinite show as the
// 10^20 the sums count them as.
void TestStoredEntries::anAmountPastTheCountShowsAsCounted()
{
    StoredEntryBooks b;
    b.addLine(9, 20001, 1e25, 0, 1, 1, qInf(), 0);
    b.addLine(9, 30001, 0, -qInf(), 1, 1, 0, -1e300);
    const StoredEntry e = EntryLoad::Load(b.db(), QStringLiteral("9"));
    QVERIFY(e.result);
    QCOMPARE(e.lines.size(), 2);
    const QString limit = QStringLiteral("100000000000000000000");
    QCOMPARE(e.lines[0].cells().mid(3, 6), (QStringList{limit, "0", "محلي", "1", limit, "0"}));
    QCOMPARE(e.lines[1].cells().mid(3, 6), (QStringList{"0", "-" + limit, "محلي", "1", "0", "-" + limit}));
}

QTEST_GUILESS_MAIN(TestStoredEntries)
#include "test_stored_entries.moc"

// A stored template line whose number column holds a figure no account can
// carry (past 64 bits, or none) makes the template not read; a figure that
// fits, a text, or nothing reads as before.
void TestStoredEntries::aStoredNumberPastAnyAccountDoesNotRead_data()
{
    QTest::addColumn<QVariant>("number");
    QTest::addColumn<bool>("reads");
    QTest::addColumn<QString>("shown");
    const double infinity = std::numeric_limits<double>::infinity();
    QTest::newRow("1e19") << QVariant(1e19) << false << QString();
    QTest::newRow("-1e19") << QVariant(-1e19) << false << QString();
    QTest::newRow("just past 2^63") << QVariant(9.3e18) << false << QString();
    QTest::newRow("largest integer") << QVariant(std::numeric_limits<qint64>::max()) << false << QString();
    QTest::newRow("infinity") << QVariant(infinity) << false << QString();
    QTest::newRow("minus infinity") << QVariant(-infinity) << false << QString();
    QTest::newRow("NaN is kept as no value") << QVariant(std::numeric_limits<double>::quiet_NaN()) << true << "<none>";
    QTest::newRow("NaN as text") << QVariant(QStringLiteral("NaN")) << true << "NaN";
    QTest::newRow("9e18 fits") << QVariant(9e18) << true << "9000000000000000000";
    QTest::newRow("an account") << QVariant(20001) << true << "20001";
}

void TestStoredEntries::aStoredNumberPastAnyAccountDoesNotRead()
{
    QFETCH(QVariant, number);
    QFETCH(bool, reads);
    QFETCH(QString, shown);
    StoredEntryBooks b;
    QVERIFY(b.db().exec(QStringLiteral("INSERT INTO moneylst000 (NAM_money, hesab_money, hesabNAM_money) VALUES (?, ?, ?)"),
                        {QStringLiteral("ق"), number, QStringLiteral("محمد علي")}));
    QVERIFY(b.db().exec(QStringLiteral("INSERT INTO moneylst000 (NAM_money, hesab_money, hesabNAM_money) VALUES (?, ?, ?)"),
                        {QStringLiteral("ق"), 30001, QStringLiteral("شركة النور")}));
    QList<TemplateLine> lines;
    const DbResult r = EntryTemplates::Lines(b.db(), QStringLiteral("ق"), lines);
    QCOMPARE(r.ok, reads);
    QCOMPARE(lines.size(), reads ? 2 : 0);
    if (reads)
        QCOMPARE(cellsOf(lines[0]).first(), shown);
}

// A number typed or left in the grid that no account can carry, on either
// side of 0, is refused before any account is looked up, and nothing is
// stored; a figure that fits is stored and reads back.
void TestStoredEntries::aGridNumberPastAnyAccountIsRefusedUnstored_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<bool>("refused");
    QTest::newRow("past any 64-bit number") << "10000000000000000000" << true;
    QTest::newRow("minus, past any 64-bit number") << "-10000000000000000000" << true;
    QTest::newRow("minus, just past 2^63") << "-9300000000000000000" << true;
    QTest::newRow("minus 9e18 fits") << "-9000000000000000000" << false;
}

void TestStoredEntries::aGridNumberPastAnyAccountIsRefusedUnstored()
{
    QFETCH(QString, number);
    QFETCH(bool, refused);
    StoredEntryBooks b;
    int stored = -1;
    qint64 gone = -1;
    const DbResult r = EntryTemplates::Save(
        b.db(), QStringLiteral("ق"),
        {gridRow(QStringLiteral("20001"), QStringLiteral("محمد علي"), "1", {}),
         gridRow(number, QStringLiteral("شركة النور"), {}, "1")},
        2, &stored, &gone);
    QCOMPARE(r.ok, !refused);
    QCOMPARE(gone, qint64(0));
    QCOMPARE(stored, refused ? 0 : 2);
    QCOMPARE(b.books.count(QStringLiteral("moneylst000")), refused ? 0 : 2);
    QList<TemplateLine> lines;
    QVERIFY(EntryTemplates::Lines(b.db(), QStringLiteral("ق"), lines));
    QCOMPARE(lines.size(), refused ? 0 : 2);
    if (!refused)
        QCOMPARE(cellsOf(lines[1]).first(), number);
}
