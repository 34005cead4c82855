// The home screen's lists without the window: the statement and its totals,
// the accounts overview, the warning decision, the wrong-side lists, the
// totals kept beside the journal and the resize formulas.

#include "AccountBalances.h"
#include "AccountStatement.h"
#include "BalanceSheet.h"
#include "EarlierJournalTotals.h"
#include "ExactSum.h"
#include "HomeFixture.h"
#include "HomeScreenLayout.h"
#include "NumberText.h"
#include "ProgramState.h"
#include "RecordSet.h"
#include "Schema.h"
#include "SettingsRows.h"
#include "VoucherAmounts.h"
#include "VoucherSave.h"
#include "WrongSideBalances.h"

#include <QHash>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>

namespace {

QStringList column(const Statement &s, int c)
{
    QStringList out;
    for (int row = 0; row < s.lines.size(); ++row)
        out.append(AccountStatement::cellText(s, row, c));
    return out;
}

Statement statementOf(HomeBooks &h, const QString &account, const QString &currency = {}, const QString &reference = {})
{
    Statement s;
    const DbResult r = AccountStatement::build(h.db(), StatementRequest::fromBoxes(account, currency, reference), s);
    if (!r)
        qFatal("statement: %s", qPrintable(r.message));
    return s;
}

// The running balances the stored lines give, added exactly in statement
// order: each line's amounts in its own currency with a currency chosen,
// its base amounts without.
QStringList exactRunningBalances(Connection &db, qint64 account, const QString &currency)
{
    const QString amounts = currency.isEmpty() ? QStringLiteral("maden_money, daen_money")
                                               : QStringLiteral("maden2_money, daen2_money");
    RecordSet lines;
    const DbResult r = db.query(QStringLiteral("SELECT %1 FROM moneylst WHERE hesab_money = ? AND (? = '' OR umlah_money IN "
                                               "(SELECT id_umlat FROM umlaat WHERE rmz_umlat = ?)) "
                                               "ORDER BY date1_money, id_money").arg(amounts),
                                {account, currency, currency}, lines);
    if (!r)
        qFatal("lines: %s", qPrintable(r.message));
    QStringList out;
    ExactSum running;
    for (int i = 0; i < lines.recordCount(); ++i) {
        running.add(lines.row(i)[0].toDouble());
        running.subtract(lines.row(i)[1].toDouble());
        out.append(running.formatted());
    }
    return out;
}

// An amount below 10^10 as a user types it: whole, or with two, three or
// four decimals (so that halves of a cent come up).
QString awkwardAmount(QRandomGenerator &random)
{
    const int places = int(random.bounded(4)) + 1;
    const int steps[] = {1, 1, 100, 1000, 10000};
    QString text = QString::number(1 + random.bounded(Q_INT64_C(9999999999)));
    if (places > 1)
        text += QLatin1Char('.') + QString::number(random.bounded(steps[places])).rightJustified(places, QLatin1Char('0'));
    return text;
}


// How the books keep their journal totals: as this version makes them, as
// the previous release left them, or brought from that form by the installer.
enum class KeptTotals { Current, Earlier, Recounted, ReadByBits, FourDecimals, Later };

void keepTotals(HomeBooks &h, KeptTotals form)
{
    switch (form) {
    case KeptTotals::Current: return;
    case KeptTotals::ReadByBits: HomeBooks::check(UseBinaryReadJournalTotals(h.db())); return;
    case KeptTotals::FourDecimals: HomeBooks::check(UseFourDecimalJournalTotals(h.db())); return;
    case KeptTotals::Later: HomeBooks::check(UseLaterJournalTotals(h.db())); return;
    default: HomeBooks::check(UseEarlierJournalTotals(h.db())); break;
    }
    if (form == KeptTotals::Recounted) {
        Transaction t(h.db());
        HomeBooks::check(Schema::recountJournalTotals(h.db()));
        HomeBooks::check(t.commit());
    }
}

const char *const keptTotalsNames[] = {"made now", "made before", "made before, recounted",
                                       "made by the release that read amounts by their bits",
                                       "made by the release that rounded each amount to four decimals",
                                       "of a later version"};

// Each overview row's balance is its account's statement balance in that
// currency, the wrong-side list shows the same figures, and the warning is
// up exactly when the listed balances do not come to 0.
void checkBalancesAgree(HomeBooks &h, bool warning)
{
    QVector<BalanceRow> rows;
    QVERIFY(AccountBalances::list(h.db(), {}, rows));
    QVERIFY(!rows.isEmpty());
    ExactSum listed;
    QHash<qint64, QString> balances;
    for (const BalanceRow &row : rows) {
        const QString account = AccountBalances::cellText(row, AccountBalances::Number);
        Statement s;
        QVERIFY(AccountStatement::build(h.db(), StatementRequest::fromBoxes(account, row.symbol, {}), s));
        QCOMPARE(AccountBalances::cellText(row, AccountBalances::Balance), s.balance().formatted());
        QVERIFY(row.total == s.balance());
        balances.insert(account.toLongLong(), s.balance().formatted());
        listed += row.total;
    }
    ExactSum journal;
    QVERIFY(AccountBalances::journalTotal(h.db(), journal));
    QCOMPARE(journal.plainText(4), listed.plainText(4));
    QCOMPARE(!AccountBalances::isBalanced(journal), warning);
    QVector<WrongSideRow> wrong;
    QVERIFY(WrongSideBalances::list(h.db(), wrong));
    for (const WrongSideRow &row : wrong)
        QCOMPARE(WrongSideBalances::cellText(row, WrongSideBalances::Balance), balances.value(row.number.toLongLong()));
}

} // namespace

class HomeLogicTest : public QObject
{
    Q_OBJECT

private slots:
    void statementForms_data()
    {
        QTest::addColumn<QString>("currency");
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QStringList>("notes");
        QTest::addColumn<int>("parameters");
        QTest::newRow("account") << "" << "" << QStringList{"a", "b", "c", "d", "e"} << 1;
        QTest::newRow("account and currency") << "$" << "" << QStringList{"b", "d"} << 2;
        QTest::newRow("account and reference") << "" << "7" << QStringList{"a", "d"} << 2;
        QTest::newRow("all three") << "$" << "7" << QStringList{"d"} << 3;
        QTest::newRow("reference 0 applies none") << "" << "0" << QStringList{"a", "b", "c", "d", "e"} << 1;
        QTest::newRow("negative reference applies none") << "" << "-7" << QStringList{"a", "b", "c", "d", "e"} << 1;
        QTest::newRow("reference without a number") << "" << "x7" << QStringList{"a", "b", "c", "d", "e"} << 1;
    }
    void statementForms()
    {
        QFETCH(QString, currency);
        QFETCH(QString, reference);
        QFETCH(QStringList, notes);
        QFETCH(int, parameters);
        HomeBooks h;
        h.books.addAccount(20001, "عميل", 2);
        // Stored out of date order; same-date lines keep the order stored.
        h.line(20001, 10, 0, 1, 1, "2026/02/01", 1, 1, 0, "c");
        h.line(20001, 10, 0, 1, 1, "2026/01/05", 2, 1, 7, "a");
        h.line(20001, 0, 4, 2, 4, "2026/01/20", 3, 2, 0, "b");
        h.line(20001, 8, 0, 2, 4, "2026/02/01", 4, 3, 7, "d");
        h.line(20001, 1, 0, 1, 1, "2026/03/01", 5, 3, 0, "e");
        h.line(20002, 99, 0, 1, 1, "2026/01/01", 6, 3, 7, "other account");
        QVariantList params;
        AccountStatement::query(StatementRequest::fromBoxes("20001", currency, reference), &params);
        QCOMPARE(params.size(), parameters);
        QCOMPARE(column(statementOf(h, "20001", currency, reference), AccountStatement::Notes), notes);
    }

    // Thousands of receipts and payments of up to 10^10 saved as the voucher
    // windows save them, among three customers and two cash boxes, in two
    // currencies: every running balance, the totals and the overview agree
    // to the cent with exact sums of the stored lines.
    void runningBalancesAreExactOnRandomBooks()
    {
        HomeBooks h;
        Connection &db = h.db();
        const qint64 customers[] = {20001, 20002, 20003};
        for (qint64 c : customers)
            h.books.addAccount(c, QStringLiteral("عميل %1").arg(c), 2);
        h.books.addAccount(60002, QStringLiteral("صندوق فرعي"), 6);
        QRandomGenerator random(20261217);
        int numbers[3] = {0, 0, 0};
        for (int n = 0; n < 3000; ++n) {
            const int type = 1 + int(random.bounded(2));
            const bool dollars = random.bounded(4) == 0;
            VoucherBoxes b;
            b.number = QString::number(++numbers[type]);
            b.date = QStringLiteral("2026/%1/%2").arg(1 + random.bounded(12), 2, 10, QLatin1Char('0'))
                         .arg(1 + random.bounded(28), 2, 10, QLatin1Char('0'));
            b.partyAccount = QString::number(customers[random.bounded(3)]);
            b.cashAccount = random.bounded(3) ? QStringLiteral("60001") : QStringLiteral("60002");
            b.currencyId = dollars ? QStringLiteral("2") : QStringLiteral("1");
            b.currencySymbol = dollars ? QStringLiteral("$") : QStringLiteral("محلي");
            b.rate = dollars ? QStringLiteral("3.75") : QStringLiteral("1");
            b.amount = awkwardAmount(random);
            b.baseAmount = dollars ? ExactSum(b.amount.toDouble() * 3.75).plainText(4) : b.amount;
            const VoucherSaveResult saved = VoucherSave(db, type).save(b, [](const QString &) { return false; });
            QVERIFY2(saved.outcome == VoucherSaveResult::Stored, qPrintable(saved.message));
        }
        const QString local = db.scalar(QStringLiteral("SELECT rmz_umlat FROM umlaat WHERE id_umlat = 1")).toString();
        QVector<BalanceRow> overview;
        QVERIFY(AccountBalances::list(db, {}, overview));
        for (qint64 account : {qint64(60001), qint64(20002)}) {
            for (const QString &currency : {QString(), local, QStringLiteral("$")}) {
                const Statement s = statementOf(h, QString::number(account), currency);
                const QStringList expected = exactRunningBalances(db, account, currency);
                QVERIFY(expected.size() > 100);
                QCOMPARE(column(s, AccountStatement::RunningBalance), expected);
                if (currency != local)
                    continue;
                // In the base currency the overview's row is this statement's balance.
                const auto row = std::find_if(overview.cbegin(), overview.cend(), [&](const BalanceRow &r) {
                    return r.number.toLongLong() == account && r.symbol == local;
                });
                QVERIFY(row != overview.cend());
                QCOMPARE(AccountBalances::cellText(*row, AccountBalances::Balance), expected.last());
            }
        }
    }

    void workedExampleOfTotals()
    {
        HomeBooks h;
        h.books.addAccount(20001, "عميل", 2);
        h.baseLine(20001, 100, 0, 100, 0, 1, 1, "2026/01/01");
        h.baseLine(20001, 0, 37.5, 0, 10, 2, 3.75, "2026/01/02");
        const Statement all = statementOf(h, "20001");
        // Without a currency the running balance follows the base amounts, as the totals do.
        QCOMPARE(column(all, AccountStatement::RunningBalance), (QStringList{"100", "62.5"}));
        QCOMPARE(all.debitTotal.plainText(), QStringLiteral("100"));
        QCOMPARE(all.creditTotal.plainText(), QStringLiteral("37.5"));
        QCOMPARE(all.balance().plainText(), QStringLiteral("62.5"));
        const Statement dollars = statementOf(h, "20001", "$");
        QCOMPARE(column(dollars, AccountStatement::RunningBalance), QStringList{"-10"});
        QCOMPARE(dollars.debitTotal.plainText(), QStringLiteral("0"));
        QCOMPARE(dollars.creditTotal.plainText(), QStringLiteral("10"));
        QCOMPARE(dollars.balance().formatted(), QStringLiteral("-10"));
    }

    void statementCells()
    {
        HomeBooks h;
        h.books.addAccount(20001, "عميل", 2);
        const qint64 id = h.line(20001, 1234567.5, 0, 2, 4, "2026/04/09", 17, 2, 55, "نص");
        const Statement s = statementOf(h, "20001");
        QCOMPARE(s.lines.size(), 1);
        QStringList cells;
        for (int c = 0; c < AccountStatement::ColumnCount; ++c)
            cells.append(AccountStatement::cellText(s, 0, c));
        QCOMPARE(cells, (QStringList{QString::number(id), "2026/04/09", "17", "سند صرف", "20001", "1,234,567.5", "0",
                                     "308,641.88", "2", "$", "4", "308,641.88", "0", "55", "نص", "2"}));
        QCOMPARE(AccountStatement::headings().size(), int(AccountStatement::ColumnCount));
    }

    void residuesNeverShowAsMinusZero()
    {
        HomeBooks h;
        h.books.addAccount(20001, "عميل", 2);
        h.line(20001, 100.1, 0);
        h.line(20001, 0, 100);
        h.line(20001, 0, 0.1);
        const Statement s = statementOf(h, "20001");
        QCOMPARE(column(s, AccountStatement::RunningBalance), (QStringList{"100.1", "0.1", "0"}));
        QCOMPARE(s.balance().formatted(), QStringLiteral("0"));
        QVector<BalanceRow> rows;
        QVERIFY(AccountBalances::list(h.db(), {}, rows));
        QCOMPARE(AccountBalances::cellText(rows[0], AccountBalances::Balance), QStringLiteral("0"));
    }

    void lineWithoutItsCurrencyRowStillCounts()
    {
        HomeBooks h;
        h.books.addAccount(20001, "عميل", 2);
        h.line(20001, 5, 0, 1);
        h.line(20001, 7, 0, 9);   // no currency 9
        const Statement s = statementOf(h, "20001");
        QCOMPARE(column(s, AccountStatement::CurrencyId), (QStringList{"1", "9"}));
        QCOMPARE(column(s, AccountStatement::Symbol), (QStringList{"محلي", ""}));
        QCOMPARE(s.debitTotal.plainText(), QStringLiteral("12"));
        QVector<BalanceRow> rows;
        QVERIFY(AccountBalances::list(h.db(), {}, rows));
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0].symbol, QString());
        QCOMPARE(rows[0].total.plainText(), QStringLiteral("7"));
        QCOMPARE(rows[1].symbol, QStringLiteral("محلي"));
    }

    // Books written by another tool may hold lines without amounts: such a
    // cell stays empty, the rest of the line is written, and the running
    // balance and the totals take the amount as none.
    void anAmountThatCannotBeReadStaysEmpty()
    {
        HomeBooks h;
        h.books.addAccount(20001, "عميل", 2);
        const QString insert = QStringLiteral(
            "INSERT INTO moneylst (date1_money, no_money, type_money, hesab_money, maden_money, daen_money, "
            "maden2_money, daen2_money, umlah_money, sarf_money, hoaleh_money, notes_money, user_money) "
            "VALUES (?, ?, 1, 20001, ?, ?, ?, ?, 1, 1, 0, ?, 1)");
        const QVariant none;
        HomeBooks::check(h.db().exec(insert, {"2026/01/01", 1, 100, 0, 100, 0, "أول"}));
        HomeBooks::check(h.db().exec(insert, {"2026/01/02", 2, none, none, none, none, "بلا مبلغ"}));
        HomeBooks::check(h.db().exec(insert, {"2026/01/03", 3, none, 30, none, 30, "له فقط"}));
        for (const QString &currency : {QString(), QStringLiteral("محلي")}) {
            const Statement s = statementOf(h, "20001", currency);
            QCOMPARE(s.lines.size(), 3);
            QStringList second;
            for (int c = 0; c < AccountStatement::ColumnCount; ++c)
                second.append(AccountStatement::cellText(s, 1, c));
            QCOMPARE(second.mid(1), (QStringList{"2026/01/02", "2", "سند قبض", "20001", "", "", "100", "1", "محلي", "1",
                                                 "", "", "0", "بلا مبلغ", "1"}));
            QCOMPARE(column(s, AccountStatement::Debit2), (QStringList{"100", "", ""}));
            QCOMPARE(column(s, AccountStatement::Credit2), (QStringList{"0", "", "30"}));
            QCOMPARE(column(s, AccountStatement::Debit), (QStringList{"100", "", ""}));
            QCOMPARE(column(s, AccountStatement::RunningBalance), (QStringList{"100", "100", "70"}));
            QCOMPARE(s.debitTotal.formatted(), QStringLiteral("100"));
            QCOMPARE(s.creditTotal.formatted(), QStringLiteral("30"));
            QVERIFY(!AccountStatement::exactFigure(s, 1, AccountStatement::Debit2));
            QCOMPARE(AccountStatement::exactFigure(s, 1, AccountStatement::RunningBalance), std::optional<double>(100));
            RecordSet rows;
            AccountStatement::fillExportRows(s, rows);
            QCOMPARE(rows.text(1, "t3"), QString());
            QCOMPARE(rows.text(1, "t4"), QString());
            QCOMPARE(rows.text(1, "t5"), QStringLiteral("100"));
        }
    }

    // A statement built again keeps its lines' storage, so a large one is
    // not handed back to the system and faulted in anew at every build.
    void aRebuildKeepsTheLinesStorage()
    {
        HomeBooks h;
        h.books.addAccount(20001, "عميل", 2);
        h.books.addAccount(20002, "آخر", 2);
        for (int i = 0; i < 500; ++i)
            h.line(20001, i + 1, 0);
        h.line(20002, 0, 5);
        Statement s;
        QVERIFY(AccountStatement::build(h.db(), StatementRequest::fromBoxes("20001", {}, {}), s));
        QCOMPARE(s.lines.size(), 500);
        QVERIFY(AccountStatement::build(h.db(), StatementRequest::fromBoxes("20002", {}, {}), s));
        QCOMPARE(column(s, AccountStatement::Credit2), QStringList{"5"});
        QCOMPARE(s.creditTotal.formatted(), QStringLiteral("5"));
        QVERIFY(s.lines.capacity() >= 500);
        AccountStatement::clear(s, false);
        QVERIFY(s.lines.isEmpty() && s.lines.capacity() >= 500);
        QVERIFY(AccountStatement::build(h.db(), StatementRequest::fromBoxes("20001", {}, {}), s));
        QCOMPARE(s.debitTotal.formatted(), QStringLiteral("125,250"));
    }

    void exportRowsKeepWholeTexts()
    {
        HomeBooks h;
        h.books.addAccount(20001, "عميل", 2);
        const QString longNotes = QString(300, QChar(0x0628));
        h.line(20001, 1500, 0, 1, 1, "2026/01/01", 4, 1, 0, longNotes);
        h.line(20001, 0, 250.25, 1, 1, "2026/01/02", 5, 2, 0, "قصير");
        RecordSet rows;
        AccountStatement::fillExportRows(statementOf(h, "20001"), rows);
        QCOMPARE(rows.recordCount(), 2);
        QCOMPARE(rows.position(), 0);
        QCOMPARE(rows.fields(), (QStringList{"t0", "t1", "t2", "t3", "t4", "t5", "t6"}));
        QCOMPARE(rows.text(0, "t6"), longNotes);
        QStringList second;
        for (const QString &f : rows.fields())
            second.append(rows.text(1, f));
        QCOMPARE(second, (QStringList{"2026/01/02", "سند صرف", "5", "0", "250.25", "1,249.75", "قصير"}));
        AccountStatement::fillExportRows(Statement(), rows);
        QCOMPARE(rows.recordCount(), 0);
        QVERIFY(rows.eof());
    }

    void overviewFilters_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("account");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("none") << 0 << 0.0 << QStringList{"20002 $", "20002 محلي", "30001 محلي", "20001 محلي"};
        QTest::newRow("type") << 2 << 0.0 << QStringList{"20002 $", "20002 محلي", "20001 محلي"};
        QTest::newRow("account wins over type") << 3 << 20002.0 << QStringList{"20002 $", "20002 محلي"};
        QTest::newRow("account without lines") << 0 << 20003.0 << QStringList{};
    }
    void overviewFilters()
    {
        QFETCH(int, type);
        QFETCH(double, account);
        QFETCH(QStringList, listed);
        HomeBooks h;
        h.books.addAccount(20001, "ياسر", 2);
        h.books.addAccount(20002, "أحمد", 2);
        h.books.addAccount(20003, "بلا حركة", 2);
        h.books.addAccount(30001, "مورد", 3);
        h.line(20001, 10, 0);
        h.line(20002, 0, 5);
        h.line(20002, 7.5, 0, 2, 3.75);
        h.line(30001, 0, 12.5);
        QVector<BalanceRow> rows;
        QVERIFY(AccountBalances::list(h.db(), {type, account}, rows));
        QStringList got;
        for (const BalanceRow &r : rows)
            got.append(AccountBalances::cellText(r, AccountBalances::Number) + " " + r.symbol);
        QCOMPARE(got, listed);
        if (!rows.isEmpty() && type == 0 && account == 0) {
            // Each row's balance is in the base currency; credits show with "-".
            QCOMPARE(AccountBalances::cellText(rows[0], AccountBalances::Balance), QStringLiteral("2"));
            QCOMPARE(AccountBalances::cellText(rows[1], AccountBalances::Balance), QStringLiteral("-5"));
            QCOMPARE(AccountBalances::cellText(rows[0], AccountBalances::TypeName), QStringLiteral("العملاء"));
        }
    }

    void warningJudgesTheWholeJournal_data()
    {
        QTest::addColumn<QList<double>>("amounts");   // debit positive, credit negative
        QTest::addColumn<bool>("balanced");
        QTest::newRow("no lines") << QList<double>{} << true;
        QTest::newRow("balanced") << QList<double>{100, -60, -40} << true;
        QTest::newRow("unbalanced") << QList<double>{100, -60} << false;
        QTest::newRow("residue") << QList<double>{0.1, 0.2, -0.3} << true;
        QTest::newRow("a hundredth off") << QList<double>{100, -99.99} << false;
    }
    void warningJudgesTheWholeJournal()
    {
        QFETCH(QList<double>, amounts);
        QFETCH(bool, balanced);
        HomeBooks h;
        h.books.addAccount(20001, "عميل", 2);
        for (double a : amounts)
            h.line(20001, a > 0 ? a : 0, a < 0 ? -a : 0);
        ExactSum total;
        QVERIFY(AccountBalances::journalTotal(h.db(), total));
        QCOMPARE(AccountBalances::isBalanced(total), balanced);
        QVERIFY(AccountBalances::isBalanced(ExactSum(0.00004)));
        QVERIFY(AccountBalances::isBalanced(ExactSum(-0.00004)));
    }

    // Books written by another program may leave one side of a line empty:
    // it counts as no amount in the overview and its kept totals as in the
    // statement, the wrong-side list and the warning, however the books
    // keep their totals.
    void anEmptySideCountsAsNoAmountEverywhere_data()
    {
        QTest::addColumn<int>("form");
        QTest::addColumn<QVariantList>("lines");   // account, debit, credit; a null side is empty
        QTest::addColumn<bool>("warning");
        QTest::addColumn<QStringList>("wrongSide");
        const QVariant none;
        for (int form = 0; form < 3; ++form) {
            const auto row = [&](const char *name) -> QTestData & {
                return QTest::addRow("%s, totals %s", name, keptTotalsNames[form]) << form;
            };
            row("a credit whose debit is empty")
                << QVariantList{20001, none, 987654.32, 60001, 987654.32, 0} << false << QStringList{"20001"};
            row("a debit whose credit is empty")
                << QVariantList{30001, 250.5, none, 60001, 0, 250.5} << false << QStringList{"30001", "60001"};
            row("an empty debit beside a whole line")
                << QVariantList{60001, 2, none, 20001, 0, 2} << false << QStringList{"20001"};
            row("a document left off by its empty side")
                << QVariantList{20001, none, 2, 60001, 0, 0} << true << QStringList{"20001"};
            row("both sides empty") << QVariantList{20001, none, none, 20001, 5, 0, 60001, 0, 5} << false
                                    << QStringList{"60001"};
        }
    }
    void anEmptySideCountsAsNoAmountEverywhere()
    {
        QFETCH(int, form);
        QFETCH(QVariantList, lines);
        QFETCH(bool, warning);
        QFETCH(QStringList, wrongSide);
        HomeBooks h;
        h.books.addAccount(20001, "عميل", 2);
        h.books.addAccount(30001, "مورد", 3);
        const QString insert = QStringLiteral(
            "INSERT INTO moneylst (date1_money, no_money, type_money, hesab_money, maden_money, daen_money, "
            "maden2_money, daen2_money, umlah_money, sarf_money, hoaleh_money, notes_money, user_money) "
            "VALUES ('2026/02/01', 1, 3, ?, ?, ?, ?, ?, 1, 1, 0, '', 1)");
        for (int i = 0; i + 2 < lines.size(); i += 3)
            HomeBooks::check(h.db().exec(insert, {lines[i], lines[i + 1], lines[i + 2], lines[i + 1], lines[i + 2]}));
        keepTotals(h, KeptTotals(form));
        checkBalancesAgree(h, warning);
        QVector<WrongSideRow> wrong;
        QVERIFY(WrongSideBalances::list(h.db(), wrong));
        QStringList listed;
        for (const WrongSideRow &row : wrong)
            listed.append(WrongSideBalances::cellText(row, WrongSideBalances::Number));
        QCOMPARE(listed, wrongSide);
    }

    // The saves take amounts of 15 digits; the kept totals count them, and
    // sums of them, exactly, so balanced books never raise the warning.
    void fifteenDigitAmountsBalance_data()
    {
        QTest::addColumn<int>("form");
        QTest::addColumn<QString>("books");
        for (int form = 0; form < 4; ++form) {
            for (const char *books : {"an entry of 999,999,999,999,999 against two credits",
                                      "1,500,000,000,000.01 and .02 against 3,000,000,000,000.03",
                                      "2,000,000,000,000.01 and 1,000,000,000,000.02 against 3,000,000,000,000.03",
                                      "two receipts of 999,999,999,999,999",
                                      "ten receipts of 99,999,999,999,999 into one cash box",
                                      "9,300 lines of 999,999,999,999,999, past what 64 bits count"}) {
                // Summed over the lines (without kept totals, or counted again
                // from them) such balances are floating-point sums: only the
                // counts that judge the warning stay exact.
                if ((form == int(KeptTotals::Earlier) || form == int(KeptTotals::ReadByBits)) && books[0] == '9')
                    continue;
                QTest::addRow("%s, totals %s", books, keptTotalsNames[form]) << form << QString::fromLatin1(books);
            }
        }
    }
    void fifteenDigitAmountsBalance()
    {
        QFETCH(int, form);
        QFETCH(QString, books);
        HomeBooks h;
        Connection &db = h.db();
        h.books.addAccount(20001, "عميل", 2);
        h.books.addAccount(20002, "عميل آخر", 2);
        if (books.startsWith("an entry")) {
            h.line(60001, 999999999999999, 0);
            h.line(20001, 0, 500000000000000);
            h.line(20002, 0, 499999999999999);
        } else if (books.contains(" against 3,000,000,000,000.03")) {
            // Each amount is held a little off the decimal typed (3,000,000,000,000.03
            // as ...0.0297851...): the sums count what was typed.
            const bool halves = books.startsWith("1,5");
            h.line(20001, halves ? 1500000000000.01 : 2000000000000.01, 0);
            h.line(20001, halves ? 1500000000000.02 : 1000000000000.02, 0);
            h.line(60001, 0, 3000000000000.03);
        } else if (books.startsWith("9,300")) {
            // The kept counts of each account outgrow 64 bits: the lines tell.
            Transaction t(db);
            for (int n = 1; n <= 9300; ++n) {
                h.line(60001, 999999999999999, 0, 1, 1, QStringLiteral("2026/03/14"), n, 1);
                h.line(n % 2 ? 20001 : 20002, 0, 999999999999999, 1, 1, QStringLiteral("2026/03/14"), n, 1);
            }
            HomeBooks::check(t.commit());
        } else {
            const bool ten = books.startsWith("ten");
            for (int n = 1; n <= (ten ? 10 : 2); ++n) {
                VoucherBoxes b;
                b.number = QString::number(n);
                b.date = QStringLiteral("2026/03/14");
                b.partyAccount = n % 2 ? QStringLiteral("20001") : QStringLiteral("20002");
                b.cashAccount = QStringLiteral("60001");
                b.currencyId = QStringLiteral("1");
                b.currencySymbol = QStringLiteral("محلي");
                b.rate = QStringLiteral("1");
                b.amount = b.baseAmount = ten ? QStringLiteral("99999999999999") : QStringLiteral("999999999999999");
                const VoucherSaveResult saved = VoucherSave(db, 1).save(b, [](const QString &) { return false; });
                QVERIFY2(saved.outcome == VoucherSaveResult::Stored, qPrintable(saved.message));
            }
        }
        keepTotals(h, KeptTotals(form));
        ExactSum journal(1);
        QVERIFY(AccountBalances::journalTotal(db, journal));
        QCOMPARE(journal.plainText(4), QStringLiteral("0"));
        if (books.startsWith("9,300") && KeptTotals(form) == KeptTotals::Recounted)
            return;
        checkBalancesAgree(h, false);
        // A line of that size moved to another account, and stored again under a new id.
        HomeBooks::check(db.exec(QStringLiteral("UPDATE moneylst SET hesab_money = 20002 WHERE id_money = "
                                                "(SELECT MIN(id_money) FROM moneylst WHERE hesab_money = 20001)")));
        const qint64 first = db.scalar(QStringLiteral("SELECT MIN(id_money) FROM moneylst")).toLongLong();
        HomeBooks::check(db.exec(QStringLiteral(
            "INSERT INTO moneylst (date1_money, no_money, type_money, hesab_money, maden_money, daen_money, maden2_money, "
            "daen2_money, umlah_money, sarf_money, hoaleh_money, notes_money, user_money) "
            "SELECT date1_money, no_money, type_money, hesab_money, maden_money, daen_money, maden2_money, daen2_money, "
            "umlah_money, sarf_money, hoaleh_money, notes_money, user_money FROM moneylst WHERE id_money = ?"), {first}));
        HomeBooks::check(db.exec(QStringLiteral("DELETE FROM moneylst WHERE id_money = ?"), {first}));
        checkBalancesAgree(h, false);
    }

    void wrongSideGroups()
    {
        HomeBooks h;
        HomeBooks::check(h.db().exec(QStringLiteral(
            "INSERT INTO HesabatType (no_HesabatType, name_HesabatType, no01_HesabatType, no02_HesabatType) VALUES (31, 'أخرى', 0, 2)")));
        h.books.addAccount(30002, "مورد مدين", 3, "0555", "S2");
        h.books.addAccount(30001, "مورد مدين قليلا", 3);
        h.books.addAccount(30003, "مورد دائن", 3);
        h.books.addAccount(30004, "مورد بعملتين", 3);
        h.books.addAccount(20001, "عميل دائن", 2, "0501", "C1");
        h.books.addAccount(20002, "عميل مدين", 2);
        h.books.addAccount(20003, "عميل صفر", 2);
        h.books.addAccount(20004, "عميل بقايا", 2);
        h.books.addAccount(310001, "طبيعة أخرى", 31);
        h.line(30002, 50, 0);
        h.line(30001, 0.004, 0);                // above 0 by less than half a hundredth
        h.line(30003, 0, 50);
        h.line(30004, 15, 0, 2, 3.75);          // a debit of 4 in dollars
        h.line(30004, 0, 10);                   // and a larger credit in the local currency
        h.line(20001, 0, 1000.5);
        h.line(20002, 30, 0);
        h.line(20003, 30, 0);
        h.line(20003, 0, 30);
        h.line(20004, 0.3, 0);
        h.line(20004, 0, 0.1);
        h.line(20004, 0, 0.2);                  // a residue of about -2.8e-17
        h.line(310001, 0, 80);
        QVector<WrongSideRow> rows;
        QVERIFY(WrongSideBalances::list(h.db(), rows));
        QStringList got;
        for (const WrongSideRow &r : rows) {
            QStringList cells;
            for (int c = 0; c < WrongSideBalances::ColumnCount; ++c)
                cells.append(WrongSideBalances::cellText(r, c));
            got.append(cells.join('|'));
        }
        QCOMPARE(got, (QStringList{"30001|مورد مدين قليلا|الموردون|0|3||", "30002|مورد مدين|الموردون|50|3|0555|S2",
                                   "20001|عميل دائن|العملاء|-1,000.5|2|0501|C1"}));
    }

    void wrongSideWithoutLines()
    {
        HomeBooks h;
        h.books.addAccount(30001, "مورد", 3);
        QVector<WrongSideRow> rows;
        QVERIFY(WrongSideBalances::list(h.db(), rows));
        QVERIFY(rows.isEmpty());
    }

    void keptTotalsMatchTheLines()
    {
        HomeBooks h;
        Connection &db = h.db();
        QRandomGenerator random(7);
        QList<qint64> ids;
        const qint64 accounts[] = {20001, 20002, 30001, 60001};
        for (int i = 0; i < 400; ++i) {
            const double amount = random.bounded(1000000) / 100.0;
            ids.append(h.line(accounts[random.bounded(4)], i % 2 ? amount : 0, i % 2 ? 0 : amount,
                              1 + random.bounded(2), i % 3 ? 1 : 3.75));
        }
        // Lines moved, changed and deleted, as replacing and deleting documents do.
        for (int i = 0; i < 60; ++i)
            HomeBooks::check(db.exec(QStringLiteral("UPDATE moneylst SET hesab_money = ?, maden_money = maden_money + 1 WHERE id_money = ?"),
                                     {accounts[random.bounded(4)], ids[random.bounded(ids.size())]}));
        HomeBooks::check(db.exec(QStringLiteral("UPDATE moneylst SET umlah_money = 2 WHERE id_money % 7 = 0")));
        HomeBooks::check(db.exec(QStringLiteral("DELETE FROM moneylst WHERE id_money % 5 = 0")));
        HomeBooks::check(db.exec(QStringLiteral("DELETE FROM moneylst WHERE hesab_money = 60001")));
        HomeBooks::check(db.exec(QStringLiteral("INSERT INTO moneylst (hesab_money, maden_money, daen_money, umlah_money) VALUES (NULL, 5, NULL, NULL)")));
        HomeBooks::check(db.exec(QStringLiteral("INSERT INTO moneylst (hesab_money, maden_money, daen_money, umlah_money) VALUES (20001, NULL, 2.5, 1)")));
        RecordSet kept;
        QVERIFY(db.query(QStringLiteral("SELECT hesab_money, umlah_money, lines, whole, fraction "
                                        "FROM moneylst_totals ORDER BY 1, 2"), {}, kept));
        // Each group's lines, summed as the program reads amounts.
        QMap<std::pair<qint64, qint64>, std::pair<int, ExactSum>> full;
        QVERIFY(db.forEachRow(QStringLiteral("SELECT COALESCE(hesab_money, 0), COALESCE(umlah_money, 0), maden_money, "
                                             "daen_money FROM moneylst"),
                              {}, [&](const RowReader &row) {
                                  auto &group = full[{row.integer(0), row.integer(1)}];
                                  ++group.first;
                                  group.second.add(row.real(2));
                                  group.second.subtract(row.real(3));
                                  return true;
                              }));
        QCOMPARE(kept.recordCount(), full.size());
        int i = 0;
        for (auto group = full.cbegin(); group != full.cend(); ++group, ++i) {
            QCOMPARE(kept.row(i)[0].toLongLong(), group.key().first);
            QCOMPARE(kept.row(i)[1].toLongLong(), group.key().second);
            QCOMPARE(kept.row(i)[2].toInt(), group.value().first);
            QCOMPARE(ExactSum::fromCounts(kept.row(i)[3].toLongLong(), kept.row(i)[4].toLongLong()).plainText(),
                     group.value().second.plainText());
        }
        QCOMPARE(kept.text(0, "hesab_money"), QStringLiteral("0"));   // the line without an account
        QCOMPARE(h.books.count("moneylst_totals", "hesab_money = 60001"), 0);
    }

    void booksWithoutKeptTotalsSumTheLines()
    {
        HomeBooks h;
        h.books.addAccount(20001, "عميل", 2);
        h.books.addAccount(30001, "مورد", 3);
        h.line(20001, 10, 0);
        h.line(20001, 0, 4, 2, 4);
        h.line(30001, 6, 0);
        HomeBooks::check(h.db().exec(QStringLiteral("DROP TABLE moneylst_totals")));
        QVector<BalanceRow> rows;
        QVERIFY(AccountBalances::list(h.db(), {}, rows));
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows[0].total.plainText(), QStringLiteral("-1"));
        QCOMPARE(rows[1].total.plainText(), QStringLiteral("10"));
        ExactSum total;
        QVERIFY(AccountBalances::journalTotal(h.db(), total));
        QCOMPARE(total.plainText(), QStringLiteral("15"));
        QVector<WrongSideRow> wrong;
        QVERIFY(WrongSideBalances::list(h.db(), wrong));
        QCOMPARE(wrong.size(), 1);
        QCOMPARE(wrong[0].total.plainText(), QStringLiteral("6"));
    }

    // Receipts of up to 2,000,000 into one cash box, in two currencies, then
    // documents deleted, doubled and moved: balances of some 10^11, where
    // adding each line into a plain floating-point total lost the cents.
    void keptTotalsAgreeWithExactSumsOnLargeBooks()
    {
        HomeBooks h;
        Connection &db = h.db();
        const qint64 cash = 60001;
        const QVector<HomeBooks::Receipt> receipts = h.addLargeReceipts(300000, 40);
        HomeBooks::check(db.exec(QStringLiteral("DELETE FROM moneylst WHERE no_money % 10 = 0")));
        HomeBooks::check(db.exec(QStringLiteral(
            "UPDATE moneylst SET maden_money = maden_money * 2, daen_money = daen_money * 2 WHERE no_money % 10 = 1")));
        HomeBooks::check(db.exec(QStringLiteral(
            "UPDATE moneylst SET hesab_money = 20101 WHERE no_money % 10 = 2 AND hesab_money <> 60001")));

        QHash<QPair<qint64, int>, qint64> exact;   // cents per account and currency
        for (int n = 0; n < receipts.size(); ++n) {
            if (n % 10 == 0)
                continue;
            const HomeBooks::Receipt &r = receipts[n];
            const qint64 cents = n % 10 == 1 ? 2 * r.cents : r.cents;
            exact[{cash, r.currency}] += cents;
            exact[{n % 10 == 2 ? 20101 : r.party, r.currency}] -= cents;
        }
        const QString local = db.scalar(QStringLiteral("SELECT rmz_umlat FROM umlaat WHERE id_umlat = 1")).toString();
        QVector<BalanceRow> rows;
        QVERIFY(AccountBalances::list(db, {}, rows));
        QCOMPARE(rows.size(), exact.size());
        // As text to four decimals: a double comparison would forgive the cents at this size.
        for (const BalanceRow &row : rows) {
            const QPair<qint64, int> key{row.number.toLongLong(), row.symbol == local ? 1 : 2};
            QVERIFY2(exact.contains(key), qPrintable(row.name));
            const qint64 cents = exact[key];
            QString expected = QStringLiteral("%1%2.%3").arg(cents < 0 ? "-" : "").arg(qAbs(cents) / 100)
                                   .arg(qAbs(cents) % 100, 2, 10, QLatin1Char('0'));
            if (expected.endsWith('0'))
                expected.chop(expected.endsWith(".00") ? 3 : 1);
            QCOMPARE(row.total.plainText(4), expected);
        }
        ExactSum journal(1);
        QVERIFY(AccountBalances::journalTotal(db, journal));
        QCOMPARE(journal.plainText(4), QStringLiteral("0"));
        QVERIFY(AccountBalances::isBalanced(journal));
    }

    // Beside a line of 10^12 the steps of the total are 0.000122: lines of
    // 0.0001 must still add up to 0.0100 when the large line goes.
    void keptTotalsStayExactWhenALargeLineGoes_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("deleted") << "DELETE FROM moneylst WHERE id_money = ?";
        QTest::newRow("moved to another account") << "UPDATE moneylst SET hesab_money = 60001 WHERE id_money = ?";
        QTest::newRow("moved to another currency") << "UPDATE moneylst SET umlah_money = 2 WHERE id_money = ?";
        QTest::newRow("changed to 0") << "UPDATE moneylst SET maden_money = 0 WHERE id_money = ?";
    }
    void keptTotalsStayExactWhenALargeLineGoes()
    {
        QFETCH(QString, change);
        HomeBooks h;
        h.books.addAccount(20001, "عميل", 2);
        const qint64 large = h.line(20001, 1e12, 0);
        for (int i = 0; i < 100; ++i)
            h.line(20001, 0.0001, 0);
        HomeBooks::check(h.db().exec(change, {large}));
        BalanceFilter filter;
        filter.account = 20001;
        QVector<BalanceRow> rows;
        QVERIFY(AccountBalances::list(h.db(), filter, rows));
        const QString local = h.db().scalar(QStringLiteral("SELECT rmz_umlat FROM umlaat WHERE id_umlat = 1")).toString();
        const auto left = std::find_if(rows.cbegin(), rows.cend(), [&](const BalanceRow &r) { return r.symbol == local; });
        QVERIFY(left != rows.cend());
        QCOMPARE(left->total.plainText(4), QStringLiteral("0.01"));
    }

    // Receipts of 100 dollars at 3.75 in new books, which divide: each base
    // amount is 26.6666666666667, and 300 of them come to 8,000 in the
    // statement, the overview and the balance sheet, as their lines do, not
    // to 8,000.01 as lines rounded to four decimals first would.
    void quotientsAddUpAsTheirLines_data()
    {
        QTest::addColumn<int>("form");
        for (const KeptTotals form : {KeptTotals::Current, KeptTotals::FourDecimals, KeptTotals::Later})
            QTest::addRow("totals %s", keptTotalsNames[int(form)]) << int(form);
    }
    void quotientsAddUpAsTheirLines()
    {
        QFETCH(int, form);
        HomeBooks h;
        Connection &db = h.db();
        h.books.addAccount(20001, "عميل", 2);
        ProgramState settings;
        QVERIFY(LoadSettingsRows(db, settings));
        for (int n = 1; n <= 300; ++n) {
            VoucherBoxes b;
            b.number = QString::number(n);
            b.date = QStringLiteral("2026/03/14");
            b.partyAccount = QStringLiteral("20001");
            b.cashAccount = QStringLiteral("60001");
            b.currencyId = QStringLiteral("2");
            b.currencySymbol = QStringLiteral("$");
            b.rate = QStringLiteral("3.75");
            b.amount = QStringLiteral("100");
            b.baseAmount = VoucherAmounts::BaseAmountText(b.amount, b.rate, settings.ExchangeRateMethod, {});
            QCOMPARE(b.baseAmount, QStringLiteral("26.6666666666667"));
            const VoucherSaveResult saved = VoucherSave(db, 1).save(b, [](const QString &) { return false; });
            QVERIFY2(saved.outcome == VoucherSaveResult::Stored, qPrintable(saved.message));
        }
        keepTotals(h, KeptTotals(form));

        Statement statement;
        QVERIFY(AccountStatement::build(db, StatementRequest::fromBoxes(QStringLiteral("60001"), {}, {}), statement));
        QCOMPARE(statement.debitTotal.formatted(), QStringLiteral("8,000"));
        QCOMPARE(statement.balance().plainText(10), QStringLiteral("8000.00000001"));
        BalanceFilter filter;
        filter.account = 60001;
        QVector<BalanceRow> rows;
        QVERIFY(AccountBalances::list(db, filter, rows));
        QCOMPARE(rows.size(), 1);
        QCOMPARE(AccountBalances::cellText(rows[0], AccountBalances::Balance), QStringLiteral("8,000"));
        QVERIFY(rows[0].total == statement.balance());
        const StatementGrid sheet = BalanceSheet::build(db);
        QStringList cash;
        for (int r = 1; r <= sheet.rowCount(); ++r)
            if (sheet.cell(r, BalanceSheet::NumberColumn) == QLatin1String("60001"))
                cash << sheet.cell(r, BalanceSheet::DebitColumn) << sheet.cell(r, BalanceSheet::CreditColumn);
        QCOMPARE(cash, (QStringList{"8000", ""}));
        ExactSum journal(1);
        QVERIFY(AccountBalances::journalTotal(db, journal));
        QCOMPARE(journal.plainText(10), QStringLiteral("0"));
    }

    // Lines no box gives, written by another program: past 64 bits of
    // ten-billionths, past 2^53, infinite. The overview, the wrong-side list
    // and the warning read them as the statement does.
    void linesPastWhatTheTotalsCountShowOneFigure_data()
    {
        QTest::addColumn<int>("form");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("shown");
        for (const KeptTotals form : {KeptTotals::Current, KeptTotals::Recounted, KeptTotals::Later}) {
            QTest::addRow("10^19, totals %s", keptTotalsNames[int(form)])
                << int(form) << 1e19 << "10,000,000,000,000,000,000.5";
            QTest::addRow("9.3e18, totals %s", keptTotalsNames[int(form)])
                << int(form) << 9.3e18 << "9,300,000,000,000,000,000.5";
            // The release before could not store an infinite line at all.
            if (form != KeptTotals::Recounted)
                QTest::addRow("infinity, totals %s", keptTotalsNames[int(form)])
                    << int(form) << qInf() << "100,000,000,000,000,000,000.5";
            QTest::addRow("a 16-digit amount, totals %s", keptTotalsNames[int(form)])
                << int(form) << 90994176166.49174 << "90,994,176,166.99";
        }
    }
    void linesPastWhatTheTotalsCountShowOneFigure()
    {
        QFETCH(int, form);
        QFETCH(double, amount);
        QFETCH(QString, shown);
        HomeBooks h;
        h.books.addAccount(20001, "عميل", 2);
        h.line(20001, amount, 0);
        h.line(20001, 0.5, 0);
        h.line(60001, 0, 0.5);
        keepTotals(h, KeptTotals(form));
        BalanceFilter filter;
        filter.account = 20001;
        QVector<BalanceRow> rows;
        QVERIFY(AccountBalances::list(h.db(), filter, rows));
        QCOMPARE(rows.size(), 1);
        QCOMPARE(AccountBalances::cellText(rows[0], AccountBalances::Balance), shown);
        checkBalancesAgree(h, true);
    }

    // A line past 10^20, or infinite, shows in its cells, on paper and in the
    // HTML page as the 10^20 its running balance and the totals count.
    void aLinePastTheCountShowsAsCounted_data()
    {
        QTest::addColumn<double>("debit");
        QTest::addColumn<double>("credit");
        QTest::addColumn<QString>("balance");
        const QString limit = QStringLiteral("100,000,000,000,000,000,000");
        QTest::newRow("10^25 debit") << 1e25 << 0.0 << limit;
        QTest::newRow("10^25 credit") << 0.0 << 1e25 << "-" + limit;
        QTest::newRow("infinite debit") << qInf() << 0.0 << limit;
        QTest::newRow("minus infinite credit") << 0.0 << -qInf() << limit;
    }
    void aLinePastTheCountShowsAsCounted()
    {
        QFETCH(double, debit);
        QFETCH(double, credit);
        QFETCH(QString, balance);
        HomeBooks h;
        h.books.addAccount(20001, "عميل", 2);
        h.line(20001, debit, credit);
        const QString local = h.db().scalar(QStringLiteral("SELECT rmz_umlat FROM umlaat WHERE id_umlat = 1")).toString();
        for (const QString &currency : {QString(), local}) {
            const Statement s = statementOf(h, QStringLiteral("20001"), currency);
            QCOMPARE(s.lines.size(), 1);
            QCOMPARE(AccountStatement::cellText(s, 0, AccountStatement::RunningBalance), balance);
            const ExactSum shown = s.debitTotal - s.creditTotal;
            QCOMPARE(shown.formatted(), balance);
            const QString debitCell = AccountStatement::cellText(s, 0, AccountStatement::Debit);
            const QString creditCell = AccountStatement::cellText(s, 0, AccountStatement::Credit);
            QCOMPARE(debitCell, s.debitTotal.formatted());
            QCOMPARE(creditCell, s.creditTotal.formatted());
            QCOMPARE(AccountStatement::cellText(s, 0, AccountStatement::Debit2), debitCell);
            QCOMPARE(AccountStatement::cellText(s, 0, AccountStatement::Credit2), creditCell);
            RecordSet printed;
            AccountStatement::fillExportRows(s, printed);
            QCOMPARE(printed.text(0, QStringLiteral("t3")), debitCell);
            QCOMPARE(printed.text(0, QStringLiteral("t4")), creditCell);
            QCOMPARE(printed.text(0, QStringLiteral("t5")), balance);
        }
    }

    // Books made before the totals kept what rounding took: their totals may
    // have drifted, so their balances come from the lines.
    void booksWithEarlierKeptTotalsSumTheLines()
    {
        HomeBooks h;
        HomeBooks::check(h.db().execScript(QStringLiteral(
            "DROP TRIGGER moneylst_totals_add; DROP TRIGGER moneylst_totals_remove; "
            "DROP TRIGGER moneylst_totals_change_from; DROP TRIGGER moneylst_totals_change_to; "
            "DROP TABLE moneylst_totals_form; DROP TABLE moneylst_totals; "
            "CREATE TABLE moneylst_totals (hesab_money INTEGER NOT NULL, umlah_money INTEGER NOT NULL, "
            "lines INTEGER NOT NULL, total REAL NOT NULL, PRIMARY KEY (hesab_money, umlah_money)) WITHOUT ROWID; "
            "CREATE TRIGGER moneylst_totals_add AFTER INSERT ON moneylst BEGIN "
            "INSERT INTO moneylst_totals (hesab_money, umlah_money, lines, total) "
            "VALUES (IFNULL(NEW.hesab_money, 0), IFNULL(NEW.umlah_money, 0), 1, IFNULL(NEW.maden_money - NEW.daen_money, 0)) "
            "ON CONFLICT (hesab_money, umlah_money) DO UPDATE SET lines = lines + 1, total = total + excluded.total; END")));
        h.books.addAccount(20001, "عميل", 2);
        h.line(20001, 10, 0);
        h.line(20001, 0, 4, 2, 4);
        h.line(60001, 0, 9);
        HomeBooks::check(h.db().exec(QStringLiteral("UPDATE moneylst_totals SET total = total - 0.00175 WHERE hesab_money = 60001")));
        QVector<BalanceRow> rows;
        QVERIFY(AccountBalances::list(h.db(), {}, rows));
        QCOMPARE(rows.size(), 3);
        const auto cash = std::find_if(rows.cbegin(), rows.cend(), [](const BalanceRow &r) { return r.number.toLongLong() == 60001; });
        QVERIFY(cash != rows.cend());
        QCOMPARE(cash->total.plainText(), QStringLiteral("-9"));
        ExactSum total(1);
        QVERIFY(AccountBalances::journalTotal(h.db(), total));
        QVERIFY(AccountBalances::isBalanced(total));
    }

    void resizeFormulas_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<bool>("panel");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("property");
        QTest::addColumn<int>("expected");   // -1: not set
        QTest::newRow("panel grid width") << 20000 << true << "MSFlexGrid2" << int(HomeScreenLayout::Width) << 12100;
        QTest::newRow("panel Label1") << 20000 << true << "Label1" << int(HomeScreenLayout::Left) << 10700;
        QTest::newRow("panel Label6") << 20000 << true << "Label6" << int(HomeScreenLayout::Left) << 10900;
        QTest::newRow("panel Text7") << 20000 << true << "Text7" << int(HomeScreenLayout::Left) << 6900;
        QTest::newRow("panel Image5") << 20000 << true << "Image5" << int(HomeScreenLayout::Left) << 19200;
        QTest::newRow("panel Text2") << 20000 << true << "Text2" << int(HomeScreenLayout::Width) << 6800;
        QTest::newRow("narrow panel Text2 kept") << 13000 << true << "Text2" << int(HomeScreenLayout::Width) << -1;
        QTest::newRow("wide grid width") << 20000 << false << "MSFlexGrid2" << int(HomeScreenLayout::Width) << 19400;
        QTest::newRow("wide Label1") << 20000 << false << "Label1" << int(HomeScreenLayout::Left) << 16200;
        QTest::newRow("wide Label6") << 20000 << false << "Label6" << int(HomeScreenLayout::Left) << 16200;
        QTest::newRow("wide Text2") << 13000 << false << "Text2" << int(HomeScreenLayout::Width) << 5000;
        QTest::newRow("wide Text6") << 13000 << false << "Text6" << int(HomeScreenLayout::Left) << 7500;
        QTest::newRow("wide Image5 stays") << 20000 << false << "Image5" << int(HomeScreenLayout::Left) << -1;
        QTest::newRow("Frame1 left") << 16000 << false << "Frame1" << int(HomeScreenLayout::Left) << 8400;
        QTest::newRow("Frame3 left") << 16000 << true << "Frame3" << int(HomeScreenLayout::Left) << 8400;
    }
    void resizeFormulas()
    {
        QFETCH(int, w);
        QFETCH(bool, panel);
        QFETCH(QString, control);
        QFETCH(int, property);
        QFETCH(int, expected);
        int got = -1;
        for (const HomeScreenLayout::Assignment &a : HomeScreenLayout::resize(w, 10000, panel)) {
            if (a.control == control && a.property == property)
                got = a.twips;
        }
        QCOMPARE(got, expected);
    }

    void resizeHeights()
    {
        QHash<QString, int> heights, tops;
        for (const HomeScreenLayout::Assignment &a : HomeScreenLayout::resize(16000, 9000, true)) {
            if (a.property == HomeScreenLayout::Height)
                heights.insert(a.control, a.twips);
            if (a.property == HomeScreenLayout::Top)
                tops.insert(a.control, a.twips);
        }
        QCOMPARE(heights.value("Frame1"), 6700);
        QCOMPARE(heights.value("MSFlexGrid1"), 5300);
        QCOMPARE(heights.value("MSFlexGrid2"), 5500);
        QCOMPARE(tops.value("Frame3"), 6800);
        QCOMPARE(tops.value("Frame2"), 6900);
        // Too low a window keeps the grids' heights.
        for (const HomeScreenLayout::Assignment &a : HomeScreenLayout::resize(16000, 3000, true))
            QVERIFY(a.property != HomeScreenLayout::Height || a.control == "Frame1");
    }
};

QTEST_MAIN(HomeLogicTest)
#include "test_home_logic.moc"
