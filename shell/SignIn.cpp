#include "SignIn.h"

#include "Connection.h"
#include "Passwords.h"
#include "ProgramState.h"
#include "Prompts.h"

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

    RecordSet rows;
    if (m_connection.query(QStringLiteral("SELECT id_stng, no_stng, name_stng, s1, s2, s3, s4, s5 FROM stng"), rows)) {
        for (int n = 1; n <= 3; ++n) {
            rows.filterEquals(QStringLiteral("no_stng"), 1100 + n);
            if (rows.eof())
                continue;
            const QVariant storedName = rows.value(QStringLiteral("s5"));
            const QVariant storedPassword = rows.value(QStringLiteral("name_stng"));
            if (storedPassword.isNull())
                continue;
            const QString name = storedName.toString();
            const bool nameMatches = name == userName || (n == 1 && name.isEmpty());
            if (nameMatches && Passwords::matches(storedPassword.toString(), password)) {
                m_state.CurrentUserNo = n;
                m_state.CurrentUserName = name;
                return SignedIn;
            }
        }
    }
    MsgBox(QStringLiteral("كلمة المرور او اسم المستخدم خاطئة يرجى التأكد !! "));
    return Refused;
}
