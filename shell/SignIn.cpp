#include "SignIn.h"

#include "Connection.h"
#include "Passwords.h"
#include "ProgramState.h"
#include "Prompts.h"

namespace {

// The hash of a secret nobody knows, made once with the parameters of every
// stored hash. An attempt that checked no stored hash checks this one, so a
// refusal takes as long whether or not the user name exists.
const QString &unmatchableHash()
{
    static const QString hash = Passwords::hash(Passwords::randomSecret(32));
    return hash;
}

} // namespace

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

    // Made before the rows are read, so the first attempt costs the same for any name.
    const QString &unmatchable = unmatchableHash();
    bool hashChecked = false;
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
            if (!nameMatches)
                continue;
            hashChecked = hashChecked || Passwords::isHashed(storedPassword.toString());
            if (m_check(storedPassword.toString(), password)) {
                m_state.CurrentUserNo = n;
                m_state.CurrentUserName = name;
                return SignedIn;
            }
        }
    }
    if (!hashChecked)
        m_check(unmatchable, password);
    MsgBox(QStringLiteral("كلمة المرور او اسم المستخدم خاطئة يرجى التأكد !! "));
    return Refused;
}
