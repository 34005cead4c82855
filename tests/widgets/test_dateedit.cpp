#include "Clock.h"
#include "DateBoxes.h"
#include "DateEdit.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

namespace {

const QDate Today(2026, 4, 30);

// A window with the control between two buttons, active and ready for keys.
struct Window
{
    QWidget window;
    QPushButton *before;
    DateEdit *date;
    QPushButton *after;

    Window()
    {
        window.setLayoutDirection(Qt::RightToLeft);
        auto *layout = new QVBoxLayout(&window);
        before = new QPushButton("قبل", &window);
        date = new DateEdit(&window);
        after = new QPushButton("بعد", &window);
        before->setObjectName("before");
        after->setObjectName("after");
        layout->addWidget(before);
        layout->addWidget(date);
        layout->addWidget(after);
        window.show();
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            qFatal("window not active");
    }
    QLineEdit *box(const char *name) { return date->findChild<QLineEdit *>(name); }
    void type(const char *name, const QString &text)
    {
        QLineEdit *b = box(name);
        b->setFocus();
        b->selectAll();
        QTest::keyClicks(b, text);
    }
};

} // namespace

class TestImgdate : public QObject
{
    Q_OBJECT

private slots:
    void init() { Clock::setFixed(QDateTime(Today, QTime(10, 0))); }
    void cleanup() { Clock::clearFixed(); }

    void valueOfBoxes_data()
    {
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("value");
        QTest::newRow("padded") << "2024" << "05" << "03" << "2024/05/03";
        QTest::newRow("unpadded") << "2024" << "5" << "3" << "2024/05/03";
        QTest::newRow("two-digit year") << "24" << "5" << "3" << "2024/05/03";
        QTest::newRow("leap day") << "2024" << "2" << "29" << "2024/02/29";
        QTest::newRow("no leap day") << "2023" << "02" << "29" << "2023/02/29";
        QTest::newRow("30 February") << "2024" << "02" << "30" << "2024/02/30";
        QTest::newRow("month 13") << "2024" << "13" << "01" << "2024/13/01";
        QTest::newRow("day 0") << "2024" << "5" << "0" << "2024/5/0";
        QTest::newRow("letters") << "2024" << "ab" << "3" << "2024/ab/3";
        QTest::newRow("empty day") << "2024" << "05" << "" << "2024/05/";
        QTest::newRow("negative") << "2024" << "-1" << "3" << "2024/-1/3";
        QTest::newRow("blanks around") << " 2024" << "5 " << "3" << "2024/05/03";
    }
    void valueOfBoxes()
    {
        QFETCH(QString, year);
        QFETCH(QString, month);
        QFETCH(QString, day);
        QFETCH(QString, value);
        DateBoxes b;
        b.year = year;
        b.month = month;
        b.day = day;
        QCOMPARE(b.value(), value);
    }

    void steps_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("delta");
        QTest::addColumn<QString>("result");
        QTest::newRow("up on 05") << "05" << 1 << "6";
        QTest::newRow("down on 1") << "1" << -1 << "0";
        QTest::newRow("down on 0") << "0" << -1 << "-1";
        QTest::newRow("up past 12") << "12" << 1 << "13";
        QTest::newRow("letters") << "ab" << 1 << "1";
        QTest::newRow("year") << "2024" << -1 << "2023";
    }
    void steps()
    {
        QFETCH(QString, text);
        QFETCH(int, delta);
        QFETCH(QString, result);
        QCOMPARE(DateBoxes::stepped(text, delta), result);
    }

    void correctionOnLeave_data()
    {
        QTest::addColumn<QString>("joined");
        QTest::addColumn<int>("box");
        QTest::addColumn<bool>("corrected");
        QTest::addColumn<QString>("after");
        QTest::newRow("valid stays") << "2024/05/03" << int(DateBoxes::Month) << false << "2024/05/03";
        QTest::newRow("day 0") << "2024/05/0" << int(DateBoxes::Day) << true << "2024/05/30";
        QTest::newRow("month letters") << "2024/xy/03" << int(DateBoxes::Month) << true << "2024/04/03";
        QTest::newRow("year empty") << "/05/03" << int(DateBoxes::Year) << true << "2026/05/03";
        // Today's day 30 in February still makes no date.
        QTest::newRow("30 February") << "2024/02/30" << int(DateBoxes::Day) << true << "2024/02/30";
        QTest::newRow("month left, day bad") << "2024/02/31" << int(DateBoxes::Month) << true << "2024/04/31";
    }
    void correctionOnLeave()
    {
        QFETCH(QString, joined);
        QFETCH(int, box);
        QFETCH(bool, corrected);
        QFETCH(QString, after);
        const QStringList parts = joined.split('/');
        DateBoxes b;
        b.year = parts[0];
        b.month = parts[1];
        b.day = parts[2];
        QCOMPARE(b.correctOnLeave(DateBoxes::Box(box), Today), corrected);
        QCOMPARE(b.joined(), after);
    }

    void setValueShowsPaddedParts_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("shown");
        QTest::newRow("unpadded") << "2024/5/3" << "2024/05/03";
        QTest::newRow("stored") << "2025/12/31" << "2025/12/31";
        QTest::newRow("not a date keeps the boxes") << "2025/02/30" << "2026/04/30";
        QTest::newRow("no date at all") << "abc" << "2026/04/30";
    }
    void setValueShowsPaddedParts()
    {
        QFETCH(QString, given);
        QFETCH(QString, shown);
        DateEdit date;
        date.setValue(given);
        const auto box = [&](const char *name) { return date.findChild<QLineEdit *>(name)->text(); };
        QCOMPARE(box("txty") + "/" + box("txtm") + "/" + box("txtd"), shown);
        QCOMPARE(date.value(), shown);
    }

    void newControlShowsToday()
    {
        Clock::setFixed(QDateTime(QDate(2026, 5, 3), QTime(8, 0)));
        DateEdit date;
        QCOMPARE(date.findChild<QLineEdit *>("txty")->text(), QString("2026"));
        QCOMPARE(date.findChild<QLineEdit *>("txtm")->text(), QString("05"));
        QCOMPARE(date.findChild<QLineEdit *>("txtd")->text(), QString("03"));
        QCOMPARE(date.value(), QString("2026/05/03"));
    }

    void widthSnapsBack()
    {
        Window w;
        const int width = w.date->width();
        w.date->resize(width * 3, 40);
        QCOMPARE(w.date->width(), width);
        QTRY_COMPARE(w.box("txtm")->height(), w.date->height());
        QVERIFY(w.date->height() >= w.date->sizeHint().height());   // laid out, not squeezed away
    }

    void arrowsAndEnterMoveThroughTheBoxes()
    {
        Window w;
        w.date->setValue("2024/05/03");
        QLineEdit *month = w.box("txtm");
        month->setFocus();
        QTest::keyClick(month, Qt::Key_Up);
        QCOMPARE(month->text(), QString("6"));

        QLineEdit *day = w.box("txtd");
        day->setFocus();
        QTest::keyClick(day, Qt::Key_Return);
        QTRY_COMPARE(QApplication::focusWidget(), month);
        QTest::keyClick(month, Qt::Key_Return);
        QTRY_COMPARE(QApplication::focusWidget(), w.box("txty"));
        QTest::keyClick(w.box("txty"), Qt::Key_Return);
        QTRY_COMPARE(QApplication::focusWidget(), w.after);
        QCOMPARE(w.date->value(), QString("2024/06/03"));
    }

    void lettersInMonthAreCorrectedAndTheMonthKeepsTheFocus()
    {
        Window w;
        w.date->setValue("2024/05/03");
        w.type("txtm", "xy");
        QTest::keyClick(w.box("txtm"), Qt::Key_Return);
        QTRY_COMPARE(w.box("txtm")->text(), QString("04"));
        QTRY_COMPARE(QApplication::focusWidget(), w.box("txtm"));
        QCOMPARE(w.box("txty")->text(), QString("2024"));
        QCOMPARE(w.date->value(), QString("2024/04/03"));
    }

    void downToZeroInDayIsCorrectedAndTheFocusGoesOn()
    {
        Window w;
        w.date->setValue("2024/05/01");
        QLineEdit *day = w.box("txtd");
        day->setFocus();
        QTest::keyClick(day, Qt::Key_Down);
        QCOMPARE(day->text(), QString("0"));
        QTest::keyClick(day, Qt::Key_Return);
        QTRY_COMPARE(QApplication::focusWidget(), w.box("txtm"));
        QCOMPARE(day->text(), QString("30"));
        QCOMPARE(w.date->value(), QString("2024/05/30"));
    }

    void thirtiethOfFebruaryTakesTodaysDayAndLetsTheFocusGo()
    {
        Clock::setFixed(QDateTime(QDate(2026, 4, 15), QTime(10, 0)));
        Window w;
        w.type("txty", "2024");
        w.type("txtm", "02");
        w.type("txtd", "30");
        w.after->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), w.after);
        QCOMPARE(w.box("txtd")->text(), QString("15"));
        QCOMPARE(w.date->value(), QString("2024/02/15"));
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::focusWidget(), w.after);
    }

    void lockedControlIgnoresArrowsButEnterMoves()
    {
        Window w;
        w.date->setValue("2024/05/03");
        w.date->setLocked(true);
        QVERIFY(w.date->isLocked());
        QLineEdit *day = w.box("txtd");
        day->setFocus();
        QTest::keyClick(day, Qt::Key_Up);
        QTest::keyClicks(day, "9");
        QCOMPARE(day->text(), QString("03"));
        QTest::keyClick(day, Qt::Key_Return);
        QTRY_COMPARE(QApplication::focusWidget(), w.box("txtm"));
        QVERIFY(w.box("txty")->isReadOnly());
        w.date->setLocked(false);
        QVERIFY(!w.box("txtm")->isReadOnly());
    }
};

QTEST_MAIN(TestImgdate)
#include "test_dateedit.moc"
