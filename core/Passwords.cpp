#include "Passwords.h"

#include <sodium.h>

namespace {
bool ready()
{
    static const bool ok = sodium_init() >= 0;
    return ok;
}
} // namespace

namespace Passwords {

QString hash(const QString &password)
{
    if (!ready())
        return {};
    const QByteArray text = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, text.constData(), quint64(text.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return {};
    return QString::fromLatin1(out);
}

bool isHashed(const QString &stored)
{
    return stored.startsWith(QLatin1String("$argon2id$")) || stored.startsWith(QLatin1String("$argon2i$"));
}

bool matches(const QString &stored, const QString &typed)
{
    if (!isHashed(stored))
        return stored == typed;
    if (!ready())
        return false;
    const QByteArray hashed = stored.toLatin1();
    const QByteArray text = typed.toUtf8();
    return crypto_pwhash_str_verify(hashed.constData(), text.constData(), quint64(text.size())) == 0;
}

const QString &unmatchableHash()
{
    // Made once, so no sign-in pays for making it; it hides nothing, so it
    // may be known. Its parameters are those of hash() (a test sees to it).
    static const QString hash = QStringLiteral("$argon2id$v=19$m=65536,t=2,p=1$w/pc+92ZlIU6BQG5nQddQg$5F/9BpNXZtWL4buVPgn8jOR9a3UdMDAXa86fwrKRS2M");
    return hash;
}

QString randomSecret(int length)
{
    static const char letters[] = "abcdefghijkmnpqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    const quint32 count = sizeof(letters) - 1;
    ready();
    QString secret;
    for (int i = 0; i < length; ++i)
        secret.append(QLatin1Char(letters[randombytes_uniform(count)]));
    return secret;
}

QByteArray randomBytes(int count)
{
    ready();
    QByteArray bytes(count, '\0');
    randombytes_buf(bytes.data(), size_t(bytes.size()));
    return bytes;
}

} // namespace Passwords
