#pragma once

#include <QString>

// The catalogue password: the value "Passwort" under HKEY_LOCAL_MACHINE
// "SOFTWARE\Meridal\Zonara\Korvanel5\Objektverwaltung". Empty or missing: no
// password. A value with the marker "$argon2id$" is a digest (libsodium's
// crypto_pwhash_str over the trimmed password's UTF-8 bytes, a fresh salt for
// each); any other value is a password an earlier release kept in the clear.
// Neither an entered nor a stored value is ever logged or shown.
namespace catalogue {

// The stored value; empty when no password is set. Throws kv::Error when the
// store cannot be read: an unreadable store is never taken for "no password".
QString storedCataloguePassword();

// Whether a stored value is a digest rather than a value kept in the clear.
bool isPasswordDigest(const QString &stored);

// Whether the candidate, trimmed, matches the stored value: its digest
// verifies, or it equals the clear value trimmed too (case distinct). A
// damaged digest matches nothing.
bool passwordMatches(const QString &candidate, const QString &stored);

// The digest of the trimmed password; empty when it could not be made.
QString passwordDigest(const QString &password);

// Stores the digest of the trimmed password, or the empty text for an empty
// one (no password any more). False when nothing was written.
bool storeCataloguePassword(const QString &password);

} // namespace catalogue
