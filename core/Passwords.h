#pragma once

#include <QString>

// Stored passwords are Argon2id strings. A stored value that is not one is
// a password kept in the clear by an older file and is compared exactly.
namespace Passwords {

QString hash(const QString &password);
bool isHashed(const QString &stored);
bool matches(const QString &stored, const QString &typed);
// A hash made as hash() makes them, of a secret nobody knows: checking a
// password against it takes as long as against a stored one.
const QString &unmatchableHash();
// Letters and digits for a new secret.
QString randomSecret(int length);
QByteArray randomBytes(int count);

} // namespace Passwords
