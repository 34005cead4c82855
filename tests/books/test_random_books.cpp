// Random books kept through the program's own save classes, read back through
// its statements, and checked against exact sums of the stored lines.
#include "AccountBalances.h"
#include "AccountStatement.h"
#include "BalanceSheet.h"
#include "EntrySave.h"
#include "ExactSum.h"
#include "IncomeStatement.h"
#include "ProgramState.h"
#include "RecordSet.h"
#include "TestBooks.h"
#include "UsersReport.h"
#include "VoucherAmounts.h"
#include "VoucherSave.h"

#include <QHash>
#include <QMap>
#include <QRandomGenerator>
#include <QTest>

namespace {

struct Account
{
    qint64 number = 0;
    QString name;
    int type = 0;
};

struct Currency
{
    qint64 id = 0;
    QString symbol;
    double rate = 1;
};

struct StoredLine
{
    qint64 id = 0;
    QString date;
    int type = 0;
    qint64 number = 0, account = 0, currency = 0;
    double maden = 0, daen = 0, maden2 = 0, daen2 = 0;
};

class RandomBooks
{
public:
    explicit RandomBooks(quint32 seed) : m_random(seed)
    {
        // Thousands of documents, each its own transaction: the test needs no fsync.
        m_books.db().exec(QStringLiteral("PRAGMA synchronous=OFF"));
        Program().CurrentUserNo = 1;
        Program().ProgramTitle = QStringLiteral("دفتر");
        Program().ExchangeRateMethod = 2;
        Program().EntryEditAllowed = 0;
        RecordSet base;
        m_books.db().query(QStringLiteral("SELECT id_umlat, rmz_umlat FROM umlaat WHERE sarf_umlat = 1"), base);
        m_currencies.append({base.value(0, "id_umlat").toLongLong(), base.text(0, "rmz_umlat"), 1});
        Program().BaseCurrencySymbol = m_currencies[0].symbol;
        m_books.db().exec(QStringLiteral("INSERT INTO umlaat (id_umlat, name_umlat, sarf_umlat, rmz_umlat) "
                                         "VALUES (2, 'دولار', 3.75, '$'), (3, 'يورو', 4.1, 'EUR')"));
        m_currencies.append({2, QStringLiteral("$"), 3.75});
        m_currencies.append({3, QStringLiteral("EUR"), 4.1});

        // Accounts of every type; the cash boxes and banks take the vouchers' other side.
        for (int type = 1; type <= 30; ++type) {
            for (int serial = 1; serial <= 7; ++serial) {
                const qint64 number = type * 10000LL + 100 + serial;
                const QString name = QStringLiteral("حساب %1 رقم %2").arg(type).arg(serial);
                m_books.addAccount(number, name, type);
                (type == 6 || type == 7 ? m_cash : m_parties).append({number, name, type});
            }
        }
    }

    Connection &db() { return m_books.db(); }

    // An amount from 0.0001 to 10^10 with up to four decimals, as typed.
    QString amount()
    {
        const int whole = int(m_random.bounded(11));
        const int decimals = int(m_random.bounded(5));
        QString text = whole == 0 ? QStringLiteral("0") : QString::number(1 + m_random.bounded(9));
        for (int i = 1; i < whole; ++i)
            text += QChar(u'0' + m_random.bounded(10));
        if (decimals > 0) {
            text += QLatin1Char('.');
            for (int i = 0; i < decimals; ++i)
                text += QChar(u'0' + m_random.bounded(10));
        }
        return text.toDouble() > 0 ? text : QStringLiteral("0.0001");
    }

    const Currency &currency() { return m_currencies[int(m_random.bounded(int(m_currencies.size())))]; }
    QString rate(const Currency &c)
    {
        if (c.rate == 1)
            return QStringLiteral("1");
        return QString::number(c.rate + double(m_random.bounded(200)) / 1000 - 0.1, 'f', 3);
    }
    const Account &party() { return m_parties[int(m_random.bounded(int(m_parties.size())))]; }
    const Account &cash() { return m_cash[int(m_random.bounded(int(m_cash.size())))]; }
    QString date() { return QStringLiteral("2026/%1/%2").arg(1 + m_random.bounded(12), 2, 10, QLatin1Char('0'))
                                                      .arg(1 + m_random.bounded(28), 2, 10, QLatin1Char('0')); }

    void voucher(int type)
    {
        const Account &p = party();
        const Account &c = cash();
        const Currency &cur = currency();
        VoucherBoxes b;
        b.number = QString::number(++m_numbers[type]);
        b.date = date();
        b.partyAccount = QString::number(p.number);
        b.partyName = p.name;
        b.cashAccount = QString::number(c.number);
        b.cashName = c.name;
        b.currencyId = QString::number(cur.id);
        b.currencySymbol = cur.symbol;
        b.rate = rate(cur);
        b.amount = amount();
        b.baseAmount = VoucherAmounts::BaseAmountText(b.amount, b.rate, Program().ExchangeRateMethod, QString());
        b.reference = QString::number(m_random.bounded(5));
        b.notes = QStringLiteral("سند");
        VoucherSave save(db(), type);
        const VoucherSaveResult r = save.save(b, [](const QString &) { return false; });
        QVERIFY2(r.outcome == VoucherSaveResult::Stored, qPrintable(b.amount + QLatin1Char(' ') + r.message));
    }

    void entry()
    {
        using E = EntrySheet;
        EntrySheet sheet;
        sheet.setExchangeRateMethod(Program().ExchangeRateMethod);
        sheet.setBaseCurrencySymbol(m_currencies[0].symbol);
        const int lines = 2 + int(m_random.bounded(4));
        sheet.setLineCount(lines + 1);
        for (int row = 1; row <= lines; ++row) {
            const Account &a = m_random.bounded(4) == 0 ? cash() : party();
            const Currency &cur = currency();
            // The first line debits and the second credits, so both totals are above 0.
            const bool debit = row == 1 || (row > 2 && m_random.bounded(2) == 0);
            sheet.setText(row, E::AccountNumberColumn, QString::number(a.number));
            sheet.setText(row, E::AccountNameColumn, a.name);
            sheet.setText(row, debit ? E::DebitColumn : E::CreditColumn, amount());
            sheet.setText(row, E::CurrencyColumn, cur.symbol);
            sheet.setText(row, E::RateColumn, rate(cur));
            sheet.setText(row, E::DescriptionColumn, QStringLiteral("قيد"));
        }
        sheet.RecomputeEntry();
        sheet.RenumberRows();
        EntryDocument d;
        d.number = QString::number(++m_numbers[3]);
        d.date = date();
        d.lines = sheet.lines();
        d.totalDebit = sheet.totalDebitText();
        d.totalCredit = sheet.totalCreditText();
        d.differenceAccount = ExchangeDifferenceRow::LoadExchangeDifferenceAccount(db());
        d.user = 1;
        const EntrySaveResult r = EntrySave(db()).SaveEntry(d, [](const QString &) { return false; });
        QVERIFY2(r.outcome == EntrySaveResult::Stored, qPrintable(r.message));
    }

    QVector<StoredLine> stored()
    {
        RecordSet rows;
        db().query(QStringLiteral("SELECT id_money, date1_money, type_money, no_money, hesab_money, umlah_money, "
                                  "maden_money, daen_money, maden2_money, daen2_money FROM moneylst ORDER BY id_money"),
                   rows);
        QVector<StoredLine> out;
        for (int i = 0; i < rows.recordCount(); ++i) {
            StoredLine l;
            l.id = rows.value(i, "id_money").toLongLong();
            l.date = rows.text(i, "date1_money");
            l.type = rows.value(i, "type_money").toInt();
            l.number = rows.value(i, "no_money").toLongLong();
            l.account = rows.value(i, "hesab_money").toLongLong();
            l.currency = rows.value(i, "umlah_money").toLongLong();
            l.maden = rows.value(i, "maden_money").toDouble();
            l.daen = rows.value(i, "daen_money").toDouble();
            l.maden2 = rows.value(i, "maden2_money").toDouble();
            l.daen2 = rows.value(i, "daen2_money").toDouble();
            out.append(l);
        }
        return out;
    }

    QHash<qint64, int> typeOfAccount() const
    {
        QHash<qint64, int> types;
        for (const Account &a : m_parties + m_cash)
            types.insert(a.number, a.type);
        // The exchange-difference account the books come with.
        types.insert(240001, 24);
        return types;
    }

    const QVector<Currency> &currencies() const { return m_currencies; }

private:
    TestBooks m_books;
    QRandomGenerator m_random;
    QVector<Currency> m_currencies;
    QVector<Account> m_parties, m_cash;
    QHash<int, int> m_numbers;
};

int rowWith(const StatementGrid &grid, int column, const QStringList &texts)
{
    for (int r = 1; r < grid.rowCount(); ++r)
        if (texts.contains(grid.cell(r, column)))
            return r;
    return -1;
}

} // namespace

class TestRandomBooks : public QObject
{
    Q_OBJECT

private slots:
    void figuresAgreeWithExactSums()
    {
        RandomBooks books(20261217);
        QRandomGenerator pick(5);
        for (int i = 0; i < 3000; ++i) {
            const quint32 kind = pick.bounded(10);
            if (kind < 4)
                books.voucher(ReceiptVoucher);
            else if (kind < 7)
                books.voucher(PaymentVoucher);
            else
                books.entry();
            if (QTest::currentTestFailed())
                return;
        }
        const QVector<StoredLine> lines = books.stored();
        QVERIFY(lines.size() > 6000);

        // Every document balances in the base currency.
        QMap<QPair<int, qint64>, ExactSum> documents;
        for (const StoredLine &l : lines) {
            ExactSum &d = documents[{l.type, l.number}];
            d.add(l.maden);
            d.subtract(l.daen);
        }
        for (auto it = documents.cbegin(); it != documents.cend(); ++it)
            QVERIFY2(it.value().signAt(4) == 0, qPrintable(QStringLiteral("document %1/%2 is off by %3")
                                                               .arg(it.key().first).arg(it.key().second)
                                                               .arg(it.value().plainText(10))));

        // The users report finds no unbalanced document, and totals the user's lines exactly.
        QVERIFY(UsersReport::unbalancedDocuments(books.db(), 1).rows.isEmpty());
        ExactSum debits, credits;
        for (const StoredLine &l : lines) {
            debits.add(l.maden);
            credits.add(l.daen);
        }
        const UsersReport::Lines user = UsersReport::userLines(books.db(), 1);
        QCOMPARE(user.debitTotal.plainText(4), debits.plainText(4));
        QCOMPARE(user.creditTotal.plainText(4), credits.plainText(4));

        // Every running balance of every account, in each currency and in all of them.
        QHash<qint64, QVector<StoredLine>> byAccount;
        for (const StoredLine &l : lines)
            byAccount[l.account].append(l);
        int checked = 0;
        for (auto it = byAccount.cbegin(); it != byAccount.cend(); ++it) {
            QVector<StoredLine> ordered = it.value();
            std::stable_sort(ordered.begin(), ordered.end(), [](const StoredLine &a, const StoredLine &b) {
                return a.date != b.date ? a.date < b.date : a.id < b.id;
            });
            QVector<QString> filters{QString()};
            for (const Currency &c : books.currencies())
                filters.append(c.symbol);
            for (const QString &symbol : filters) {
                StatementRequest request;
                request.account = double(it.key());
                request.currencySymbol = symbol;
                Statement statement;
                QVERIFY(AccountStatement::build(books.db(), request, statement));
                ExactSum running, debit, credit;
                int row = 0;
                for (const StoredLine &l : ordered) {
                    qint64 currencyId = 0;
                    for (const Currency &c : books.currencies())
                        if (c.symbol == symbol)
                            currencyId = c.id;
                    if (!symbol.isEmpty() && l.currency != currencyId)
                        continue;
                    const double d = symbol.isEmpty() ? l.maden : l.maden2;
                    const double c = symbol.isEmpty() ? l.daen : l.daen2;
                    running.add(d);
                    running.subtract(c);
                    debit.add(d);
                    credit.add(c);
                    QVERIFY(row < statement.lines.size());
                    QCOMPARE(statement.lines[row].id, l.id);
                    QCOMPARE(AccountStatement::cellText(statement, row, AccountStatement::RunningBalance),
                             running.formatted());
                    ++row;
                    ++checked;
                }
                QCOMPARE(int(statement.lines.size()), row);
            }
        }
        // Each line once in all currencies and once in its own.
        QCOMPARE(checked, 2 * int(lines.size()));

        // The overview's balance of each account and currency, from the kept totals.
        QHash<QPair<qint64, QString>, ExactSum> baseByCurrency;
        for (const StoredLine &l : lines) {
            QString symbol;
            for (const Currency &c : books.currencies())
                if (c.id == l.currency)
                    symbol = c.symbol;
            ExactSum &b = baseByCurrency[{l.account, symbol}];
            b.add(l.maden);
            b.subtract(l.daen);
        }
        QVector<BalanceRow> overview;
        QVERIFY(AccountBalances::list(books.db(), BalanceFilter{}, overview));
        QCOMPARE(int(overview.size()), int(baseByCurrency.size()));
        for (const BalanceRow &row : overview)
            QCOMPARE(AccountBalances::cellText(row, AccountBalances::Balance),
                     baseByCurrency.value({row.number.toLongLong(), row.symbol}).formatted());
        ExactSum journal;
        QVERIFY(AccountBalances::journalTotal(books.db(), journal));
        QVERIFY(AccountBalances::isBalanced(journal));

        // The two final statements give the same net, the exact one rounded once.
        const QHash<qint64, int> types = books.typeOfAccount();
        ExactSum profit, debitSide, creditSide;
        QHash<qint64, ExactSum> balances;
        for (const StoredLine &l : lines) {
            balances[l.account].add(l.maden);
            balances[l.account].subtract(l.daen);
        }
        for (auto it = balances.cbegin(); it != balances.cend(); ++it) {
            const int type = types.value(it.key());
            const bool income = (type >= 8 && type <= 26) || type == 30;
            if (income)
                profit -= it.value();
            else if (it.value().signAt(4) > 0)
                debitSide += it.value();
            else
                creditSide -= it.value();
        }
        const StatementGrid income = IncomeStatement::build(books.db());
        const StatementGrid sheet = BalanceSheet::build(books.db());
        const bool loss = profit.signAt(4) < 0;
        const int incomeNet = rowWith(income, 2, {QStringLiteral("صافي ربح"), QStringLiteral("صافي خسارة")});
        QVERIFY(incomeNet > 0);
        QCOMPARE(income.cell(incomeNet, 5), profit.plainText(4));
        const int sheetNet = rowWith(sheet, BalanceSheet::NameColumn, {QStringLiteral("صافي ربح"), QStringLiteral("صافي خسارة")});
        QVERIFY(sheetNet > 0);
        QCOMPARE(sheet.cell(sheetNet, loss ? BalanceSheet::DebitColumn : BalanceSheet::CreditColumn),
                 (loss ? -profit : profit).plainText(4));
        const int totals = rowWith(sheet, BalanceSheet::NameColumn, {QStringLiteral("الاجماليات")});
        QVERIFY(totals > 0);
        const ExactSum total = loss ? debitSide - profit : creditSide + profit;
        QCOMPARE(sheet.cell(totals, BalanceSheet::DebitColumn), total.plainText(4));
        QCOMPARE(sheet.cell(totals, BalanceSheet::CreditColumn), total.plainText(4));
    }
};

QTEST_GUILESS_MAIN(TestRandomBooks)
#include "test_random_books.moc"
