/*
 * Sets up the catalogue password tests and undoes that setup afterwards. The constructor registers
 * the password dialog's window class, enables the korvanel and kv logging categories and sends
 * every Qt message through keepTrace into the static traced list. The destructor restores the
 * previous handler, clears the filter rules and removes the class again. Each registry helper
 * opens a new kv::Registry on the test prefix for every call and uses the Passwort value under the
 * product key's Objektverwaltung subkey.
 */
#include "passwordfixture.h"

#include "catalogue/security/wdlgobjverwsecurity.h"

#include "gui/windowclasses.h"
#include "settings/registrykeys.h"

#include "platform/registry/registry.h"

#include <QFile>
#include <QLoggingCategory>

namespace {

const QString kKey = frame::kProductKey + QStringLiteral("\\Objektverwaltung");
// The handler that was installed before the constructor ran. keepTrace forwards each message to
// it, and the destructor reinstalls it.
QtMessageHandler previousHandler = nullptr;

void keepTrace(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    PasswordTest::traced.append(text);
    if (previousHandler)
        previousHandler(type, context, text);
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    // A missing or unreadable file gives an empty array, so registryFiles still returns the other
    // file's text when one of the two is absent.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

QStringList PasswordTest::traced;

PasswordTest::PasswordTest()
{
    WDLGOBJVERWSECURITY::registerWindowClass();
    traced.clear();
    QLoggingCategory::setFilterRules(QStringLiteral("korvanel.*=true\nkv.*=true"));
    previousHandler = qInstallMessageHandler(keepTrace);
}

PasswordTest::~PasswordTest()
{
    qInstallMessageHandler(previousHandler);
    QLoggingCategory::setFilterRules(QString());
    frame::WindowClasses::instance().remove(u"WDLGOBJVERWSECURITY");
}

void PasswordTest::storeValue(const QString &value) const
{
    kv::Registry store(prefix.path());
    ASSERT_TRUE(store.setValue(kv::RegRoot::LocalMachine, kKey, QStringLiteral("Passwort"), value));
}

QVariant PasswordTest::storedValue() const
{
    kv::Registry store(prefix.path());
    return store.value(kv::RegRoot::LocalMachine, kKey, QStringLiteral("Passwort"));
}

QString PasswordTest::registryFiles() const
{
    return QString::fromUtf8(readAll(prefix.path() + QStringLiteral("/system.reg"))
                             + readAll(prefix.path() + QStringLiteral("/user.reg")));
}

void PasswordTest::damageRegistry() const
{
    QFile file(prefix.path() + QStringLiteral("/system.reg"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The key header has no closing bracket and the value is unquoted, so the file no longer
    // parses as a registry export.
    file.write("REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\SOFTWARE\n\"Passwort\"=geheim\n");
}

QString PasswordTest::everythingShown() const
{
    // Trace lines come first, then log lines, then each box's text and caption, then each prompt
    // with its initial text. All of them are joined by newlines so a single contains() call
    // searches everything.
    QStringList all = traced + logLines();
    for (const kv::MessageRequest &request : ui.messages())
        all << request.text << request.caption;
    for (const kv::InputRequest &request : ui.prompts())
        all << request.prompt << request.initialText;
    return all.join(u'\n');
}
