#pragma once

#include <QString>

// The account statement as an HTML page under <ProgramFolder>/Net/S/N/, from
// the installed template Net/S/0.aaa and the rows in StatementExportRs (read
// from the current row to the last). Returns 0 when the page was written and
// 1 when not; the page's name, without folder and ".html", goes into
// LastExportFile. The mobile is accepted and not used.
int ExportStatementHtml(const QString &accountNo, const QString &accountName, const QString &mobile,
                        const QString &debitTotal, const QString &creditTotal, const QString &currency);

// Trims the caller's path in place; true for an ordinary, visible file there.
bool FileExists(QString &path);

// `count` letters drawn from a-z (lowerOnly), A-Z (upperOnly) or both.
QString RandomLetters(int count, bool lowerOnly, bool upperOnly);

// The page text appended to the template; StatementPageText fails (false)
// when a total does not read as a number.
bool StatementPageText(const QString &accountName, const QString &debitTotal, const QString &creditTotal,
                       const QString &currency, QString &page);
