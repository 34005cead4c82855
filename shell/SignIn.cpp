#include "SignIn.h"

#include "Connection.h"
#include "Passwords.h"
#include "ProgramState.h"
#include "Prompts.h"

SignIn::SignIn(Connection &connection, ProgramState &state, PasswordCheck check)
    : m_connection(connection), m_state(state), m_check(check ? std::move(check) : PasswordCheck(Passwords::matches))
{
}

void SignIn::readBaseCurrency()
{
    RecordSet rows;
    if (!m_connection.query(QStringLiteral("SELECT id_umlat, name_umlat, sarf_umlat, rmz_umlat FROM umlaat WHERE sarf_umlat = 1"), rows))
        return;
    if (!rows.eof())
        m_state.BaseCurrencySymbol = rows.text(QStringLiteral("rmz_umlat"));
}

SignIn::Outcome SignIn::attempt(const QString &userName, const QString &password)
{
    if (password.isEmpty() || userName.isEmpty())
        return NothingTyped;

    readBaseCurrency();
    if (m_state.BackupFolder.isEmpty() || m_state.BackupFolder == QLatin1String("0"))
        MsgBox(QStringLiteral("لم يتم تحديد مجلد للنسخ الاحتياطية يجب اختياره من الاعدادات "));

    // One password is checked whatever was typed and whichever rows have
    // names: the first row with the typed name, otherwise row 1101 when it
    // has none. Exactly one hash is checked, so how long a refusal takes
    // tells nothing of the names.
    int user = 0;
    QString storedName, storedPassword;
    RecordSet rows;
    if (m_connection.query(QStringLiteral("SELECT id_stng, no_stng, name_stng, s1, s2, s3, s4, s5 FROM stng"), rows)) {
        const auto rowOf = [&](int n) {
            rows.filterEquals(QStringLiteral("no_stng"), 1100 + n);
            return !rows.eof() && !rows.value(QStringLiteral("name_stng")).isNull();
        };
        for (int n = 1; n <= 3 && !user; ++n) {
            if (rowOf(n) && rows.value(QStringLiteral("s5")).toString() == userName)
                user = n;
        }
        if (!user && rowOf(1) && rows.value(QStringLiteral("s5")).toString().isEmpty())
            user = 1;
        if (user) {
            rowOf(user);
            storedName = rows.value(QStringLiteral("s5")).toString();
            storedPassword = rows.value(QStringLiteral("name_stng")).toString();
        }
    }
    const bool matched = user && m_check(storedPassword, password);
    if (!user || !Passwords::isHashed(storedPassword))
        m_check(Passwords::unmatchableHash(), password);
    if (matched) {
        m_state.CurrentUserNo = user;
        m_state.CurrentUserName = storedName;
        return SignedIn;
    }
    MsgBox(QStringLiteral("كلمة المرور او اسم المستخدم خاطئة يرجى التأكد !! "));
    return Refused;
}
