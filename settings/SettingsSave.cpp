#include "SettingsSave.h"

#include "Connection.h"
#include "Passwords.h"
#include "ProgramState.h"
#include "ReadOnlyBooks.h"
#include "SettingsChoices.h"
#include "StoredSettings.h"
#include "Transaction.h"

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

std::optional<QVariant> passwordToStore(const QString &typed, const QVariant &stored)
{
    return typed.isEmpty() ? keptPassword(stored) : newPassword(typed);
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

    // User 1 keeps a password: the typed one, else the stored copy the
    // window used to show (row 4001), else the sign-in's own row, else the
    // installation's default.
    std::optional<QVariant> user1;
    if (!choices.userPasswords[0].isEmpty())
        user1 = newPassword(choices.userPasswords[0]);
    else if (hasText(loaded.row(4001).name))
        user1 = keptPassword(loaded.row(4001).name);
    else if (hasText(loaded.row(1101).name))
        user1 = keptPassword(loaded.row(1101).name);
    else if (!defaultUserPassword.isEmpty())
        user1 = newPassword(defaultUserPassword);
    else {
        result.failure = arabic(NoUserPasswordMessage);
        return result;
    }
    const std::optional<QVariant> user2 = passwordToStore(choices.userPasswords[1], loaded.row(1102).name);
    const std::optional<QVariant> user3 = passwordToStore(choices.userPasswords[2], loaded.row(1103).name);
    const std::optional<QVariant> gate = passwordToStore(choices.settingsPassword, loaded.row(9009).name);
    if (!user1 || !user2 || !user3 || !gate) {
        result.failure = arabic(NotStoredMessage);
        return result;
    }

    Transaction transaction(connection);
    if (!transaction.begun()) {
        result.failure = SaveFailureMessage(connection, transaction.begun(), arabic(NotStoredMessage));
        return result;
    }

    const int loadedMethod = ExchangeRateMethodOf(loaded.row(1003).s1);
    int method = choices.exchangeRateMethod == 2 ? 2 : 0;
    if (method != loadedMethod && LinesAtOtherRates(connection) != 0) {
        method = loadedMethod;
        result.methodKept = true;
    }

    for (int code : StoredSettings::Codes()) {
        StoredSettingsRow row = loaded.row(code);
        switch (code) {
        case 9009:
            row.name = *gate;
            break;
        case 1001:
            row.name = choices.backupFolder;
            break;
        case 1003:
            row.s1 = method;
            break;
        case 9002:
            row.s4 = choices.entryEditState;
            break;
        case 1101:
        case 1102:
        case 1103:
            row.s5 = choices.userNames[code - 1101];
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
    result.entryEditState = choices.entryEditState;
    result.backupFolder = choices.backupFolder;
    state.BackupFolder = result.backupFolder;
    state.ExchangeRateMethod = result.exchangeRateMethod;
    state.EntryEditAllowed = result.entryEditState;
    return result;
}
