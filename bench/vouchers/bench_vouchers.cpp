#include "BenchReceipt.h"
#include "DocumentNumbering.h"
#include "ProgramStart.h"
#include "ScriptedPrompts.h"
#include "TestBooks.h"
#include "Transaction.h"
#include "VoucherLoad.h"
#include "VoucherLookup.h"
#include "VoucherSave.h"

#include <QTest>

// A voucher window's queries against books of a few years of daily work.
class BenchVouchers : public QObject
{
    Q_OBJECT

    TestBooks *books = nullptr;
    ScriptedPrompts prompts;   // the export tool is not set up: its notice answers itself
    qint64 next = 0;

private slots:
    void initTestCase()
    {
        books = new TestBooks;
        Connection &db = books->db();
        Transaction t(db);
        for (int a = 1; a <= 2000; ++a)
            books->addAccount(20000 + a, QStringLiteral("حساب %1").arg(a), 2);
        const QString insert = QStringLiteral(
            "INSERT INTO moneylst (date1_money, no_money, type_money, hesab_money, maden_money, daen_money, "
            "maden2_money, daen2_money, umlah_money, sarf_money, hoaleh_money, notes_money, user_money) "
            "VALUES ('2026/01/01', ?, ?, ?, ?, ?, ?, ?, 1, 1, ?, '_', 1)");
        for (int n = 1; n <= 100000; ++n) {
            const int type = 1 + n % 3;
            const qint64 party = 20001 + n % 2000;
            db.exec(insert, {n, type, party, 0, 10, 0, 10, n % 5000});
            db.exec(insert, {n, type, 60001, 10, 0, 10, 0, 0});
        }
        QVERIFY(t.commit());
        next = DocumentNumbering::NextNumber(db, 1);
    }
    void cleanupTestCase() { delete books; }

    void nextNumber()
    {
        QBENCHMARK { DocumentNumbering::NextNumber(books->db(), 2); }
    }
    void loadByNumber()
    {
        QBENCHMARK { VoucherLoad::Load(books->db(), 1, QStringLiteral("50002")); }
    }
    void referenceLookup()
    {
        QBENCHMARK { VoucherLookup::PartyOfReference(books->db(), QStringLiteral("1234")); }
    }
    void accountStanding()
    {
        QBENCHMARK { VoucherLookup::StandingOf(books->db(), 20500); }
    }
    void saveVoucher()
    {
        VoucherBoxes b = BenchReceipt(20001, 60001);
        QBENCHMARK {
            b.number = QString::number(next++);
            VoucherSave(books->db(), 1).save(b, {});
        }
    }
};

int main(int argc, char **argv)
{
    PrepareProcess();
    QCoreApplication app(argc, argv);
    BenchVouchers bench;
    return QTest::qExec(&bench, argc, argv);
}
#include "bench_vouchers.moc"
