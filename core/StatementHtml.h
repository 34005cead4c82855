#pragma once

#include "ExactSum.h"

#include <QString>

// The account statement as an HTML page under <ProgramFolder>/Net/S/N/, from
// the installed template Net/S/0.aaa and the rows in StatementExportRs (read
// from the current row to the last), with the sums of its debit and credit
// columns. Returns 0 when the page was written and 1 when not; the page's
// name, without folder and ".html", goes into LastExportFile. The mobile is
// accepted and not used.
int ExportStatementHtml(const QString &accountNo, const QString &accountName, const QString &mobile,
                        const ExactSum &debitTotal, const ExactSum &creditTotal, const QString &currency);

// Trims the caller's path in place; true for an ordinary, visible file there.
bool FileExists(QString &path);

// `count` letters drawn from a-z (lowerOnly), A-Z (upperOnly) or both.
QString RandomLetters(int count, bool lowerOnly, bool upperOnly);

// The page text appended to the template: the totals as the home screen
// shows them, and their balance plain, at the same two decimals.
QString StatementPageText(const QString &accountName, const ExactSum &debitTotal, const ExactSum &creditTotal,
                          const QString &currency);
