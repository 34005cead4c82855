#include "BalanceSheet.h"
#include "EntrySave.h"
#include "EntrySheet.h"
#include "ExactSum.h"
#include "IncomeStatement.h"
#include "JournalFixture.h"
#include "ScriptedPrompts.h"
#include "VoucherPostings.h"

#include <QRandomGenerator>
#include <QTest>

#include <cmath>
#include <map>

namespace {

int rowOf(const StatementGrid &grid, int column, const QString &text)
{
    for (int r = 1; r < grid.rowCount(); ++r)
        if (grid.cell(r, column) == text)
            return r;
    return -1;
}

int rowOfAny(const StatementGrid &grid, int column, const QStringList &texts)
{
    for (int r = 1; r < grid.rowCount(); ++r)
        if (texts.contains(grid.cell(r, column)))
            return r;
    return -1;
}

// What the books hold, summed exactly from the stored lines read back.
struct StoredLines
{
    std::map<qint64, ExactSum> ofAccount;   // debits less credits
    std::map<int, ExactSum> ofType;
    std::map<qint64, int> typeOf;

    explicit StoredLines(Connection &db)
    {
        RecordSet accounts;
        db.query(QStringLiteral("SELECT no_hesabat, type_hesabat FROM hesabat"), accounts);
        for (int i = 0; i < accounts.recordCount(); ++i)
            typeOf[accounts.value(i, "no_hesabat").toLongLong()] = accounts.value(i, "type_hesabat").toInt();
        RecordSet lines;
        db.query(QStringLiteral("SELECT hesab_money, maden_money, daen_money FROM moneylst"), lines);
        for (int i = 0; i < lines.recordCount(); ++i) {
            const qint64 account = lines.value(i, "hesab_money").toLongLong();
            ExactSum line;
            line.add(lines.value(i, "maden_money").toDouble());
            line.subtract(lines.value(i, "daen_money").toDouble());
            ofAccount[account] += line;
            ofType[typeOf.at(account)] += line;
        }
    }

    ExactSum debitLessCredit(std::initializer_list<int> types) const
    {
        ExactSum s;
        for (int t : types)
            if (const auto found = ofType.find(t); found != ofType.end())
                s += found->second;
        return s;
    }
};

const QList<int> CreditLessDebitTypes = {8, 13, 14, 15, 16, 17, 30, 26};

// Every figure of both statements against the stored lines, each rounded once.
void checkAgainstTheLines(Connection &db)
{
    const StoredLines stored(db);
    const StatementGrid income = IncomeStatement::build(db);
    QVERIFY(income.result.ok);
    for (const auto &[type, sum] : stored.ofType) {
        if ((type < 8 || type > 26) && type != 30)
            continue;
        const QString name = db.scalar("SELECT name_HesabatType FROM HesabatType WHERE no_HesabatType = ?", {type}).toString();
        const int row = rowOf(income, 2, name);
        QVERIFY2(row > 0, qPrintable(name));
        const ExactSum amount = CreditLessDebitTypes.contains(type) ? -sum : sum;
        QCOMPARE(income.cell(row, type == 30 ? 4 : 3), amount.plainText(4));
    }
    auto figure = [&](const QString &line, int column) {
        const int row = rowOf(income, 2, line);
        return row > 0 ? income.cell(row, column) : QStringLiteral("no line ") + line;
    };
    QCOMPARE(figure("صافي المبيعات", 4), (-stored.debitLessCredit({8, 9, 10})).plainText(4));
    QCOMPARE(figure("تكلفة البضاعة المتاحة للبيع", 4), stored.debitLessCredit({11, 12, 13, 14, 15, 16, 17}).plainText(4));
    QCOMPARE(figure("تكلفة البضاعة المباعة", 4), stored.debitLessCredit({11, 12, 13, 14, 15, 16, 17, 30}).plainText(4));
    const ExactSum gross = -stored.debitLessCredit({8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 30});
    QCOMPARE(figure(gross.signAt(4) < 0 ? "مجمل خسارة" : "مجمل ربح", 5), gross.plainText(4));
    const ExactSum expenses = stored.debitLessCredit({18, 19, 20, 21, 22, 23, 24, 25});
    QCOMPARE(figure("اجمالي المصاريف", 4), expenses.plainText(4));
    const ExactSum withoutOther = gross - expenses;
    QCOMPARE(figure(withoutOther.signAt(4) < 0 ? "صافي خسارة بدون الايرادات الاخرى" : "صافي ربح بدون الايرادات الاخرى", 5),
             withoutOther.plainText(4));
    const ExactSum net = withoutOther - stored.debitLessCredit({26});
    const QString netWording = net.signAt(4) < 0 ? "صافي خسارة" : "صافي ربح";
    QCOMPARE(figure(netWording, 5), net.plainText(4));

    const StatementGrid sheet = BalanceSheet::build(db);
    QVERIFY(sheet.result.ok);
    ExactSum debitSide, creditSide;
    int listed = 0;
    for (const auto &[account, balance] : stored.ofAccount) {
        const int type = stored.typeOf.at(account);
        if (!(type <= 7 || (type >= 27 && type <= 29)))
            continue;
        ++listed;
        const int row = rowOf(sheet, BalanceSheet::NumberColumn, QString::number(account));
        QVERIFY2(row > 0, qPrintable(QString::number(account)));
        if (balance.signAt(4) > 0) {
            QCOMPARE(sheet.cell(row, BalanceSheet::DebitColumn), balance.plainText(4));
            QCOMPARE(sheet.cell(row, BalanceSheet::CreditColumn), QString());
            debitSide += balance;
        } else {
            QCOMPARE(sheet.cell(row, BalanceSheet::DebitColumn), QString());
            QCOMPARE(sheet.cell(row, BalanceSheet::CreditColumn), (-balance).plainText(4));
            creditSide -= balance;
        }
    }
    QCOMPARE(sheet.rowCount(), listed + 5);
    const int netRow = listed + 1;
    const ExactSum sheetNet = debitSide - creditSide;
    if (sheetNet.signAt(4) > 0) {
        QCOMPARE(sheet.cell(netRow, BalanceSheet::NameColumn), "صافي ربح");
        QCOMPARE(sheet.cell(netRow, BalanceSheet::CreditColumn), sheetNet.plainText(4));
    } else {
        QCOMPARE(sheet.cell(netRow, BalanceSheet::NameColumn), "صافي خسارة");
        QCOMPARE(sheet.cell(netRow, BalanceSheet::DebitColumn), (-sheetNet).plainText(4));
    }
    const ExactSum side = sheetNet.signAt(4) > 0 ? debitSide : creditSide;
    QCOMPARE(sheet.cell(netRow + 2, BalanceSheet::DebitColumn), side.plainText(4));
    QCOMPARE(sheet.cell(netRow + 2, BalanceSheet::CreditColumn), side.plainText(4));

    // The same net on both statements, to the last digit shown.
    QCOMPARE(sheetNet.plainText(4), net.plainText(4));
    const QString sheetNetCell = sheet.cell(netRow, BalanceSheet::DebitColumn) + sheet.cell(netRow, BalanceSheet::CreditColumn);
    const QString incomeNetCell = figure(netWording, 5);
    QCOMPARE(sheetNetCell, incomeNetCell.startsWith('-') ? incomeNetCell.mid(1) : incomeNetCell);
}

// An entry as the window hands it to the save: the sheet recomputed.
struct EntryLine
{
    qint64 account;
    QString name, debit, credit, currency, rate;
};

EntrySaveResult saveEntry(Connection &db, int number, const QList<EntryLine> &lines)
{
    EntrySheet sheet;
    sheet.setExchangeRateMethod(2);
    sheet.setBaseCurrencySymbol(QStringLiteral("محلي"));
    sheet.setLineCount(int(lines.size()) + 1);
    for (int i = 0; i < lines.size(); ++i) {
        const EntryLine &l = lines[i];
        sheet.setText(i + 1, EntrySheet::AccountNumberColumn, QString::number(l.account));
        sheet.setText(i + 1, EntrySheet::AccountNameColumn, l.name);
        sheet.setText(i + 1, EntrySheet::DebitColumn, l.debit);
        sheet.setText(i + 1, EntrySheet::CreditColumn, l.credit);
        sheet.setText(i + 1, EntrySheet::CurrencyColumn, l.currency);
        sheet.setText(i + 1, EntrySheet::RateColumn, l.rate);
        sheet.setText(i + 1, EntrySheet::DescriptionColumn, QStringLiteral("قيد"));
    }
    sheet.RenumberRows();
    EntryDocument d;
    d.number = QString::number(number);
    d.date = QStringLiteral("2026/12/16");
    d.lines = sheet.lines();
    d.totalDebit = sheet.totalDebitText();
    d.totalCredit = sheet.totalCreditText();
    d.differenceAccount = {240001, QStringLiteral("فارق سعر الصرف")};
    d.user = 1;
    return EntrySave(db).SaveEntry(d, {});
}

// Amounts up to 10^10 as a bookkeeper types them, with the decimals that
// come out as halves at the fifth and later places once multiplied by a rate.
QString awkwardAmount(QRandomGenerator &random)
{
    const qint64 whole = qint64(std::pow(10.0, random.bounded(10.0)));
    const qint64 units = random.bounded(whole + 1);
    static const char *ends[] = {".065", ".013", ".005", ".995", ".0005", ".9999", ".125", ".3", ""};
    QString decimals = QString::fromLatin1(ends[random.bounded(int(std::size(ends)))]);
    if (random.bounded(3) == 0)
        decimals = QStringLiteral(".%1").arg(random.bounded(1000), 3, 10, QLatin1Char('0'));
    const QString text = QString::number(units) + decimals;
    return ReadAmount(text).value_or(0) > 0 ? text : QStringLiteral("0.065");
}

} // namespace

class TestFinalAccounts : public QObject
{
    Q_OBJECT

private slots:
    // A fresh install's own types and accounts, the amounts of an ordinary week.
    void aFreshInstallsWeekGivesOneNetOnBothStatements()
    {
        TestBooks books;
        ScriptedPrompts prompts;
        QVERIFY(postFreshInstallDays(books));

        const StatementGrid income = IncomeStatement::build(books.db());
        const int costReduction = rowOf(income, 2, "تخفيضات أخرى على التكلفة 1");
        QVERIFY(costReduction > 0);
        QCOMPARE(income.cell(costReduction, 3), "-40");
        QCOMPARE(income.cell(rowOf(income, 2, "تكلفة البضاعة المباعة"), 4), "40");
        QCOMPARE(income.cell(rowOf(income, 2, "مجمل خسارة"), 5), "-32");
        QCOMPARE(income.cell(rowOf(income, 2, "اجمالي المصاريف"), 4), "350.25");
        QCOMPARE(income.cell(rowOf(income, 2, "صافي خسارة"), 5), "-382.25");

        const StatementGrid sheet = BalanceSheet::build(books.db());
        QCOMPARE(sheet.rowCount(), 9);
        const QList<QStringList> expected = {
            {"1", "العملاء", "20001", "محمد علي", "", "0.2438", "1"},
            {"2", "العملاء", "20002", "شركة النور", "", "6775.4925", "1"},
            {"3", "العملاء", "20003", "Omar Trading", "", "0.0488", "1"},
            {"4", "الصناديق", "60001", "الصندوق الرئيسي", "6393.535", "", "1"},
            {"5", "", "", "صافي خسارة", "382.25", "", "2"},
        };
        for (int r = 1; r <= 5; ++r) {
            QStringList cells;
            for (int c = 0; c < sheet.columnCount(); ++c)
                cells << sheet.cell(r, c);
            QCOMPARE(cells, expected[r - 1]);
        }
        QCOMPARE(sheet.cell(7, BalanceSheet::NameColumn), "الاجماليات");
        QCOMPARE(sheet.cell(7, BalanceSheet::DebitColumn), "6775.785");
        QCOMPARE(sheet.cell(7, BalanceSheet::CreditColumn), "6775.785");
        checkAgainstTheLines(books.db());
        QVERIFY(prompts.asked.isEmpty());
    }

    // Receipts, payments and entries in three currencies, with amounts up to
    // 10^10 and decimals that end in halves beyond the fourth place.
    void randomBooksGiveTheExactSumsOfTheirLines_data()
    {
        QTest::addColumn<quint32>("seed");
        for (quint32 seed : {1u, 20261216u})
            QTest::addRow("seed %u", seed) << seed;
    }
    void randomBooksGiveTheExactSumsOfTheirLines()
    {
        QFETCH(quint32, seed);
        TestBooks books;
        ScriptedPrompts prompts;
        VoucherPostings vouchers(books);
        vouchers.addDollar(3.75);
        books.db().exec("INSERT INTO umlaat (id_umlat, name_umlat, sarf_umlat, rmz_umlat) VALUES (3, 'ليرة', 0.373, 'L')");
        struct Currency { qint64 id; QString symbol, rate; };
        const QList<Currency> currencies = {{1, "محلي", "1"}, {2, "$", "3.75"}, {3, "L", "0.373"}};

        struct Account { qint64 number; QString name; };
        QList<Account> parties, cashBoxes, all;
        auto add = [&](int type, int serial, QList<Account> &into) {
            const qint64 number = accountOfType(books, type, serial);
            into << Account{number, QStringLiteral("حساب %1-%2").arg(type).arg(serial)};
            all << into.last();
        };
        for (int type : {2, 3, 5, 1, 27, 29, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 30, 18, 19, 22, 25, 26})
            for (int serial = 2; serial <= 3; ++serial)
                add(type, serial, parties);
        add(6, 2, cashBoxes);
        add(7, 1, cashBoxes);
        cashBoxes << Account{60001, QStringLiteral("الصندوق الرئيسي")};
        all << cashBoxes.last();

        QRandomGenerator random(seed);
        int entryNumber = 1;
        for (int document = 0; document < 300; ++document) {
            const Currency &c = currencies[random.bounded(int(currencies.size()))];
            const Account &party = parties[random.bounded(int(parties.size()))];
            const Account &cash = cashBoxes[random.bounded(int(cashBoxes.size()))];
            switch (random.bounded(3)) {
            case 0:
                QVERIFY(vouchers.post(ReceiptVoucher, party.number, cash.number, awkwardAmount(random), c.id, c.symbol, c.rate));
                break;
            case 1:
                QVERIFY(vouchers.post(PaymentVoucher, party.number, cash.number, awkwardAmount(random), c.id, c.symbol, c.rate));
                break;
            default: {
                // Pairs of lines, each pair in its own currency, so the entry
                // balances line by line and needs no exchange difference.
                QList<EntryLine> lines;
                const int pairs = 1 + random.bounded(3);
                for (int p = 0; p < pairs; ++p) {
                    const Currency &pc = currencies[random.bounded(int(currencies.size()))];
                    const QString amount = awkwardAmount(random);
                    const Account &debit = all[random.bounded(int(all.size()))];
                    const Account &credit = all[random.bounded(int(all.size()))];
                    lines << EntryLine{debit.number, debit.name, amount, {}, pc.symbol, pc.rate}
                          << EntryLine{credit.number, credit.name, {}, amount, pc.symbol, pc.rate};
                }
                const EntrySaveResult r = saveEntry(books.db(), entryNumber++, lines);
                QVERIFY2(r.outcome == EntrySaveResult::Stored, qPrintable(r.message));
                break;
            }
            }
        }
        QVERIFY(books.count("moneylst") >= 600);
        checkAgainstTheLines(books.db());
        QVERIFY(prompts.asked.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestFinalAccounts)
#include "test_final_accounts.moc"
