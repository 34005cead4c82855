#include "EntryAmounts.h"
#include "EntrySheet.h"

#include <QTest>

namespace {

using E = EntrySheet;

// A sheet with the base currency "محلي" and a dollar (id 2) at 3.75.
EntrySheet makeSheet(int method = 2)
{
    EntrySheet sheet;
    sheet.setExchangeRateMethod(method);
    sheet.setBaseCurrencySymbol(QStringLiteral("محلي"));
    sheet.setCurrencyLookup([](const QString &text) -> std::optional<EntryCurrency> {
        if (text == QStringLiteral("$") || text.startsWith(QLatin1Char('2')))
            return EntryCurrency{2, QStringLiteral("$"), 3.75};
        if (text == QStringLiteral("محلي") || text.startsWith(QLatin1Char('1')))
            return EntryCurrency{1, QStringLiteral("محلي"), 1};
        return std::nullopt;
    });
    sheet.LayOut();
    return sheet;
}

QString column(const EntrySheet &sheet, int c)
{
    QStringList out;
    for (int row = 1; row <= sheet.lineCount(); ++row)
        out << sheet.text(row, c);
    return out.join(QLatin1Char(','));
}

void typeInto(EntrySheet &sheet, int row, int c, const QString &text)
{
    sheet.moveTo(row, c);
    sheet.keyPressed();
    sheet.typeText(text);
}

} // namespace

class TestEntrySheet : public QObject
{
    Q_OBJECT

private slots:
    void theRuleConvertsAndRoundsHalfUp_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("base");
        QTest::newRow("multiply") << 2 << "100" << "3.75" << "375";
        QTest::newRow("divide") << 0 << "375" << "3.75" << "100";
        QTest::newRow("divide, four decimals") << 1 << "2.5" << "3" << "0.8333";
        QTest::newRow("a half goes up") << 2 << "0.00005" << "1" << "0.0001";
        QTest::newRow("a negative half goes up to 0") << 2 << "-0.00005" << "1" << "0";
        QTest::newRow("1.23455") << 0 << "1.23455" << "1" << "1.2346";
        QTest::newRow("-1.23455") << 0 << "-1.23455" << "1" << "-1.2345";
        QTest::newRow("just below a half") << 2 << "12.34565" << "1" << "12.3456";
        QTest::newRow("group separators") << 2 << "1,500" << "2" << "3000";
        QTest::newRow("rate 0 counts as 1") << 2 << "7" << "0" << "7";
        QTest::newRow("empty rate counts as 1") << 0 << "7" << "" << "7";
        QTest::newRow("text rate counts as 1") << 0 << "7" << "abc" << "7";
        QTest::newRow("text after the amount: no base") << 2 << "12abc" << "1" << "0";
        QTest::newRow("decimal comma: no base") << 2 << "1500,75" << "1" << "0";
        // Kept for the save to refuse, not taken as a rate of 1.
        QTest::newRow("decimal comma in the rate: no base") << 2 << "100" << "0,5" << "0";
    }
    void theRuleConvertsAndRoundsHalfUp()
    {
        QFETCH(int, method);
        QFETCH(QString, amount);
        QFETCH(QString, rate);
        QFETCH(QString, base);
        EntrySheet sheet = makeSheet(method);
        sheet.setText(1, E::DebitColumn, amount);
        sheet.setText(1, E::RateColumn, rate);
        sheet.setText(2, E::CreditColumn, amount);
        sheet.setText(2, E::RateColumn, rate);
        sheet.RecomputeEntry();
        QCOMPARE(sheet.text(1, E::BaseDebitColumn), base);
        QCOMPARE(sheet.text(2, E::BaseCreditColumn), base);
        QCOMPARE(sheet.totalDebitText(), base);
        QCOMPARE(sheet.differenceText(), QStringLiteral("0"));
        QVERIFY(sheet.text(1, E::RateColumn) != QStringLiteral("0"));
    }

    void theReaderRefusesTextAfterTheNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("readable");
        QTest::newRow("empty") << "" << 0.0 << true;
        QTest::newRow("plain") << "12.5" << 12.5 << true;
        QTest::newRow("grouped") << "1,500.25" << 1500.25 << true;
        QTest::newRow("arabic separator") << QStringLiteral("1٬500") << 1500.0 << true;
        QTest::newRow("negative") << "-3" << -3.0 << true;
        QTest::newRow("blanks around") << " 4 " << 4.0 << true;
        QTest::newRow("letters after") << "12abc" << 12.0 << false;
        QTest::newRow("exponent") << "1e5" << 1.0 << false;
        QTest::newRow("two points") << "1.2.3" << 1.2 << false;
        QTest::newRow("no digits") << "abc" << 0.0 << false;
        QTest::newRow("decimal comma") << "1500,75" << 1500.0 << false;
    }
    void theReaderRefusesTextAfterTheNumber()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QFETCH(bool, readable);
        const EntryAmounts::Reading r = EntryAmounts::ReadNumber(text);
        QCOMPARE(r.value, value);
        QCOMPARE(r.readable, readable);
    }

    void aFreshSheetHasTwoEmptyLines()
    {
        EntrySheet sheet = makeSheet();
        QCOMPARE(sheet.lineCount(), 2);
        QCOMPARE(sheet.currentRow(), 1);
        QCOMPARE(sheet.currentColumn(), int(E::AccountNameColumn));
        QCOMPARE(column(sheet, E::LineNumberColumn), QStringLiteral("1,2"));
        QCOMPARE(column(sheet, E::CurrencyColumn), QStringLiteral("محلي,محلي"));
        QCOMPARE(column(sheet, E::RateColumn), QStringLiteral("1,1"));
        QCOMPARE(column(sheet, E::BaseDebitColumn), QStringLiteral("0,0"));
        QCOMPARE(sheet.totalDebitText(), QStringLiteral("0"));
    }

    void totalsAreExactSums()
    {
        EntrySheet sheet = makeSheet();
        sheet.setText(1, E::DebitColumn, QStringLiteral("0.1"));
        sheet.setText(2, E::DebitColumn, QStringLiteral("0.2"));
        sheet.setLineCount(3);
        sheet.setText(3, E::CreditColumn, QStringLiteral("0.25"));
        sheet.RecomputeEntry();
        QCOMPARE(sheet.totalDebitText(), QStringLiteral("0.3"));
        QCOMPARE(sheet.totalCreditText(), QStringLiteral("0.25"));
        QCOMPARE(sheet.differenceText(), QStringLiteral("0.05"));

        // 3,000,000,000,000.03 is held as ...0.0297851: it counts as typed.
        sheet.setText(1, E::DebitColumn, QStringLiteral("1,500,000,000,000.01"));
        sheet.setText(2, E::DebitColumn, QStringLiteral("1500000000000.02"));
        sheet.setText(3, E::CreditColumn, QStringLiteral("3000000000000.03"));
        sheet.RecomputeEntry();
        QCOMPARE(sheet.totalDebitText(), QStringLiteral("3000000000000.03"));
        QCOMPARE(sheet.totalCreditText(), QStringLiteral("3000000000000.03"));
        QCOMPARE(sheet.differenceText(), QStringLiteral("0"));
    }

    void enterWalksTheLine()
    {
        EntrySheet sheet = makeSheet();
        QCOMPARE(sheet.enter(), E::EnterResult::OpenPicker);
        sheet.pickAccount(20001, QStringLiteral("محمد علي"));
        QCOMPARE(sheet.currentColumn(), int(E::DebitColumn));
        QCOMPARE(sheet.text(1, E::AccountNumberColumn), QStringLiteral("20001"));
        QVERIFY(!sheet.nameTyped(1));
        // Empty debit to credit and back.
        sheet.enter();
        QCOMPARE(sheet.currentColumn(), int(E::CreditColumn));
        sheet.enter();
        QCOMPARE(sheet.currentColumn(), int(E::DebitColumn));
        sheet.typeText(QStringLiteral("100"));
        sheet.enter();
        QCOMPARE(sheet.currentColumn(), int(E::CurrencyColumn));
        QCOMPARE(sheet.text(1, E::BaseDebitColumn), QStringLiteral("100"));
        sheet.backspace();
        for (int i = 0; i < 4; ++i)
            sheet.backspace();   // the symbol is gone, and more Backspace changes nothing
        QCOMPARE(sheet.text(1, E::CurrencyColumn), QString());
        sheet.typeText(QStringLiteral("2"));
        sheet.enter();
        QCOMPARE(sheet.currentColumn(), int(E::RateColumn));
        QCOMPARE(sheet.text(1, E::CurrencyColumn), QStringLiteral("$"));
        QCOMPARE(sheet.text(1, E::RateColumn), QStringLiteral("3.75"));
        QCOMPARE(sheet.text(1, E::BaseDebitColumn), QStringLiteral("375"));
        sheet.enter();
        QCOMPARE(sheet.currentColumn(), int(E::ReferenceColumn));
        sheet.enter();
        QCOMPARE(sheet.currentColumn(), int(E::DescriptionColumn));
        QCOMPARE(sheet.enter(), E::EnterResult::OpenDescriptionEditor);
        QCOMPARE(sheet.lineCount(), 2);
        sheet.finishDescription(1, QStringLiteral("دفعة"));
        QCOMPARE(sheet.text(1, E::DescriptionColumn), QStringLiteral("دفعة"));
        QCOMPARE(sheet.currentRow(), 2);
        QCOMPARE(sheet.currentColumn(), int(E::AccountNameColumn));
        // Entering the last line added one below it.
        QCOMPARE(sheet.lineCount(), 3);
        // The description editor of the last line: one more line again.
        sheet.moveTo(3, E::DescriptionColumn);
        QCOMPARE(sheet.lineCount(), 4);
        sheet.moveTo(4, E::DescriptionColumn);
        sheet.finishDescription(4, QString());
        QCOMPARE(sheet.currentRow(), 5);
        QCOMPARE(sheet.lineCount(), 6);
        QCOMPARE(column(sheet, E::LineNumberColumn), QStringLiteral("1,2,3,4,5,6"));
    }

    void enterElsewhereGoesDownTheColumn_data()
    {
        QTest::addColumn<int>("c");
        QTest::addColumn<QString>("text");
        QTest::newRow("account number") << int(E::AccountNumberColumn) << "";
        QTest::newRow("line number") << int(E::LineNumberColumn) << "";
        QTest::newRow("empty base debit") << int(E::BaseDebitColumn) << "";
        QTest::newRow("zero base credit") << int(E::BaseCreditColumn) << "0";
    }
    void enterElsewhereGoesDownTheColumn()
    {
        QFETCH(int, c);
        QFETCH(QString, text);
        EntrySheet sheet = makeSheet();
        sheet.moveTo(2, c);   // the last line: one is added
        QCOMPARE(sheet.lineCount(), 3);
        sheet.moveTo(3, c);
        QCOMPARE(sheet.lineCount(), 4);
        sheet.setText(4, c, text);
        sheet.moveTo(4, c);
        const QString before = sheet.text(4, c);
        sheet.enter();
        QCOMPARE(sheet.currentRow(), 5);
        QCOMPARE(sheet.currentColumn(), c);
        QCOMPARE(sheet.text(4, c), before);
        QCOMPARE(sheet.lineCount(), 6);
    }

    void aTypedBaseAmountDerivesTheRate_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("base");
        QTest::newRow("multiply") << 2 << "100" << "5" << "500";
        QTest::newRow("divide") << 0 << "100" << "0.2" << "500";
        QTest::newRow("no amount, multiply") << 2 << "" << "1" << "0";
        QTest::newRow("no amount, divide") << 0 << "" << "1" << "0";
    }
    void aTypedBaseAmountDerivesTheRate()
    {
        QFETCH(int, method);
        QFETCH(QString, amount);
        QFETCH(QString, rate);
        QFETCH(QString, base);
        EntrySheet sheet = makeSheet(method);
        sheet.setText(1, E::CreditColumn, amount);
        sheet.RecomputeEntry();
        // The computed base amount is typed over.
        sheet.moveTo(1, E::BaseCreditColumn);
        while (!sheet.text(1, E::BaseCreditColumn).isEmpty())
            sheet.backspace();
        sheet.typeText(QStringLiteral("500"));
        QCOMPARE(sheet.enter(), E::EnterResult::Moved);
        QCOMPARE(sheet.currentColumn(), int(E::ReferenceColumn));
        QCOMPARE(sheet.text(1, E::RateColumn), rate);
        QCOMPARE(sheet.text(1, E::BaseCreditColumn), base);
    }

    void leavingTheCurrencyCellResolvesIt()
    {
        EntrySheet sheet = makeSheet();
        sheet.setText(1, E::DebitColumn, QStringLiteral("10"));
        typeInto(sheet, 1, E::CurrencyColumn, QString());
        sheet.setText(1, E::CurrencyColumn, QStringLiteral("$"));
        sheet.moveTo(1, E::RateColumn);
        QCOMPARE(sheet.text(1, E::RateColumn), QStringLiteral("3.75"));
        // A typed rate gives way to the default when the currency is left again.
        sheet.setText(1, E::RateColumn, QStringLiteral("4"));
        sheet.moveTo(1, E::CurrencyColumn);
        QCOMPARE(sheet.text(1, E::BaseDebitColumn), QStringLiteral("40"));
        sheet.moveTo(1, E::ReferenceColumn);
        QCOMPARE(sheet.text(1, E::RateColumn), QStringLiteral("3.75"));
        QCOMPARE(sheet.text(1, E::BaseDebitColumn), QStringLiteral("37.5"));
        // An emptied cell is the base currency at rate 1.
        sheet.setText(1, E::CurrencyColumn, QString());
        sheet.moveTo(1, E::CurrencyColumn);
        sheet.moveTo(1, E::DebitColumn);
        QCOMPARE(sheet.text(1, E::CurrencyColumn), QStringLiteral("محلي"));
        QCOMPARE(sheet.text(1, E::RateColumn), QStringLiteral("1"));
        QCOMPARE(sheet.text(1, E::BaseDebitColumn), QStringLiteral("10"));
        QCOMPARE(sheet.takeUnmatchedCurrencyRow(), 0);
    }

    void aCurrencyThatMatchesNothingStaysToBeCorrected_data()
    {
        QTest::addColumn<QString>("start");   // the cell's text when it is entered
        QTest::addColumn<QString>("typed");
        QTest::newRow("typed after the base symbol") << QStringLiteral("محلي") << "USD";
        QTest::newRow("typed after a symbol") << "$" << "$";
        QTest::newRow("an unknown symbol") << "" << "XYZ";
        QTest::newRow("an id no currency has") << "" << "9";
    }
    void aCurrencyThatMatchesNothingStaysToBeCorrected()
    {
        QFETCH(QString, start);
        QFETCH(QString, typed);
        EntrySheet sheet = makeSheet();
        sheet.setText(2, E::DebitColumn, QStringLiteral("100"));
        sheet.setText(2, E::CurrencyColumn, start);
        sheet.setText(2, E::RateColumn, QStringLiteral("3.75"));
        sheet.moveTo(2, E::CurrencyColumn);
        sheet.setText(2, E::CurrencyColumn, start);
        sheet.typeText(typed);
        sheet.moveTo(2, E::RateColumn);
        // Left as typed, with its rate, for the save to refuse.
        QCOMPARE(sheet.text(2, E::CurrencyColumn), start + typed);
        QCOMPARE(sheet.text(2, E::RateColumn), QStringLiteral("3.75"));
        QCOMPARE(sheet.takeUnmatchedCurrencyRow(), 2);
        QCOMPARE(sheet.takeUnmatchedCurrencyRow(), 0);
        QVERIFY(EntrySheet::unmatchedCurrencyMessage(start + typed).contains(start + typed));
    }

    // A lookup that could not be read is neither a currency nor a missing
    // one: the cell stays as typed, no line takes a rate or a base amount
    // from it, and the books are asked once for the whole action.
    void aCurrencyThatCannotBeReadFillsNothing()
    {
        EntrySheet sheet = makeSheet();
        int lookups = 0;
        bool failing = true;
        const DbResult busy = DbResult::failure(5, QStringLiteral("SELECT"), QStringLiteral("database is locked"));
        sheet.setCurrencyLookup([&](const QString &text) -> EntryCurrencyLookup {
            ++lookups;
            if (failing)
                return EntryCurrencyLookup::unread(busy);
            return text == QStringLiteral("$") || text.startsWith(QLatin1Char('2'))
                ? std::optional(EntryCurrency{2, QStringLiteral("$"), 3.75})
                : std::nullopt;
        });
        for (int row : {1, 2})
            sheet.setText(row, E::AccountNameColumn, QStringLiteral("محمد علي"));
        sheet.setText(1, E::DebitColumn, QStringLiteral("100"));
        sheet.setText(2, E::CreditColumn, QStringLiteral("100"));
        sheet.setText(2, E::CurrencyColumn, QStringLiteral("$"));
        sheet.setText(2, E::RateColumn, QString());   // pasted without one
        sheet.setText(1, E::RateColumn, QStringLiteral("1"));
        sheet.setText(1, E::BaseDebitColumn, QStringLiteral("100"));
        sheet.moveTo(1, E::CurrencyColumn);
        sheet.setText(1, E::CurrencyColumn, QString());
        sheet.typeText(QStringLiteral("2"));
        sheet.moveTo(1, E::RateColumn);

        QCOMPARE(lookups, 1);
        QCOMPARE(sheet.text(1, E::CurrencyColumn), QStringLiteral("2"));
        for (int row : {1, 2}) {
            QCOMPARE(sheet.text(row, E::RateColumn), QString());
            QCOMPARE(sheet.text(row, E::BaseDebitColumn), QString());
            QCOMPARE(sheet.text(row, E::BaseCreditColumn), QString());
        }
        QCOMPARE(sheet.takeUnmatchedCurrencyRow(), 0);
        const std::optional<DbResult> told = sheet.takeCurrencyFailure();
        QVERIFY(told);
        QCOMPARE(told->code, 5);
        QVERIFY(!sheet.takeCurrencyFailure());

        // Read at the next leaving, as if nothing had failed.
        failing = false;
        sheet.moveTo(1, E::CurrencyColumn);
        sheet.setText(1, E::CurrencyColumn, QString());
        sheet.typeText(QStringLiteral("2"));
        sheet.moveTo(1, E::RateColumn);
        QCOMPARE(sheet.text(1, E::CurrencyColumn), QStringLiteral("$"));
        QCOMPARE(sheet.text(1, E::RateColumn), QStringLiteral("3.75"));
        QCOMPARE(sheet.text(2, E::RateColumn), QStringLiteral("3.75"));
        QCOMPARE(sheet.differenceText(), QStringLiteral("0"));
        QVERIFY(!sheet.takeCurrencyFailure());
    }

    void aCellStillBeingTypedInIsFinished()
    {
        EntrySheet sheet = makeSheet();
        sheet.setText(1, E::DebitColumn, QStringLiteral("100"));
        sheet.moveTo(1, E::CurrencyColumn);
        sheet.setText(1, E::CurrencyColumn, QString());
        sheet.typeText(QStringLiteral("2"));
        sheet.finishTyping();
        QCOMPARE(sheet.currentColumn(), int(E::CurrencyColumn));
        QCOMPARE(sheet.text(1, E::CurrencyColumn), QStringLiteral("$"));
        QCOMPARE(sheet.text(1, E::RateColumn), QStringLiteral("3.75"));
        QCOMPARE(sheet.totalDebitText(), QStringLiteral("375"));
        // Nothing typed since: a rate typed elsewhere is not reset.
        sheet.setText(1, E::RateColumn, QStringLiteral("4"));
        sheet.finishTyping();
        QCOMPARE(sheet.text(1, E::RateColumn), QStringLiteral("4"));
        // A cell typed in and left is finished already.
        sheet.moveTo(1, E::RateColumn);
        sheet.moveTo(1, E::CurrencyColumn);
        sheet.setText(1, E::RateColumn, QStringLiteral("4"));
        sheet.finishTyping();
        QCOMPARE(sheet.text(1, E::RateColumn), QStringLiteral("4"));
    }

    void aNamedLineWithoutARateTakesItsCurrencys_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("currency");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("base");
        QTest::newRow("dollar") << QStringLiteral("محمد علي") << "$" << "" << "3.75" << "375";
        QTest::newRow("base currency") << QStringLiteral("محمد علي") << QStringLiteral("محلي") << "" << "1" << "100";
        QTest::newRow("no symbol yet") << QStringLiteral("محمد علي") << "" << "" << "1" << "100";
        QTest::newRow("unknown symbol") << QStringLiteral("محمد علي") << "XYZ" << "" << "1" << "100";
        QTest::newRow("a rate of its own") << QStringLiteral("محمد علي") << "$" << "4" << "4" << "400";
        QTest::newRow("rate 0") << QStringLiteral("محمد علي") << "$" << "0" << "1" << "100";
        QTest::newRow("no account name") << "" << "$" << "" << "1" << "100";
    }
    void aNamedLineWithoutARateTakesItsCurrencys()
    {
        QFETCH(QString, name);
        QFETCH(QString, currency);
        QFETCH(QString, rate);
        QFETCH(QString, after);
        QFETCH(QString, base);
        EntrySheet sheet = makeSheet();
        // As a paste leaves it: written without any leave check.
        for (int row : {1, 2}) {
            sheet.setText(row, E::AccountNameColumn, name);
            sheet.setText(row, E::CurrencyColumn, currency);
            sheet.setText(row, E::RateColumn, rate);
        }
        sheet.setText(1, E::DebitColumn, QStringLiteral("100"));
        sheet.setText(2, E::CreditColumn, QStringLiteral("100"));
        sheet.RecomputeEntry();
        QCOMPARE(sheet.text(1, E::RateColumn), after);
        QCOMPARE(sheet.text(1, E::BaseDebitColumn), base);
        QCOMPARE(sheet.text(2, E::BaseCreditColumn), base);
        QCOMPARE(sheet.differenceText(), QStringLiteral("0"));
    }

    void aLineWithAMissingCurrencyKeepsItsEmptySymbol()
    {
        EntrySheet sheet = makeSheet();
        sheet.setText(1, E::CurrencyColumn, QString());
        sheet.setMissingCurrency(1, 9);
        sheet.RecomputeEntry();
        sheet.moveTo(1, E::CurrencyColumn);
        sheet.moveTo(1, E::RateColumn);
        QCOMPARE(sheet.text(1, E::CurrencyColumn), QString());
        QCOMPARE(sheet.line(1).missingCurrency, qint64(9));
        // A currency typed over it is a currency again.
        sheet.moveTo(1, E::CurrencyColumn);
        sheet.typeText(QStringLiteral("$"));
        sheet.moveTo(1, E::RateColumn);
        QCOMPARE(sheet.text(1, E::CurrencyColumn), QStringLiteral("$"));
        QCOMPARE(sheet.line(1).missingCurrency, qint64(0));
    }

    void aTypedNameIsMarkedAndAPickedOneIsNot()
    {
        EntrySheet sheet = makeSheet();
        sheet.enter();
        sheet.pickAccount(20001, QStringLiteral("محمد علي"));
        QVERIFY(!sheet.nameTyped(1));
        // Any key typed into the name empties the picked number.
        typeInto(sheet, 1, E::AccountNameColumn, QStringLiteral("x"));
        QCOMPARE(sheet.text(1, E::AccountNumberColumn), QString());
        sheet.moveTo(1, E::DebitColumn);
        QVERIFY(sheet.nameTyped(1));
        // A search that matches nothing keeps the typed name, without a number.
        sheet.moveTo(1, E::AccountNameColumn);
        sheet.keyPressed();
        QCOMPARE(sheet.enter(), E::EnterResult::OpenPicker);
        QCOMPARE(sheet.text(1, E::AccountNameColumn), QStringLiteral("محمد عليx"));
        QCOMPARE(sheet.text(1, E::AccountNumberColumn), QString());
        // An empty name is not marked.
        sheet.moveTo(2, E::AccountNameColumn);
        sheet.moveTo(2, E::DebitColumn);
        QVERIFY(!sheet.nameTyped(2));
    }

    void deleteKeepsTheOnlyLineAndF7InsertsAbove()
    {
        EntrySheet sheet = makeSheet();
        sheet.setText(1, E::AccountNameColumn, QStringLiteral("a"));
        sheet.setText(2, E::AccountNameColumn, QStringLiteral("b"));
        sheet.deleteRow();
        QCOMPARE(column(sheet, E::AccountNameColumn), QStringLiteral("b"));
        sheet.deleteRow();
        QCOMPARE(sheet.lineCount(), 1);
        QCOMPARE(column(sheet, E::LineNumberColumn), QStringLiteral("1"));
        QCOMPARE(sheet.text(1, E::AccountNameColumn), QStringLiteral("b"));
        sheet.insertRow();
        QCOMPARE(column(sheet, E::AccountNameColumn), QStringLiteral(",b"));
        sheet.moveTo(1, E::LineNumberColumn);
        sheet.typeText(QStringLiteral("9"));
        sheet.backspace();
        QCOMPARE(column(sheet, E::LineNumberColumn), QStringLiteral("1,2"));
        QCOMPARE(column(sheet, E::CurrencyColumn), QStringLiteral("محلي,محلي"));
    }

    void pasteWritesTheSelectionOnly_data()
    {
        QTest::addColumn<QString>("clip");
        QTest::newRow("tab and CR") << "a\t1\t2\rb\t3\t4\rc\t5\t6";
        QTest::newRow("CR LF") << "a\t1\t2\r\nb\t3\t4\r\nc\t5\t6\r\n";
        QTest::newRow("LF only, as a spreadsheet gives") << "a\t1\t2\nb\t3\t4\nc\t5\t6\n";
    }
    void pasteWritesTheSelectionOnly()
    {
        QFETCH(QString, clip);
        EntrySheet sheet = makeSheet();
        sheet.setLineCount(4);
        sheet.RenumberRows();
        // Two rows by two columns selected: the rest of the block is dropped.
        sheet.paste(clip, {1, E::AccountNameColumn, 2, E::DebitColumn});
        QCOMPARE(column(sheet, E::AccountNameColumn), QStringLiteral("a,b,,"));
        QCOMPARE(column(sheet, E::DebitColumn), QStringLiteral("1,3,,"));
        QCOMPARE(column(sheet, E::CreditColumn), QStringLiteral(",,,"));
        // Not recomputed until the next recompute.
        QCOMPARE(column(sheet, E::BaseDebitColumn), QStringLiteral("0,0,0,0"));
        sheet.RecomputeEntry();
        QCOMPARE(sheet.totalDebitText(), QStringLiteral("4"));
        QCOMPARE(sheet.copy({1, E::AccountNameColumn, 2, E::DebitColumn}), QStringLiteral("a\t1\rb\t3"));
    }

    void aPastedCurrencyTakesItsOwnRate_data()
    {
        QTest::addColumn<QString>("clip");
        QTest::addColumn<int>("right");
        QTest::addColumn<QString>("rates");
        QTest::addColumn<QString>("bases");
        // Rows that a recompute already gave rate 1 before the paste.
        QTest::newRow("name to currency, no rate") << "a\t100\t\t$\rb\t\t100\t$" << int(E::CurrencyColumn)
                                                   << "3.75,3.75,1" << "375,375";
        QTest::newRow("with a rate of its own") << "a\t100\t\t$\t4\rb\t\t100\t$\t4" << int(E::RateColumn)
                                                << "4,4,1" << "400,400";
        QTest::newRow("with an empty rate") << "a\t100\t\t$\t\rb\t\t100\t$\t" << int(E::RateColumn)
                                            << "3.75,3.75,1" << "375,375";
        QTest::newRow("no currency pasted") << "a\t100\rb\t\t100" << int(E::CreditColumn) << "1,1,1" << "100,100";
    }
    void aPastedCurrencyTakesItsOwnRate()
    {
        QFETCH(QString, clip);
        QFETCH(int, right);
        QFETCH(QString, rates);
        QFETCH(QString, bases);
        EntrySheet sheet = makeSheet();
        sheet.setLineCount(3);
        sheet.RenumberRows();
        sheet.paste(clip, {1, E::AccountNameColumn, 2, right});
        sheet.RecomputeEntry();
        QCOMPARE(column(sheet, E::RateColumn), rates);
        QCOMPARE(sheet.text(1, E::BaseDebitColumn) + "," + sheet.text(2, E::BaseCreditColumn), bases);
        QCOMPARE(sheet.differenceText(), QStringLiteral("0"));
    }
};

QTEST_GUILESS_MAIN(TestEntrySheet)
#include "test_entry_sheet.moc"
