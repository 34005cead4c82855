#include "DocumentNumbering.h"
#include "Immutable.h"
#include "NumberText.h"
#include "ReadOnlyBooks.h"
#include "ArabicWords.h"
#include "RecordSet.h"
#include "ScriptedPrompts.h"
#include "VoucherAmounts.h"
#include "VoucherFixture.h"
#include "VoucherLoad.h"
#include "VoucherLookup.h"
#include "VoucherPicture.h"
#include "VoucherSave.h"

#include <QFile>
#include <QTest>

using Overrides = QList<QPair<QString, QString>>;
Q_DECLARE_METATYPE(Overrides)

namespace {

const QString kOverdraft = QStringLiteral(" هذا الحساب تجاوز المبلغ المستحق له هل تريد التراجع عن الحفظ  ؟ ");

VoucherBoxes goodVoucher()
{
    VoucherBoxes b;
    b.number = QStringLiteral("5");
    b.date = QStringLiteral("2026/03/14");
    b.partyAccount = QStringLiteral("20001");
    b.partyName = QStringLiteral("محمد علي");
    b.cashAccount = QStringLiteral("60001");
    b.cashName = QStringLiteral("الصندوق الرئيسي");
    b.currencyId = QStringLiteral("2");
    b.currencySymbol = QStringLiteral("$");
    b.rate = QStringLiteral("3.75");
    b.amount = QStringLiteral("1500.5");
    b.baseAmount = QStringLiteral("400.133333333333");
    b.reference = QStringLiteral("77");
    b.notes = QStringLiteral("دفعة أولى");
    return b;
}

void setBoxes(VoucherBoxes &b, const Overrides &overrides)
{
    for (const auto &[field, value] : overrides) {
        QString *target = field == "number" ? &b.number : field == "date" ? &b.date
            : field == "party" ? &b.partyAccount : field == "cash" ? &b.cashAccount
            : field == "currencyId" ? &b.currencyId : field == "symbol" ? &b.currencySymbol
            : field == "rate" ? &b.rate : field == "amount" ? &b.amount : field == "base" ? &b.baseAmount
            : field == "reference" ? &b.reference : field == "notes" ? &b.notes
            : field == "partyBalance" ? &b.partyBalance : field == "partyNature" ? &b.partyNature
            : field == "cashBalance" ? &b.cashBalance : field == "cashNature" ? &b.cashNature : nullptr;
        QVERIFY2(target, qPrintable(field));
        *target = value;
    }
}

} // namespace

class TestVoucherLogic : public QObject
{
    Q_OBJECT

private slots:
    void nextNumberCountsPerTypeWithoutFillingGaps_data()
    {
        QTest::addColumn<QList<int>>("receipts");
        QTest::addColumn<QList<int>>("payments");
        QTest::addColumn<int>("nextReceipt");
        QTest::addColumn<int>("nextPayment");
        QTest::newRow("no documents") << QList<int>{} << QList<int>{} << 1 << 1;
        QTest::newRow("gaps below the highest") << QList<int>{1, 2, 41} << QList<int>{} << 42 << 1;
        QTest::newRow("receipts and payments apart") << QList<int>{41} << QList<int>{7} << 42 << 8;
        QTest::newRow("lower numbers stored last") << QList<int>{9, 3} << QList<int>{12, 4} << 10 << 13;
    }
    void nextNumberCountsPerTypeWithoutFillingGaps()
    {
        QFETCH(QList<int>, receipts);
        QFETCH(QList<int>, payments);
        QFETCH(int, nextReceipt);
        QFETCH(int, nextPayment);
        VoucherBooks f;
        f.addLine(3, 500, 20001, 1, 0);   // journal entries count apart too
        for (int n : receipts)
            f.addLine(ReceiptVoucher, n, 20001, 0, 10);
        for (int n : payments)
            f.addLine(PaymentVoucher, n, 20001, 10, 0);
        QCOMPARE(DocumentNumbering::NextNumber(f.books.db(), ReceiptVoucher), qint64(nextReceipt));
        QCOMPARE(DocumentNumbering::NextNumber(f.books.db(), PaymentVoucher), qint64(nextPayment));
    }

    void highestDeletedNumberIsProposedAgain()
    {
        VoucherBooks f;
        f.addLine(PaymentVoucher, 6, 20001, 10, 0);
        f.addLine(PaymentVoucher, 7, 20001, 10, 0);
        f.books.db().exec(QStringLiteral("DELETE FROM moneylst WHERE no_money = 7"));
        QCOMPARE(DocumentNumbering::NextNumber(f.books.db(), PaymentVoucher), qint64(7));
    }

    void checksRunInOrder_data()
    {
        QTest::addColumn<Overrides>("overrides");
        QTest::addColumn<QString>("message");
        const QString number = QStringLiteral("تأكد من الرقم !! ");
        const QString account = QStringLiteral("تأكد من الحساب !! ");
        const QString amount = QStringLiteral("تأكد من المبلغ !! ");
        const QString rate = QStringLiteral("تأكد من سعر الصرف !! ");
        const QString currency = QStringLiteral("تأكد من العملة !! ");
        const QString date = QStringLiteral("تأكد من التاريخ !! ");
        QTest::newRow("all good") << Overrides{} << QString();
        QTest::newRow("number with letters after it") << Overrides{{"number", "5abc"}} << QString();
        QTest::newRow("empty number") << Overrides{{"number", ""}} << number;
        QTest::newRow("number 0") << Overrides{{"number", "0"}} << number;
        QTest::newRow("number of letters") << Overrides{{"number", "abc"}} << number;
        QTest::newRow("negative number") << Overrides{{"number", "-4"}} << number;
        QTest::newRow("fractional number") << Overrides{{"number", "4.5"}} << number;
        QTest::newRow("no party") << Overrides{{"party", ""}} << account;
        QTest::newRow("no cash box") << Overrides{{"cash", ""}} << account;
        QTest::newRow("empty base amount") << Overrides{{"base", ""}} << amount;
        QTest::newRow("base amount 0 whatever the amount") << Overrides{{"base", "0"}, {"amount", "100"}} << amount;
        QTest::newRow("negative base amount") << Overrides{{"base", "-400"}, {"amount", "-1500"}} << amount;
        QTest::newRow("rate 0") << Overrides{{"rate", "0"}} << rate;
        QTest::newRow("empty rate") << Overrides{{"rate", ""}} << rate;
        QTest::newRow("no currency id") << Overrides{{"currencyId", ""}} << currency;
        QTest::newRow("id without a symbol") << Overrides{{"symbol", ""}} << currency;
        QTest::newRow("impossible date") << Overrides{{"date", "2026/02/30"}} << date;
        QTest::newRow("half typed date") << Overrides{{"date", "2026//14"}} << date;
        QTest::newRow("number before account") << Overrides{{"number", "0"}, {"party", ""}} << number;
        QTest::newRow("party before cash box") << Overrides{{"party", ""}, {"base", ""}} << account;
        QTest::newRow("cash box before amount") << Overrides{{"cash", ""}, {"base", ""}} << account;
        QTest::newRow("amount before rate") << Overrides{{"base", ""}, {"rate", ""}} << amount;
        QTest::newRow("rate before currency") << Overrides{{"rate", "0"}, {"currencyId", ""}} << rate;
        QTest::newRow("currency before date") << Overrides{{"symbol", ""}, {"date", "x"}} << currency;
        QTest::newRow("15-digit number") << Overrides{{"number", "999999999999999"}} << QString();
        QTest::newRow("16-digit number") << Overrides{{"number", "1000000000000000"}} << number;
        QTest::newRow("amount with group separators") << Overrides{{"amount", "1,500.5"}} << QString();
        QTest::newRow("amount with letters after it") << Overrides{{"amount", "12abc"}} << amount;
        QTest::newRow("amount with an exponent") << Overrides{{"amount", "1e5"}} << amount;
        QTest::newRow("rate with group separators") << Overrides{{"rate", "1,000"}} << QString();
        QTest::newRow("rate with letters after it") << Overrides{{"rate", "3.75x"}} << rate;
        QTest::newRow("rate below 0") << Overrides{{"rate", "-2"}, {"amount", "-100"}, {"base", "50"}} << rate;
        QTest::newRow("amount box before rate box") << Overrides{{"amount", "1x"}, {"rate", "2x"}} << amount;
        // Digits beyond what a double holds would be read as infinity.
        const QString tooLarge = QStringLiteral("1") + QString(309, QLatin1Char('0'));
        QTest::newRow("amount too large") << Overrides{{"amount", tooLarge}} << amount;
        QTest::newRow("rate too large") << Overrides{{"rate", QString(400, QLatin1Char('9'))}} << rate;
        QTest::newRow("base amount too large") << Overrides{{"base", tooLarge}} << amount;
    }
    void checksRunInOrder()
    {
        QFETCH(Overrides, overrides);
        QFETCH(QString, message);
        VoucherBooks f;
        ScriptedPrompts prompts;
        VoucherBoxes b = goodVoucher();
        setBoxes(b, overrides);
        for (int type : {ReceiptVoucher, PaymentVoucher}) {
            VoucherSave save(f.books.db(), type);
            QCOMPARE(save.refusal(b), message);
            if (message.isEmpty())
                continue;
            const VoucherSaveResult r = save.save(b, [](const QString &) { return false; });
            QCOMPARE(r.outcome, VoucherSaveResult::Refused);
            QCOMPARE(r.message, message);
        }
        if (!message.isEmpty())
            QCOMPARE(f.lines(), 0);
    }

    void numberIsUniqueWithinItsType_data()
    {
        QTest::addColumn<int>("storedType");
        QTest::addColumn<int>("savedType");
        QTest::addColumn<bool>("refused");
        QTest::newRow("receipt beside a payment") << int(PaymentVoucher) << int(ReceiptVoucher) << false;
        QTest::newRow("payment beside a receipt") << int(ReceiptVoucher) << int(PaymentVoucher) << false;
        QTest::newRow("second receipt") << int(ReceiptVoucher) << int(ReceiptVoucher) << true;
        QTest::newRow("second payment") << int(PaymentVoucher) << int(PaymentVoucher) << true;
        QTest::newRow("journal entry of the number") << 3 << int(ReceiptVoucher) << false;
    }
    void numberIsUniqueWithinItsType()
    {
        QFETCH(int, storedType);
        QFETCH(int, savedType);
        QFETCH(bool, refused);
        VoucherBooks f;
        f.setUpExportTool();
        f.addLine(storedType, 5, 20001, 10, 0);
        const VoucherSaveResult r = VoucherSave(f.books.db(), savedType).save(goodVoucher(), {});
        QCOMPARE(r.outcome, refused ? VoucherSaveResult::Refused : VoucherSaveResult::Stored);
        QCOMPARE(r.message, refused ? QStringLiteral("رقم السند موجود من سابق يرجى تغييره !! ") : QString());
        QCOMPARE(f.lines("type_money = ? AND no_money = 5", {savedType}), refused ? 1 : 2);
    }

    // A check that cannot run is a failed save, not a number that exists.
    void duplicateCheckThatCannotRunSaysTheSaveFailed()
    {
        VoucherBooks f;
        f.books.db().setFailureHook([](const QString &sql) { return sql.startsWith("SELECT Count(*) FROM moneylst"); });
        const VoucherSaveResult r = VoucherSave(f.books.db(), ReceiptVoucher).save(goodVoucher(), {});
        QCOMPARE(r.outcome, VoucherSaveResult::Failed);
        QCOMPARE(r.message, VoucherSave::storeFailedMessage());
        f.books.db().setFailureHook({});
        QCOMPARE(f.lines(), 0);
    }

    void receiptCreditsThePartyAndDebitsTheCashBox()
    {
        VoucherBooks f;
        f.setUpExportTool();
        const VoucherSaveResult r = VoucherSave(f.books.db(), ReceiptVoucher).save(goodVoucher(), {});
        QCOMPARE(r.outcome, VoucherSaveResult::Stored);
        RecordSet rs;
        QVERIFY(f.books.db().query(QStringLiteral("SELECT * FROM moneylst ORDER BY id_money"), rs));
        QCOMPARE(rs.recordCount(), 2);
        const double base = 400.133333333333;
        // party line first
        QCOMPARE(rs.value(0, "hesab_money").toLongLong(), 20001);
        QCOMPARE(rs.value(0, "daen_money").toDouble(), base);
        QCOMPARE(rs.value(0, "maden_money").toDouble(), 0.0);
        QCOMPARE(rs.value(0, "daen2_money").toDouble(), 1500.5);
        QCOMPARE(rs.value(0, "maden2_money").toDouble(), 0.0);
        QCOMPARE(rs.value(0, "hoaleh_money").toLongLong(), 77);
        QCOMPARE(rs.value(1, "hesab_money").toLongLong(), 60001);
        QCOMPARE(rs.value(1, "maden_money").toDouble(), base);
        QCOMPARE(rs.value(1, "daen_money").toDouble(), 0.0);
        QCOMPARE(rs.value(1, "maden2_money").toDouble(), 1500.5);
        QCOMPARE(rs.value(1, "hoaleh_money").toLongLong(), 0);
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(rs.text(i, "date1_money"), QStringLiteral("2026/03/14"));
            QCOMPARE(rs.value(i, "no_money").toLongLong(), 5);
            QCOMPARE(rs.value(i, "type_money").toInt(), 1);
            QCOMPARE(rs.value(i, "umlah_money").toLongLong(), 2);
            QCOMPARE(rs.value(i, "sarf_money").toDouble(), 3.75);
            QCOMPARE(rs.text(i, "notes_money"), QStringLiteral("دفعة أولى"));
            QCOMPARE(rs.value(i, "user_money").toInt(), 2);
            QCOMPARE(rs.value(i, "hoaleh2_money").toInt(), 0);
            QCOMPARE(rs.value(i, "hoaleh3_money").toInt(), 0);
        }

        QCOMPARE(Program().DocumentDateText, QStringLiteral("2026/03/14"));
        QCOMPARE(f.queued(), (QStringList{
            "N*MY*1*5*2026*20001*0*400.133333333333*2*3.75*0*1500.5*77*0*0*2*0*0*0*0*0*0*0",
            "N*MY*1*5*2026*60001*400.133333333333*0*2*3.75*1500.5*0*0*0*0*2*0*0*0*0*0*0*0"}));
    }

    void paymentDebitsThePartyAndCreditsTheCashBox()
    {
        VoucherBooks f;
        f.setUpExportTool();
        VoucherBoxes b = goodVoucher();
        b.reference = QStringLiteral("abc");
        b.notes.clear();
        QCOMPARE(VoucherSave(f.books.db(), PaymentVoucher).save(b, {}).outcome, VoucherSaveResult::Stored);
        RecordSet rs;
        QVERIFY(f.books.db().query(QStringLiteral("SELECT * FROM moneylst ORDER BY id_money"), rs));
        QCOMPARE(rs.recordCount(), 2);
        QCOMPARE(rs.value(0, "hesab_money").toLongLong(), 20001);
        QCOMPARE(rs.value(0, "maden_money").toDouble(), 400.133333333333);
        QCOMPARE(rs.value(0, "maden2_money").toDouble(), 1500.5);
        QCOMPARE(rs.value(0, "daen_money").toDouble(), 0.0);
        QCOMPARE(rs.value(1, "hesab_money").toLongLong(), 60001);
        QCOMPARE(rs.value(1, "daen_money").toDouble(), 400.133333333333);
        QCOMPARE(rs.value(1, "daen2_money").toDouble(), 1500.5);
        QCOMPARE(rs.value(0, "hoaleh_money").toLongLong(), 0);
        QCOMPARE(rs.text(0, "notes_money"), QStringLiteral("_"));
        QCOMPARE(rs.text(1, "notes_money"), QStringLiteral("_"));
        QCOMPARE(f.queued().size(), 2);
        QVERIFY(f.queued().at(0).startsWith("N*MY*2*5*2026*20001*400.133333333333*0*2*3.75*1500.5*0*0*"));
    }

    void notesOfOnlyABlankAreKept()
    {
        VoucherBooks f;
        f.setUpExportTool();
        VoucherBoxes b = goodVoucher();
        b.notes = QStringLiteral(" ");
        QCOMPARE(VoucherSave(f.books.db(), ReceiptVoucher).save(b, {}).outcome, VoucherSaveResult::Stored);
        QCOMPARE(f.lines("notes_money = ' '"), 2);
    }

    void exportToolNotSetUpStillStoresAndSaysSoPerLine()
    {
        VoucherBooks f;
        ScriptedPrompts prompts;
        QCOMPARE(VoucherSave(f.books.db(), ReceiptVoucher).save(goodVoucher(), {}).outcome, VoucherSaveResult::Stored);
        QCOMPARE(f.lines(), 2);
        const QString missing = QStringLiteral("لا يمكن التصدير عبر الانترنت لعدم وجود بعض الادوات اللازمة لذلك ");
        QCOMPARE(prompts.messages(), (QStringList{missing, missing}));
    }

    void failureOfTheSecondLineLeavesNothing_data()
    {
        QTest::addColumn<int>("failingInsert");
        QTest::addColumn<int>("failingNotice");
        QTest::addColumn<bool>("failCommit");
        QTest::newRow("party line") << 1 << 0 << false;
        QTest::newRow("cash-box line") << 2 << 0 << false;
        QTest::newRow("party line's notice") << 0 << 1 << false;
        QTest::newRow("cash-box line's notice") << 0 << 2 << false;
        QTest::newRow("commit") << 0 << 0 << true;
    }
    void failureOfTheSecondLineLeavesNothing()
    {
        QFETCH(int, failingInsert);
        QFETCH(int, failingNotice);
        QFETCH(bool, failCommit);
        VoucherBooks f;
        f.setUpExportTool();
        f.addLine(ReceiptVoucher, 4, 20001, 0, 10);
        int inserts = 0;
        int notices = 0;
        f.books.db().setFailureHook([&](const QString &sql) {
            if (sql.startsWith("INSERT INTO moneylst"))
                return ++inserts == failingInsert;
            if (sql.startsWith("INSERT INTO export_pending"))
                return ++notices == failingNotice;
            return failCommit && sql == "COMMIT";
        });
        const VoucherSaveResult r = VoucherSave(f.books.db(), ReceiptVoucher).save(goodVoucher(), {});
        f.books.db().setFailureHook({});
        QCOMPARE(r.outcome, VoucherSaveResult::Failed);
        QCOMPARE(r.message, VoucherSave::storeFailedMessage());
        QCOMPARE(f.lines("no_money = 5"), 0);
        QCOMPARE(f.lines(), 1);
        QCOMPARE(f.queued(), QStringList());
        QCOMPARE(f.books.count("export_pending"), 0);
        // and the books take the voucher once the fault has gone
        QCOMPARE(VoucherSave(f.books.db(), ReceiptVoucher).save(goodVoucher(), {}).outcome, VoucherSaveResult::Stored);
        QCOMPARE(f.lines("no_money = 5"), 2);
        QCOMPARE(f.queued().size(), 2);
    }

    void readOnlyBooksSaySoWhenTheSaveFails_data()
    {
        QTest::addColumn<QString>("locked");
        QTest::newRow("books file") << "ab/Vasks.sam";
        QTest::newRow("books folder") << "ab";
    }
    void readOnlyBooksSaySoWhenTheSaveFails()
    {
        QFETCH(QString, locked);
        VoucherBooks f;
        f.setUpExportTool();
        // A folder that takes no new file, and no journal kept from earlier saves.
        QFile::remove(f.books.dbPath() + QStringLiteral("-journal"));
        Immutable lock(f.books.path(locked));
        if (!lock.ok())
            QSKIP("chattr +i is not available here");
        f.books.db().close();
        QVERIFY(f.books.db().open(f.books.dbPath(), TestBooks::key()));
        QVERIFY(f.books.db().isReadOnly());
        const VoucherSaveResult r = VoucherSave(f.books.db(), ReceiptVoucher).save(goodVoucher(), {});
        QCOMPARE(r.outcome, VoucherSaveResult::Failed);
        QCOMPARE(r.message, ReadOnlySaveMessage());
        QCOMPARE(f.lines(), 0);
        QVERIFY(f.queued().isEmpty());
    }

    // The journal stays beside the books between saves: a folder that takes
    // no new file still saves through it, safely, and is not called read-only.
    // The notices wait in the books: their move over two files needs a new one there.
    void lockedFolderSavesThroughTheKeptJournal()
    {
        VoucherBooks f;
        f.setUpExportTool();
        QVERIFY(f.books.db().exec(QStringLiteral("UPDATE hesabat SET no_hesabat = no_hesabat")).ok);
        QVERIFY(QFile::exists(f.books.dbPath() + QStringLiteral("-journal")));
        Immutable lock(f.books.path(QStringLiteral("ab")));
        if (!lock.ok())
            QSKIP("chattr +i is not available here");
        f.books.db().close();
        QVERIFY(f.books.db().open(f.books.dbPath(), TestBooks::key()));
        QVERIFY(!f.books.db().isReadOnly());
        QCOMPARE(VoucherSave(f.books.db(), ReceiptVoucher).save(goodVoucher(), {}).outcome, VoucherSaveResult::Stored);
        QCOMPARE(f.lines(), 2);
        QVERIFY(f.queued().isEmpty());
        QCOMPARE(f.books.count(QStringLiteral("export_pending")), 2);
    }

    void overdraftQuestions_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<Overrides>("overrides");
        QTest::addColumn<QStringList>("asked");
        const QString party = QStringLiteral("محمد علي") + kOverdraft;
        const QString cash = QStringLiteral("الصندوق الرئيسي") + kOverdraft;
        const int pay = PaymentVoucher;
        QTest::newRow("credit party ends at 0") << pay << Overrides{{"partyNature", "2"}, {"partyBalance", "-100"}, {"base", "100"}} << QStringList{};
        QTest::newRow("credit party overdrawn") << pay << Overrides{{"partyNature", "2"}, {"partyBalance", "-100"}, {"base", "100.5"}} << QStringList{party};
        QTest::newRow("debit party ends at 0") << pay << Overrides{{"partyNature", "1"}, {"partyBalance", "50"}, {"base", "50"}} << QStringList{};
        QTest::newRow("debit party overdrawn") << pay << Overrides{{"partyNature", "1"}, {"partyBalance", "50"}, {"base", "60"}} << QStringList{party};
        QTest::newRow("party without nature") << pay << Overrides{{"partyNature", ""}, {"partyBalance", "-100"}, {"base", "1000"}} << QStringList{};
        QTest::newRow("party of another nature") << pay << Overrides{{"partyNature", "3"}, {"partyBalance", "50"}, {"base", "1000"}} << QStringList{};
        QTest::newRow("credit cash box ends at 0") << pay << Overrides{{"cashNature", "2"}, {"cashBalance", "-100"}, {"base", "100"}} << QStringList{};
        QTest::newRow("credit cash box overdrawn") << pay << Overrides{{"cashNature", "2"}, {"cashBalance", "-100"}, {"base", "150"}} << QStringList{cash};
        QTest::newRow("debit cash box ends at 0") << pay << Overrides{{"cashNature", "1"}, {"cashBalance", "50"}, {"base", "50"}} << QStringList{};
        QTest::newRow("debit cash box overdrawn") << pay << Overrides{{"cashNature", "1"}, {"cashBalance", "50"}, {"base", "60"}} << QStringList{cash};
        QTest::newRow("both, party first") << pay << Overrides{{"partyNature", "1"}, {"partyBalance", "0"}, {"cashNature", "1"}, {"cashBalance", "0"}, {"base", "10"}} << QStringList{party, cash};
        QTest::newRow("balance sums off by a hair") << pay << Overrides{{"partyNature", "2"}, {"partyBalance", "-0.30000000000000004"}, {"base", "0.3"}} << QStringList{};
        QTest::newRow("receipt never asks") << int(ReceiptVoucher) << Overrides{{"partyNature", "1"}, {"partyBalance", "0"}, {"cashNature", "2"}, {"cashBalance", "0"}, {"base", "10"}} << QStringList{};
    }
    void overdraftQuestions()
    {
        QFETCH(int, type);
        QFETCH(Overrides, overrides);
        QFETCH(QStringList, asked);
        VoucherBooks f;
        VoucherBoxes b = goodVoucher();
        setBoxes(b, overrides);
        QCOMPARE(VoucherSave(f.books.db(), type).overdraftQuestions(b), asked);
    }

    void overdraftAnswers_data()
    {
        QTest::addColumn<QList<bool>>("stops");   // answers in order: true is Yes
        QTest::addColumn<int>("askedCount");
        QTest::addColumn<bool>("stored");
        QTest::newRow("yes to the party") << QList<bool>{true} << 1 << false;
        QTest::newRow("no, then yes to the cash box") << QList<bool>{false, true} << 2 << false;
        QTest::newRow("no to both") << QList<bool>{false, false} << 2 << true;
    }
    void overdraftAnswers()
    {
        QFETCH(QList<bool>, stops);
        QFETCH(int, askedCount);
        QFETCH(bool, stored);
        VoucherBooks f;
        f.setUpExportTool();
        VoucherBoxes b = goodVoucher();
        setBoxes(b, {{"partyNature", "2"}, {"partyBalance", "0"}, {"cashNature", "2"}, {"cashBalance", "0"}});
        QStringList asked;
        const VoucherSaveResult r = VoucherSave(f.books.db(), PaymentVoucher).save(b, [&](const QString &q) {
            asked << q;
            return stops.value(asked.size() - 1);
        });
        QCOMPARE(asked.size(), askedCount);
        QCOMPARE(r.outcome, stored ? VoucherSaveResult::Stored : VoucherSaveResult::Withdrawn);
        QCOMPARE(f.lines(), stored ? 2 : 0);
    }

    void overdraftComesBeforeTheDuplicateNumber()
    {
        VoucherBooks f;
        f.addLine(PaymentVoucher, 5, 20001, 10, 0);
        VoucherBoxes b = goodVoucher();
        setBoxes(b, {{"partyNature", "2"}, {"partyBalance", "0"}});
        int asked = 0;
        const VoucherSaveResult r = VoucherSave(f.books.db(), PaymentVoucher).save(b, [&](const QString &) {
            ++asked;
            return false;
        });
        QCOMPARE(asked, 1);
        QCOMPARE(r.message, QStringLiteral("رقم السند موجود من سابق يرجى تغييره !! "));
    }

    void baseAmountRule_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<int>("method");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("expected");
        QTest::newRow("multiply") << "100" << "3.75" << 2 << "" << "375";
        QTest::newRow("divide") << "100" << "3.75" << 0 << "" << "26.6666666666667";
        QTest::newRow("divide, other method") << "1500.5" << "1" << 1 << "" << "1500.5";
        QTest::newRow("no rate, multiply") << "100" << "" << 2 << "9" << "0";
        QTest::newRow("no rate, divide keeps") << "100" << "" << 0 << "9" << "9";
        QTest::newRow("amount with letters") << "12abc" << "2" << 2 << "9" << "";
        QTest::newRow("amount with group separators") << "1,500.5" << "2" << 2 << "" << "3001";
        QTest::newRow("rate with group separators") << "3000" << "1,000" << 0 << "" << "3";
        QTest::newRow("rate with letters") << "100" << "3.75x" << 0 << "9" << "";
        QTest::newRow("empty amount") << "" << "3.75" << 0 << "9" << "0";
    }
    void baseAmountRule()
    {
        QFETCH(QString, amount);
        QFETCH(QString, rate);
        QFETCH(int, method);
        QFETCH(QString, current);
        QFETCH(QString, expected);
        QCOMPARE(VoucherAmounts::BaseAmountText(amount, rate, method, current), expected);
    }

    void wordsOfTheAmount_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << "" << QStringLiteral("صفر");
        QTest::newRow("number") << "1500.5" << AmountInWords(1500.5);
        QTest::newRow("Arabic-Indic digits") << QStringLiteral("١٥٠٠.٥") << AmountInWords(1500.5);
        QTest::newRow("Arabic decimal sign") << QStringLiteral("١٥٠٠٫٥") << AmountInWords(1500.5);
        QTest::newRow("blanks around") << " 1500.5 " << AmountInWords(1500.5);
        QTest::newRow("number and letters") << "12abc" << QString();
        QTest::newRow("group separators") << "1,500.5" << AmountInWords(1500.5);
        QTest::newRow("Arabic group separator") << QStringLiteral("١٬٥٠٠") << AmountInWords(1500);
        // read as 1 everywhere else, so no words of a thousand
        QTest::newRow("exponent") << "1e3" << QString();
        QTest::newRow("infinity") << "inf" << QString();
        QTest::newRow("not a number") << "nan" << QString();
        QTest::newRow("sign only") << "-" << QString();
        QTest::newRow("two points") << "1.2.3" << QString();
        QTest::newRow("letters") << "abc" << QString();
    }
    void wordsOfTheAmount()
    {
        QFETCH(QString, amount);
        QFETCH(QString, expected);
        QCOMPARE(VoucherAmounts::WordsText(amount), expected);
    }

    void loadFindsTheVoucherOfItsType()
    {
        VoucherBooks f;
        f.setUpExportTool();
        VoucherBoxes receipt = goodVoucher();
        receipt.number = QStringLiteral("12");
        receipt.notes.clear();
        QCOMPARE(VoucherSave(f.books.db(), ReceiptVoucher).save(receipt, {}).outcome, VoucherSaveResult::Stored);
        VoucherBoxes payment = receipt;
        payment.partyAccount = QStringLiteral("30001");
        payment.amount = QStringLiteral("20");
        payment.baseAmount = QStringLiteral("5.33333333333333");
        payment.reference.clear();
        QCOMPARE(VoucherSave(f.books.db(), PaymentVoucher).save(payment, {}).outcome, VoucherSaveResult::Stored);

        const LoadedVoucher r = VoucherLoad::Load(f.books.db(), ReceiptVoucher, QStringLiteral("12abc"));
        QVERIFY(r.found && r.hasParty && r.hasCashBox);
        QCOMPARE(r.date, QStringLiteral("2026/03/14"));
        QCOMPARE(r.partyAccount, QStringLiteral("20001"));
        QCOMPARE(r.partyName, QStringLiteral("محمد علي"));
        QCOMPARE(r.amount, QStringLiteral("1500.5"));
        QCOMPARE(r.currencyId, QStringLiteral("2"));
        QCOMPARE(r.rate, QStringLiteral("3.75"));
        QCOMPARE(r.reference, QStringLiteral("77"));
        QCOMPARE(r.notes, QStringLiteral("_"));
        QCOMPARE(r.currencySymbol, QStringLiteral("$"));
        QCOMPARE(r.cashAccount, QStringLiteral("60001"));
        QCOMPARE(r.cashName, QStringLiteral("الصندوق الرئيسي"));

        const LoadedVoucher p = VoucherLoad::Load(f.books.db(), PaymentVoucher, QStringLiteral("12"));
        QCOMPARE(p.partyAccount, QStringLiteral("30001"));
        QCOMPARE(p.amount, QStringLiteral("20"));
        QCOMPARE(p.reference, QStringLiteral("0"));
        QCOMPARE(p.cashAccount, QStringLiteral("60001"));

        QVERIFY(!VoucherLoad::Load(f.books.db(), ReceiptVoucher, QStringLiteral("13")).found);
        QVERIFY(!VoucherLoad::Load(f.books.db(), ReceiptVoucher, QString()).found);
        QVERIFY(!VoucherLoad::Load(f.books.db(), ReceiptVoucher, QStringLiteral("abc")).found);

        // a voucher whose currency row is gone is not found
        f.books.db().exec(QStringLiteral("DELETE FROM umlaat WHERE id_umlat = 2"));
        QVERIFY(!VoucherLoad::Load(f.books.db(), ReceiptVoucher, QStringLiteral("12")).found);
    }

    void loadWithoutTheCashBoxLineShowsTheParty()
    {
        VoucherBooks f;
        f.addLine(ReceiptVoucher, 3, 20001, 0, 40);
        const LoadedVoucher r = VoucherLoad::Load(f.books.db(), ReceiptVoucher, QStringLiteral("3"));
        QVERIFY(r.found && r.hasParty);
        QVERIFY(!r.hasCashBox);
        QCOMPARE(r.amount, QStringLiteral("40"));
    }

    // The balance beside a party: a side another program left empty counts as no amount.
    void aBalanceCountsAnEmptySideAsNoAmount()
    {
        VoucherBooks f;
        const QString insert = QStringLiteral("INSERT INTO moneylst (hesab_money, maden_money, daen_money) VALUES (20001, ?, ?)");
        QVERIFY(f.books.db().exec(insert, {QVariant(), 30}).ok);
        QCOMPARE(VoucherLookup::StandingOf(f.books.db(), 20001).balance, -30.0);
        QVERIFY(f.books.db().exec(insert, {50, QVariant()}).ok);
        QCOMPARE(VoucherLookup::StandingOf(f.books.db(), 20001).balance, 20.0);
    }

    void referenceFindsOneCustomerOrSupplier_data()
    {
        QTest::addColumn<QString>("reference");
        QTest::addColumn<qint64>("account");   // 0: nothing found
        QTest::newRow("one customer") << "11" << qint64(20001);
        QTest::newRow("one supplier among other types") << "22" << qint64(30001);
        QTest::newRow("two parties") << "33" << qint64(0);
        QTest::newRow("only a cash box") << "44" << qint64(0);
        QTest::newRow("no line") << "55" << qint64(0);
        QTest::newRow("zero") << "0" << qint64(0);
        QTest::newRow("empty") << "" << qint64(0);
        QTest::newRow("letters") << "abc" << qint64(0);
        QTest::newRow("number and letters") << "11x" << qint64(20001);
    }
    void referenceFindsOneCustomerOrSupplier()
    {
        QFETCH(QString, reference);
        QFETCH(qint64, account);
        VoucherBooks f;
        f.addLine(ReceiptVoucher, 1, 20001, 0, 30, 11);
        f.addLine(ReceiptVoucher, 2, 20001, 70, 0, 11);
        f.addLine(ReceiptVoucher, 3, 30001, 0, 10, 22);
        f.addLine(ReceiptVoucher, 3, 60001, 10, 0, 22);
        f.addLine(ReceiptVoucher, 4, 20001, 0, 10, 33);
        f.addLine(ReceiptVoucher, 4, 30001, 10, 0, 33);
        f.addLine(ReceiptVoucher, 5, 60001, 10, 0, 44);
        const auto found = VoucherLookup::PartyOfReference(f.books.db(), reference);
        QCOMPARE(found ? found->number : 0, account);
        if (account == 20001) {
            QCOMPARE(found->name, QStringLiteral("محمد علي"));
            QCOMPARE(found->balance, 70.0 - 30 - 10);
            QCOMPARE(found->nature, 1);
        }
    }

    void currencyBySymbolTakesTheFirst()
    {
        VoucherBooks f;
        f.books.db().exec(QStringLiteral("INSERT INTO umlaat (id_umlat, name_umlat, sarf_umlat, rmz_umlat) VALUES (3, 'آخر', 4, '$')"));
        const auto c = VoucherLookup::CurrencyBySymbol(f.books.db(), QStringLiteral("$"));
        QVERIFY(c);
        QCOMPARE(c->id, qint64(2));
        QCOMPARE(c->rate, 3.75);
        QVERIFY(!VoucherLookup::CurrencyBySymbol(f.books.db(), QStringLiteral("€")));
        QCOMPARE(VoucherLookup::Currencies(f.books.db()).size(), 3);
    }

    void pictureFileName_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("file");
        QTest::newRow("receipt 15") << 1 << "15" << "PIC/1-15.jpg";
        QTest::newRow("payment 15") << 2 << "15" << "PIC/2-15.jpg";
        QTest::newRow("letters after the number") << 1 << "12abc" << "PIC/1-12.jpg";
        QTest::newRow("fraction") << 1 << "12.7" << "PIC/1-12.jpg";
        QTest::newRow("path in the box") << 1 << "../../x" << "";
        QTest::newRow("zero") << 1 << "0" << "";
        QTest::newRow("empty") << 1 << "" << "";
        QTest::newRow("negative") << 2 << "-3" << "";
    }
    void pictureFileName()
    {
        QFETCH(int, type);
        QFETCH(QString, number);
        QFETCH(QString, file);
        const QString got = VoucherPicture::FileFor(QStringLiteral("/data"), type, number);
        QCOMPARE(got, file.isEmpty() ? QString() : QStringLiteral("/data/") + file);
    }

    void pictureStoreMakesTheFolderAndReplaces()
    {
        VoucherBooks f;
        const QString source = f.books.path(QStringLiteral("chosen.png"));
        QFile s(source);
        QVERIFY(s.open(QIODevice::WriteOnly));
        s.write("first");
        s.close();
        const QString target = VoucherPicture::FileFor(f.books.folder(), 1, QStringLiteral("7"));
        QVERIFY(!QFile::exists(f.books.path(QStringLiteral("PIC"))));
        QVERIFY(VoucherPicture::Store(source, target));
        QVERIFY(s.open(QIODevice::WriteOnly));
        s.write("second");
        s.close();
        QVERIFY(VoucherPicture::Store(source, target));
        QFile t(target);
        QVERIFY(t.open(QIODevice::ReadOnly));
        QCOMPARE(t.readAll(), QByteArray("second"));
        t.close();
        // a copy that fails keeps the earlier picture
        QVERIFY(!VoucherPicture::Store(f.books.path(QStringLiteral("gone.png")), target));
        QVERIFY(!VoucherPicture::Store(f.books.folder(), target));
        QVERIFY(t.open(QIODevice::ReadOnly));
        QCOMPARE(t.readAll(), QByteArray("second"));
    }
};

QTEST_GUILESS_MAIN(TestVoucherLogic)
#include "test_voucher_logic.moc"
