#include "SettingsWindow.h"

#include "AccountPicker.h"
#include "Connection.h"
#include "DeletionTools.h"
#include "NumberText.h"
#include "ProgramState.h"
#include "ReadOnlyBooks.h"
#include "Prompts.h"
#include "RecordSet.h"
#include "TextDirection.h"

#include <QListWidget>

namespace {

struct DocumentTool
{
    const char *title;
    const char *prompt;
    const char *question;
    const char *missing;
};

DocumentTool toolFor(int documentType)
{
    switch (documentType) {
    case 1:
        return {"رقم القبض", "ادخل رقم القبض بشكل صحيح", "تحذير هل حقا تريد حذف القبض رقم ",
                "عذرا   لا يوجد قبض محفوظ بالرقم "};
    case 2:
        return {"رقم الصرف", "ادخل رقم الصرف بشكل صحيح", "تحذير هل حقا تريد حذف الصرف رقم ",
                "عذرا   لا يوجد صرف محفوظ بالرقم "};
    default:
        return {"رقم القيد", "ادخل رقم القيد بشكل صحيح", "تحذير هل حقا تريد حذف القيد رقم ",
                "عذرا   لا يوجد قيد محفوظ بالرقم "};
    }
}

const QString Irreversible = QStringLiteral(" لا يمكنك استرجاع المحذوف هل تريد الحذف ؟") + QString(10, QLatin1Char(' '));
const QString ConfirmTitle = QStringLiteral("رسالة تأكيد");
const QString DoneMessage = QStringLiteral("تمت العملية بنجاح !! ");
const QString HasLinesMessage = QStringLiteral("هذا الحساب لديه حركة مالية لا يمكن حذفه !! ");
const QString ExchangeAccountMessage =
    QStringLiteral("هذا الحساب هو حساب فروقات سعر الصرف في قيود اليومية لا يمكن حذفه !! ");
const QString AccountGoneMessage = QStringLiteral("عذرا   هذا الحساب لم يعد موجودا، ولم يحذف شيء");
const QString FailedMessage = QStringLiteral("عذرا   تعذر الحذف من قاعدة البيانات، ولم يحذف شيء");
const QString TemplateFailedMessage = QStringLiteral("عذرا   تعذر حذف النموذج ");

// Books that cannot be written, a full disk and books held by another
// program say so, as every save does; any other failure has the tool's own words.
QString failedMessage(const Connection &db, const DbResult &failure)
{
    return SaveFailureMessage(db, failure, FailedMessage);
}

QString arabic(const char *text)
{
    return QString::fromUtf8(text);
}

} // namespace

void SettingsWindow::deleteDocument(int documentType)
{
    const DocumentTool tool = toolFor(documentType);
    bool accepted = false;
    const QString answer = Prompts::inputBox(this, arabic(tool.prompt), arabic(tool.title), {}, &accepted);
    const double number = accepted ? DeletionTools::ReadNumberAnswer(answer) : 0;
    if (!(number > 0))
        return;

    Connection &db = Program().DbConnection;
    const QString numberText = PlainNumber(number);
    DbResult counted;
    const int lines = DeletionTools::DocumentLines(db, documentType, number, &counted);
    if (!counted) {
        MsgBox(ReadFailureMessage(counted, QStringLiteral("المستند")), vbOKOnly, vbExclamation, this);
        return;
    }
    if (lines == 0) {
        MsgBox(arabic(tool.missing) + numberText, vbOKOnly, vbNoIcon, this);
        return;
    }
    if (ArabicMsgBox(this, arabic(tool.question) + numberText + Irreversible, ConfirmTitle, vbYesNo, vbQuestion)
        != vbYes)
        return;

    DbResult failure;
    switch (DeletionTools::DeleteDocument(db, Program().DataFolder, documentType, number, &failure)) {
    case DeletionTools::Outcome::Deleted:
        MsgBox(DoneMessage, vbOKOnly, vbNoIcon, this);
        break;
    case DeletionTools::Outcome::NothingFound:
        MsgBox(arabic(tool.missing) + numberText, vbOKOnly, vbNoIcon, this);
        break;
    default:
        MsgBox(failedMessage(db, failure), vbOKOnly, vbExclamation, this);
        break;
    }
}

void SettingsWindow::onDeleteAccountClicked()
{
    m_pickedAccountNumber.clear();
    m_pickedAccountName.clear();
    RecordSet accounts;
    AccountPicker::LoadAccountList(accounts, this);
    if (accounts.recordCount() < 1 || accounts.eof())
        return;
    m_pickedAccountNumber = accounts.text(QStringLiteral("no_hesabat"));
    m_pickedAccountName = accounts.text(QStringLiteral("nam_hesabat"));
    const double number = LeadingNumber(m_pickedAccountNumber);
    if (!(number > 0) || m_pickedAccountName.isEmpty())
        return;
    const qint64 account = qint64(number);

    Connection &db = Program().DbConnection;
    bool exchange = false;
    DbResult read = DeletionTools::IsExchangeDifferenceAccount(db, account, exchange);
    const int lines = read ? DeletionTools::AccountLines(db, account, &read) : -1;
    if (!read) {
        MsgBox(ReadFailureMessage(read, QStringLiteral("الحساب")), vbOKOnly, vbExclamation, this);
        return;
    }
    if (exchange) {
        MsgBox(ExchangeAccountMessage, vbOKOnly, vbNoIcon, this);
        return;
    }
    if (lines != 0) {
        MsgBox(HasLinesMessage, vbOKOnly, vbNoIcon, this);
        return;
    }
    const QString question = QStringLiteral("تحذير هل حقا تريد حذف الحساب رقم ") + PlainNumber(number)
        + QLatin1Char(' ') + m_pickedAccountName + Irreversible;
    if (ArabicMsgBox(this, question, ConfirmTitle, vbYesNo, vbQuestion) != vbYes)
        return;

    DbResult failure;
    switch (DeletionTools::DeleteAccount(db, account, m_pickedAccountName, &failure)) {
    case DeletionTools::Outcome::Deleted:
        MsgBox(DoneMessage, vbOKOnly, vbNoIcon, this);
        break;
    case DeletionTools::Outcome::HasLines:
        MsgBox(HasLinesMessage, vbOKOnly, vbNoIcon, this);
        break;
    case DeletionTools::Outcome::ExchangeDifferenceAccount:
        MsgBox(ExchangeAccountMessage, vbOKOnly, vbNoIcon, this);
        break;
    case DeletionTools::Outcome::NothingFound:
        MsgBox(AccountGoneMessage, vbOKOnly, vbNoIcon, this);
        break;
    case DeletionTools::Outcome::Failed:
        MsgBox(failedMessage(db, failure), vbOKOnly, vbExclamation, this);
        break;
    }
}

void SettingsWindow::onTemplateChosen(QListWidgetItem *item)
{
    const QString name = item ? item->text() : QString();
    if (name.isEmpty())
        return;
    if (MsgBox(QStringLiteral("هل تريد حقا حذف النموذج ") + FirstStrongIsolated(name) + QStringLiteral("  ؟ "), vbYesNo, vbNoIcon, this)
        != vbYes)
        return;
    // A deletion that failed changed nothing: the list is not read again.
    if (DeletionTools::DeleteTemplate(Program().DbConnection, name) == DeletionTools::Outcome::Failed)
        MsgBox(TemplateFailedMessage + FirstStrongIsolated(name), vbOKOnly, vbExclamation, this);
    else
        FillTemplateList();
}
