#include "JournalEntryWindow.h"

#include "Clock.h"
#include "DateEdit.h"
#include "EntryGrid.h"
#include "EntryLoad.h"
#include "EntryNotice.h"
#include "EntrySave.h"
#include "EntrySheet.h"
#include "EntryTemplates.h"
#include "ExchangeDealWindow.h"
#include "FileOpenDialog.h"
#include "NumberText.h"
#include "ProgramState.h"
#include "Prompts.h"
#include "ReadOnlyBooks.h"
#include "VoucherPicture.h"
#include "WindowLook.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include <functional>

// Opening stored entries, the entry's picture, the templates, the printed
// notice and the exchange deal.

namespace {

const int kJournalEntry = 3;

const QString kOpenFailed = QStringLiteral("تعذر قراءة القيد من قاعدة البيانات !! ");
const QString kMissingRows = QStringLiteral(
    "بعض سطور هذا القيد على حساب او عملة غير موجودة في الدليل، لا يمكن تعديل القيد قبل اصلاحها !! ");
const QString kCheckNumber = QStringLiteral("يرجى التأكد من رقم القيد !! ");
const QString kPictureFailed = QStringLiteral("تعذر حفظ الصورة !! ");
const QString kTemplatePrompt =
    QStringLiteral("ادخل اسم نموذج القيد بحيث يكون عبارة عن كلمتين او ثلاث كلمات توضح ماهية القيد");
const QString kTemplateTitle = QStringLiteral("اسم نموذج القيد");
const QString kTemplateSaveFailed = QStringLiteral("تعذر حفظ نموذج القيد، لم يحفظ منه شيء !! ");
const QString kTemplateAccountGone = QStringLiteral("لم يحفظ نموذج القيد: الحساب رقم %1 لم يعد موجودا في الدليل المحاسبي، "
                                                   "قد يكون حذف من نافذة أخرى. اختر الحساب من جديد !! ");
const QString kTemplateReadFailed = QStringLiteral("تعذر قراءة نماذج القيود من قاعدة البيانات !! ");

QString templatesUnread(const DbResult &failure)
{
    return failure.lockedOut() ? ReadFailureMessage(failure, QStringLiteral("نماذج القيود")) : kTemplateReadFailed;
}

// Enter in a box runs an action; other keys go on as usual.
class EnterKey : public QObject
{
public:
    EnterKey(QObject *parent, std::function<void()> action) : QObject(parent), m_action(std::move(action)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                m_action();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_action;
};

} // namespace

void JournalEntryWindow::buildStoredEntryControls()
{
    Command5 = new QPushButton(QStringLiteral("صناعة قيد"), this);
    Command5->setObjectName(QStringLiteral("Command5"));
    Command5->setFont(Command4->font());
    Command5->setPalette(Command4->palette());
    Command5->setAutoDefault(Command4->autoDefault());
    PlaceTwips(Command5, 4200, 120, 1695, 480);
    Command3->setEnabled(false);

    Text10->installEventFilter(new EnterKey(Text10, [this] { OpenEntry(); }));
    connect(Image5, &QToolButton::clicked, this, &JournalEntryWindow::OpenEntry);
    connect(Command1, &QPushButton::clicked, this, &JournalEntryWindow::AttachPicture);
    connect(Command3, &QPushButton::clicked, this, &JournalEntryWindow::StorePicture);
    connect(Command4, &QPushButton::clicked, this, &JournalEntryWindow::PrintEntry);
    connect(Image1, &QToolButton::clicked, this, &JournalEntryWindow::SaveAsTemplate);
    connect(List1, &QListWidget::itemClicked, this, &JournalEntryWindow::ApplyTemplate);
    connect(Command5, &QPushButton::clicked, this, &JournalEntryWindow::OpenExchangeDeal);
}

void JournalEntryWindow::ShowDocumentNumber(const QString &number)
{
    Text10->setText(number);
    Text10->setFocus();
}

void JournalEntryWindow::forgetChosenPicture()
{
    Text12->clear();
    Command3->setEnabled(false);
}

void JournalEntryWindow::showEntryPicture(const QString &file)
{
    Image3->setPixmap(Image4->pixmap());
    const QImage image = VoucherPicture::Read(file);
    if (!image.isNull())
        Image3->setPixmap(QPixmap::fromImage(image));
}

bool JournalEntryWindow::OpenEntry()
{
    const StoredEntry entry = EntryLoad::Load(Program().DbConnection, Text10->text());
    if (!entry.result) {
        // An emptied grid would read as an entry that does not exist.
        MsgBox(entry.result.lockedOut() ? ReadFailureMessage(entry.result, QStringLiteral("القيد")) : kOpenFailed,
               vbOKOnly, vbNoIcon, this);
        return false;
    }
    showEntryPicture(QString());
    imgdate1->setValue(Clock::today().toString(QStringLiteral("yyyy/MM/dd")));
    forgetChosenPicture();
    grid()->LayOut();
    EntrySheet &sheet = grid()->sheet();

    if (entry.found()) {
        showEntryPicture(VoucherPicture::FileFor(Program().DataFolder, kJournalEntry, Text10->text()));
        imgdate1->setValue(entry.date);
        sheet.setLineCount(int(entry.lines.size()) + 1);
        for (int i = 0; i < entry.lines.size(); ++i) {
            const StoredEntryLine &line = entry.lines[i];
            const QStringList cells = line.cells();
            for (int c = 1; c < cells.size(); ++c)
                sheet.setText(i + 1, c, cells[c]);
            if (line.currencyMissing)
                sheet.setMissingCurrency(i + 1, qint64(LeadingNumber(line.currencyId)));
        }
    }
    grid()->RenumberRows();
    if (entry.hasMissingRows())
        MsgBox(kMissingRows, vbOKOnly, vbNoIcon, this);
    return true;
}

void JournalEntryWindow::AttachPicture()
{
    const FileOpenDialog::Choice choice = FileOpenDialog::Show(this);
    if (choice.cancelled)
        return;
    Text12->setText(choice.file);
    showEntryPicture(Text12->text());
    Command3->setEnabled(true);
}

void JournalEntryWindow::StorePicture()
{
    if (Text12->text().isEmpty())
        return;
    // Only under a number the save accepts: 12.5 is no entry, but its file would be 12's.
    const QString target = EntrySave::EntryNumber(Text10->text())
        ? VoucherPicture::FileFor(Program().DataFolder, kJournalEntry, Text10->text())
        : QString();
    if (target.isEmpty()) {
        MsgBox(kCheckNumber, vbOKOnly, vbNoIcon, this);
        return;
    }
    if (!VoucherPicture::Store(Text12->text(), target)) {
        MsgBox(kPictureFailed, vbOKOnly, vbNoIcon, this);
        return;
    }
    Command3->setEnabled(false);
}

bool JournalEntryWindow::FillTemplateList()
{
    QStringList names;
    const DbResult r = EntryTemplates::Names(Program().DbConnection, names);
    List1->clear();
    List1->addItems(names);
    m_templatesRead = bool(r);
    if (!r)
        MsgBox(templatesUnread(r), vbOKOnly, vbNoIcon, this);
    return m_templatesRead;
}

void JournalEntryWindow::SaveAsTemplate()
{
    const QString name = Prompts::inputBox(this, kTemplatePrompt, kTemplateTitle);
    if (!name.isEmpty()) {
        QList<QStringList> rows;
        const EntrySheet &sheet = grid()->sheet();
        for (int r = 1; r <= sheet.lineCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < EntrySheet::Columns; ++c)
                cells << sheet.text(r, c);
            rows << cells;
        }
        Connection &db = Program().DbConnection;
        qint64 gone = 0;
        if (const DbResult saved = EntryTemplates::Save(db, name, rows, Program().CurrentUserNo, nullptr, &gone); !saved)
            MsgBox(gone ? kTemplateAccountGone.arg(gone) : SaveFailureMessage(db, saved, kTemplateSaveFailed), vbOKOnly,
                   vbNoIcon, this);
    }
    FillTemplateList();
}

void JournalEntryWindow::ApplyTemplate()
{
    const QListWidgetItem *item = List1->currentItem();
    if (!item || item->text().isEmpty())
        return;
    QList<TemplateLine> lines;
    if (const DbResult read = EntryTemplates::Lines(Program().DbConnection, item->text(), lines); !read) {
        MsgBox(templatesUnread(read), vbOKOnly, vbNoIcon, this);
        return;
    }
    if (lines.isEmpty())
        return;
    EntrySheet &sheet = grid()->sheet();
    for (int i = 0; i < lines.size(); ++i) {
        const int row = i + 1;
        for (int c = 1; c < EntrySheet::Columns; ++c) {
            if (lines[i].cells[c])
                sheet.setText(row, c, *lines[i].cells[c]);
        }
        if (lines[i].cells[EntrySheet::CurrencyColumn])
            sheet.setMissingCurrency(row, 0);
        if (sheet.lineCount() < row + 1)
            sheet.setLineCount(row + 1);
    }
    grid()->RenumberRows();
}

void JournalEntryWindow::PrintEntry()
{
    if (!OpenEntry())
        return;
    const EntryNoticeData notice = EntryNotice::Read(Program().DbConnection, Text10->text(), imgdate1->value());
    if (!notice.result) {
        MsgBox(notice.result.lockedOut() ? ReadFailureMessage(notice.result, QStringLiteral("القيد")) : kOpenFailed,
               vbOKOnly, vbNoIcon, this);
        return;
    }
    EntryNotice::Show(notice, this);
}

void JournalEntryWindow::OpenExchangeDeal()
{
    ExchangeDealWindow deal(this);
    if (deal.exec() != QDialog::Accepted)
        return;
    EntrySheet &sheet = grid()->sheet();
    const QList<QStringList> &lines = deal.lines();
    for (int i = 0; i < lines.size(); ++i) {
        const int row = i + 1;
        if (sheet.lineCount() < row)
            sheet.setLineCount(row);
        for (int c = 1; c < EntrySheet::Columns; ++c)
            sheet.setText(row, c, lines[i][c]);
        sheet.showAsPicked(row);
        sheet.setMissingCurrency(row, 0);
        sheet.setLineCount(sheet.lineCount() + 1);
    }
    grid()->RenumberRows();
}
