#include "Fonts.h"
#include "GridClipboard.h"
#include "GridTools.h"
#include "HeldLock.h"
#include "OutputsFixture.h"
#include "PictureWindow.h"
#include "ReadOnlyBooks.h"
#include "ReferenceBalancesWindow.h"
#include "ScriptedPrompts.h"
#include "SheetTools.h"
#include "SpreadsheetExport.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

Q_DECLARE_METATYPE(ReferenceChoice)

namespace {

// Two customers, a supplier and the cash box carrying reference 12.
struct ReferenceBooks : JournalBooks
{
    ReferenceBooks()
    {
        addAccount(20001, "عميل أول", 2, "0555 123", "C1");
        addAccount(30001, "مورد", 3, "0666", "S1");
        line(1, 1, 20001, 0, 400, 12);
        line(1, 1, 60001, 400, 0, 12);
        line(2, 1, 30001, 1000.25, 0, 12);
        line(2, 1, 60001, 0, 1000.25, 12);
    }
};

template <typename T>
T *child(QWidget &window, const char *name)
{
    T *w = window.findChild<T *>(QString::fromLatin1(name));
    if (!w)
        qFatal("no %s", name);
    return w;
}

QStringList column(QTableWidget *grid, int c)
{
    QStringList out;
    for (int r = 0; r < grid->rowCount(); ++r)
        out << CellText(grid->model()->index(r, c));
    return out;
}

void typeReference(QLineEdit *box, const QString &text)
{
    box->setFocus();
    box->clear();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

} // namespace

class TestReferenceWindow : public QObject
{
    Q_OBJECT

    QStringList opened;

private slots:
    void init()
    {
        opened.clear();
        SpreadsheetOpener::set([this](const QString &path) { opened.append(path); return true; });
    }
    void cleanup()
    {
        for (const QString &path : std::as_const(opened))
            QFile::remove(path);
        SpreadsheetOpener::set(nullptr);
    }

    void initTestCase()
    {
        MapProgramFonts();
        QApplication::setLayoutDirection(Qt::RightToLeft);
    }

    void opensEmpty()
    {
        ReferenceBooks books;
        ReferenceBalancesWindow w;
        w.show();
        QCOMPARE(w.objectName(), QString("Form5"));
        QCOMPARE(w.windowTitle(), QString("تقرير بالمرجع"));
        auto *grid = child<QTableWidget>(w, "MSFlexGrid1");
        QCOMPARE(grid->columnCount(), 7);
        QCOMPARE(grid->rowCount(), 2);
        QCOMPARE(grid->horizontalHeaderItem(0)->text(), QString("الرقم "));
        QVERIFY(child<QLineEdit>(w, "Text9")->text().isEmpty());
        QVERIFY(!child<QCheckBox>(w, "Check1")->isChecked());
        for (const char *box : {"Text8", "Text10", "Text11"})
            QCOMPARE(child<QLineEdit>(w, box)->text(), QString("0"));
        if (qEnvironmentVariableIsSet("DAFTAR_SHOT_DIR")) {
            typeReference(child<QLineEdit>(w, "Text9"), "12");
            w.grab().save(qEnvironmentVariable("DAFTAR_SHOT_DIR") + "/reference-balances.png");
        }
    }

    // Balances that cannot be read are no balances of 0: the list and the
    // totals stay empty, and each attempt says why.
    void unreadBalancesShowNoTotals()
    {
        ReferenceBooks books;
        ScriptedPrompts prompts;
        ReferenceBalancesWindow w;
        w.show();
        auto *grid = child<QTableWidget>(w, "MSFlexGrid1");
        typeReference(child<QLineEdit>(w, "Text9"), "12");
        QCOMPARE(grid->rowCount(), 4);
        books.db().setBusyTimeout(200);
        {
            HeldLock lock(books.dbPath(), TestBooks::key(), std::chrono::milliseconds(1500));
            QVERIFY(lock.taken());
            QTest::keyClick(child<QLineEdit>(w, "Text9"), Qt::Key_Return);
            QTest::mouseClick(child<QCheckBox>(w, "Check1"), Qt::LeftButton);
        }
        books.db().setBusyTimeout(Connection::BusyTimeoutMs);
        const QString message = ReadFailureMessage(DbResult::failure(5, {}, {}), QStringLiteral("الأرصدة بالمرجع"));
        QCOMPARE(prompts.messages(), (QStringList{message, message}));
        QCOMPARE(column(grid, 0), (QStringList{"", ""}));
        for (const char *box : {"Text8", "Text10", "Text11"})
            QCOMPARE(child<QLineEdit>(w, box)->text(), QString());
    }

    void enterListsAndTotals()
    {
        ReferenceBooks books;
        ReferenceBalancesWindow w;
        w.show();
        auto *grid = child<QTableWidget>(w, "MSFlexGrid1");
        typeReference(child<QLineEdit>(w, "Text9"), "12abc");
        QCOMPARE(grid->rowCount(), 4);
        QCOMPARE(column(grid, 0), (QStringList{"20001", "30001", "", ""}));
        QCOMPARE(column(grid, 3), (QStringList{"-400", "1,000.25", "", ""}));
        QCOMPARE(column(grid, 5), (QStringList{"0555 123", "0666", "", ""}));
        QCOMPARE(grid->currentRow(), 2);
        QCOMPARE(child<QLineEdit>(w, "Text8")->text(), QString("1000.25"));
        QCOMPARE(child<QLineEdit>(w, "Text10")->text(), QString("400"));
        QCOMPARE(child<QLineEdit>(w, "Text11")->text(), QString("600.25"));

        // The box reruns the report at once, both ways.
        QTest::mouseClick(child<QCheckBox>(w, "Check1"), Qt::LeftButton);
        QCOMPARE(column(grid, 0), (QStringList{"60001", "20001", "30001", "", ""}));
        QCOMPARE(child<QLineEdit>(w, "Text11")->text(), QString("0"));
        QTest::mouseClick(child<QCheckBox>(w, "Check1"), Qt::LeftButton);
        QCOMPARE(grid->rowCount(), 4);

        typeReference(child<QLineEdit>(w, "Text9"), "0");
        QCOMPARE(grid->rowCount(), 2);
        QCOMPARE(child<QLineEdit>(w, "Text8")->text(), QString("0"));

        child<QLineEdit>(w, "Text9")->setText("12");
        QTest::mouseClick(child<QToolButton>(w, "Image6"), Qt::LeftButton);
        QCOMPARE(grid->rowCount(), 4);
    }

    // The totals cannot be edited, yet they read like the other totals: in
    // the text colour, not in the faint grey of a disabled box.
    void totalsDrawInTheTextColour()
    {
        ReferenceBooks books;
        ReferenceBalancesWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        typeReference(child<QLineEdit>(w, "Text9"), "12");
        for (const char *name : {"Text8", "Text10", "Text11"}) {
            QLineEdit *box = child<QLineEdit>(w, name);
            QVERIFY(!box->isEnabled());
            const QColor text = box->palette().color(QPalette::Active, QPalette::Text);
            const QImage drawn = box->grab().toImage();
            bool found = false;
            for (int y = 0; y < drawn.height() && !found; ++y) {
                for (int x = 0; x < drawn.width() && !found; ++x) {
                    const QColor c = drawn.pixelColor(x, y);
                    found = qAbs(c.red() - text.red()) + qAbs(c.green() - text.green()) + qAbs(c.blue() - text.blue()) < 40;
                }
            }
            QVERIFY2(found, name);
        }
    }

    void numbersShowWholeInTheGrid_data()
    {
        GridTools::largeAmounts();
    }
    // Balances this large, on either side, stand whole in their column at its
    // designed width; a name too long for its column is whole in its tip.
    void numbersShowWholeInTheGrid()
    {
        QFETCH(double, amount);
        QFETCH(QString, shown);
        JournalBooks books;
        const QString longName = QStringLiteral("شركة الأمانة للصرافة والتحويلات المالية الدولية المحدودة");
        books.addAccount(20002, longName, 2, "00966501234567", "123456789012");
        books.addAccount(30001, "Sara K. Trading", 3);
        books.line(1, 1, 20002, 0, amount, 12);
        books.line(1, 1, 30001, amount, 0, 12);
        ReferenceBalancesWindow w;
        w.show();
        typeReference(child<QLineEdit>(w, "Text9"), "12");
        auto *grid = child<QTableWidget>(w, "MSFlexGrid1");
        QCOMPARE(column(grid, 3), (QStringList{"-" + shown, shown, "", ""}));
        QCOMPARE(GridTools::cutNumbers(grid), QString());
        QCOMPARE(GridTools::textsWithoutTip(grid), QString());
        QVERIFY(grid->fontMetrics().horizontalAdvance(longName) > grid->columnWidth(1));
        if (qEnvironmentVariableIsSet("DAFTAR_SHOT_DIR"))
            w.grab().save(qEnvironmentVariable("DAFTAR_SHOT_DIR") + "/reference-large-numbers-"
                          + QString(QTest::currentDataTag()).replace(' ', '-') + ".png");
    }

    // Balances and totals of more digits than a double keeps: each line
    // counts as the amount it stands for, and every figure shows the exact sum.
    void sumsPastFifteenDigitsShowWhole()
    {
        JournalBooks books;
        books.addAccount(20001, "عميل", 2);
        books.addAccount(30001, "مورد", 3);
        books.line(2, 1, 20001, 6172839450617.25, 0, 12);
        books.line(2, 2, 20001, 6172839450617.25, 0, 12);
        books.line(1, 1, 20001, 0, 2000000000000.25, 12);
        books.line(3, 1, 30001, 0, 6172839450617.75, 12);
        books.line(3, 1, 30001, 0, 6172839450617.5, 12);
        books.line(3, 1, 60001, 2000000000001, 0, 12);
        ReferenceBalancesWindow w;
        w.show();
        typeReference(child<QLineEdit>(w, "Text9"), "12");
        auto *grid = child<QTableWidget>(w, "MSFlexGrid1");
        QCOMPARE(column(grid, 0), (QStringList{"30001", "20001", "", ""}));
        QCOMPARE(column(grid, 3), (QStringList{"-12,345,678,901,235.25", "10,345,678,901,234.25", "", ""}));
        QCOMPARE(child<QLineEdit>(w, "Text8")->text(), QString("10345678901234.25"));
        QCOMPARE(child<QLineEdit>(w, "Text10")->text(), QString("12345678901235.25"));
        QCOMPARE(child<QLineEdit>(w, "Text11")->text(), QString("-2000000000001"));
        grid->setFocus();
        grid->clearSelection();
        grid->setRangeSelected(QTableWidgetSelectionRange(0, 3, 1, 3), true);
        QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QString("-12,345,678,901,235.25\r10,345,678,901,234.25"));
        QTest::keyClick(grid, Qt::Key_F12);
        QCOMPARE(opened.size(), 1);
        const auto sheet = SheetTools::cells(opened[0]);
        QCOMPARE(sheet.value("D5").text, QString("-12,345,678,901,235.25"));
        QCOMPARE(sheet.value("D6").text, QString("10,345,678,901,234.25"));
    }

    // Down arrow to the first account's name, Enter hands it over with the
    // box's reference and closes the window.
    void enterOnARowHandsItOver()
    {
        ReferenceBooks books;
        ReferenceBalancesWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QSignalSpy chosen(&w, &ReferenceBalancesWindow::accountChosen);
        auto *box = child<QLineEdit>(w, "Text9");
        typeReference(box, "12");
        QTest::keyClick(box, Qt::Key_Down);
        auto *grid = child<QTableWidget>(w, "MSFlexGrid1");
        QCOMPARE(grid->currentRow(), 0);
        QCOMPARE(grid->currentColumn(), 1);
        QVERIFY(grid->hasFocus());
        QTest::keyClick(grid, Qt::Key_Return);
        QCOMPARE(chosen.size(), 1);
        const auto choice = chosen[0][0].value<ReferenceChoice>();
        QCOMPARE(choice.reference, QString("12"));
        QCOMPARE(choice.accountNo, QString("20001"));
        QCOMPARE(choice.name, QString("عميل أول"));
        QCOMPARE(choice.mobile, QString("0555 123"));
        QCOMPARE(choice.code, QString("C1"));
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QVERIFY(!w.isVisible());
    }

    void enterOnAnEmptyRowHandsOverNothing()
    {
        ReferenceBooks books;
        ReferenceBalancesWindow w;
        w.show();
        QSignalSpy chosen(&w, &ReferenceBalancesWindow::accountChosen);
        typeReference(child<QLineEdit>(w, "Text9"), "12");
        auto *grid = child<QTableWidget>(w, "MSFlexGrid1");
        child<QLineEdit>(w, "Text9")->setText("");
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Return);
        const auto choice = chosen[0][0].value<ReferenceChoice>();
        QCOMPARE(choice.reference, QString("0"));
        QVERIFY(choice.accountNo.isEmpty());
        QVERIFY(choice.name.isEmpty());
    }

    void copyAndF12()
    {
        ReferenceBooks books;
        ReferenceBalancesWindow w;
        w.show();
        typeReference(child<QLineEdit>(w, "Text9"), "12");
        auto *grid = child<QTableWidget>(w, "MSFlexGrid1");
        grid->setFocus();
        grid->clearSelection();
        grid->setRangeSelected(QTableWidgetSelectionRange(0, 0, 1, 1), true);
        QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QString("20001\tعميل أول\r30001\tمورد"));

        QTest::keyClick(grid, Qt::Key_F12, Qt::ShiftModifier);
        QCOMPARE(opened.size(), 1);
        QList<QStringList> rows;
        QString why;
        if (!SheetTools::libreOfficeRows(opened[0], rows, &why))
            QSKIP(qPrintable(why));
        QCOMPARE(rows.size(), 6);
        QCOMPARE(rows[3], (QStringList{"", "اسم الحساب", "نوع الحساب", "الرصيد", "sn", "tel", "code"}));
        QCOMPARE(rows[4], (QStringList{"", "عميل أول", "العملاء", "-400", "2", "0555 123", "C1"}));
        QCOMPARE(rows[5], (QStringList{"", "مورد", "الموردون", "1,000.25", "3", "0666", "S1"}));
    }

    void pictureWindowShowsAndCloses()
    {
        QPixmap picture(40, 30);
        picture.fill(Qt::red);
        PictureWindow w(picture);
        w.show();
        QCOMPARE(w.objectName(), QString("Form16"));
        QCOMPARE(w.windowTitle(), QString("صورة"));
        auto *image = child<QLabel>(w, "Image1");
        QVERIFY(image->hasScaledContents());
        QVERIFY(image->width() > 500);
        QCOMPARE(image->pixmap().toImage().pixelColor(5, 5), QColor(Qt::red));
        QTest::mouseClick(image, Qt::LeftButton);
        QTRY_VERIFY(!w.isVisible());
    }
};

QTEST_MAIN(TestReferenceWindow)
#include "test_reference_window.moc"
