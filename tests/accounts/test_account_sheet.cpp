#include "AccountSheet.h"

#include <QTest>

namespace {

QString column(const AccountSheet &sheet, int c)
{
    QStringList out;
    for (int row = 0; row < sheet.rowCount(); ++row)
        out << sheet.text(row, c);
    return out.join(QLatin1Char(','));
}

} // namespace

class TestAccountSheet : public QObject
{
    Q_OBJECT

private slots:
    void opensWithTwoEmptyRowsOnTheFirstName()
    {
        AccountSheet sheet;
        QCOMPARE(sheet.rowCount(), 2);
        QCOMPARE(sheet.currentRow(), 0);
        QCOMPARE(sheet.currentColumn(), int(AccountSheet::NameColumn));
        QCOMPARE(column(sheet, AccountSheet::NumberColumn), QStringLiteral(","));
    }

    void typingAndBackspaceWorkAtTheEndOfTheCell()
    {
        AccountSheet sheet;
        for (const QString &ch : {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("ج")})
            sheet.typeText(ch);
        QCOMPARE(sheet.text(0, AccountSheet::NameColumn), QStringLiteral("abج"));
        sheet.backspace();
        QCOMPARE(sheet.text(0, AccountSheet::NameColumn), QStringLiteral("ab"));
        sheet.enterCell(0, AccountSheet::CodeColumn);
        sheet.backspace();
        QCOMPARE(sheet.text(0, AccountSheet::CodeColumn), QString());
    }

    void enterRunsNameMobileCodeThenTheNextRow()
    {
        AccountSheet sheet;
        sheet.enter();
        QCOMPARE(sheet.currentColumn(), int(AccountSheet::MobileColumn));
        sheet.enter();
        QCOMPARE(sheet.currentColumn(), int(AccountSheet::CodeColumn));
        QCOMPARE(sheet.rowCount(), 2);
        sheet.enter();
        QCOMPARE(sheet.currentRow(), 1);
        QCOMPARE(sheet.currentColumn(), int(AccountSheet::NameColumn));
        QCOMPARE(sheet.rowCount(), 3);
        QCOMPARE(column(sheet, AccountSheet::NumberColumn), QStringLiteral("1,2,3"));
        // Typing and pasting do not renumber.
        sheet.setText(0, AccountSheet::NumberColumn, QStringLiteral("x"));
        sheet.typeText(QStringLiteral("n"));
        QCOMPARE(sheet.text(0, AccountSheet::NumberColumn), QStringLiteral("x"));
    }

    void f7InsertsAnEmptyRowAboveTheCurrentOne()
    {
        AccountSheet sheet;
        sheet.enterCell(1, AccountSheet::NameColumn);   // grows to three rows
        for (int row = 0; row < 3; ++row)
            sheet.setText(row, AccountSheet::NameColumn, QString::number(row + 1));
        sheet.insertRow();
        QCOMPARE(column(sheet, AccountSheet::NameColumn), QStringLiteral("1,,2,3"));
        QCOMPARE(column(sheet, AccountSheet::NumberColumn), QStringLiteral("1,2,3,4"));
        QCOMPARE(sheet.currentRow(), 1);
    }

    void deleteRemovesTheCurrentRowButNeverTheLast()
    {
        AccountSheet sheet;
        sheet.enterCell(1, AccountSheet::NameColumn);
        for (int row = 0; row < 3; ++row)
            sheet.setText(row, AccountSheet::NameColumn, QString::number(row + 1));
        sheet.deleteRow();
        QCOMPARE(column(sheet, AccountSheet::NameColumn), QStringLiteral("1,3"));
        QCOMPARE(column(sheet, AccountSheet::NumberColumn), QStringLiteral("1,2"));

        // Now the current row is the last one: Enter in its code cell stays in it.
        sheet.enterCell(sheet.currentRow(), AccountSheet::CodeColumn);
        QCOMPARE(sheet.rowCount(), 3);
        sheet.deleteRow();
        sheet.deleteRow();
        QCOMPARE(sheet.rowCount(), 1);
        sheet.deleteRow();
        QCOMPARE(sheet.rowCount(), 1);
    }

    void enterInTheCodeCellOfTheLastRowGoesToItsName()
    {
        AccountSheet sheet;
        sheet.enterCell(1, AccountSheet::CodeColumn);   // three rows
        sheet.deleteRow();                              // row 2 is last now
        QCOMPARE(sheet.rowCount(), 2);
        QCOMPARE(sheet.currentRow(), 1);
        sheet.enter();
        QCOMPARE(sheet.currentRow(), 1);
        QCOMPARE(sheet.currentColumn(), int(AccountSheet::NameColumn));
    }

    void paste_data()
    {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<int>("bottom");
        QTest::addColumn<int>("right");
        QTest::addColumn<QString>("names");
        QTest::addColumn<QString>("mobiles");
        QTest::addColumn<QString>("codes");

        // The sheet holds four rows whose codes read "k"; the range starts at row 0's name.
        QTest::newRow("two by two, CR LF") << "A\t1\r\nB\t2\r\n" << 1 << 2 << "A,B,," << "1,2,," << "k,k,k,k";
        QTest::newRow("single cell takes the first value") << "A\t1\r\nB\t2\r\n" << 0 << 1 << "A,,," << ",,," << "k,k,k,k";
        QTest::newRow("lone LF in a value is a blank") << "A\nx\t1\rB\t2" << 1 << 2 << "A x,B,," << "1,2,," << "k,k,k,k";
        QTest::newRow("control characters are dropped") << QString("A\x01\x16x\t1\x7f\rB\x1b\t2") << 1 << 2 << "Ax,B,,"
                                                        << "1,2,," << "k,k,k,k";
        QTest::newRow("LF line ends from a spreadsheet") << "A\t1\tc1\nB\t2\tc2\nC\t3\tc3\n" << 2 << 3
                                                         << "A,B,C," << "1,2,3," << "c1,c2,c3,k";
        QTest::newRow("block larger than the range") << "A\t1\tc1\nB\t2\tc2\nC\t3\tc3" << 1 << 2
                                                     << "A,B,," << "1,2,," << "k,k,k,k";
        QTest::newRow("range larger than the block keeps its text") << "A" << 3 << 3 << "A,,," << ",,," << "k,k,k,k";
    }

    void paste()
    {
        QFETCH(QString, clipboard);
        QFETCH(int, bottom);
        QFETCH(int, right);
        AccountSheet sheet;
        sheet.enterCell(1, AccountSheet::NameColumn);
        sheet.enterCell(2, AccountSheet::NameColumn);
        sheet.enterCell(0, AccountSheet::NameColumn);
        QCOMPARE(sheet.rowCount(), 4);
        for (int row = 0; row < 4; ++row)
            sheet.setText(row, AccountSheet::CodeColumn, QStringLiteral("k"));
        const QString numbers = column(sheet, AccountSheet::NumberColumn);

        sheet.paste(clipboard, {0, AccountSheet::NameColumn, bottom, right});
        QTEST(column(sheet, AccountSheet::NameColumn), "names");
        QTEST(column(sheet, AccountSheet::MobileColumn), "mobiles");
        QTEST(column(sheet, AccountSheet::CodeColumn), "codes");
        QCOMPARE(sheet.rowCount(), 4);
        QCOMPARE(column(sheet, AccountSheet::NumberColumn), numbers);
        QCOMPARE(sheet.currentRow(), 0);
    }

    void copyGivesTheSelectedCells()
    {
        AccountSheet sheet;
        sheet.setText(0, 1, "A");
        sheet.setText(0, 2, "1");
        sheet.setText(1, 1, "B");
        QCOMPARE(sheet.copy({0, 1, 1, 2}), QStringLiteral("A\t1\rB\t"));
        QCOMPARE(sheet.copy({1, 1, 1, 1}), QStringLiteral("B"));
    }
};

QTEST_GUILESS_MAIN(TestAccountSheet)
#include "test_account_sheet.moc"
