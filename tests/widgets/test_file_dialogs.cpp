// Qt's own file dialogs as the prompts open them: in Arabic and right to
// left, with paths that read left to right and captions that show whole.

#include "ButtonTools.h"
#include "DialogPrompts.h"
#include "FaceTools.h"
#include "Fonts.h"
#include "Prompts.h"
#include "QtTranslations.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QDateTime>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QTest>
#include <QTimer>
#include <QTreeView>

namespace {

struct Seen
{
    bool found = false;
    bool native = true;
    Qt::LayoutDirection dialog = Qt::LeftToRight;
    Qt::LayoutDirection lookIn = Qt::RightToLeft;
    Qt::LayoutDirection fileName = Qt::RightToLeft;
    QString fileNameText;
    QString folder;
    QStringList filters;
    QStringList filtersShown;
    QStringList cutCaptions;   // captions without room beside their icon and edges
    QStringList arabicFaces;   // the fonts its captions draw Arabic in
};

// Looks at the dialog once it is up, saves a picture of it, and cancels it.
void lookAndCancel(Seen &seen, const QString &shot)
{
    QTimer::singleShot(0, [&seen, shot] {
        QFileDialog *dialog = nullptr;
        QTRY_VERIFY((dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())));
        QCoreApplication::processEvents();
        seen.found = true;
        seen.native = !dialog->testOption(QFileDialog::DontUseNativeDialog);
        seen.dialog = dialog->layoutDirection();
        if (auto *combo = dialog->findChild<QComboBox *>(QStringLiteral("lookInCombo")))
            seen.lookIn = combo->layoutDirection();
        if (auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))) {
            seen.fileName = edit->layoutDirection();
            seen.fileNameText = edit->text();
        }
        seen.folder = dialog->directory().absolutePath();
        for (const char *name : {"fileNameLabel", "lookInLabel"}) {
            if (auto *label = dialog->findChild<QWidget *>(QLatin1String(name)))
                seen.arabicFaces += FaceTools::facesDrawing(label->font(), QStringLiteral("اسم الملف"));
        }
        seen.filters = dialog->nameFilters();
        if (auto *types = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"))) {
            for (int i = 0; i < types->count(); ++i)
                seen.filtersShown << types->itemText(i);
        }
        seen.cutCaptions = ButtonTools::cutCaptions(dialog);
        const QString folder = qEnvironmentVariable("DAFTAR_SHOT_DIR");
        if (!folder.isEmpty())
            dialog->grab().save(folder + QLatin1Char('/') + shot);
        dialog->reject();
    });
}

// Whether the words of `text`, laid out in a right-to-left line as the
// dialog's list lays out its cells, stand left to right in their order.
bool readsLeftToRight(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setTextDirection(Qt::RightToLeft);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(10000);
    layout.endLayout();
    qreal last = -1;
    int words = 0;
    for (int i = 0; i < text.size(); ++i) {
        const bool starts = text.at(i).isLetterOrNumber() && (i == 0 || !text.at(i - 1).isLetterOrNumber());
        if (!starts)
            continue;
        // The caret after a word's first character: before it, at the edge
        // of a run, the caret may stand at either end of the line.
        const qreal x = line.cursorToX(i + 1);
        if (x <= last)
            return false;
        last = x;
        ++words;
    }
    return words > 1;
}

} // namespace

class TestFileDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ButtonTools::InstallDesktopStyle();
        MapProgramFonts();
        InstallDialogPrompts();
        LoadQtArabicTranslations();
        QApplication::setLayoutDirection(Qt::RightToLeft);
    }

    void pathsReadLeftToRightAndCaptionsShowWhole_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("shot");
        QTest::newRow("open") << int(PromptRequest::OpenFile) << "OpenDialog.png";
        QTest::newRow("save") << int(PromptRequest::SaveFile) << "SaveAsPdfDialog.png";
        QTest::newRow("folder") << int(PromptRequest::Folder) << "FolderDialog.png";
    }
    void pathsReadLeftToRightAndCaptionsShowWhole()
    {
        QFETCH(int, kind);
        QFETCH(QString, shot);
        QTemporaryDir folder;
        const QString daftar = folder.filePath(QStringLiteral("daftar"));
        QVERIFY(QDir().mkpath(daftar));
        const QString pdf = QDir(daftar).filePath(QStringLiteral("صرف 1.pdf"));
        QVERIFY(QFile(pdf).open(QIODevice::WriteOnly));
        Seen seen;
        lookAndCancel(seen, shot);
        QString answer;
        if (kind == PromptRequest::OpenFile)
            answer = Prompts::openFile(nullptr, pdf);
        else if (kind == PromptRequest::SaveFile)
            answer = Prompts::saveFile(nullptr, QStringLiteral("حفظ التقرير"), pdf, QStringLiteral("PDF (*.pdf)"));
        else
            answer = Prompts::chooseFolder(nullptr, QStringLiteral("اختيار امتداد"), daftar);
        QVERIFY(answer.isEmpty());
        QVERIFY(seen.found);
        QVERIFY(!seen.native);
        QCOMPARE(seen.dialog, Qt::RightToLeft);
        QCOMPARE(seen.lookIn, Qt::LeftToRight);
        QCOMPARE(seen.fileName, Qt::LeftToRight);
        QCOMPARE(seen.folder, QFileInfo(daftar).absoluteFilePath());
        if (kind != PromptRequest::Folder)
            QCOMPARE(seen.fileNameText, QStringLiteral("صرف 1.pdf"));
        QVERIFY2(seen.cutCaptions.isEmpty(), qPrintable(seen.cutCaptions.join(QStringLiteral(", "))));
        QCOMPARE(seen.arabicFaces, (QStringList{"Noto Sans Arabic", "Noto Sans Arabic"}));
    }

    void openDialogOffersTheFilterItIsGiven()
    {
        QTemporaryDir folder;
        Seen seen;
        lookAndCancel(seen, QStringLiteral("PictureDialog.png"));
        const QString filter = QStringLiteral("الصور (*.png *.jpg *.jpeg *.bmp *.gif);;كل الملفات (*)");
        QVERIFY(Prompts::openFile(nullptr, folder.path(), filter).isEmpty());
        QCOMPARE(seen.filters, filter.split(QStringLiteral(";;")));
        // The patterns read left to right beside the Arabic name.
        QCOMPARE(seen.filtersShown, (QStringList{QStringLiteral("الصور \u2066(*.png *.jpg *.jpeg *.bmp *.gif)\u2069"),
                                                 QStringLiteral("كل الملفات \u2066(*)\u2069")}));
        QCOMPARE(seen.folder, QFileInfo(folder.path()).absoluteFilePath());
    }

    // Under a system locale other than Arabic, the list's size and date are
    // Latin text in a right-to-left list; each still reads in its own order,
    // "3.91 KiB" and not "KiB 3.91".
    void sizeAndDateReadInTheirOwnOrder()
    {
        QCOMPARE(QLocale::system().language(), QLocale::English);
        QTemporaryDir folder;
        QFile file(folder.filePath(QStringLiteral("صرف 1.pdf")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(QByteArray(4000, 'x')), 4000);
        QVERIFY(file.flush());
        QVERIFY(file.setFileTime(QDateTime(QDate(2026, 12, 18), QTime(2, 34, 59)), QFileDevice::FileModificationTime));
        file.close();
        QString size, date;
        QFont font;
        QTimer::singleShot(0, [&] {
            QFileDialog *dialog = nullptr;
            QTRY_VERIFY((dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())));
            auto *list = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
            QVERIFY(list);
            dialog->setViewMode(QFileDialog::Detail);
            QTRY_COMPARE(list->model()->rowCount(list->rootIndex()), 1);
            QTRY_VERIFY(!list->model()->index(0, 1, list->rootIndex()).data().toString().isEmpty());
            size = list->model()->index(0, 1, list->rootIndex()).data().toString();
            date = list->model()->index(0, 3, list->rootIndex()).data().toString();
            font = list->font();
            QCOMPARE(list->layoutDirection(), Qt::RightToLeft);
            const QString shots = qEnvironmentVariable("DAFTAR_SHOT_DIR");
            if (!shots.isEmpty())
                dialog->grab().save(shots + QStringLiteral("/OpenDialogDetails.png"));
            dialog->reject();
        });
        QVERIFY(Prompts::openFile(nullptr, folder.path()).isEmpty());
        QVERIFY2(size.contains(QStringLiteral("3.91 KiB")), qPrintable(size));
        QVERIFY2(date.contains(QStringLiteral("12/18/26")), qPrintable(date));
        QCOMPARE((QList<bool>{readsLeftToRight(size, font), readsLeftToRight(date, font)}), (QList<bool>{true, true}));
    }

    // The save dialog hands back an existing file without a question of its
    // own: the program asks, through the prompts, about the name it writes.
    void saveDialogLeavesTheReplaceQuestionToTheProgram()
    {
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("march.pdf"));
        QVERIFY(QFile(pdf).open(QIODevice::WriteOnly));
        QStringList boxes;
        QTimer watch;
        connect(&watch, &QTimer::timeout, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                boxes << box->text();
                if (QAbstractButton *yes = box->button(QMessageBox::Yes))
                    yes->click();
                else
                    box->reject();
            }
        });
        watch.start(10);
        QTimer::singleShot(0, [&] {
            QFileDialog *dialog = nullptr;
            QTRY_VERIFY((dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())));
            dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("march.pdf"));
            QMetaObject::invokeMethod(dialog, "accept");
            if (dialog->isVisible())
                dialog->reject();
        });
        const QString answer = Prompts::saveFile(nullptr, QStringLiteral("حفظ التقرير"), folder.path(), QStringLiteral("PDF (*.pdf)"));
        QCOMPARE(QFileInfo(answer).absoluteFilePath(), QFileInfo(pdf).absoluteFilePath());
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join(QLatin1Char('\n'))));
    }
};

int main(int argc, char **argv)
{
    // The file list shows sizes and dates in the system's locale: an English
    // one here, whatever the machine's.
    qputenv("LC_ALL", "en_US.UTF-8");
    QApplication app(argc, argv);
    TestFileDialogs test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "test_file_dialogs.moc"
