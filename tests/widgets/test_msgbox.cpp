#include "DialogPrompts.h"
#include "FaceTools.h"
#include "Fonts.h"
#include "Prompts.h"
#include "ProgramState.h"
#include "ReadOnlyBooks.h"
#include "QtTranslations.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QTemporaryDir>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTextLayout>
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
        QString shown;                 // the label's text as drawn
        Qt::TextFormat format = Qt::AutoText;
        Qt::Alignment alignment;
        int width = 0;                 // of the label, to tell a lonely last line
        int boxWidth = 0;
        QString shot;                  // where to save a picture of the box
        QFont font;                    // of the label
        int isolateLines = 0;          // lines an isolated path is laid out on
        bool isolateFolderFirst = false; // its start drawn left of its end
    };

    // The label's text laid out as the label lays it out: how many lines
    // the text from `from` to `to` spans, and whether its second character
    // stands left of its last but one, as in a path read left to right.
    static int linesSpanned(const QLabel *label, qsizetype from, qsizetype to, bool *leftToRight)
    {
        QTextLayout layout(label->text(), label->font());
        QTextOption option(label->alignment());
        option.setWrapMode(QTextOption::WordWrap);
        option.setTextDirection(label->layoutDirection());
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
            line.setLineWidth(label->contentsRect().width());
        layout.endLayout();
        const QTextLine first = layout.lineForTextPosition(int(from) + 2);
        const QTextLine last = layout.lineForTextPosition(int(to) - 2);
        *leftToRight = first.cursorToX(int(from) + 2) < last.cursorToX(int(to) - 2);
        return last.lineNumber() - first.lineNumber() + 1;
    }

    // Looks at the box once it is up, then presses the button with the caption.
    static void pressWhenShown(const QString &caption, Seen &seen)
    {
        QTimer::singleShot(0, [caption, &seen] {
            QMessageBox *box = nullptr;
            QTRY_VERIFY((box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())));
            seen.title = box->windowTitle();
            seen.shown = box->text();
            seen.text = QString(seen.shown).remove(QChar(0x200F)).remove(QChar(0x2060)).replace(QChar(0x00A0), QLatin1Char(' '));
            seen.format = box->textFormat();
            if (auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))) {
                seen.alignment = label->alignment();
                seen.width = label->width();
                seen.font = label->font();
                const qsizetype isolate = seen.shown.indexOf(QChar(0x2066));
                if (isolate >= 0)
                    seen.isolateLines = linesSpanned(label, isolate, seen.shown.indexOf(QChar(0x2069), isolate),
                                                     &seen.isolateFolderFirst);
            }
            seen.boxWidth = box->width();
            if (!seen.shot.isEmpty())
                box->grab().save(seen.shot);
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
    void initTestCase()
    {
        InstallDialogPrompts();
        LoadQtArabicTranslations();
    }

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

    // A small box is made wide enough for its whole title beside the title
    // bar's icon and buttons, which take about a line's height each; a
    // window manager cuts a title with no room to "…".
    void aSmallBoxShowsItsTitleWhole_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("shot");
        QTest::newRow("short") << QString::fromUtf8("رسالة تأكيد") << QString();
        QTest::newRow("long program title") << QString::fromUtf8("دفتر الحسابات اليومية لمكتب الصرافة والحوالات")
                                            << QStringLiteral("LongTitle.png");
        QTest::newRow("Arabic and Latin") << QString::fromUtf8("دفتر Daftar 2026 للفرع الرئيسي") << QString();
    }
    void aSmallBoxShowsItsTitleWhole()
    {
        QFETCH(QString, title);
        QFETCH(QString, shot);
        QApplication::setLayoutDirection(Qt::RightToLeft);
        Seen seen;
        if (!shot.isEmpty() && qEnvironmentVariableIsSet("DAFTAR_SHOT_DIR"))
            seen.shot = qEnvironmentVariable("DAFTAR_SHOT_DIR") + "/" + shot;
        pressWhenShown(QString::fromUtf8("موافق"), seen);
        QCOMPARE(ArabicMsgBox(nullptr, QString::fromUtf8("تم الحفظ"), title), int(vbOK));
        QCOMPARE(seen.title, title);
        QFont font = QApplication::font("QMdiSubWindowTitleBar");
        font.setBold(true);
        const QFontMetrics metrics(font);
        const int room = metrics.horizontalAdvance(title) + 4 * metrics.height();
        QVERIFY2(seen.boxWidth >= room, qPrintable(QString("%1 < %2").arg(seen.boxWidth).arg(room)));
        QApplication::setLayoutDirection(Qt::LeftToRight);
    }

    void plainMessageHasNoTitle()
    {
        QApplication::setLayoutDirection(Qt::RightToLeft);
        Program().ProgramTitle = QString::fromUtf8("دفتر الحسابات");
        Seen seen;
        pressWhenShown(QString::fromUtf8("موافق"), seen);
        PlainMsgBox(QString::fromUtf8("لا يمكن التصدير "));
        QCOMPARE(seen.text, QString::fromUtf8("لا يمكن التصدير "));
        QVERIFY2(seen.title.trimmed().isEmpty() && !seen.title.isEmpty(), "the window system would show the program's name");
        QCOMPARE(seen.direction, Qt::RightToLeft);
        QCOMPARE(seen.captions, QStringList{QString::fromUtf8("موافق")});
        Program().ProgramTitle.clear();
        QApplication::setLayoutDirection(Qt::LeftToRight);
    }

    void textIsPlainRightAlignedAndKeepsItsQuestionMark()
    {
        QApplication::setLayoutDirection(Qt::RightToLeft);
        const QString question = QString::fromUtf8("<b>شركة</b> هذا الحساب تجاوز المبلغ المستحق له هل تريد التراجع عن الحفظ  ؟ ");
        Seen seen;
        if (qEnvironmentVariableIsSet("DAFTAR_SHOT_DIR"))
            seen.shot = qEnvironmentVariable("DAFTAR_SHOT_DIR") + "/OverdraftQuestion.png";
        pressWhenShown(QString::fromUtf8("لا"), seen);
        QCOMPARE(ArabicMsgBox(nullptr, question, QString::fromUtf8("دفتر"), vbYesNo, vbQuestion), int(vbNo));
        QCOMPARE(seen.text, question);
        QCOMPARE(seen.format, Qt::PlainText);
        QVERIFY(seen.alignment & Qt::AlignRight);
        QVERIFY(seen.alignment & Qt::AlignAbsolute);
        QVERIFY2(seen.shown.contains(QString::fromUtf8("\u00A0\u00A0؟")), "the question mark may wrap alone");
        QApplication::setLayoutDirection(Qt::LeftToRight);
    }

    void readOnlyBooksMessageShowsWhole()
    {
        QApplication::setLayoutDirection(Qt::RightToLeft);
        Seen seen;
        if (qEnvironmentVariableIsSet("DAFTAR_SHOT_DIR"))
            seen.shot = qEnvironmentVariable("DAFTAR_SHOT_DIR") + "/ReadOnlyBooks.png";
        pressWhenShown(QString::fromUtf8("موافق"), seen);
        QCOMPARE(MsgBox(ReadOnlyBooksMessage(), vbOKOnly, vbExclamation), int(vbOK));
        QCOMPARE(seen.text, ReadOnlyBooksMessage());
        QCOMPARE(seen.direction, Qt::RightToLeft);
        QApplication::setLayoutDirection(Qt::LeftToRight);
    }

    // A path in an Arabic message reads left to right as a whole, folder
    // first, and is laid out on one line: after the sentence when both fit,
    // else on a line of its own.
    void aPathInAMessageReadsWhole_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("shot");
        QTest::newRow("short") << QString::fromUtf8("/tmp/الحسابات-AbC123.xlsx") << QStringLiteral("PathShort.png");
        QTest::newRow("long")
            << QString::fromUtf8("/home/user/Documents/daftar/exports/2026/December/كشف حساب-الحسابات-AbC123.xlsx")
            << QStringLiteral("PathLong.png");
    }
    void aPathInAMessageReadsWhole()
    {
        QFETCH(QString, path);
        QFETCH(QString, shot);
        QApplication::setLayoutDirection(Qt::RightToLeft);
        const QString message = QString::fromUtf8("تم حفظ الملف في: ") + QChar(0x2066) + path + QChar(0x2069);
        Seen seen;
        if (qEnvironmentVariableIsSet("DAFTAR_SHOT_DIR"))
            seen.shot = qEnvironmentVariable("DAFTAR_SHOT_DIR") + "/" + shot;
        pressWhenShown(QString::fromUtf8("موافق"), seen);
        QCOMPARE(MsgBox(message, vbOKOnly, vbInformation), int(vbOK));
        QCOMPARE(seen.text, message);
        QCOMPARE(seen.isolateLines, 1);
        QVERIFY(seen.isolateFolderFirst);
        QApplication::setLayoutDirection(Qt::LeftToRight);
    }

    // Message boxes and input boxes draw their Arabic in the program's
    // Arabic font, as the windows do, not in a fallback.
    void boxesDrawArabicInTheProgramsFont()
    {
        const QString arabic = QString::fromUtf8("تم حفظ الملف");
        Seen seen;
        pressWhenShown(QString::fromUtf8("موافق"), seen);
        QCOMPARE(MsgBox(arabic), int(vbOK));
        QCOMPARE(QFontInfo(seen.font).family(), QStringLiteral("Noto Sans Arabic"));
        QCOMPARE(FaceTools::facesDrawing(seen.font, arabic), QStringList{"Noto Sans Arabic"});

        QFont inputFont, buttonFont;
        QTimer::singleShot(0, [&] {
            QInputDialog *dialog = nullptr;
            QTRY_VERIFY((dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget())));
            if (auto *label = dialog->findChild<QLabel *>())
                inputFont = label->font();
            if (auto *button = dialog->findChild<QPushButton *>())
                buttonFont = button->font();
            if (qEnvironmentVariableIsSet("DAFTAR_SHOT_DIR"))
                dialog->grab().save(qEnvironmentVariable("DAFTAR_SHOT_DIR") + "/InputBox.png");
            dialog->reject();
        });
        bool accepted = true;
        Prompts::inputBox(nullptr, QString::fromUtf8("ادخل رقم السند"), QString::fromUtf8("حذف سند"), {}, &accepted);
        QVERIFY(!accepted);
        QCOMPARE(FaceTools::facesDrawing(inputFont, arabic), QStringList{"Noto Sans Arabic"});
        QCOMPARE(FaceTools::facesDrawing(buttonFont, arabic), QStringList{"Noto Sans Arabic"});
    }

    // Qt's own dialogs, made without the prompts (the print dialog), take it too.
    void qtsOwnDialogsTakeTheProgramsFont()
    {
        UseProgramFontInQtDialogs();
        QMessageBox box;
        box.ensurePolished();
        QCOMPARE(QFontInfo(box.font()).family(), QStringLiteral("Noto Sans Arabic"));
        for (const char *dialog : {"QInputDialog", "QFileDialog", "QAbstractPrintDialog", "QPageSetupDialog"})
            QVERIFY2(QFontInfo(QApplication::font(dialog)).family() == QStringLiteral("Noto Sans Arabic"), dialog);
    }

    void qtTextsReadInArabic()
    {
        QVERIFY(LoadQtArabicTranslations());
        QVERIFY(QCoreApplication::translate("QFileDialog", "Look in:") != QLatin1String("Look in:"));
        QVERIFY(QCoreApplication::translate("QPlatformTheme", "Cancel") != QLatin1String("Cancel"));
    }

    void saveDialogReadsInArabic()
    {
        QTemporaryDir folder;
        QFile(folder.filePath(QString::fromUtf8("قبض 1.pdf"))).open(QIODevice::WriteOnly);
        QApplication::setLayoutDirection(Qt::RightToLeft);
        QString title;
        QStringList captions;
        QTimer::singleShot(0, [&] {
            QFileDialog *dialog = nullptr;
            QTRY_VERIFY((dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())));
            title = dialog->windowTitle();
            for (QAbstractButton *b : dialog->findChildren<QAbstractButton *>())
                captions << b->text();
            if (qEnvironmentVariableIsSet("DAFTAR_SHOT_DIR"))
                dialog->grab().save(qEnvironmentVariable("DAFTAR_SHOT_DIR") + "/SaveDialog.png");
            dialog->reject();
        });
        QCOMPARE(Prompts::saveFile(nullptr, QString::fromUtf8("حفظ التقرير"), folder.path(), "PDF (*.pdf)"), QString());
        QCOMPARE(title, QString::fromUtf8("حفظ التقرير"));
        QVERIFY2(!captions.contains(QStringLiteral("&Save")) && !captions.contains(QStringLiteral("Cancel")),
                 qPrintable(captions.join(',')));
        QApplication::setLayoutDirection(Qt::LeftToRight);
    }
};

QTEST_MAIN(TestMsgBox)
#include "test_msgbox.moc"
