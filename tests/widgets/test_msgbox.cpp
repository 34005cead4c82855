#include "DialogPrompts.h"
#include "Prompts.h"
#include "ProgramState.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// The real dialogs: what the box shows and what each button returns.
class TestMsgBox : public QObject
{
    Q_OBJECT

    struct Seen
    {
        QStringList captions;
        QString title;
        QString text;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
    };

    // Looks at the box once it is up, then presses the button with the caption.
    static void pressWhenShown(const QString &caption, Seen &seen)
    {
        QTimer::singleShot(0, [caption, &seen] {
            QMessageBox *box = nullptr;
            QTRY_VERIFY((box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())));
            seen.title = box->windowTitle();
            seen.text = box->text();
            seen.direction = box->layoutDirection();
            seen.icon = box->icon();
            for (QAbstractButton *button : box->buttons())
                seen.captions.append(button->text());
            for (QAbstractButton *button : box->buttons()) {
                if (button->text() == caption)
                    button->click();
            }
        });
    }

private slots:
    void initTestCase() { InstallDialogPrompts(); }

    void buttons_data()
    {
        QTest::addColumn<int>("set");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QString>("press");
        QTest::addColumn<int>("result");
        const auto u = [](const char *s) { return QString::fromUtf8(s); };
        QTest::newRow("yes/no: yes") << int(vbYesNo) << QStringList{u("نعم"), u("لا")} << u("نعم") << int(vbYes);
        QTest::newRow("yes/no: no") << int(vbYesNo) << QStringList{u("نعم"), u("لا")} << u("لا") << int(vbNo);
        QTest::newRow("ok") << int(vbOKOnly) << QStringList{u("موافق")} << u("موافق") << int(vbOK);
        QTest::newRow("ok/cancel") << int(vbOKCancel) << QStringList{u("موافق"), u("إلغاء الأمر")} << u("إلغاء الأمر") << int(vbCancel);
        QTest::newRow("abort/retry/ignore") << int(vbAbortRetryIgnore)
                                            << QStringList{u("إحباط"), u("إعادة المحاولة"), u("تجاهل")} << u("تجاهل") << int(vbIgnore);
        QTest::newRow("yes/no/cancel") << int(vbYesNoCancel) << QStringList{u("نعم"), u("لا"), u("إلغاء الأمر")} << u("إلغاء الأمر") << int(vbCancel);
        QTest::newRow("retry/cancel") << int(vbRetryCancel) << QStringList{u("إعادة المحاولة"), u("إلغاء الأمر")} << u("إعادة المحاولة") << int(vbRetry);
    }
    void buttons()
    {
        QFETCH(int, set);
        QFETCH(QStringList, captions);
        QFETCH(QString, press);
        QFETCH(int, result);
        Seen seen;
        pressWhenShown(press, seen);
        const int answer = ArabicMsgBox(nullptr, QString::fromUtf8("هل تريد الحذف ؟"), QString::fromUtf8("رسالة تأكيد"), set, vbQuestion);
        QCOMPARE(answer, result);
        QStringList sortedSeen = seen.captions, sortedWanted = captions;
        sortedSeen.sort();
        sortedWanted.sort();
        QCOMPARE(sortedSeen, sortedWanted);
        QCOMPARE(seen.title, QString::fromUtf8("رسالة تأكيد"));
        QCOMPARE(seen.text, QString::fromUtf8("هل تريد الحذف ؟"));
        QCOMPARE(seen.direction, Qt::RightToLeft);
        QCOMPARE(seen.icon, QMessageBox::Question);
    }

    void msgBoxTakesTheProgramTitle()
    {
        Program().ProgramTitle = QString::fromUtf8("دفتر الحسابات");
        Seen seen;
        pressWhenShown(QString::fromUtf8("موافق"), seen);
        QCOMPARE(MsgBox(QString::fromUtf8("تم الحفظ")), int(vbOK));
        QCOMPARE(seen.title, QString::fromUtf8("دفتر الحسابات"));
        QCOMPARE(seen.icon, QMessageBox::NoIcon);
        Program().ProgramTitle.clear();
    }

    void plainMessageHasNoTitle()
    {
        QApplication::setLayoutDirection(Qt::RightToLeft);
        Program().ProgramTitle = QString::fromUtf8("دفتر الحسابات");
        Seen seen;
        pressWhenShown(QString::fromUtf8("موافق"), seen);
        PlainMsgBox(QString::fromUtf8("لا يمكن التصدير "));
        QCOMPARE(seen.text, QString::fromUtf8("لا يمكن التصدير "));
        QCOMPARE(seen.title, QString());
        QCOMPARE(seen.direction, Qt::RightToLeft);
        QCOMPARE(seen.captions, QStringList{QString::fromUtf8("موافق")});
        Program().ProgramTitle.clear();
        QApplication::setLayoutDirection(Qt::LeftToRight);
    }
};

QTEST_MAIN(TestMsgBox)
#include "test_msgbox.moc"
