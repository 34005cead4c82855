#pragma once

#include "DbResult.h"

#include <QString>
#include <QStringList>

class Connection;

// The deletion tools of the settings window: stored documents by type and
// number, accounts that no journal line uses, and entry templates. Each
// deletion is one transaction, which keeps the export notice of a deleted
// document or account with it; nothing deleted, no notice.
namespace DeletionTools {

// The number prompt's answer converted as a whole (blanks around it
// allowed); 0 when the answer is not wholly a number.
double ReadNumberAnswer(const QString &answer);

enum class Outcome {
    Deleted,
    NothingFound,               // no document of that type and number, no such account
    HasLines,                   // the account has journal lines
    ExchangeDifferenceAccount,  // the account settings row 3001 names
    Failed,                     // the database refused; nothing changed
};

// Lines of the document; -1, with `failure` saying why, when they cannot be counted.
int DocumentLines(Connection &connection, int documentType, double number, DbResult *failure = nullptr);
// Deletes every line of the document, then moves its picture aside under
// PIC/ so that a later document of that number does not show it.
// `failure`, when given, says why a Failed came about.
Outcome DeleteDocument(Connection &connection, const QString &dataFolder, int documentType, double number,
                       DbResult *failure = nullptr);

// Where a deleted document's picture is kept: PIC/deleted/<type>-<number>-<moment>.jpg.
QString SetAsidePictureFor(const QString &dataFolder, int documentType, double number);

// Lines of the account; -1, with `failure` saying why, when they cannot be counted.
int AccountLines(Connection &connection, qint64 accountNumber, DbResult *failure = nullptr);
DbResult IsExchangeDifferenceAccount(Connection &connection, qint64 accountNumber, bool &is);
// Checks again, inside the deletion's transaction, that no line uses the account.
Outcome DeleteAccount(Connection &connection, qint64 accountNumber, const QString &accountName,
                      DbResult *failure = nullptr);

// The stored template names, in the order the database groups them; none
// when the reading fails.
DbResult TemplateNames(Connection &connection, QStringList &names);
Outcome DeleteTemplate(Connection &connection, const QString &name);

} // namespace DeletionTools
