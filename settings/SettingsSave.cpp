#include "SettingsSave.h"

#include "Connection.h"
#include "Passwords.h"
#include "ProgramState.h"
#include "ReadOnlyBooks.h"
#include "SettingsChoices.h"
#include "StoredSettings.h"
#include "Transaction.h"

#include <array>
#include <optional>

namespace {

const char *const NotStoredMessage = "عذرا   لم تحفظ الاعدادات ولم يتغير شيء منها";
const char *const RowsMissingMessage =
    "عذرا   لم تحفظ الاعدادات: بعض صفوف الاعدادات غير موجودة في قاعدة البيانات";
const char *const NoUserPasswordMessage =
    "عذرا   لم تحفظ الاعدادات: اكتب كلمة سر للمستخدم الاول";

QString arabic(const char *text)
{
    return QString::fromUtf8(text);
}

bool hasText(const QVariant &column)
{
    return column.isValid() && !column.isNull() && !column.toString().isEmpty();
}

// A stored password as it is written back: unchanged when empty or already
// hashed, hashed when an older file kept it in the clear. Nothing when the
// hash could not be made.
std::optional<QVariant> keptPassword(const QVariant &stored)
{
    if (!hasText(stored) || Passwords::isHashed(stored.toString()))
        return stored;
    const QString hashed = Passwords::hash(stored.toString());
    if (hashed.isEmpty())
        return std::nullopt;
    return QVariant(hashed);
}

std::optional<QVariant> newPassword(const QString &typed)
{
    const QString hashed = Passwords::hash(typed);
    if (hashed.isEmpty())
        return std::nullopt;
    return QVariant(hashed);
}

} // namespace

int LinesAtOtherRates(Connection &connection)
{
    DbResult counted;
    const QVariant count = connection.scalar(
        QStringLiteral("SELECT COUNT(*) FROM moneylst WHERE sarf_money <> 1"), {}, &counted);
    if (!counted || !count.isValid())
        return -1;
    return count.toInt();
}

SettingsSaveResult SaveSettings(Connection &connection, const StoredSettings &loaded,
                                const SettingsChoices &choices, const QString &defaultUserPassword,
                                ProgramState &state)
{
    SettingsSaveResult result;
    if (!loaded.missingCodes().isEmpty()) {
        result.failure = arabic(RowsMissingMessage);
        return result;
    }

    // Typed passwords are hashed before the books are held: it takes a while.
    std::array<std::optional<QVariant>, 3> typedUsers;
    for (int n = 0; n < 3; ++n) {
        if (!choices.userPasswords[n].isEmpty() && !(typedUsers[n] = newPassword(choices.userPasswords[n]))) {
            result.failure = arabic(NotStoredMessage);
            return result;
        }
    }
    std::optional<QVariant> typedGate;
    if (!choices.settingsPassword.isEmpty() && !(typedGate = newPassword(choices.settingsPassword))) {
        result.failure = arabic(NotStoredMessage);
        return result;
    }

    Transaction transaction(connection);
    if (!transaction.begun()) {
        result.failure = SaveFailureMessage(connection, transaction.begun(), arabic(NotStoredMessage));
        return result;
    }
    // Another copy may have saved since the window opened: what this window
    // did not change is written as it is stored now, not as it was read.
    StoredSettings current;
    if (const DbResult read = StoredSettings::read(connection, current); !read) {
        result.failure = SaveFailureMessage(connection, read, arabic(NotStoredMessage));
        return result;
    }
    if (!current.missingCodes().isEmpty()) {
        result.failure = arabic(RowsMissingMessage);
        return result;
    }
    const SettingsChoices shown = SettingsChoices::FromStored(loaded);
    SettingsChoices chosen = SettingsChoices::FromStored(current);
    if (choices.backupFolder != shown.backupFolder)
        chosen.backupFolder = choices.backupFolder;
    if (choices.exchangeRateMethod != shown.exchangeRateMethod)
        chosen.exchangeRateMethod = choices.exchangeRateMethod == 2 ? 2 : 0;
    if (choices.entryEditState != shown.entryEditState)
        chosen.entryEditState = choices.entryEditState;
    for (int n = 0; n < 3; ++n) {
        if (choices.userNames[n] != shown.userNames[n])
            chosen.userNames[n] = choices.userNames[n];
    }

    // User 1 keeps a password: the typed one, else the stored copy the
    // window used to show (row 4001), else the sign-in's own row, else the
    // installation's default.
    std::optional<QVariant> user1 = typedUsers[0];
    if (choices.userPasswords[0].isEmpty()) {
        if (hasText(current.row(4001).name))
            user1 = keptPassword(current.row(4001).name);
        else if (hasText(current.row(1101).name))
            user1 = keptPassword(current.row(1101).name);
        else if (!defaultUserPassword.isEmpty())
            user1 = newPassword(defaultUserPassword);
        else {
            result.failure = arabic(NoUserPasswordMessage);
            return result;
        }
    }
    const auto passwordOf = [&current](const std::optional<QVariant> &typed, int code) {
        return typed ? typed : keptPassword(current.row(code).name);
    };
    const std::optional<QVariant> user2 = passwordOf(typedUsers[1], 1102);
    const std::optional<QVariant> user3 = passwordOf(typedUsers[2], 1103);
    const std::optional<QVariant> gate = passwordOf(typedGate, 9009);
    if (!user1 || !user2 || !user3 || !gate) {
        result.failure = arabic(NotStoredMessage);
        return result;
    }

    const int storedMethod = ExchangeRateMethodOf(current.row(1003).s1);
    int method = chosen.exchangeRateMethod;
    if (method != storedMethod && LinesAtOtherRates(connection) != 0) {
        method = storedMethod;
        result.methodKept = true;
    }

    for (int code : StoredSettings::Codes()) {
        StoredSettingsRow row = current.row(code);
        switch (code) {
        case 9009:
            row.name = *gate;
            break;
        case 1001:
            row.name = chosen.backupFolder;
            break;
        case 1003:
            row.s1 = method;
            break;
        case 9002:
            row.s4 = chosen.entryEditState;
            break;
        case 1101:
        case 1102:
        case 1103:
            row.s5 = chosen.userNames[code - 1101];
            row.name = code == 1101 ? *user1 : code == 1102 ? *user2 : *user3;
            break;
        case 4001:
            row.name = *user1;
            break;
        default:
            break;
        }
        const DbResult updated = connection.exec(
            QStringLiteral("UPDATE stng SET name_stng = ?, s1 = ?, s2 = ?, s3 = ?, s4 = ?, s5 = ? WHERE id_stng = ?"),
            {row.name, row.s1, row.s2, row.s3, row.s4, row.s5, row.id});
        if (!updated) {
            result.failure = SaveFailureMessage(connection, updated, arabic(NotStoredMessage));
            return result;
        }
        if (connection.changes() != 1) {
            result.failure = arabic(RowsMissingMessage);
            return result;
        }
    }
    const DbResult committed = transaction.commit();
    if (!committed) {
        result.failure = SaveFailureMessage(connection, committed, arabic(NotStoredMessage));
        return result;
    }

    result.stored = true;
    result.exchangeRateMethod = method;
    result.entryEditState = chosen.entryEditState;
    result.backupFolder = chosen.backupFolder;
    state.BackupFolder = result.backupFolder;
    state.ExchangeRateMethod = result.exchangeRateMethod;
    state.EntryEditAllowed = result.entryEditState;
    return result;
}
