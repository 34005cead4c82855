#pragma once

#include "ExactSum.h"

#include <QString>

class Connection;

// The statement's two ways out of the home screen: the printed statement
// and the HTML page with its WhatsApp outbox row.
namespace StatementOutput {

// Why Print or HTML refuses the statement on screen (no account, or all
// currencies at once); empty when it may go out.
QString CheckChoice(const QString &accountText, const QString &currencyText);

// What the HTML page is made from, as the home screen shows it.
struct HtmlBoxes
{
    QString accountNo;
    QString accountName;
    QString mobile;
    ExactSum debitTotal;    // the sums the total boxes show
    ExactSum creditTotal;
    QString currency;
};

enum class HtmlOutcome {
    NotWritten,     // no page; the writer has said why when it could tell
    Queued,         // the page and its outbox row
    NotQueued,      // the page, but its outbox row could not be stored
    NoMobile,       // the page, but no outbox row: the mobile gives no number to send to
};

// Writes the page from the statement rows, then the outbox row naming the
// page and the number made of the mobile's digits.
HtmlOutcome ExportHtml(Connection &db, const HtmlBoxes &boxes);

// Tell the user that the page will not be sent, and why.
QString NotQueuedMessage(const QString &pageName);
QString NoMobileMessage(const QString &pageName, const QString &mobile);

} // namespace StatementOutput
