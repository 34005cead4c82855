// The totals kept beside the journal as every balance reads them: the lines
// they leave to the program, totals another program made in their place,
// sides stored as text, and counts that passed 64 bits.

#include "AccountBalances.h"
#include "AccountChooser.h"
#include "AccountSearch.h"
#include "AccountStatement.h"
#include "EarlierJournalTotals.h"
#include "ExactSum.h"
#include "HomeFixture.h"
#include "JournalTotals.h"
#include "NumberText.h"
#include "RecordSet.h"
#include "Schema.h"
#include "VoucherBoxes.h"
#include "VoucherSave.h"
#include "VoucherLookup.h"
#include "WrongSideBalances.h"

#include <QTest>

namespace {

// What another program stores for 5,000,000 at 3.76: a plain quotient of 17
// significant digits, which the kept totals cannot read in SQL.
const double kQuotient = 5000000 / 3.76;

ExactSum statementBalance(HomeBooks &h, qint64 account)
{
    Statement s;
    HomeBooks::check(AccountStatement::build(h.db(), StatementRequest::fromBoxes(QString::number(account), {}, {}), s));
    return s.balance();
}

ExactSum overviewBalance(HomeBooks &h, qint64 account)
{
    BalanceFilter filter;
    filter.account = double(account);
    QVector<BalanceRow> rows;
    HomeBooks::check(AccountBalances::list(h.db(), filter, rows));
    ExactSum total;
    for (const BalanceRow &row : rows)
        total += row.total;
    return total;
}

double pickerBalance(HomeBooks &h, qint64 account)
{
    RecordSet list;
    HomeBooks::check(AccountSearch::loadList(h.db(), list));
    list.filterEquals(QStringLiteral("no_hesabat"), account);
    const std::optional<ChosenAccount> chosen = chosenAccountOf(list);
    return chosen ? chosen->balance : qQNaN();
}

// Every reading of every account's balance gives the statement's figure,
// and the journal comes to what its lines do.
void checkEveryReading(HomeBooks &h, const QList<qint64> &accounts, const QString &journalTotal)
{
    for (const qint64 account : accounts) {
        const ExactSum expected = statementBalance(h, account);
        QCOMPARE(overviewBalance(h, account).plainText(), expected.plainText());
        QCOMPARE(pickerBalance(h, account), expected.rounded(10));
        QCOMPARE(VoucherLookup::StandingOf(h.db(), account).balance, expected.rounded(4));
    }
    ExactSum journal(1);
    QVERIFY(AccountBalances::journalTotal(h.db(), journal));
    QCOMPARE(journal.plainText(), journalTotal);
    QVector<WrongSideRow> wrong;
    QVERIFY(WrongSideBalances::list(h.db(), wrong));
}

qint64 rawLine(HomeBooks &h, qint64 account, const QVariant &debit, const QVariant &credit)
{
    HomeBooks::check(h.db().exec(QStringLiteral("INSERT INTO moneylst (date1_money, no_money, type_money, hesab_money, "
                                                "maden_money, daen_money, umlah_money) VALUES ('2026/01/10', 1, 1, ?, ?, ?, 1)"),
                                 {account, debit, credit}));
    return h.db().lastInsertId();
}

} // namespace

class KeptTotalsTest : public QObject
{
    Q_OBJECT

private slots:
    // A cash box holding a receipt another program stored as a plain
    // quotient: the picker gives the payment window its balance, and the
    // overdraft question is asked exactly when the payment overdraws it.
    void thePickerAndTheOverdraftQuestionCountALineTheTotalsLeave_data()
    {
        QTest::addColumn<qint64>("account");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("debit");
        QTest::addColumn<QString>("payment");
        QTest::addColumn<bool>("asked");
        QTest::newRow("cash box, a payment it holds") << qint64(60002) << 6 << true << "1000" << false;
        QTest::newRow("cash box, a payment of all it holds") << qint64(60002) << 6 << true << "1329799.734" << false;
        QTest::newRow("cash box, a payment past it") << qint64(60002) << 6 << true << "1329799.74" << true;
        QTest::newRow("supplier owed, a payment of what is owed") << qint64(30001) << 3 << false << "1329799.73" << false;
        QTest::newRow("supplier owed, a payment past it") << qint64(30001) << 3 << false << "1329800" << true;
    }
    void thePickerAndTheOverdraftQuestionCountALineTheTotalsLeave()
    {
        QFETCH(qint64, account);
        QFETCH(int, type);
        QFETCH(bool, debit);
        QFETCH(QString, payment);
        QFETCH(bool, asked);
        HomeBooks h;
        h.books.addAccount(account, QStringLiteral("الحساب"), type);
        h.books.addAccount(20001, QStringLiteral("عميل"), 2);
        rawLine(h, account, debit ? kQuotient : 0.0, debit ? 0.0 : kQuotient);
        rawLine(h, 20001, debit ? 0.0 : kQuotient, debit ? kQuotient : 0.0);
        rawLine(h, account, debit ? 12.5 : 0.0, debit ? 0.0 : 12.5);
        rawLine(h, 20001, debit ? 0.0 : 12.5, debit ? 12.5 : 0.0);

        const double balance = pickerBalance(h, account);
        QCOMPARE(ExactSum(balance).plainText(4), debit ? QStringLiteral("1329799.734") : QStringLiteral("-1329799.734"));
        checkEveryReading(h, {account, 20001}, QStringLiteral("0"));

        // The payment window fills its balance boxes from the picker.
        VoucherBoxes boxes;
        boxes.baseAmount = payment;
        const bool cashBox = type == 6;
        (cashBox ? boxes.cashName : boxes.partyName) = QStringLiteral("الحساب");
        (cashBox ? boxes.cashBalance : boxes.partyBalance) = PlainNumber(balance);
        (cashBox ? boxes.cashNature : boxes.partyNature) = debit ? QStringLiteral("1") : QStringLiteral("2");
        QCOMPARE(VoucherSave(h.db(), PaymentVoucher).overdraftQuestions(boxes).size(), asked ? 1 : 0);
    }

    // The lines the totals leave are read on their own: the rest of their
    // account's lines are never read for a balance, and when what the books
    // keep of them cannot be read, every list says so rather than leave them out.
    void linesTheTotalsLeaveAreReadOnTheirOwn()
    {
        HomeBooks h;
        h.books.addAccount(20001, QStringLiteral("عميل"), 2);
        for (int i = 0; i < 50; ++i) {
            h.line(20001, 10.25, 0);
            h.line(60001, 0, 10.25);
        }
        rawLine(h, 20001, kQuotient, 0.0);
        rawLine(h, 60001, 0.0, kQuotient);
        QCOMPARE(h.books.count(QStringLiteral("moneylst_odd")), 2);
        h.db().setFailureHook([](const QString &sql) { return sql.contains(QLatin1String("FROM moneylst AS lines WHERE")); });
        checkEveryReading(h, {20001, 60001}, QStringLiteral("0"));
        QCOMPARE(overviewBalance(h, 20001).plainText(4), QStringLiteral("1330299.734"));

        // Kept lines that do not match their count send their total to the
        // lines, and a failed read of those lines fails the lists.
        HomeBooks::check(h.db().exec(QStringLiteral("DELETE FROM moneylst_odd WHERE hesab_money = 20001")));
        QVector<BalanceRow> rows;
        QVERIFY(!AccountBalances::list(h.db(), {}, rows));
        QVERIFY(rows.isEmpty());
        QVector<WrongSideRow> wrong;
        QVERIFY(!WrongSideBalances::list(h.db(), wrong));
        ExactSum journal;
        QVERIFY(!AccountBalances::journalTotal(h.db(), journal));
        RecordSet list;
        QVERIFY(!AccountSearch::loadList(h.db(), list));
        QCOMPARE(list.recordCount(), 0);
        h.db().setFailureHook({});
        checkEveryReading(h, {20001, 60001}, QStringLiteral("0"));
    }

    // The lines the totals leave are read once for lists that follow one
    // another, and afresh once anything changed them: here, in another
    // program, or in a transaction not yet committed.
    void linesTheTotalsLeaveAreReadAfreshAfterAChange()
    {
        HomeBooks h;
        h.books.addAccount(20001, QStringLiteral("عميل"), 2);
        const qint64 line = rawLine(h, 20001, kQuotient, 0.0);
        QCOMPARE(overviewBalance(h, 20001).plainText(), QStringLiteral("1329787.2340425532"));
        Connection other;
        HomeBooks::check(other.open(h.books.dbPath(), TestBooks::key()));
        const double changed = 7000000 / 3.76;
        HomeBooks::check(other.exec(QStringLiteral("UPDATE moneylst SET maden_money = ? WHERE id_money = ?"), {changed, line}));
        QCOMPARE(overviewBalance(h, 20001).plainText(), QStringLiteral("1861702.1276595746"));
        QCOMPARE(pickerBalance(h, 20001), 1861702.1276595746);

        HomeBooks::check(h.db().exec(QStringLiteral("UPDATE moneylst SET maden_money = ? WHERE id_money = ?"), {kQuotient, line}));
        QCOMPARE(overviewBalance(h, 20001).plainText(), QStringLiteral("1329787.2340425532"));
        {
            Transaction t(h.db());
            HomeBooks::check(h.db().exec(QStringLiteral("UPDATE moneylst SET maden_money = ? WHERE id_money = ?"),
                                         {changed, line}));
            QCOMPARE(overviewBalance(h, 20001).plainText(), QStringLiteral("1861702.1276595746"));
        }
        QCOMPARE(overviewBalance(h, 20001).plainText(), QStringLiteral("1329787.2340425532"));
        checkEveryReading(h, {20001}, QStringLiteral("1329787.2340425532"));
    }

    // Books of this form that an earlier release's installer counted again in
    // its own form, leaving this form's row: they are read from their lines
    // until they are counted again.
    void totalsOfAnotherFormUnderThisFormsRowAreNotTrusted_data()
    {
        QTest::addColumn<int>("earlier");
        QTest::newRow("the release that rounded each amount to four decimals") << 0;
        QTest::newRow("the release before this one") << 1;
        QTest::newRow("this form's row, changed triggers") << 2;
    }
    void totalsOfAnotherFormUnderThisFormsRowAreNotTrusted()
    {
        QFETCH(int, earlier);
        HomeBooks h;
        h.books.addAccount(20001, QStringLiteral("عميل"), 2);
        for (int i = 0; i < 5; ++i) {
            h.line(20001, 100, 0, 2, 3.75);
            h.line(60001, 0, 100, 2, 3.75);
        }
        rawLine(h, 20001, kQuotient, 0.0);
        rawLine(h, 60001, 0.0, kQuotient);
        QVERIFY(JournalTotals::areCurrent(h.db()));
        RecordSet row;
        HomeBooks::check(h.db().query(QStringLiteral("SELECT version, signature FROM moneylst_totals_form"), row));
        if (earlier == 0)
            HomeBooks::check(UseFourDecimalJournalTotals(h.db()));
        else if (earlier == 1)
            HomeBooks::check(UseUnsignedJournalTotals(h.db()));
        else
            HomeBooks::check(h.db().execScript(QStringLiteral(
                "DROP TRIGGER moneylst_totals_remove; CREATE TRIGGER moneylst_totals_remove BEFORE DELETE ON moneylst "
                "BEGIN SELECT 1; END;")));
        HomeBooks::check(h.db().execScript(QStringLiteral(
            "DROP TABLE IF EXISTS moneylst_totals_form; "
            "CREATE TABLE moneylst_totals_form (version INTEGER NOT NULL, signature TEXT);")));
        HomeBooks::check(h.db().exec(QStringLiteral("INSERT INTO moneylst_totals_form (version, signature) VALUES (?, ?)"),
                                     {row.value(0, "version"), row.value(0, "signature")}));
        QVERIFY(JournalTotals::form(h.db()) == JournalTotals::Form::Earlier);
        checkEveryReading(h, {20001, 60001}, QStringLiteral("0"));
        QCOMPARE(overviewBalance(h, 20001).plainText(4), QStringLiteral("1329920.5674"));

        Transaction t(h.db());
        HomeBooks::check(Schema::recountJournalTotals(h.db()));
        HomeBooks::check(t.commit());
        QVERIFY(JournalTotals::areCurrent(h.db()));
        QCOMPARE(h.books.count(QStringLiteral("moneylst_odd")), 2);
        checkEveryReading(h, {20001, 60001}, QStringLiteral("0"));
    }

    // A side another program stored as text or a blob reads as the number
    // it begins with, in the kept totals as in the statement, while it is
    // stored, after it is taken away, and counted again.
    void aSideStoredAsTextReadsAsItsNumber_data()
    {
        QTest::addColumn<QVariant>("side");
        QTest::addColumn<QString>("balance");
        QTest::newRow("text -1,000") << QVariant(QStringLiteral("-1,000")) << "-1";
        QTest::newRow("text -12.5 EUR") << QVariant(QStringLiteral("-12.5 EUR")) << "-12.5";
        QTest::newRow("blob -7") << QVariant(QByteArrayLiteral("-7")) << "-7";
    }
    void aSideStoredAsTextReadsAsItsNumber()
    {
        QFETCH(QVariant, side);
        QFETCH(QString, balance);
        HomeBooks h;
        h.books.addAccount(20001, QStringLiteral("عميل"), 2);
        h.line(20001, 5, 0);
        const qint64 line = rawLine(h, 20001, side, 0.0);
        const QString expected = QString::number(5 + balance.toDouble());
        QCOMPARE(statementBalance(h, 20001).plainText(), expected);
        QCOMPARE(overviewBalance(h, 20001).plainText(), expected);
        checkEveryReading(h, {20001}, expected);

        Transaction t(h.db());
        HomeBooks::check(Schema::recountJournalTotals(h.db()));
        HomeBooks::check(t.commit());
        QCOMPARE(overviewBalance(h, 20001).plainText(), expected);

        HomeBooks::check(h.db().exec(QStringLiteral("DELETE FROM moneylst WHERE id_money = ?"), {line}));
        QCOMPARE(overviewBalance(h, 20001).plainText(), QStringLiteral("5"));
        checkEveryReading(h, {20001}, QStringLiteral("5"));
    }

    // 9,224 lines of 999,999,999,999,999 take a kept whole part past 2^63,
    // and as many the other way bring it back: the total lost units on the
    // way and is read from the lines until it is counted again.
    void aTotalThatPassed64BitsIsNotTrustedWhenItComesBack()
    {
        HomeBooks h;
        h.books.addAccount(20001, QStringLiteral("عميل"), 2);
        {
            Transaction t(h.db());
            for (int i = 0; i < 9224; ++i)
                rawLine(h, 20001, 999999999999999.0, 0.0);
            rawLine(h, 20001, 1.0, 0.0);
            rawLine(h, 60001, 0.0, 1.0);
            for (int i = 0; i < 9224; ++i)
                rawLine(h, 20001, 0.0, 999999999999999.0);
            HomeBooks::check(t.commit());
        }
        QCOMPARE(overviewBalance(h, 20001).plainText(), QStringLiteral("1"));
        RecordSet kept;
        HomeBooks::check(h.db().query(QStringLiteral("SELECT lost, typeof(whole) AS form FROM moneylst_totals "
                                                     "WHERE hesab_money = 20001"), kept));
        QCOMPARE(kept.value(0, "lost").toInt(), 1);
        QCOMPARE(kept.value(0, "form").toString(), QStringLiteral("integer"));
        checkEveryReading(h, {20001, 60001}, QStringLiteral("0"));
        ExactSum journal;
        QVERIFY(AccountBalances::journalTotal(h.db(), journal));
        QVERIFY(AccountBalances::isBalanced(journal));

        Transaction t(h.db());
        HomeBooks::check(Schema::recountJournalTotals(h.db()));
        HomeBooks::check(t.commit());
        HomeBooks::check(h.db().query(QStringLiteral("SELECT lost, whole FROM moneylst_totals WHERE hesab_money = 20001"), kept));
        QCOMPARE(kept.value(0, "lost").toInt(), 0);
        QCOMPARE(kept.value(0, "whole").toLongLong(), 1);
        checkEveryReading(h, {20001, 60001}, QStringLiteral("0"));
    }
};

QTEST_MAIN(KeptTotalsTest)
#include "test_kept_totals.moc"
