/*
 * Keeps the catalogue password in the registry and, on every read and check, tells a clear value
 * from a libsodium Argon2id digest. A read passes through isPasswordDigest and isSoundDigest, so a
 * damaged digest throws rather than being compared as text. Checks and new digests both pass the
 * password through SecretBytes, which trims it, encodes it as UTF-8 and wipes the bytes.
 */
#include "catalogue/services/cataloguepassword.h"

#include "settings/registrykeys.h"

#include "platform/error/error.h"
#include "platform/registry/registry.h"

#include <QByteArray>

#include <algorithm>

#include <sodium.h>

namespace catalogue {

namespace {

const QString kValueName = QStringLiteral("Passwort");

// The cost of a new digest: the interactive limits, lower only inside a CheapPasswordDigestScope.
bool gCheapDigests = false;

QString passwordKey()
{
    return frame::kProductKey + QStringLiteral("\\Objektverwaltung");
}

bool sodiumReady()
{
    // sodium_init runs once, in the static's initialisation. A failure is remembered, and every
    // digest path then gives false or empty.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

// The trimmed password's UTF-8 bytes, wiped when they go.
class SecretBytes
{
public:
    explicit SecretBytes(const QString &password)
        : mBytes(password.trimmed().toUtf8())
    {
    }
    ~SecretBytes() { sodium_memzero(mBytes.data(), size_t(mBytes.size())); }
    // With copying deleted, the buffer the destructor wipes is the only one this class makes.
    SecretBytes(const SecretBytes &) = delete;
    SecretBytes &operator=(const SecretBytes &) = delete;

    const char *data() const { return mBytes.constData(); }
    unsigned long long size() const { return (unsigned long long)mBytes.size(); }

private:
    QByteArray mBytes;
};

// Whether a value is a digest as this program writes it: plain ASCII that
// fits the library's buffer and that libsodium decodes as Argon2id, marker,
// version, limits, salt and hash, to the end.
bool isSoundDigest(const QString &stored)
{
    // Checked first because toLatin1 cannot carry characters above Latin-1 unchanged.
    const bool ascii = std::all_of(stored.cbegin(), stored.cend(), [](QChar c) { return c.unicode() < 128; });
    const QByteArray digest = stored.toLatin1();
    // The text must leave room for the terminator within crypto_pwhash_STRBYTES, and an inner NUL
    // would cut the C string short.
    if (!ascii || digest.size() >= qsizetype(crypto_pwhash_STRBYTES) || digest.contains('\0') || !sodiumReady())
        return false;
    // needs_rehash returns -1 for a string it cannot parse as Argon2id and 0 or 1 otherwise, so
    // any non-negative result means well-formed, whatever its limits.
    return crypto_pwhash_argon2id_str_needs_rehash(digest.constData(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                                   crypto_pwhash_MEMLIMIT_INTERACTIVE)
           >= 0;
}

} // namespace

QString storedCataloguePassword()
{
    const QVariant value = kv::Registry::instance().value(kv::RegRoot::LocalMachine, passwordKey(), kValueName);
    if (!value.isValid())
        return {};
    // A number or bytes where the text should be is no password anyone set.
    if (value.typeId() != QMetaType::QString)
        throw kv::Error(QStringLiteral("Registry"), kv::GenCode::Data,
                        QStringLiteral("Der Wert \"Passwort\" der Objektverwaltung ist kein Text."));
    const QString stored = value.toString();
    // Example: a 70-character value without "argon2" counts as a digest by its length, fails
    // isSoundDigest and throws.
    if (isPasswordDigest(stored) && !isSoundDigest(stored))
        throw kv::Error(QStringLiteral("Registry"), kv::GenCode::Data,
                        QStringLiteral("Der Wert \"Passwort\" der Objektverwaltung ist beschädigt."));
    return stored;
}

bool isPasswordDigest(const QString &stored)
{
    return stored.contains(QLatin1String("argon2"), Qt::CaseInsensitive) || stored.contains(QLatin1String("$v="))
           || stored.trimmed().size() > kMaxPasswordLength;
}

bool passwordMatches(const QString &candidate, const QString &stored)
{
    if (!isPasswordDigest(stored))
        return candidate.trimmed() == stored.trimmed();
    if (!isSoundDigest(stored))
        return false;
    const SecretBytes secret(candidate);
    // A result of 0 means the trimmed candidate verifies against the salt and limits kept inside
    // the stored string.
    return crypto_pwhash_str_verify(stored.toLatin1().constData(), secret.data(), secret.size()) == 0;
}

QString passwordDigest(const QString &password)
{
    if (!sodiumReady())
        return {};
    const SecretBytes secret(password);
    char digest[crypto_pwhash_STRBYTES];
    const unsigned long long operations =
        gCheapDigests ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
    const size_t memory = gCheapDigests ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;
    // A failed call yields the empty text, which storeCataloguePassword treats as nothing written.
    if (crypto_pwhash_str(digest, secret.data(), secret.size(), operations, memory) != 0)
        return {};
    return QString::fromLatin1(digest);
}

bool storeCataloguePassword(const QString &password)
{
    QString value;
    // A blank password skips the digest and writes the empty text, which reads back as no
    // password.
    if (!password.trimmed().isEmpty()) {
        value = passwordDigest(password);
        if (value.isEmpty())
            return false;
    }
    try {
        return kv::Registry::instance().setValue(kv::RegRoot::LocalMachine, passwordKey(), kValueName, value);
    } catch (const kv::Error &) {
        return false;
    }
}

CheapPasswordDigestScope::CheapPasswordDigestScope()
{
    gCheapDigests = true;
}

CheapPasswordDigestScope::~CheapPasswordDigestScope()
{
    gCheapDigests = false;
}

} // namespace catalogue
