// The dialogs the program opens stand inside the screen they open on, their
// name box and buttons in sight and their captions whole, the first time too:
// for a user with no saved dialog state, on a 1366 by 768 screen and on a
// 1280 by 720 one.

#include "ButtonTools.h"
#include "DialogPrompts.h"
#include "Fonts.h"
#include "Prompts.h"
#include "QtTranslations.h"
#include "ReportPreview.h"
#include "SettingsWindow.h"
#include "TextDirection.h"
#include "TestBooks.h"
#include "VoucherWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <functional>
#include <memory>

namespace {

struct Seen
{
    bool found = false;
    QString screen;               // the screen the dialog stands on
    QRect frame;
    QStringList outside;          // the parts that stand past the screen's free room
    QStringList cutCaptions;      // buttons whose caption does not show whole
};

QRect globalRect(const QWidget *widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

void saveShot(QWidget *dialog, const QString &shot)
{
    const QString folder = qEnvironmentVariable("DAFTAR_SHOT_DIR");
    if (!folder.isEmpty() && !shot.isEmpty())
        dialog->grab().save(folder + QLatin1Char('/') + shot);
}

// Once the dialog is up, notes where it and its name box and buttons stand,
// saves a picture of it when asked, and closes it.
void lookAndClose(Seen &seen, const QString &shot)
{
    QTimer::singleShot(0, [&seen, shot] {
        QDialog *dialog = nullptr;
        QTRY_VERIFY((dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())));
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        seen.found = true;
        seen.screen = dialog->screen()->name();
        seen.frame = dialog->frameGeometry();
        const QRect room = dialog->screen()->availableGeometry();
        if (!room.contains(seen.frame))
            seen.outside << QStringLiteral("the dialog");
        QList<QWidget *> parts;
        for (auto *edit : dialog->findChildren<QLineEdit *>())
            parts << edit;
        for (auto *box : dialog->findChildren<QDialogButtonBox *>())
            parts << box;
        for (auto *button : dialog->findChildren<QAbstractButton *>())
            parts << button;
        for (QWidget *part : std::as_const(parts)) {
            if (part->isVisibleTo(dialog) && !room.contains(globalRect(part)))
                seen.outside << part->objectName() + QLatin1Char(' ') + part->metaObject()->className();
        }
        seen.cutCaptions = ButtonTools::cutCaptions(dialog);
        saveShot(dialog, shot);
        dialog->reject();
    });
}

QString described(const Seen &seen)
{
    return QStringLiteral("%1x%2 at %3,%4 on %5; outside: %6; cut: %7")
        .arg(seen.frame.width()).arg(seen.frame.height()).arg(seen.frame.x()).arg(seen.frame.y())
        .arg(seen.screen, seen.outside.join(QStringLiteral(", ")), seen.cutCaptions.join(QStringLiteral(", ")));
}

QScreen *screenNamed(const QString &name)
{
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen->name() == name)
            return screen;
    }
    return nullptr;
}

// What the main window stands in for: a window filling the screen's free room.
void fillScreen(QWidget &window, QScreen *screen)
{
    window.setGeometry(screen->availableGeometry().adjusted(2, 2, -2, -2));
    window.show();
}

// No dialog state saved: the user's config folder holds nothing.
void forgetDialogState()
{
    QDir config(qEnvironmentVariable("XDG_CONFIG_HOME"));
    config.removeRecursively();
    QDir().mkpath(config.path());
}

} // namespace

class TestDialogsFitScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QApplication::setLayoutDirection(Qt::RightToLeft);
        ButtonTools::InstallDesktopStyle();
        LoadQtArabicTranslations();
        MapProgramFonts();
        UseProgramFontInQtDialogs();
        InstallDialogPrompts();
        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
            QCOMPARE(QGuiApplication::screens().size(), 2);
    }

    void init()
    {
        forgetDialogState();
    }

    void screens_data(const char *shot)
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("shot");
        for (QScreen *screen : QGuiApplication::screens()) {
            const QString size = QStringLiteral("%1x%2").arg(screen->size().width()).arg(screen->size().height());
            QTest::newRow(qPrintable(size)) << screen->name() << QStringLiteral("%1-%2.png").arg(QLatin1String(shot), size);
        }
    }

    // The preview's save dialog and its print dialog.
    void previewDialogsFitTheScreen_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<bool>("print");
        QTest::addColumn<QString>("shot");
        for (QScreen *screen : QGuiApplication::screens()) {
            const QString size = QStringLiteral("%1x%2").arg(screen->size().width()).arg(screen->size().height());
            QTest::newRow(qPrintable(QStringLiteral("save %1").arg(size)))
                << screen->name() << false << QStringLiteral("PreviewSave-%1.png").arg(size);
            QTest::newRow(qPrintable(QStringLiteral("print %1").arg(size)))
                << screen->name() << true << QStringLiteral("PreviewPrint-%1.png").arg(size);
        }
    }
    void previewDialogsFitTheScreen()
    {
        QFETCH(QString, screen);
        QFETCH(bool, print);
        QFETCH(QString, shot);
        QWidget main;
        fillScreen(main, screenNamed(screen));
        ReportDocument report;
        report.title = QStringLiteral("قبض 1");
        std::unique_ptr<ReportPreview> preview(ReportPreview::Show(report, &main));
        QVERIFY(preview);
        QVERIFY(QTest::qWaitForWindowExposed(preview.get()));
        QVERIFY(preview->screen()->availableGeometry().contains(preview->frameGeometry()));
        Seen seen;
        lookAndClose(seen, shot);
        QVERIFY(print ? !preview->printReport() : !preview->saveReport());
        QVERIFY(seen.found);
        QCOMPARE(seen.screen, screen);
        QVERIFY2(seen.outside.isEmpty() && seen.cutCaptions.isEmpty(), qPrintable(described(seen)));
    }

    // The file list's columns each show their title and every entry whole,
    // and together fill the list's width: the first time, and again with
    // the columns' state the last dialog saved.
    void fileListShowsItsColumnsWhole_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<bool>("again");
        QTest::addColumn<QString>("shot");
        for (QScreen *screen : QGuiApplication::screens()) {
            const QString size = QStringLiteral("%1x%2").arg(screen->size().width()).arg(screen->size().height());
            QTest::newRow(qPrintable(QStringLiteral("first %1").arg(size)))
                << screen->name() << false << QStringLiteral("FileList-%1.png").arg(size);
            QTest::newRow(qPrintable(QStringLiteral("again %1").arg(size))) << screen->name() << true << QString();
        }
    }
    void fileListShowsItsColumnsWhole()
    {
        QFETCH(QString, screen);
        QFETCH(bool, again);
        QFETCH(QString, shot);
        QTemporaryDir folder;
        const QDateTime modified(QDate(2017, 12, 25), QTime(14, 30));
        const QString big = folder.filePath(QStringLiteral("كشف حساب الصندوق.pdf"));
        for (const QString &name : {folder.filePath(QStringLiteral("صرف 1.pdf")), big, folder.filePath(QStringLiteral("notes.test515"))}) {
            QFile file(name);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.resize(name == big ? 123456789 : 515));
            QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
        }
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("الصور")));
        QWidget main;
        fillScreen(main, screenNamed(screen));
        if (again) {
            QTimer::singleShot(0, [] {
                QTRY_VERIFY(qobject_cast<QFileDialog *>(QApplication::activeModalWidget()));
                QApplication::activeModalWidget()->close();
            });
            QVERIFY(Prompts::openFile(&main, big).isEmpty());
        }
        bool found = false;
        QStringList cut;
        int strip = 0;
        QTimer::singleShot(0, [&] {
            QFileDialog *dialog = nullptr;
            QTRY_VERIFY((dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())));
            auto *list = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
            QVERIFY(list);
            const QAbstractItemModel *model = list->model();
            QTRY_COMPARE(model->rowCount(list->rootIndex()), 4);
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            QCoreApplication::processEvents();
            found = true;
            const QHeaderView *header = list->header();
            const QAbstractItemView *view = list;
            for (int column = 0; column < header->count(); ++column) {
                if (header->isSectionHidden(column))
                    continue;
                const int needed = qMax(header->sectionSizeHint(column), view->sizeHintForColumn(column));
                if (header->sectionSize(column) < needed)
                    cut << QStringLiteral("%1 %2 of %3").arg(model->headerData(column, Qt::Horizontal).toString())
                               .arg(header->sectionSize(column)).arg(needed);
            }
            strip = list->viewport()->width() - header->length();
            saveShot(dialog, shot);
            dialog->reject();
        });
        QVERIFY(Prompts::openFile(&main, big).isEmpty());
        QVERIFY(found);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(", "))));
        QVERIFY2(qAbs(strip) <= 1, qPrintable(QStringLiteral("%1 pixels left empty").arg(strip)));
    }

    void voucherPictureFitsTheScreen_data() { screens_data("VoucherPicture"); }
    void voucherPictureFitsTheScreen()
    {
        QFETCH(QString, screen);
        QFETCH(QString, shot);
        TestBooks books;
        QWidget main;
        fillScreen(main, screenNamed(screen));
        std::unique_ptr<QWidget> voucher(VoucherWindow::NewReceiptWindow(&main));
        voucher->show();
        Seen seen;
        lookAndClose(seen, shot);
        voucher->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
        QVERIFY(seen.found);
        QCOMPARE(seen.screen, screen);
        QVERIFY2(seen.outside.isEmpty() && seen.cutCaptions.isEmpty(), qPrintable(described(seen)));
    }

    void settingsDialogsFitTheScreen_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("shot");
        for (QScreen *screen : QGuiApplication::screens()) {
            const QString size = QStringLiteral("%1x%2").arg(screen->size().width()).arg(screen->size().height());
            QTest::newRow(qPrintable(QStringLiteral("letterhead %1").arg(size)))
                << screen->name() << QStringLiteral("Image101") << QStringLiteral("Letterhead-%1.png").arg(size);
            QTest::newRow(qPrintable(QStringLiteral("backup folder %1").arg(size)))
                << screen->name() << QStringLiteral("Command23") << QStringLiteral("BackupFolder-%1.png").arg(size);
        }
    }
    void settingsDialogsFitTheScreen()
    {
        QFETCH(QString, screen);
        QFETCH(QString, control);
        QFETCH(QString, shot);
        TestBooks books;
        QWidget main;
        fillScreen(main, screenNamed(screen));
        // The settings window stands inside the main window, as it does in the program.
        auto *settings = new SettingsWindow(&main);
        settings->show();
        Seen seen;
        lookAndClose(seen, shot);
        QTest::mouseClick(settings->findChild<QWidget *>(control), Qt::LeftButton);
        QVERIFY(seen.found);
        QCOMPARE(seen.screen, screen);
        QVERIFY2(seen.outside.isEmpty() && seen.cutCaptions.isEmpty(), qPrintable(described(seen)));
    }

    // Qt's message and input boxes, with a path or a question wider than the screen.
    void boxesFitTheScreen_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<bool>("input");
        QTest::addColumn<QString>("shot");
        for (QScreen *screen : QGuiApplication::screens()) {
            const QString size = QStringLiteral("%1x%2").arg(screen->size().width()).arg(screen->size().height());
            QTest::newRow(qPrintable(QStringLiteral("message %1").arg(size)))
                << screen->name() << false << QStringLiteral("MessageBox-%1.png").arg(size);
            QTest::newRow(qPrintable(QStringLiteral("input %1").arg(size)))
                << screen->name() << true << QStringLiteral("InputBox-%1.png").arg(size);
        }
    }
    void boxesFitTheScreen()
    {
        QFETCH(QString, screen);
        QFETCH(bool, input);
        QFETCH(QString, shot);
        QWidget main;
        fillScreen(main, screenNamed(screen));
        const QString path = QStringLiteral("/media/backup/") + QStringLiteral("نسخة-احتياطية-للدفتر-").repeated(12);
        const QString prompt = input ? QStringLiteral("اكتب اسم القالب الذي تريد حفظ القيد به ").repeated(8)
                                     : QStringLiteral("تعذر الوصول الى مجلد النسخ الاحتياطي\n") + LeftToRightIsolated(path);
        Seen seen;
        lookAndClose(seen, shot);
        if (input)
            Prompts::inputBox(&main, prompt, QStringLiteral("دفتر"));
        else
            MsgBox(prompt, vbOKOnly, vbExclamation, &main);
        QVERIFY(seen.found);
        QCOMPARE(seen.screen, screen);
        QVERIFY2(seen.outside.isEmpty() && seen.cutCaptions.isEmpty(), qPrintable(described(seen)));
    }
};

int main(int argc, char **argv)
{
    // A new account on the computer: an empty home, so no dialog state saved.
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")).toLocal8Bit());
    // Two screens side by side, the smallest the program is made for and a common laptop's.
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen") {
        const QString config = home.filePath(QStringLiteral("screens.json"));
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        file.write(R"({"screens": [
            {"name": "laptop", "x": 0, "y": 0, "width": 1366, "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
            {"name": "small", "x": 1366, "y": 0, "width": 1280, "height": 720, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}
        ]})");
        file.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    }
    QApplication app(argc, argv);
    TestDialogsFitScreen test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_dialogs_fit_screen.moc"
