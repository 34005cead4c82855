#pragma once

#include "DbResult.h"

#include <QString>

class Connection;

// Rows of the settings table (code 7770) that an outside sender reads and
// turns into WhatsApp messages. The program only ever adds them.
namespace WhatsAppOutbox {

// Every occurrence of `find`, searched from the left and never overlapping,
// replaced by `with`; an empty `find` leaves the text as it is.
QString ReplaceAll(const QString &source, const QString &find, const QString &with);

// A reminder's text as a notice: blanks at both ends removed, every other
// blank turned into "_". Tabs and line breaks stay.
QString NoticeText(const QString &text);

// The whole-number digits a phone text begins with, leading zeros dropped:
// blanks, tabs and line feeds anywhere are ignored and a leading "+" is
// allowed. Only the digits a typed number holds count (TypedDigitValue).
// Built as text, so a long number keeps every digit. Empty when the text
// begins with no number (or with a negative one).
QString MobileDigits(const QString &mobile);

enum class Mobile { Valid, None, TooShort, TooLong };
// Whether the digits make a number the sender can reach: above 99999999
// (nine digits or more) and at most 15 digits.
Mobile CheckMobile(const QString &digits);
// Why a mobile whose digits are not Valid gets no notice; empty for Valid.
QString UnusableMobileMessage(Mobile check, const QString &digits);

// Adds one outbox row: the notice, the mobile digits, and 0 in s1.
DbResult AddRow(Connection &connection, const QString &notice, const QString &mobileDigits);

} // namespace WhatsAppOutbox
