#include "StatementOutput.h"

#include "NumberText.h"
#include "ProgramState.h"
#include "StatementHtml.h"
#include "TextDirection.h"
#include "WhatsAppOutbox.h"

namespace StatementOutput {

QString CheckChoice(const QString &accountText, const QString &currencyText)
{
    if (LeadingNumber(accountText) == 0)
        return QStringLiteral(" يجب اختيار الحساب اولا !! ");
    if (currencyText.isEmpty())
        return QStringLiteral(" يجب اختيار العملة اولا !! ");
    return QString();
}

HtmlOutcome ExportHtml(Connection &db, const HtmlBoxes &boxes)
{
    if (ExportStatementHtml(boxes.accountNo, boxes.accountName, boxes.mobile, boxes.debitTotal, boxes.creditTotal,
                            boxes.currency) != 0)
        return HtmlOutcome::NotWritten;
    // The mobile's digits as text, so "0555 123 456" is not cut at its first blank.
    const QString digits = WhatsAppOutbox::MobileDigits(boxes.mobile);
    // A row for a number the sender cannot reach would never be sent.
    if (WhatsAppOutbox::CheckMobile(digits) != WhatsAppOutbox::Mobile::Valid)
        return HtmlOutcome::NoMobile;
    const DbResult stored = WhatsAppOutbox::AddRow(db, Program().LastExportFile, digits);
    return stored ? HtmlOutcome::Queued : HtmlOutcome::NotQueued;
}

QString NoMobileMessage(const QString &pageName, const QString &mobile)
{
    const QString digits = WhatsAppOutbox::MobileDigits(mobile);
    return QStringLiteral("تم حفظ الكشف في الملف ") + LeftToRightIsolated(pageName + QStringLiteral(".html"))
        + QStringLiteral(" لكنه لن يرسل عبر الواتس: ")
        + WhatsAppOutbox::UnusableMobileMessage(WhatsAppOutbox::CheckMobile(digits), digits);
}

QString NotQueuedMessage(const QString &pageName)
{
    return QStringLiteral("تم حفظ الكشف في الملف ") + LeftToRightIsolated(pageName + QStringLiteral(".html"))
        + QStringLiteral(" لكن تعذر تسجيله للارسال عبر الواتس ، لن يرسل الكشف !!");
}

} // namespace StatementOutput
