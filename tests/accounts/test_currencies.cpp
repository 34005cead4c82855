#include "CurrencyTable.h"
#include "CurrenciesWindow.h"
#include "Fonts.h"
#include "ProgramState.h"
#include "ReadOnlyBooks.h"
#include "RecordSet.h"
#include "HeldLock.h"
#include "ScriptedPrompts.h"
#include "TestBooks.h"

#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

namespace {

QStringList currencies(TestBooks &books)
{
    RecordSet rs;
    books.db().query("SELECT id_umlat, name_umlat, sarf_umlat, rmz_umlat FROM umlaat ORDER BY id_umlat", rs);
    QStringList out;
    for (int i = 0; i < rs.recordCount(); ++i)
        out << QStringList{rs.text(i, "id_umlat"), rs.text(i, "name_umlat"), rs.text(i, "sarf_umlat"), rs.text(i, "rmz_umlat")}
                   .join('|');
    return out;
}

// Types into a cell the way the user does: the key opens the editor, Enter
// closes it.
void typeInto(QTableView *grid, int row, int column, const QString &text)
{
    grid->setCurrentIndex(grid->model()->index(row, column));
    grid->setFocus();
    bool first = true;
    for (const QChar ch : text) {
        QWidget *target = first ? grid : QApplication::focusWidget();
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        first = false;
    }
    // The editor hands its text to the grid once the Enter is through.
    QPointer<QWidget> editor = QApplication::focusWidget();
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_VERIFY(!editor || !editor->isVisible());
}

QString cell(QTableView *grid, int row, int column)
{
    return grid->model()->index(row, column).data().toString();
}

} // namespace

class TestCurrencies : public QObject
{
    Q_OBJECT

private slots:
    void showsTheTableWithAnEmptyRowToAddTo()
    {
        TestBooks books;
        CurrenciesWindow w;
        QCOMPARE(w.windowTitle(), QStringLiteral("العملات"));
        QCOMPARE(w.CenterList->model()->rowCount(), 2);
        QCOMPARE(w.CenterList->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("سعر الصرف"));
        QCOMPARE(cell(w.CenterList, 0, 3), QStringLiteral("محلي"));
        QVERIFY(cell(w.CenterList, 1, 1).isEmpty());
        QVERIFY(!(w.CenterList->model()->flags(w.CenterList->model()->index(0, 0)) & Qt::ItemIsEditable));
        if (qEnvironmentVariableIsSet("DAFTAR_SHOT_DIR"))
            w.grab().save(qEnvironmentVariable("DAFTAR_SHOT_DIR") + "/CurrenciesWindow.png");
    }

    // The rate's editor opens over the rate's own cell, clear of the
    // symbol beside it, in the right-to-left grid.
    void rateEditorStaysOverItsCell()
    {
        MapProgramFonts();
        TestBooks books;
        CurrenciesWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTableView *grid = w.CenterList;
        QCOMPARE(grid->layoutDirection(), Qt::RightToLeft);
        const QModelIndex rate = grid->model()->index(0, 2);
        grid->setCurrentIndex(rate);
        grid->setFocus();
        QTest::sendKeyEvent(QTest::Click, grid, Qt::Key_unknown, QStringLiteral("4"), Qt::NoModifier);
        QWidget *editor = QApplication::focusWidget();
        QVERIFY(editor && editor != grid && grid->viewport()->isAncestorOf(editor));
        QCoreApplication::processEvents();
        const QRect cell = grid->visualRect(rate);
        const QRect placed(editor->mapTo(grid->viewport(), QPoint(0, 0)), editor->size());
        if (qEnvironmentVariableIsSet("DAFTAR_SHOT_DIR"))
            w.grab().save(qEnvironmentVariable("DAFTAR_SHOT_DIR") + "/CurrencyRateEditor.png");
        QVERIFY2(cell.contains(placed), qPrintable(QStringLiteral("editor %1,%2 %3x%4 over cell %5,%6 %7x%8")
                                                       .arg(placed.x()).arg(placed.y()).arg(placed.width()).arg(placed.height())
                                                       .arg(cell.x()).arg(cell.y()).arg(cell.width()).arg(cell.height())));
        QVERIFY(placed.width() >= cell.width() - 4);
        QTest::keyClick(editor, Qt::Key_Escape);
    }

    void changedRateIsWrittenWhenTheRowIsLeftAndSurvivesReopening()
    {
        TestBooks books;
        books.db().exec("INSERT INTO umlaat (name_umlat, sarf_umlat, rmz_umlat) VALUES ('دولار', 3.75, '$')");
        ScriptedPrompts prompts;
        {
            CurrenciesWindow w;
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            typeInto(w.CenterList, 1, 2, "3.8");
            QCOMPARE(cell(w.CenterList, 1, 2), QStringLiteral("3.8"));
            QCOMPARE(currencies(books)[1], QStringLiteral("2|دولار|3.75|$"));
            w.CenterList->setCurrentIndex(w.CenterList->model()->index(0, 1));
            QCOMPARE(currencies(books)[1], QStringLiteral("2|دولار|3.8|$"));
        }
        CurrenciesWindow again;
        QCOMPARE(cell(again.CenterList, 1, 2), QStringLiteral("3.8"));
        QVERIFY(prompts.asked.isEmpty());
    }

    void theLastRowAddsACurrency()
    {
        TestBooks books;
        ScriptedPrompts prompts;
        CurrenciesWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        typeInto(w.CenterList, 1, 1, "euro");
        typeInto(w.CenterList, 1, 2, "4.1");
        typeInto(w.CenterList, 1, 3, "E");
        QCOMPARE(currencies(books).size(), 1);
        w.CenterList->setCurrentIndex(w.CenterList->model()->index(0, 1));
        QCOMPARE(currencies(books), (QStringList{"1|العملة المحلية|1|محلي", "2|euro|4.1|E"}));
        QCOMPARE(cell(w.CenterList, 1, 0), QStringLiteral("2"));
        QCOMPARE(w.CenterList->model()->rowCount(), 3);
        QVERIFY(prompts.asked.isEmpty());
    }

    void aRateThatIsNoNumberIsRefused()
    {
        TestBooks books;
        ScriptedPrompts prompts;
        CurrenciesWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        typeInto(w.CenterList, 0, 2, "x1");
        w.CenterList->setCurrentIndex(w.CenterList->model()->index(1, 1));
        QCOMPARE(prompts.messages(), QStringList{"سعر الصرف يجب ان يكون رقما !! "});
        QCOMPARE(currencies(books), QStringList{"1|العملة المحلية|1|محلي"});
    }

    void rateText_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");   // empty: refused, the rate stays 1

        QTest::newRow("decimal") << "3.75" << "3.75";
        QTest::newRow("Arabic-Indic digits") << "٣٫٧٥" << "3.75";
        QTest::newRow("blanks around") << " 4 " << "4";
        QTest::newRow("letters after digits") << "3x" << "";
        QTest::newRow("infinity") << "inf" << "";
        QTest::newRow("not a number") << "nan" << "";
        QTest::newRow("exponent") << "1e3" << "";
        QTest::newRow("grouped") << "1,250.5" << "1250.5";
        QTest::newRow("Arabic grouped") << "١٬٢٥٠٫٥" << "1250.5";
        QTest::newRow("decimal comma") << "3,75" << "";
        QTest::newRow("decimal comma after 0") << "0,5" << "";
    }

    void rateText()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        TestBooks books;
        CurrencyTable table(books.db());
        QVERIFY(table.load().ok);
        QSignalSpy refused(&table, &CurrencyTable::editRefused);
        const bool taken = table.setData(table.index(0, CurrencyTable::RateColumn), typed, Qt::EditRole);
        QCOMPARE(taken, !stored.isEmpty());
        QCOMPARE(refused.size(), stored.isEmpty() ? 1 : 0);
        QCOMPARE(table.commitRow(0), CurrencyTable::Done);
        QCOMPARE(currencies(books), QStringList{"1|العملة المحلية|" + (stored.isEmpty() ? "1" : stored) + "|محلي"});
    }

    void aSmallRateShowsAndReadsBackPlainly()
    {
        TestBooks books;
        books.db().exec("INSERT INTO umlaat (name_umlat, sarf_umlat, rmz_umlat) VALUES ('ريال', 0.0000238, 'ر')");
        CurrencyTable table(books.db());
        QVERIFY(table.load().ok);
        const QModelIndex rate = table.index(1, CurrencyTable::RateColumn);
        QCOMPARE(rate.data().toString(), QStringLiteral("0.0000238"));
        QSignalSpy refused(&table, &CurrencyTable::editRefused);
        QVERIFY(table.setData(rate, rate.data(Qt::EditRole), Qt::EditRole));
        QVERIFY(refused.isEmpty());
    }

    void deletingRefusesACurrencyThatJournalLinesUse()
    {
        TestBooks books;
        books.db().exec("INSERT INTO umlaat (name_umlat, sarf_umlat, rmz_umlat) VALUES ('دولار', 3.75, '$')");
        books.db().exec("INSERT INTO moneylst (hesab_money, maden_money, umlah_money) VALUES (60001, 5, 1)");
        ScriptedPrompts prompts;
        CurrenciesWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.CenterList->setCurrentIndex(w.CenterList->model()->index(0, 1));
        QTest::keyClick(w.CenterList, Qt::Key_Delete);
        QCOMPARE(prompts.messages(), QStringList{"لا يمكن حذف هذه العملة لانها مستخدمة في قيود محفوظة !! "});
        QCOMPARE(currencies(books).size(), 2);
        QCOMPARE(w.CenterList->model()->rowCount(), 3);

        w.CenterList->setCurrentIndex(w.CenterList->model()->index(1, 1));
        QTest::keyClick(w.CenterList, Qt::Key_Delete);
        QCOMPARE(currencies(books), QStringList{"1|العملة المحلية|1|محلي"});
        QCOMPARE(w.CenterList->model()->rowCount(), 2);
        QCOMPARE(prompts.messages().size(), 1);
    }

    // Another copy holds the books past the wait and lets them go soon
    // after: nothing is deleted, and the window says the books are busy;
    // once they are free the delete goes through.
    void deletingWhileTheBooksAreHeldDeletesNothing()
    {
        TestBooks books;
        books.db().exec("INSERT INTO umlaat (name_umlat, sarf_umlat, rmz_umlat) VALUES ('دولار', 3.75, '$')");
        ScriptedPrompts prompts;
        CurrenciesWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.CenterList->setCurrentIndex(w.CenterList->model()->index(1, 1));
        // The program waits seconds; the test makes the wait short and the
        // lock a little longer than one wait, shorter than two.
        books.db().setBusyTimeout(1000);
        {
            HeldLock held(books.dbPath(), TestBooks::key(), std::chrono::milliseconds(1500));
            QVERIFY(held.taken());
            QTest::keyClick(w.CenterList, Qt::Key_Delete);
            QCOMPARE(prompts.messages(), QStringList{LockedOutSaveMessage()});
        }
        books.db().setBusyTimeout(Connection::BusyTimeoutMs);
        QCOMPARE(currencies(books).size(), 2);
        QCOMPARE(w.CenterList->model()->rowCount(), 3);

        QTest::keyClick(w.CenterList, Qt::Key_Delete);
        QCOMPARE(currencies(books), QStringList{"1|العملة المحلية|1|محلي"});
        QCOMPARE(w.CenterList->model()->rowCount(), 2);
        QCOMPARE(prompts.messages().size(), 1);
    }

    // A rate typed into a currency that another window deleted meanwhile is
    // not reported saved: the window says the currency is gone and drops its row.
    void aRateForACurrencyDeletedMeanwhileSaysSo()
    {
        TestBooks books;
        books.db().exec("INSERT INTO umlaat (name_umlat, sarf_umlat, rmz_umlat) VALUES ('دولار', 3.75, '$')");
        ScriptedPrompts prompts;
        CurrenciesWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        books.db().exec("DELETE FROM umlaat WHERE rmz_umlat = '$'");
        typeInto(w.CenterList, 1, 2, "3.8");
        w.CenterList->setCurrentIndex(w.CenterList->model()->index(0, 1));
        QCOMPARE(prompts.messages().size(), 1);
        QVERIFY(prompts.messages()[0].contains("لم تعد موجودة"));
        QCOMPARE(currencies(books), QStringList{"1|العملة المحلية|1|محلي"});
        QCOMPARE(w.CenterList->model()->rowCount(), 2);
        QCOMPARE(cell(w.CenterList, 1, 3), QString());
    }

    void closingWritesTheRowStillBeingEdited()
    {
        TestBooks books;
        ScriptedPrompts prompts;
        QPointer<CurrenciesWindow> w = new CurrenciesWindow;
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        typeInto(w->CenterList, 0, 3, "LL");
        w->cmdclos->click();
        QTRY_VERIFY(!w);
        QCOMPARE(currencies(books), QStringList{"1|العملة المحلية|1|LL"});
    }
};

QTEST_MAIN(TestCurrencies)
#include "test_currencies.moc"
