#include "SignIn.h"

#include "Connection.h"
#include "Passwords.h"
#include "ProgramState.h"
#include "Prompts.h"

#include <QStringList>

#include <algorithm>
#include <vector>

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

    // The rows carrying the typed name, or row 1101 while it has none and no
    // row carries the name; the lowest whose password matches signs in. Every
    // attempt checks as many hashes as the most shared name has rows, padding
    // with the unmatchable one, so its time tells nothing of the name typed.
    struct Candidate
    {
        int user;
        QString name;
        QString password;
    };
    std::vector<Candidate> candidates;
    int hashes = 1;
    RecordSet rows;
    if (m_connection.query(QStringLiteral("SELECT id_stng, no_stng, name_stng, s1, s2, s3, s4, s5 FROM stng"), rows)) {
        const auto rowOf = [&](int n) {
            rows.filterEquals(QStringLiteral("no_stng"), 1100 + n);
            return !rows.eof() && !rows.value(QStringLiteral("name_stng")).isNull();
        };
        const auto candidate = [&](int n) {
            return Candidate{n, rows.value(QStringLiteral("s5")).toString(), rows.value(QStringLiteral("name_stng")).toString()};
        };
        QStringList names;
        for (int n = 1; n <= 3; ++n) {
            if (!rowOf(n))
                continue;
            const QString name = rows.value(QStringLiteral("s5")).toString();
            if (!name.isEmpty())
                names.append(name);
            if (name == userName)
                candidates.push_back(candidate(n));
        }
        for (const QString &name : std::as_const(names))
            hashes = std::max(hashes, int(names.count(name)));
        if (candidates.empty() && rowOf(1) && rows.value(QStringLiteral("s5")).toString().isEmpty())
            candidates.push_back(candidate(1));
    }
    const Candidate *matched = nullptr;
    for (const Candidate &c : candidates) {
        if (m_check(c.password, password) && !matched)
            matched = &c;
        if (Passwords::isHashed(c.password))
            --hashes;
    }
    for (; hashes > 0; --hashes)
        m_check(Passwords::unmatchableHash(), password);
    if (matched) {
        m_state.CurrentUserNo = matched->user;
        m_state.CurrentUserName = matched->name;
        return SignedIn;
    }
    MsgBox(QStringLiteral("كلمة المرور او اسم المستخدم خاطئة يرجى التأكد !! "));
    return Refused;
}
