#include "catalogue/services/cataloguepassword.h"

#include "frame/settings/registrykeys.h"

#include "platform/error/error.h"
#include "platform/registry/registry.h"

#include <QByteArray>

#include <algorithm>

#include <sodium.h>

namespace catalogue {

namespace {

const QString kMarker = QStringLiteral("$argon2id$");
const QString kValueName = QStringLiteral("Passwort");

QString passwordKey()
{
    return frame::kProductKey + QStringLiteral("\\Objektverwaltung");
}

bool sodiumReady()
{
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
    SecretBytes(const SecretBytes &) = delete;
    SecretBytes &operator=(const SecretBytes &) = delete;

    const char *data() const { return mBytes.constData(); }
    unsigned long long size() const { return (unsigned long long)mBytes.size(); }

private:
    QByteArray mBytes;
};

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
    return value.toString();
}

bool isPasswordDigest(const QString &stored)
{
    return stored.startsWith(kMarker);
}

bool passwordMatches(const QString &candidate, const QString &stored)
{
    if (!isPasswordDigest(stored))
        return candidate.trimmed() == stored.trimmed();
    if (!sodiumReady())
        return false;
    // A digest is plain ASCII that fits the library's buffer; anything else is damaged.
    const bool ascii = std::all_of(stored.cbegin(), stored.cend(), [](QChar c) { return c.unicode() < 128; });
    const QByteArray digest = stored.toLatin1();
    if (!ascii || digest.size() >= qsizetype(crypto_pwhash_STRBYTES))
        return false;
    const SecretBytes secret(candidate);
    return crypto_pwhash_str_verify(digest.constData(), secret.data(), secret.size()) == 0;
}

QString passwordDigest(const QString &password)
{
    if (!sodiumReady())
        return {};
    const SecretBytes secret(password);
    char digest[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(digest, secret.data(), secret.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE)
        != 0)
        return {};
    return QString::fromLatin1(digest);
}

bool storeCataloguePassword(const QString &password)
{
    QString value;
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

} // namespace catalogue
