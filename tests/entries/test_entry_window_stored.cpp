#include "AccountChooser.h"
#include "Clock.h"
#include "DateEdit.h"
#include "EntryGrid.h"
#include "EntrySave.h"
#include "EntrySheet.h"
#include "EntryTemplates.h"
#include "ExchangeDealWindow.h"
#include "FileOpenDialog.h"
#include "HeldLock.h"
#include "Fonts.h"
#include "JournalEntryWindow.h"
#include "PdfTools.h"
#include "ReadOnlyBooks.h"
#include "ReportPreview.h"
#include "ScriptedPrompts.h"
#include "StoredEntryBooks.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <limits>

namespace {

const QString kMissingRows = QStringLiteral(
    "بعض سطور هذا القيد على حساب او عملة غير موجودة في الدليل، لا يمكن تعديل القيد قبل اصلاحها !! ");

// An entry window on books with stored entries, driven as a user would.
struct Window
{
    StoredEntryBooks books;
    ScriptedPrompts prompts;
    JournalEntryWindow *window = nullptr;

    Window()
    {
        FileOpenDialog::Reset();
        Clock::setFixed(QDateTime(QDate(2026, 3, 16), QTime(9, 0)));
        window = new JournalEntryWindow;
        window->show();
        if (!QTest::qWaitForWindowExposed(window))
            qFatal("entry window not shown");
    }
    ~Window()
    {
        delete window;
        PdfTools::closePreviews();
        Clock::clearFixed();
        FileOpenDialog::Reset();
    }

    EntrySheet &sheet() const { return window->grid()->sheet(); }
    QString cell(int row, int column) const { return sheet().text(row, column); }
    QStringList line(int row) const
    {
        QStringList cells;
        for (int c = 1; c < EntrySheet::Columns; ++c)
            cells << cell(row, c);
        return cells;
    }

    void open(const QString &number)
    {
        window->Text10->setFocus();
        window->Text10->setText(number);
        QTest::keyClick(window->Text10, Qt::Key_Return);
    }

    QString picture(int number) const
    {
        return books.books.path(QStringLiteral("PIC/3-%1.jpg").arg(number));
    }

    QString writeFile(const QString &name, const QColor &colour) const
    {
        const QString path = books.books.path(name);
        PdfTools::writePicture(path, colour);
        return path;
    }
};

QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestEntryWindowStored : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { MapProgramFonts(); }

    void openFiveLineEntry();
    void openNothing_data();
    void openNothing();
    void missingRowsShownAndReplaceRefused();
    void openedEntryPicture();
    void pictureChosenForOneEntryNeverStoredUnderAnother();
    void storePicture();
    void pictureFailures();
    void pictureKeptOnlyUnderANumberTheSaveAccepts_data();
    void pictureKeptOnlyUnderANumberTheSaveAccepts();
    void templates();
    void twoLineTemplateOverFiveLines();
    void printEntry();
    void exchangeDeal();
    void exchangeDealLinesLookPicked();
    void showDocumentNumber();
    void failedQueriesSaySo();
    void anEntryThatCannotBeReadKeepsTheGrid();
    void aTemplateWhoseNumberDoesNotReadIsRefused_data();
    void aTemplateWhoseNumberDoesNotReadIsRefused();
};

void TestEntryWindowStored::openFiveLineEntry()
{
    Window w;
    w.books.addFiveLineEntry();
    Program().ExchangeRateMethod = 1;
    // The grid holds unsaved typing that the opening replaces.
    w.sheet().setText(1, EntrySheet::AccountNameColumn, QStringLiteral("مسودة"));
    w.open(QStringLiteral("5"));
    QCOMPARE(w.sheet().lineCount(), 6);
    QCOMPARE(w.window->imgdate1->value(), QStringLiteral("2026/02/10"));
    QCOMPARE(w.line(1), (QStringList{"20001", "محمد علي", "375", "0", "$", "3.75", "100", "0", "0", "أول"}));
    QCOMPARE(w.line(2), (QStringList{"30001", "شركة النور", "0", "150", "محلي", "1", "0", "150", "17", "ثاني"}));
    QCOMPARE(w.cell(5, EntrySheet::AccountNameColumn), QStringLiteral("صندوق الفرع"));
    QCOMPARE(w.cell(6, EntrySheet::AccountNameColumn), QString());
    QCOMPARE(w.cell(3, EntrySheet::LineNumberColumn), QStringLiteral("3"));
    QCOMPARE(w.window->Text110->text(), QStringLiteral("150.5"));
    QCOMPARE(w.window->Text111->text(), QStringLiteral("150.5"));
    QCOMPARE(w.window->Text112->text(), QStringLiteral("0"));
    QCOMPARE(w.window->Text10->text(), QStringLiteral("5"));
    QVERIFY(w.prompts.asked.isEmpty());

    // The base columns are recomputed under the method in force.
    Program().ExchangeRateMethod = 2;
    QTest::mouseClick(w.window->Image5, Qt::LeftButton);
    QCOMPARE(w.cell(1, EntrySheet::BaseDebitColumn), QStringLiteral("1406.25"));
}

void TestEntryWindowStored::openNothing_data()
{
    QTest::addColumn<QString>("number");
    QTest::newRow("no such entry") << QStringLiteral("77");
    QTest::newRow("letters") << QStringLiteral("abc");
    QTest::newRow("empty") << QString();
}

void TestEntryWindowStored::openNothing()
{
    QFETCH(QString, number);
    Window w;
    w.books.addFiveLineEntry();
    w.open(QStringLiteral("5"));
    w.open(number);
    QCOMPARE(w.sheet().lineCount(), 2);
    QCOMPARE(w.cell(1, EntrySheet::AccountNameColumn), QString());
    QCOMPARE(w.cell(1, EntrySheet::CurrencyColumn), QStringLiteral("محلي"));
    QCOMPARE(w.cell(1, EntrySheet::RateColumn), QStringLiteral("1"));
    QCOMPARE(w.window->Text110->text(), QStringLiteral("0"));
    QCOMPARE(w.window->imgdate1->value(), QStringLiteral("2026/03/16"));
    QCOMPARE(w.window->Text10->text(), number);
    QVERIFY(w.prompts.asked.isEmpty());
}

void TestEntryWindowStored::missingRowsShownAndReplaceRefused()
{
    Window w;
    Program().EntryEditAllowed = 1;
    w.books.addLine(8, 20001, 100, 0, 1, 1, 100, 0);
    w.books.addLine(8, 40009, 0, 60, 1, 1, 0, 60);      // account row gone
    w.books.addLine(8, 30001, 0, 150, 9, 3.75, 0, 40);  // currency row gone
    w.open(QStringLiteral("8"));
    QCOMPARE(w.prompts.messages(), QStringList{kMissingRows});
    QCOMPARE(w.sheet().lineCount(), 4);
    QCOMPARE(w.cell(2, EntrySheet::AccountNumberColumn), QStringLiteral("40009"));
    QCOMPARE(w.cell(2, EntrySheet::AccountNameColumn), QString());
    // The line without its currency keeps an empty symbol through the recompute.
    QCOMPARE(w.cell(3, EntrySheet::CurrencyColumn), QString());
    QCOMPARE(w.cell(3, EntrySheet::CreditColumn), QStringLiteral("150"));

    // A re-save would drop or rebook those lines: it is refused, the books untouched.
    w.prompts.clear();
    QTest::mouseClick(w.window->Command8, Qt::LeftButton);
    QCOMPARE(w.prompts.messages(), QStringList{EntrySave::message(EntrySave::NamelessAccountMessage)});
    QVERIFY(w.prompts.unexpected.isEmpty());
    QCOMPARE(w.books.books.count(QStringLiteral("moneylst"), QStringLiteral("no_money = 8")), 3);
    QCOMPARE(w.sheet().lineCount(), 4);

    // With the account line taken out, the line without its currency still refuses.
    w.sheet().moveTo(2, EntrySheet::DebitColumn);
    w.sheet().deleteRow();
    w.window->grid()->RenumberRows();
    w.prompts.clear();
    QTest::mouseClick(w.window->Command8, Qt::LeftButton);
    QCOMPARE(w.prompts.messages(), QStringList{EntrySave::message(EntrySave::MissingCurrencyMessage)});
    QCOMPARE(w.books.books.count(QStringLiteral("moneylst"), QStringLiteral("no_money = 8")), 3);
}

void TestEntryWindowStored::openedEntryPicture()
{
    Window w;
    w.books.addFiveLineEntry();
    QVERIFY(QDir().mkpath(w.books.books.path(QStringLiteral("PIC"))));
    QVERIFY(PdfTools::writePicture(w.picture(5), QColor(200, 40, 40), "PNG"));
    w.open(QStringLiteral("5abc"));
    QVERIFY(!w.window->Image3->pixmap().isNull());
    QCOMPARE(w.window->Image3->pixmap().toImage().pixelColor(2, 2), QColor(200, 40, 40));
    if (qEnvironmentVariableIsSet("DAFTAR_SHOT_DIR"))
        w.window->grab().save(qEnvironmentVariable("DAFTAR_SHOT_DIR") + QStringLiteral("/entry-opened.png"));
    w.open(QStringLiteral("6"));
    QVERIFY(w.window->Image3->pixmap().isNull() || w.window->Image3->pixmap().toImage().pixelColor(2, 2) != QColor(200, 40, 40));
}

void TestEntryWindowStored::pictureChosenForOneEntryNeverStoredUnderAnother()
{
    Window w;
    w.books.addFiveLineEntry();
    w.books.addLine(7, 20001, 1, 0, 1, 1, 1, 0);
    QVERIFY(QDir().mkpath(w.books.books.path(QStringLiteral("PIC"))));
    QVERIFY(PdfTools::writePicture(w.picture(7), QColor(40, 40, 200)));
    const QByteArray seven = bytesOf(w.picture(7));

    w.open(QStringLiteral("5"));
    w.prompts.answerFile(w.writeFile(QStringLiteral("chosen.png"), QColor(40, 160, 40)));
    QTest::mouseClick(w.window->Command1, Qt::LeftButton);
    QVERIFY(w.window->Command3->isEnabled());
    QCOMPARE(w.window->Text12->text(), w.books.books.path(QStringLiteral("chosen.png")));

    w.open(QStringLiteral("7"));
    QVERIFY(!w.window->Command3->isEnabled());
    QCOMPARE(w.window->Text12->text(), QString());
    QTest::mouseClick(w.window->Command3, Qt::LeftButton);
    QCOMPARE(bytesOf(w.picture(7)), seven);
    QVERIFY(!QFile::exists(w.picture(5)));

    // New clears the choice in the same way.
    w.prompts.answerFile(w.books.books.path(QStringLiteral("chosen.png")));
    QTest::mouseClick(w.window->Command1, Qt::LeftButton);
    QTest::mouseClick(w.window->Command2, Qt::LeftButton);
    QVERIFY(!w.window->Command3->isEnabled());
    QCOMPARE(w.window->Text12->text(), QString());
    QVERIFY(w.prompts.unexpected.isEmpty());
}

void TestEntryWindowStored::storePicture()
{
    Window w;
    const QString chosen = w.writeFile(QStringLiteral("scan.png"), QColor(40, 160, 40));
    w.window->Text10->setText(QStringLiteral("12abc"));
    w.prompts.answerFile(chosen);
    QTest::mouseClick(w.window->Command1, Qt::LeftButton);
    QCOMPARE(w.window->Image3->pixmap().toImage().pixelColor(2, 2), QColor(40, 160, 40));
    QVERIFY(!QDir(w.books.books.path(QStringLiteral("PIC"))).exists());
    QTest::mouseClick(w.window->Command3, Qt::LeftButton);
    // Named from the number as a whole number; the folder is made.
    QCOMPARE(bytesOf(w.picture(12)), bytesOf(chosen));
    QVERIFY(!w.window->Command3->isEnabled());

    // A second picture for the same number replaces the first.
    const QString second = w.writeFile(QStringLiteral("scan2.png"), QColor(10, 10, 10));
    w.prompts.answerFile(second);
    QTest::mouseClick(w.window->Command1, Qt::LeftButton);
    QTest::mouseClick(w.window->Command3, Qt::LeftButton);
    QCOMPARE(bytesOf(w.picture(12)), bytesOf(second));
    QVERIFY(w.prompts.messages().isEmpty());
}

void TestEntryWindowStored::pictureFailures()
{
    Window w;
    const QString chosen = w.writeFile(QStringLiteral("scan.png"), QColor(40, 160, 40));
    // A cancelled dialog changes nothing.
    w.prompts.cancelNext();
    QTest::mouseClick(w.window->Command1, Qt::LeftButton);
    QVERIFY(!w.window->Command3->isEnabled());
    QCOMPARE(w.window->Text12->text(), QString());

    // Number 0 stores nothing and says so.
    w.prompts.answerFile(chosen);
    QTest::mouseClick(w.window->Command1, Qt::LeftButton);
    w.window->Text10->setText(QStringLiteral("0"));
    QTest::mouseClick(w.window->Command3, Qt::LeftButton);
    QCOMPARE(w.prompts.messages(), QStringList{QStringLiteral("يرجى التأكد من رقم القيد !! ")});
    QVERIFY(w.window->Command3->isEnabled());
    QVERIFY(!QDir(w.books.books.path(QStringLiteral("PIC"))).exists());

    // A copy that fails says so and keeps the button.
    w.prompts.clear();
    w.window->Text10->setText(QStringLiteral("4"));
    QVERIFY(QFile::remove(chosen));
    QTest::mouseClick(w.window->Command3, Qt::LeftButton);
    QCOMPARE(w.prompts.messages(), QStringList{QStringLiteral("تعذر حفظ الصورة !! ")});
    QVERIFY(w.window->Command3->isEnabled());
    QVERIFY(!QFile::exists(w.picture(4)));
}

void TestEntryWindowStored::pictureKeptOnlyUnderANumberTheSaveAccepts_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<bool>("kept");
    QTest::newRow("a fraction") << "12.5" << false;
    QTest::newRow("just below 13") << "12.99" << false;
    QTest::newRow("16 digits") << "1234567890123456" << false;
    QTest::newRow("negative") << "-12" << false;
    QTest::newRow("whole with a point") << "12.0" << true;
    QTest::newRow("letters after it") << "12abc" << true;
}

void TestEntryWindowStored::pictureKeptOnlyUnderANumberTheSaveAccepts()
{
    QFETCH(QString, number);
    QFETCH(bool, kept);
    Window w;
    QVERIFY(QDir().mkpath(w.books.books.path(QStringLiteral("PIC"))));
    QVERIFY(PdfTools::writePicture(w.picture(12), QColor(40, 40, 200)));
    const QByteArray twelve = bytesOf(w.picture(12));
    const QString chosen = w.writeFile(QStringLiteral("scan.png"), QColor(40, 160, 40));
    w.prompts.answerFile(chosen);
    QTest::mouseClick(w.window->Command1, Qt::LeftButton);
    w.window->Text10->setText(number);
    QTest::mouseClick(w.window->Command3, Qt::LeftButton);
    const QStringList pictures = QDir(w.books.books.path(QStringLiteral("PIC"))).entryList(QDir::Files);
    if (kept) {
        QVERIFY(w.prompts.messages().isEmpty());
        QCOMPARE(bytesOf(w.picture(12)), bytesOf(chosen));
        QVERIFY(!w.window->Command3->isEnabled());
    } else {
        QCOMPARE(w.prompts.messages(), QStringList{QStringLiteral("يرجى التأكد من رقم القيد !! ")});
        QCOMPARE(bytesOf(w.picture(12)), twelve);
        QVERIFY(w.window->Command3->isEnabled());
    }
    QCOMPARE(pictures, QStringList{QStringLiteral("3-12.jpg")});
}

void TestEntryWindowStored::templates()
{
    Window w;
    w.books.addFiveLineEntry();
    Program().ExchangeRateMethod = 1;
    w.open(QStringLiteral("5"));
    const QStringList first = w.line(1);
    const QString name = QStringLiteral("قيد 'الفرع'");
    w.prompts.answerText(name);
    QTest::mouseClick(w.window->Image1, Qt::LeftButton);
    QCOMPARE(w.prompts.asked.size(), 1);
    QCOMPARE(w.prompts.asked[0].prompt,
             QStringLiteral("ادخل اسم نموذج القيد بحيث يكون عبارة عن كلمتين او ثلاث كلمات توضح ماهية القيد"));
    QCOMPARE(w.prompts.asked[0].title, QStringLiteral("اسم نموذج القيد"));
    QCOMPARE(w.window->List1->count(), 1);
    QCOMPARE(w.window->List1->item(0)->text(), name);

    QTest::mouseClick(w.window->Command2, Qt::LeftButton);
    QCOMPARE(w.cell(1, EntrySheet::AccountNameColumn), QString());
    const QRect item = w.window->List1->visualItemRect(w.window->List1->item(0));
    QTest::mouseClick(w.window->List1->viewport(), Qt::LeftButton, {}, item.center());
    QCOMPARE(w.sheet().lineCount(), 6);
    QCOMPARE(w.line(1), first);
    QCOMPARE(w.cell(5, EntrySheet::AccountNameColumn), QStringLiteral("صندوق الفرع"));
    QCOMPARE(w.window->Text110->text(), QStringLiteral("150.5"));
    // Applying again gives the same grid.
    QTest::mouseClick(w.window->List1->viewport(), Qt::LeftButton, {}, item.center());
    QCOMPARE(w.sheet().lineCount(), 6);
    QCOMPARE(w.line(1), first);

    // Cancel stores nothing.
    w.prompts.cancelNext();
    QTest::mouseClick(w.window->Image1, Qt::LeftButton);
    QCOMPARE(w.books.books.count(QStringLiteral("moneylst000")), 5);
    QVERIFY(w.prompts.unexpected.isEmpty());
}

void TestEntryWindowStored::twoLineTemplateOverFiveLines()
{
    Window w;
    w.books.addFiveLineEntry();
    w.books.db().exec(QStringLiteral(
        "INSERT INTO moneylst000 (NAM_money, hesab_money, hesabNAM_money, maden2_money, daen2_money, umlah_money, "
        "sarf_money, maden_money, daen_money, hoaleh_money, notes_money, user_money) VALUES "
        "('رواتب', 0, 'رواتب الموظفين', 500, 0, 'محلي', 1, 500, 0, '', 'راتب', 1), "
        "('رواتب', 60002, 'صندوق الفرع', 0, 500, 'محلي', 1, 0, 500, '', 'راتب', 1)"));
    delete w.window;
    w.window = new JournalEntryWindow;   // the list is filled when the window loads
    w.window->show();
    w.open(QStringLiteral("5"));
    QCOMPARE(w.window->List1->count(), 1);
    w.window->List1->setCurrentRow(0);
    const QRect item = w.window->List1->visualItemRect(w.window->List1->item(0));
    QTest::mouseClick(w.window->List1->viewport(), Qt::LeftButton, {}, item.center());
    QCOMPARE(w.sheet().lineCount(), 6);
    QCOMPARE(w.line(1), (QStringList{"0", "رواتب الموظفين", "500", "0", "محلي", "1", "500", "0", "", "راتب"}));
    QCOMPARE(w.cell(2, EntrySheet::AccountNumberColumn), QStringLiteral("60002"));
    QCOMPARE(w.cell(3, EntrySheet::DescriptionColumn), QStringLiteral("ثالث"));
}

void TestEntryWindowStored::printEntry()
{
    Window w;
    Program().CurrentUserName = QStringLiteral("أحمد");
    w.books.addFiveLineEntry();
    w.window->Text10->setText(QStringLiteral("5"));
    w.sheet().setText(1, EntrySheet::AccountNameColumn, QStringLiteral("مسودة"));
    QTest::mouseClick(w.window->Command4, Qt::LeftButton);
    ReportPreview *preview = nullptr;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (auto *p = qobject_cast<ReportPreview *>(top))
            preview = p;
    }
    QVERIFY(preview);
    QCOMPARE(w.cell(1, EntrySheet::AccountNameColumn), QStringLiteral("محمد علي"));
    const QString text = PdfTools::text(preview->pdf());
    for (const QString &piece : {QStringLiteral("اشعار قيد"), QStringLiteral("2026/02/10"), QStringLiteral("شركة النور"),
                                 QStringLiteral("ثالث"), QStringLiteral("150.5"), QStringLiteral("المستخدم أحمد")})
        QVERIFY2(text.contains(piece), qPrintable(piece + QStringLiteral("\n") + text));
    QVERIFY(!text.contains(QStringLiteral("مسودة")));
}

void TestEntryWindowStored::exchangeDeal()
{
    Window w;
    Program().ExchangeRateMethod = 1;
    QTimer::singleShot(0, [] {
        auto *deal = qobject_cast<ExchangeDealWindow *>(QApplication::activeModalWidget());
        if (!deal)
            return;
        deal->findChild<QLineEdit *>(QStringLiteral("Text4"))->setText(QStringLiteral("1,000"));
        auto *currency = deal->findChild<QComboBox *>(QStringLiteral("Combo1"));
        currency->setCurrentIndex(currency->findText(QStringLiteral("$")));
        deal->findChild<QLineEdit *>(QStringLiteral("Text5"))->setText(QStringLiteral("3.7"));
        deal->findChild<QLineEdit *>(QStringLiteral("Text3"))->setText(QStringLiteral("3.75"));
        deal->findChild<QPushButton *>(QStringLiteral("Command8"))->click();
    });
    QTest::mouseClick(w.window->Command5, Qt::LeftButton);
    QCOMPARE(w.sheet().lineCount(), 11);
    QCOMPARE(w.cell(1, EntrySheet::CreditColumn), QStringLiteral("3700"));
    QCOMPARE(w.cell(5, EntrySheet::CreditColumn), QStringLiteral("50"));
    QCOMPARE(w.cell(5, EntrySheet::BaseCreditColumn), QStringLiteral("50"));
    QCOMPARE(w.cell(9, EntrySheet::LineNumberColumn), QStringLiteral("9"));
    QCOMPARE(w.cell(10, EntrySheet::AccountNameColumn), QString());
    // Both column pairs balance: 3·A + A·S in base on each side.
    QCOMPARE(w.window->Text110->text(), QStringLiteral("6750"));
    QCOMPARE(w.window->Text111->text(), QStringLiteral("6750"));
    QCOMPARE(w.window->Text112->text(), QStringLiteral("0"));
}

// Lines the deal writes over typed names look like picked accounts; a typed
// line below the deal keeps its colour.
void TestEntryWindowStored::exchangeDealLinesLookPicked()
{
    Window w;
    const QColor typed(0, 255, 0);
    EntryGrid *grid = w.window->grid();
    grid->setFocus();
    for (int row : {1, 2, 10}) {
        if (w.sheet().lineCount() < row + 1) {
            w.sheet().setLineCount(row + 1);
            grid->RenumberRows();
        }
        grid->setCurrentCell(row - 1, EntrySheet::AccountNameColumn);
        for (const QChar ch : QStringLiteral("زبون"))
            QTest::sendKeyEvent(QTest::Click, grid, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        grid->setCurrentCell(row - 1, EntrySheet::DebitColumn);
        QCOMPARE(grid->item(row - 1, EntrySheet::AccountNameColumn)->background().color(), typed);
    }
    QTimer::singleShot(0, [] {
        auto *deal = qobject_cast<ExchangeDealWindow *>(QApplication::activeModalWidget());
        if (!deal)
            return;
        deal->findChild<QLineEdit *>(QStringLiteral("Text4"))->setText(QStringLiteral("100"));
        deal->findChild<QLineEdit *>(QStringLiteral("Text5"))->setText(QStringLiteral("3.7"));
        deal->findChild<QLineEdit *>(QStringLiteral("Text3"))->setText(QStringLiteral("3.75"));
        deal->findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(QStringLiteral("20001"));
        deal->findChild<QLineEdit *>(QStringLiteral("Text2"))->setText(QStringLiteral("محمد علي"));
        deal->findChild<QLineEdit *>(QStringLiteral("Text8"))->setText(QStringLiteral("30001"));
        deal->findChild<QLineEdit *>(QStringLiteral("Text9"))->setText(QStringLiteral("شركة النور"));
        deal->findChild<QPushButton *>(QStringLiteral("Command8"))->click();
    });
    QTest::mouseClick(w.window->Command5, Qt::LeftButton);
    QCOMPARE(w.cell(1, EntrySheet::AccountNameColumn), QStringLiteral("محمد علي"));
    for (int row = 1; row <= 9; ++row) {
        QVERIFY2(!w.sheet().nameTyped(row), qPrintable(QString::number(row)));
        QVERIFY(grid->item(row - 1, EntrySheet::AccountNameColumn)->background().color() != typed);
    }
    QVERIFY(w.sheet().nameTyped(10));
    QCOMPARE(grid->item(9, EntrySheet::AccountNameColumn)->background().color(), typed);
}

void TestEntryWindowStored::showDocumentNumber()
{
    Window w;
    w.books.addFiveLineEntry();
    QVERIFY(QMetaObject::invokeMethod(w.window, "ShowDocumentNumber", Q_ARG(QString, QStringLiteral("5"))));
    QCOMPARE(w.window->Text10->text(), QStringLiteral("5"));
    QTRY_COMPARE(QApplication::focusWidget(), w.window->Text10);
    QTest::keyClick(w.window->Text10, Qt::Key_Return);
    QCOMPARE(w.sheet().lineCount(), 6);
}

void TestEntryWindowStored::failedQueriesSaySo()
{
    Window w;
    w.books.addFiveLineEntry();
    QVERIFY(EntryTemplates::Save(w.books.db(), QStringLiteral("ق"), {{"", "", "محمد علي", "1"}}, 1));
    w.window->FillTemplateList();
    w.books.db().setFailureHook([](const QString &sql) {
        return sql.contains(QStringLiteral("LEFT JOIN")) || sql.contains(QStringLiteral("FROM moneylst000"));
    });
    w.open(QStringLiteral("5"));
    QCOMPARE(w.prompts.messages(), QStringList{QStringLiteral("تعذر قراءة القيد من قاعدة البيانات !! ")});
    QCOMPARE(w.sheet().lineCount(), 2);

    w.prompts.clear();
    w.window->List1->setCurrentRow(0);
    w.window->ApplyTemplate();
    QCOMPARE(w.prompts.messages(), QStringList{QStringLiteral("تعذر قراءة نماذج القيود من قاعدة البيانات !! ")});
    QCOMPARE(w.cell(1, EntrySheet::AccountNameColumn), QString());

    w.prompts.clear();
    w.books.db().setFailureHook([](const QString &sql) { return sql.startsWith(QStringLiteral("INSERT INTO moneylst000")); });
    w.sheet().setText(1, EntrySheet::AccountNameColumn, QStringLiteral("محمد علي"));
    w.prompts.answerText(QStringLiteral("جديد"));
    QTest::mouseClick(w.window->Image1, Qt::LeftButton);
    QCOMPARE(w.prompts.messages(), QStringList{QStringLiteral("تعذر حفظ نموذج القيد، لم يحفظ منه شيء !! ")});
    w.books.db().setFailureHook({});
    QCOMPARE(w.books.books.count(QStringLiteral("moneylst000")), 1);
}

// An entry that cannot be read, opened or printed, leaves the grid as it
// was and prints nothing; a next number that cannot be read is left out.
void TestEntryWindowStored::anEntryThatCannotBeReadKeepsTheGrid()
{
    Window w;
    w.books.addFiveLineEntry();
    w.open(QStringLiteral("5"));
    const QStringList first = w.line(1);
    QCOMPARE(first.at(EntrySheet::AccountNameColumn - 1), QStringLiteral("محمد علي"));
    w.books.db().setBusyTimeout(200);
    {
        HeldLock lock(w.books.books.dbPath(), TestBooks::key(), std::chrono::milliseconds(1500));
        QVERIFY(lock.taken());
        QTest::mouseClick(w.window->Command4, Qt::LeftButton);
        w.open(QStringLiteral("5"));
    }
    w.books.db().setBusyTimeout(Connection::BusyTimeoutMs);
    const QString message = ReadFailureMessage(DbResult::failure(5, {}, {}), QStringLiteral("القيد"));
    QCOMPARE(w.prompts.messages(), (QStringList{message, message}));
    QCOMPARE(w.line(1), first);
    for (QWidget *top : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<ReportPreview *>(top));

    w.prompts.clear();
    w.books.db().setFailureHook([](const QString &sql) { return sql.contains(QStringLiteral("Max(moneylst.no_money)")); });
    w.window->NewEntry();
    w.books.db().setFailureHook({});
    QCOMPARE(w.window->Text10->text(), QString());
    QCOMPARE(w.prompts.messages(),
             QStringList{ReadFailureMessage(DbResult::failure(1, {}, {}), QStringLiteral("رقم القيد التالي"))});
}

// A stored template line whose number is past any account says the
// templates do not read and leaves the grid alone, so no such figure reaches
// the grid and the template save after it.
void TestEntryWindowStored::aTemplateWhoseNumberDoesNotReadIsRefused_data()
{
    QTest::addColumn<double>("number");
    QTest::newRow("1e19") << 1e19;
    QTest::newRow("-1e19") << -1e19;
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity();
}

void TestEntryWindowStored::aTemplateWhoseNumberDoesNotReadIsRefused()
{
    QFETCH(double, number);
    Window w;
    QVERIFY(w.books.db().exec(
        QStringLiteral("INSERT INTO moneylst000 (NAM_money, hesab_money, hesabNAM_money, maden2_money) VALUES (?, ?, ?, ?)"),
        {QStringLiteral("ق"), number, QStringLiteral("شركة النور"), 5}));
    w.window->FillTemplateList();
    w.window->List1->setCurrentRow(0);
    w.window->ApplyTemplate();
    QCOMPARE(w.prompts.messages(), QStringList{QStringLiteral("تعذر قراءة نماذج القيود من قاعدة البيانات !! ")});
    QCOMPARE(w.cell(1, EntrySheet::AccountNameColumn), QString());
    QCOMPARE(w.sheet().lineCount(), 2);

    w.prompts.clear();
    w.sheet().setText(1, EntrySheet::AccountNameColumn, QStringLiteral("محمد علي"));
    w.prompts.answerText(QStringLiteral("جديد"));
    QTest::mouseClick(w.window->Image1, Qt::LeftButton);
    QVERIFY(w.prompts.messages().isEmpty());
    QCOMPARE(w.books.books.count(QStringLiteral("moneylst000"), QStringLiteral("NAM_money = 'جديد'")), 1);
}

QTEST_MAIN(TestEntryWindowStored)
#include "test_entry_window_stored.moc"
