#pragma once

#include <QString>

// The catalogue password: the value "Passwort" under HKEY_LOCAL_MACHINE
// "SOFTWARE\Meridal\Zonara\Korvanel5\Objektverwaltung". Empty or missing: no
// password. A digest is libsodium's crypto_pwhash_str (Argon2id, marker
// "$argon2id$") over the trimmed password's UTF-8 bytes, a fresh salt for
// each. Only a value that looks like no digest in any way is a password an
// earlier release kept in the clear; a value that looks like one but is no
// sound digest makes the store unreadable, so that a damaged digest never
// opens the catalogue with its own text. Neither an entered nor a stored
// value is ever logged or shown.
namespace catalogue {

// The longest password the password dialog takes: longer stored values are
// no password kept in the clear (a digest is longer).
inline constexpr int kMaxPasswordLength = 64;

// The stored value; empty when no password is set. Throws kv::Error when the
// store cannot be read or the value is a damaged digest: an unreadable store
// is never taken for "no password" or for a password in the clear.
QString storedCataloguePassword();

// Whether a stored value counts as a digest rather than a value kept in the
// clear: it holds "argon2" in any case or "$v=", or it is longer, trimmed,
// than kMaxPasswordLength. Whether it is a sound one is another question.
bool isPasswordDigest(const QString &stored);

// Whether the candidate, trimmed, matches the stored value: its digest
// verifies, or it equals the clear value trimmed too (case distinct). A
// digest that is not sound matches nothing.
bool passwordMatches(const QString &candidate, const QString &stored);

// The digest of the trimmed password; empty when it could not be made.
QString passwordDigest(const QString &password);

// Stores the digest of the trimmed password, or the empty text for an empty
// one (no password any more). False when nothing was written.
bool storeCataloguePassword(const QString &password);

// Makes passwordDigest use the lowest cost Argon2id allows for the lifetime of
// the scope (tests only: a digest made so verifies in a millisecond; the
// program always uses the interactive limits).
class CheapPasswordDigestScope
{
public:
    CheapPasswordDigestScope();
    ~CheapPasswordDigestScope();
    CheapPasswordDigestScope(const CheapPasswordDigestScope &) = delete;
    CheapPasswordDigestScope &operator=(const CheapPasswordDigestScope &) = delete;
};

} // namespace catalogue
