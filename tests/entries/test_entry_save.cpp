#include "EntriesFixture.h"
#include "EntrySave.h"
#include "ReadOnlyBooks.h"
#include "ScriptedPrompts.h"

#include <QFile>
#include <QTest>

namespace {

using E = EntrySheet;

struct Row
{
    QString name, debit, credit, currency, rate, reference, description, number;
};

// An entry as the window hands it to the save: the sheet recomputed.
EntryDocument document(const QList<Row> &rows, const QString &number = QStringLiteral("7"))
{
    EntrySheet sheet;
    sheet.setExchangeRateMethod(Program().ExchangeRateMethod);
    sheet.setBaseCurrencySymbol(Program().BaseCurrencySymbol);
    sheet.setLineCount(int(rows.size()) + 1);
    for (int i = 0; i < rows.size(); ++i) {
        const Row &r = rows[i];
        sheet.setText(i + 1, E::AccountNumberColumn, r.number);
        sheet.setText(i + 1, E::AccountNameColumn, r.name);
        sheet.setText(i + 1, E::DebitColumn, r.debit);
        sheet.setText(i + 1, E::CreditColumn, r.credit);
        sheet.setText(i + 1, E::CurrencyColumn, r.currency);
        sheet.setText(i + 1, E::RateColumn, r.rate);
        sheet.setText(i + 1, E::ReferenceColumn, r.reference);
        sheet.setText(i + 1, E::DescriptionColumn, r.description);
    }
    sheet.RenumberRows();
    EntryDocument d;
    d.number = number;
    d.date = QStringLiteral("2026/03/04");
    d.lines = sheet.lines();
    d.totalDebit = sheet.totalDebitText();
    d.totalCredit = sheet.totalCreditText();
    d.differenceAccount = {240001, QStringLiteral("فارق سعر الصرف")};
    d.entryEditAllowed = Program().EntryEditAllowed;
    d.user = Program().CurrentUserNo;
    return d;
}

// A balanced two-line entry in the base currency.
QList<Row> balanced()
{
    return {{QStringLiteral("محمد علي"), QStringLiteral("100"), {}, {}, {}, QStringLiteral("55"), QStringLiteral("اول")},
            {QStringLiteral("شركة النور"), {}, QStringLiteral("100"), {}, {}, {}, QStringLiteral("ثاني")}};
}

struct SaveFixture : EntryBooks
{
    ScriptedPrompts prompts;
    SaveFixture() { books.useExportTool(); }

    EntrySaveResult save(const EntryDocument &d)
    {
        EntrySave save(db());
        return save.SaveEntry(d, [this](const QString &question) {
            return ArabicMsgBox(nullptr, question, Program().ProgramTitle, vbYesNo) == vbYes;
        });
    }
    QStringList queued() { return books.exportedRecords(); }
};

} // namespace

class TestEntrySave : public QObject
{
    Q_OBJECT

private slots:
    void storesTheLinesInGridOrderWithTheDifferenceLineLast()
    {
        SaveFixture f;
        // 100 $ at 3.75 against 370 in base: 5 more on the debit side.
        const EntryDocument d = document({
            {QStringLiteral("محمد علي"), QStringLiteral("100"), {}, QStringLiteral("$"), QStringLiteral("3.75"), QStringLiteral("1,234"), QStringLiteral("12 دفعة")},
            {QStringLiteral("شركة النور"), {}, QStringLiteral("300"), {}, {}, {}, {}},
            {QStringLiteral("صندوق الفرع"), {}, QStringLiteral("70"), {}, {}, {}, QStringLiteral("نقد")},
        });
        const EntrySaveResult r = f.save(d);
        QCOMPARE(r.outcome, EntrySaveResult::Stored);
        QCOMPARE(r.storedLines, 4);
        QCOMPARE(f.stored(), QStringList({
            "7|20001|375|0|100|0|2|3.75|1234|12 دفعة|2",
            "7|30001|0|300|0|300|1|1|0||2",
            "7|60002|0|70|0|70|1|1|0|نقد|2",
            "7|240001|0|5|0|5|1|1|0|فارق سعر صرف عمله|2"}));
        QCOMPARE(f.queued(), QStringList({
            "N*MY*3*7*2026*20001*100*0*2*3.75*375*0*1234*12*0*2*0*0*0*0*0*0*0",
            "N*MY*3*7*2026*30001*0*300*1*1*0*300*0*0*0*2*0*0*0*0*0*0*0",
            "N*MY*3*7*2026*60002*0*70*1*1*0*70*0*0*0*2*0*0*0*0*0*0*0",
            "N*MY*3*7*2026*240001*0*5*1*1*0*5*0*0*0*2*0*0*0*0*0*0*0"}));
        QCOMPARE(f.books.count(QStringLiteral("export_pending")), 0);
        QCOMPARE(Program().DocumentDateText, QStringLiteral("2026/03/04"));
        QVERIFY(f.prompts.messages().isEmpty());
    }

    void theDifferenceLineTakesTheOtherSide_data()
    {
        QTest::addColumn<QString>("debit");
        QTest::addColumn<QString>("credit");
        QTest::addColumn<QString>("line");
        QTest::newRow("+0.5: credited") << "100.5" << "100" << "240001|0|0.5|0|0.5|1|1";
        QTest::newRow("-0.5: debited") << "100" << "100.5" << "240001|0.5|0|0.5|0|1|1";
    }
    void theDifferenceLineTakesTheOtherSide()
    {
        QFETCH(QString, debit);
        QFETCH(QString, credit);
        QFETCH(QString, line);
        SaveFixture f;
        QList<Row> rows = balanced();
        rows[0].debit = debit;
        rows[1].credit = credit;
        QCOMPARE(f.save(document(rows)).outcome, EntrySaveResult::Stored);
        const QStringList stored = f.stored();
        QCOMPARE(stored.size(), 3);
        QVERIFY2(stored.last().startsWith(QStringLiteral("7|") + line), qPrintable(stored.last()));
        const QStringList parts = line.split(QLatin1Char('|'));
        QVERIFY(f.queued().last().startsWith(QStringLiteral("N*MY*3*7*2026*240001*%1*%2*1*1*%3*%4*")
                                                 .arg(parts[3], parts[4], parts[1], parts[2])));
    }

    void theStoredLinesBalanceAtAnySize_data()
    {
        QTest::addColumn<QStringList>("debits");    // amount@rate, in dollars when a rate is given
        QTest::addColumn<QStringList>("credits");   // in the base currency
        QTest::addColumn<QString>("line");          // the difference line's base debit|credit
        QTest::newRow("totals past 10^11") << QStringList{"10000000000.01@3.75", "10000000000.01@4.12", "10000000000.01@4.5"}
                                           << QStringList{"123700000000.12"} << "0|0.0037";
        QTest::newRow("credit larger near 10^12") << QStringList{"999999999999.9"} << QStringList{"999999999999.99"}
                                                  << "0.09|0";
        QTest::newRow("two halves of 10^12") << QStringList{"499999999999.975", "499999999999.975"}
                                             << QStringList{"999999999999.9"} << "0|0.05";
        // Held as 3,000,000,000,000.0297851...: each amount counts as typed.
        QTest::newRow("halves of 3,000,000,000,000.03")
            << QStringList{"1500000000000.01", "1500000000000.02"} << QStringList{"3000000000000.03"} << "";
        QTest::newRow("thirds of 3,000,000,000,000.03")
            << QStringList{"2000000000000.01", "1000000000000.02"} << QStringList{"3000000000000.03"} << "";
        QTest::newRow("balanced past 10^11") << QStringList{"60000000000.01@2", "0.0002"}
                                             << QStringList{"120000000000.02", "0.0002"} << "";
    }
    void theStoredLinesBalanceAtAnySize()
    {
        QFETCH(QStringList, debits);
        QFETCH(QStringList, credits);
        QFETCH(QString, line);
        SaveFixture f;
        QList<Row> rows;
        for (const QString &debit : debits) {
            const QStringList parts = debit.split(QLatin1Char('@'));
            rows.append({QStringLiteral("محمد علي"), parts[0], {}, parts.size() > 1 ? QStringLiteral("$") : QString(),
                         parts.value(1), {}, {}});
        }
        for (const QString &credit : credits)
            rows.append({QStringLiteral("شركة النور"), {}, credit, {}, {}, {}, {}});
        const EntrySaveResult r = f.save(document(rows));
        QCOMPARE(r.outcome, EntrySaveResult::Stored);
        QCOMPARE(f.storedBalance().signAt(4), 0);
        const QStringList stored = f.stored();
        QCOMPARE(stored.size(), rows.size() + (line.isEmpty() ? 0 : 1));
        if (!line.isEmpty())
            QCOMPARE(stored.last().section(QLatin1Char('|'), 1, 3), QStringLiteral("240001|") + line);
    }

    void aDifferenceNoLineCanHoldIsRefused()
    {
        // 999999999999998.9999 has more digits than a double keeps: no
        // single line could bring this entry to 0.
        SaveFixture f;
        QList<Row> rows = balanced();
        rows[0].debit = QStringLiteral("999999999999999");
        rows[1].credit = QStringLiteral("0.0001");
        const EntrySaveResult r = f.save(document(rows));
        QCOMPARE(r.messageNo, int(EntrySave::AmountsMessage));
        QCOMPARE(f.lines(), 0);
        QVERIFY(f.queued().isEmpty());
    }

    void aBalancedEntryHasNoDifferenceLine()
    {
        SaveFixture f;
        EntryDocument d = document(balanced());
        d.differenceAccount = {};
        QCOMPARE(f.save(d).outcome, EntrySaveResult::Stored);
        QCOMPARE(f.lines(), 2);
        QCOMPARE(f.queued().size(), 2);
    }

    void refusalsLeaveTheBooksAlone_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<int>("messageNo");
        QTest::newRow("empty number") << "number=" << 1;
        QTest::newRow("number 0") << "number=0" << 1;
        QTest::newRow("number begins with a letter") << "number=a12" << 1;
        QTest::newRow("negative number") << "number=-4" << 1;
        QTest::newRow("fraction") << "number=2.5" << 1;
        QTest::newRow("16 digits") << "number=1234567890123456" << 1;
        QTest::newRow("one side only") << "credit=" << 2;
        QTest::newRow("no difference account") << "unbalanced" << 2;
        QTest::newRow("text after an amount") << "debit=100abc" << 2;
        QTest::newRow("negative rate") << "rate=-2" << 2;
        QTest::newRow("text after the rate") << "rate=3x" << 2;
        QTest::newRow("unknown symbol") << "currency=XYZ" << 2;
        QTest::newRow("text after the reference") << "reference=12abc" << 2;
        QTest::newRow("unknown account") << "name=حساب مجهول" << 3;
        QTest::newRow("two accounts of the name") << "twins" << 8;
        QTest::newRow("number without a name") << "nameless" << 9;
        QTest::newRow("missing currency") << "missing currency" << 10;
        QTest::newRow("no date") << "date=2026/02/30" << 7;
        QTest::newRow("number taken") << "taken" << 6;
    }
    void refusalsLeaveTheBooksAlone()
    {
        QFETCH(QString, what);
        QFETCH(int, messageNo);
        SaveFixture f;
        f.books.db().exec(QStringLiteral(
            "INSERT INTO moneylst (date1_money, no_money, type_money, hesab_money, maden_money, daen_money, "
            "maden2_money, daen2_money, umlah_money, sarf_money, hoaleh_money, notes_money, user_money) "
            "VALUES ('2026/01/05', 3, 3, 20001, 1, 0, 1, 0, 1, 1, 0, 'x', 1)"));
        QList<Row> rows = balanced();
        const QString value = what.section(QLatin1Char('='), 1);
        if (what.startsWith(QStringLiteral("credit=")))
            rows[1].credit = value;
        else if (what == QStringLiteral("unbalanced"))
            rows[1].credit = QStringLiteral("90");
        else if (what.startsWith(QStringLiteral("currency=")))
            rows[1].currency = value;
        else if (what.startsWith(QStringLiteral("reference=")))
            rows[0].reference = value;
        else if (what.startsWith(QStringLiteral("name=")))
            rows[1].name = value;
        else if (what == QStringLiteral("twins")) {
            f.books.addAccount(20002, QStringLiteral("شركة النور"), 2);
        } else if (what == QStringLiteral("nameless"))
            rows.append({{}, {}, {}, {}, {}, {}, {}, QStringLiteral("50009")});
        EntryDocument d = document(rows, what.startsWith(QStringLiteral("number=")) ? value
                                         : what == QStringLiteral("taken") ? QStringLiteral("3") : QStringLiteral("7"));
        if (what == QStringLiteral("unbalanced"))
            d.differenceAccount = {};
        if (what == QStringLiteral("missing currency")) {
            d.lines[1].cells[E::CurrencyColumn].clear();
            d.lines[1].missingCurrency = 9;
        }
        if (what.startsWith(QStringLiteral("date=")))
            d.date = value;
        // Texts the recompute would not leave standing, as a stale grid would show them.
        if (what.startsWith(QStringLiteral("debit=")))
            d.lines[0].cells[E::DebitColumn] = value;
        if (what.startsWith(QStringLiteral("rate=")))
            d.lines[1].cells[E::RateColumn] = value;
        const int before = f.lines();
        const EntrySaveResult r = f.save(d);
        QCOMPARE(r.messageNo, messageNo);
        QCOMPARE(r.message, EntrySave::message(messageNo));
        QVERIFY(r.outcome != EntrySaveResult::Stored);
        QCOMPARE(f.lines(), before);
        QVERIFY(f.queued().isEmpty());
    }

    void anEntryNumberIsReadByItsLeadingNumber()
    {
        SaveFixture f;
        QCOMPARE(f.save(document(balanced(), QStringLiteral("12abc"))).outcome, EntrySaveResult::Stored);
        QCOMPARE(f.lines(QStringLiteral("no_money = 12")), 2);
    }

    void aDebitTotalOfOneHundredMillionthPasses()
    {
        SaveFixture f;
        QList<Row> rows = balanced();
        rows[0].debit = rows[1].credit = QStringLiteral("0.00000001");
        EntryDocument d = document(rows);
        // The base columns keep four decimals; the totals as the boxes show them.
        d.totalDebit = d.totalCredit = QStringLiteral("0.00000001");
        QCOMPARE(f.save(d).outcome, EntrySaveResult::Stored);
        d.totalDebit = QStringLiteral("0.000000009");
        d.number = QStringLiteral("8");
        QCOMPARE(f.save(d).messageNo, int(EntrySave::AmountsMessage));
    }

    void aPickedAccountStaysWhenItsNameIsTheRows()
    {
        SaveFixture f;
        f.books.addAccount(20002, QStringLiteral("شركة النور"), 2);
        QList<Row> rows = balanced();
        rows[1].number = QStringLiteral("20002");
        rows[0].number = QStringLiteral("30001");   // a number whose name is another: the name decides
        const EntrySaveResult r = f.save(document(rows));
        QCOMPARE(r.outcome, EntrySaveResult::Stored);
        QCOMPARE(r.resolved, (QVector<QPair<int, qint64>>{{1, 20001}, {2, 20002}}));
        QCOMPARE(f.lines(QStringLiteral("hesab_money = 20002")), 1);
    }

    void rowsWithoutANameAreSkippedAndNamedZerosStored()
    {
        SaveFixture f;
        QList<Row> rows = balanced();
        rows.insert(1, {{}, QStringLiteral("0"), {}, QStringLiteral("$"), QStringLiteral("3.75"), QStringLiteral("9"),
                        QStringLiteral("لا شيء")});
        rows.append({QStringLiteral("صندوق الفرع"), {}, {}, {}, {}, {}, {}});
        QCOMPARE(f.save(document(rows)).outcome, EntrySaveResult::Stored);
        QCOMPARE(f.stored().size(), 3);
        QVERIFY(f.stored().at(2).startsWith(QStringLiteral("7|60002|0|0|0|0|1|1|0|")));
    }

    void aLineWithAmountsAndNoAccountIsRefusedByItsRow_data()
    {
        QTest::addColumn<int>("at");            // where the unnamed line goes among the two named ones
        QTest::addColumn<QString>("debit");
        QTest::addColumn<QString>("credit");
        QTest::addColumn<bool>("namedCredit");  // the second named line keeps its credit of 100
        QTest::addColumn<int>("row");           // the line the message names
        QTest::newRow("the other side of a named debit") << 1 << "" << "100" << false << 2;
        QTest::newRow("a credit after the lines") << 2 << "" << "100" << true << 3;
        QTest::newRow("a debit between the lines") << 1 << "50" << "" << true << 2;
        QTest::newRow("a foreign amount") << 2 << "" << "10" << true << 3;
        QTest::newRow("text in an amount cell") << 2 << "abc" << "" << true << 3;
        QTest::newRow("a negative amount") << 0 << "-5" << "" << true << 1;
    }
    void aLineWithAmountsAndNoAccountIsRefusedByItsRow()
    {
        QFETCH(int, at);
        QFETCH(QString, debit);
        QFETCH(QString, credit);
        QFETCH(bool, namedCredit);
        QFETCH(int, row);
        SaveFixture f;
        QList<Row> rows = balanced();
        if (!namedCredit)
            rows.removeLast();
        rows.insert(at, {{}, debit, credit, QStringLiteral("$"), {}, {}, QStringLiteral("بلا حساب")});
        const EntrySaveResult r = f.save(document(rows));
        QCOMPARE(r.outcome, EntrySaveResult::Refused);
        QCOMPARE(r.messageNo, int(EntrySave::NamelessAmountMessage));
        QCOMPARE(r.message, EntrySave::message(EntrySave::NamelessAmountMessage, row));
        QVERIFY2(r.message.contains(QStringLiteral("السطر رقم %1 ").arg(row)), qPrintable(r.message));
        QCOMPARE(f.lines(), 0);
        QVERIFY(f.queued().isEmpty());
    }

    void anAmountNoNumberHoldsIsRefused_data()
    {
        const QString tooLarge = QStringLiteral("1") + QString(309, QLatin1Char('0'));
        const QString e200 = QStringLiteral("1") + QString(200, QLatin1Char('0'));
        const QString eMinus200 = QStringLiteral("0.") + QString(199, QLatin1Char('0')) + QStringLiteral("1");
        QTest::addColumn<int>("method");
        QTest::addColumn<QString>("debit");
        QTest::addColumn<QString>("credit");
        QTest::addColumn<QString>("rate");
        // A third named line beside a balanced entry.
        QTest::newRow("credit of 1 and 309 zeros") << 2 << "" << tooLarge << "";
        QTest::newRow("debit of 400 nines") << 0 << QString(400, QLatin1Char('9')) << "" << "";
        QTest::newRow("rate of 400 nines") << 2 << "" << "" << QString(400, QLatin1Char('9'));
        QTest::newRow("product overflows") << 2 << e200 << "" << e200;
        QTest::newRow("quotient overflows") << 0 << "" << e200 << eMinus200;
    }
    void anAmountNoNumberHoldsIsRefused()
    {
        QFETCH(int, method);
        QFETCH(QString, debit);
        QFETCH(QString, credit);
        QFETCH(QString, rate);
        SaveFixture f;
        Program().ExchangeRateMethod = method;
        QList<Row> rows = balanced();
        rows.append({QStringLiteral("صندوق الفرع"), debit, credit, {}, rate, {}, {}});
        const EntrySaveResult r = f.save(document(rows));
        QCOMPARE(r.messageNo, int(EntrySave::AmountsMessage));
        QCOMPARE(f.lines(), 0);
        QVERIFY(f.queued().isEmpty());
    }

    void replacingAsksAndNeedsThePermission()
    {
        SaveFixture f;
        QList<Row> first = balanced();
        first[0].debit = QStringLiteral("100.5");
        QCOMPARE(f.save(document(first)).outcome, EntrySaveResult::Stored);
        QCOMPARE(f.lines(), 3);
        const int notices = int(f.queued().size());
        const QStringList before = f.stored();

        Program().EntryEditAllowed = 1;
        f.prompts.answer(vbNo);
        EntrySaveResult r = f.save(document(balanced()));
        QCOMPARE(r.messageNo, int(EntrySave::CancelledMessage));
        QCOMPARE(f.prompts.asked.last().prompt, EntrySave::message(EntrySave::ReplaceQuestion));
        QCOMPARE(f.stored(), before);

        f.prompts.answer(vbYes);
        r = f.save(document(balanced()));
        QCOMPARE(r.outcome, EntrySaveResult::Stored);
        QCOMPARE(f.lines(), 2);   // the old difference line went with the rest
        const QStringList queued = f.queued();
        QCOMPARE(queued.size(), notices + 2);
        for (const QString &n : queued)
            QVERIFY(!n.startsWith(QStringLiteral("D*")));

        Program().EntryEditAllowed = 0;
        r = f.save(document(first));
        QCOMPARE(r.messageNo, int(EntrySave::NumberTakenMessage));
        QCOMPARE(f.lines(), 2);
        QVERIFY(f.prompts.unexpected.isEmpty());
    }

    // Another copy deletes a line's account or currency while the replace
    // question stands: Yes stores nothing, and the stored entry stays whole.
    void aRowGoneDuringTheReplaceQuestionRefusesTheEntry_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("currency");
        QTest::addColumn<QString>("deletion");
        QTest::addColumn<int>("messageNo");
        QTest::newRow("the account") << "صندوق الفرع" << "" << "DELETE FROM hesabat WHERE no_hesabat = 60002"
                                     << int(EntrySave::GoneAccountMessage);
        QTest::newRow("the currency") << "محمد علي" << "$" << "DELETE FROM umlaat WHERE id_umlat = 2"
                                      << int(EntrySave::GoneCurrencyMessage);
        QTest::newRow("the entry replaced") << "محمد علي" << "" << "DELETE FROM moneylst WHERE type_money = 3"
                                            << int(EntrySave::GoneEntryMessage);
    }
    void aRowGoneDuringTheReplaceQuestionRefusesTheEntry()
    {
        QFETCH(QString, account);
        QFETCH(QString, currency);
        QFETCH(QString, deletion);
        QFETCH(int, messageNo);
        SaveFixture f;
        QCOMPARE(f.save(document(balanced())).outcome, EntrySaveResult::Stored);
        const QStringList before = f.stored();
        const QStringList queuedBefore = f.queued();

        QList<Row> changed = balanced();
        changed[0].name = account;
        if (!currency.isEmpty()) {
            changed[0].currency = currency;
            changed[0].rate = QStringLiteral("3.75");
            changed[1].credit = QStringLiteral("375");
        }
        Program().EntryEditAllowed = 1;
        f.prompts.answerAfter(vbYes, [&] { QVERIFY(f.db().exec(deletion)); });
        const EntrySaveResult r = f.save(document(changed));
        QCOMPARE(f.prompts.asked.first().prompt, EntrySave::message(EntrySave::ReplaceQuestion));
        QCOMPARE(r.outcome, EntrySaveResult::Refused);
        QCOMPARE(r.messageNo, messageNo);
        QCOMPARE(r.message, EntrySave::message(messageNo, 1));
        QCOMPARE(f.stored(), messageNo == EntrySave::GoneEntryMessage ? QStringList() : before);
        QCOMPARE(f.queued(), queuedBefore);
        QVERIFY(f.prompts.unexpected.isEmpty());
    }

    void aFailedInsertLeavesNoLineAndNoNotice_data()
    {
        QTest::addColumn<QString>("insert");
        QTest::newRow("the third line") << "INSERT INTO moneylst";
        QTest::newRow("the third line's notice") << "INSERT INTO export_pending";
    }
    void aFailedInsertLeavesNoLineAndNoNotice()
    {
        QFETCH(QString, insert);
        SaveFixture f;
        int inserts = 0;
        f.db().setFailureHook([&inserts, insert](const QString &sql) {
            return sql.startsWith(insert) && ++inserts == 3;
        });
        const EntryDocument d = document({
            {QStringLiteral("محمد علي"), QStringLiteral("100"), {}, {}, {}, {}, {}},
            {QStringLiteral("شركة النور"), {}, QStringLiteral("60"), {}, {}, {}, {}},
            {QStringLiteral("صندوق الفرع"), {}, QStringLiteral("40"), {}, {}, {}, {}},
        });
        const EntrySaveResult r = f.save(d);
        f.db().setFailureHook({});
        QCOMPARE(r.outcome, EntrySaveResult::Failed);
        QCOMPARE(r.messageNo, int(EntrySave::StoreFailedMessage));
        QCOMPARE(f.lines(), 0);
        QVERIFY(f.queued().isEmpty());
        QCOMPARE(f.books.count(QStringLiteral("export_pending")), 0);
    }

    // A reading the save cannot make refuses it with that reading's message,
    // never with one about the lines it could not judge.
    void aReadingThatFailsStoresNothing_data()
    {
        QTest::addColumn<QString>("failing");
        QTest::addColumn<QString>("picked");
        QTest::addColumn<QString>("what");
        QTest::newRow("the currencies") << "FROM umlaat" << "" << "قائمة العملات";
        QTest::newRow("an account by its name") << "WHERE nam_hesabat = ?" << "" << "حسابات القيد";
        QTest::newRow("a picked account's name") << "SELECT nam_hesabat FROM hesabat" << "20001" << "حسابات القيد";
    }
    void aReadingThatFailsStoresNothing()
    {
        QFETCH(QString, failing);
        QFETCH(QString, picked);
        QFETCH(QString, what);
        SaveFixture f;
        QList<Row> rows = balanced();
        rows[0].number = picked;
        f.db().setFailureHook([failing](const QString &sql) { return sql.contains(failing); });
        const EntrySaveResult r = f.save(document(rows));
        f.db().setFailureHook({});
        QCOMPARE(r.outcome, EntrySaveResult::Failed);
        QCOMPARE(r.message, ReadFailureMessage(DbResult::failure(1, {}, {}), what));
        QCOMPARE(f.lines(), 0);
        QVERIFY(f.queued().isEmpty());
    }

    void aClosedExportFileKeepsTheNoticesPending()
    {
        SaveFixture f;
        QVERIFY(QFile::remove(f.books.path(QStringLiteral("export/ab/Vasks.sam"))));
        QCOMPARE(f.save(document(balanced())).outcome, EntrySaveResult::Stored);
        QCOMPARE(f.lines(), 2);
        QCOMPARE(f.books.count(QStringLiteral("export_pending")), 2);
        QVERIFY(f.prompts.messages().isEmpty());
    }

    void withoutTheExportToolEachLineSaysSoAndTheEntryIsStored()
    {
        EntryBooks books;
        ScriptedPrompts prompts;
        EntrySave save(books.db());
        const EntrySaveResult r = save.SaveEntry(document(balanced()), {});
        QCOMPARE(r.outcome, EntrySaveResult::Stored);
        QCOMPARE(books.lines(), 2);
        QCOMPARE(prompts.messages().size(), 2);
    }

    void theDifferenceAccountComesFromTheSettingsRow()
    {
        EntryBooks books;
        ExchangeDifferenceRow row = ExchangeDifferenceRow::LoadExchangeDifferenceAccount(books.db());
        QCOMPARE(row.accountNo, 240001.0);
        QCOMPARE(row.accountName, QStringLiteral("فارق سعر الصرف"));
        books.db().exec(QStringLiteral("UPDATE stng SET s1 = 99999 WHERE no_stng = 3001"));
        DbResult read = DbResult::failure(1, {}, {});
        row = ExchangeDifferenceRow::LoadExchangeDifferenceAccount(books.db(), &read);
        QVERIFY(read);
        QVERIFY(!row.exists());

        books.db().setFailureHook([](const QString &sql) { return sql.contains(QStringLiteral("FROM (stng")); });
        row = ExchangeDifferenceRow::LoadExchangeDifferenceAccount(books.db(), &read);
        books.db().setFailureHook({});
        QVERIFY(!read);
        QVERIFY(!row.exists());
    }
};

QTEST_MAIN(TestEntrySave)
#include "test_entry_save.moc"
