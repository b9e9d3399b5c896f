#include "platform/registry/registry.h"

#include "platform/registry/regfile.h"
#include "platform/registry/regtext.h"
#include "platform/winpath/prefix.h"

#include <QLoggingCategory>
#include <QMutex>
#include <QMutexLocker>

#include <limits>
#include <optional>

Q_LOGGING_CATEGORY(lcRegistry, "kv.registry")

namespace kv {

namespace {

const QString kCurrentUser = QStringLiteral("HKEY_CURRENT_USER");
const QString kLocalMachine = QStringLiteral("HKEY_LOCAL_MACHINE");

// A value given by a caller as the registry stores it: QString as REG_SZ, a whole
// number that fits 32 bits as REG_DWORD (negative ones as their two's complement).
std::optional<RegValue> storedValue(const QString &name, const QVariant &value)
{
    RegValue v;
    v.name = name;
    switch (value.typeId()) {
    case QMetaType::QString:
        v.type = RegValue::Type::String;
        v.text = value.toString();
        return v;
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::SChar: {
        const qint64 n = value.toLongLong();
        if (n < std::numeric_limits<qint32>::min() || n > qint64(std::numeric_limits<quint32>::max()))
            return std::nullopt;
        v.type = RegValue::Type::Dword;
        v.number = quint32(n);
        return v;
    }
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
    case QMetaType::UChar: {
        const quint64 n = value.toULongLong();
        if (n > std::numeric_limits<quint32>::max())
            return std::nullopt;
        v.type = RegValue::Type::Dword;
        v.number = quint32(n);
        return v;
    }
    default:
        return std::nullopt;
    }
}

// A .reg file holds one entry per line: a name with a line break would leave the
// file unreadable for every later call, so it is refused before anything is written.
bool hasLineBreak(QStringView name)
{
    return name.contains(u'\n') || name.contains(u'\r');
}

bool storableNames(const QString &keyPath, const QString &valueName = {})
{
    if (!hasLineBreak(keyPath) && !hasLineBreak(valueName))
        return true;
    qCWarning(lcRegistry) << "a name with a line break cannot be stored:" << keyPath << valueName;
    return false;
}

} // namespace

struct Registry::Store
{
    explicit Store(const QString &dir)
        : folder(dir)
        , user(dir + QStringLiteral("/user.reg"), {kCurrentUser})
        , system(dir + QStringLiteral("/system.reg"), {kLocalMachine})
    {
    }

    // The file that holds a root.
    RegFile &file(RegRoot root) { return root == RegRoot::CurrentUser ? user : system; }

    // The path of a key in its file's tree. HKEY_CLASSES_ROOT is
    // HKEY_LOCAL_MACHINE\SOFTWARE\Classes, as on Windows.
    static QStringList treePath(RegRoot root, const QStringList &keyParts)
    {
        switch (root) {
        case RegRoot::CurrentUser:
            return QStringList{kCurrentUser} + keyParts;
        case RegRoot::LocalMachine:
            return QStringList{kLocalMachine} + keyParts;
        case RegRoot::ClassesRoot:
            return regClassesRootPath() + keyParts;
        }
        return {};
    }

    // The key as the file holds it now; nullptr when missing.
    const RegKey *key(RegRoot root, const QString &keyPath)
    {
        return file(root).current().find(treePath(root, parts(keyPath)));
    }

    // Removes a key; one with subkeys only with withSubkeys. Never a root.
    bool removeKey(RegRoot root, const QString &keyPath, bool withSubkeys)
    {
        QStringList path = parts(keyPath);
        if (path.isEmpty())
            return false;
        path = treePath(root, path);
        const QString name = path.takeLast();
        const auto outcome = file(root).modify([&](RegKey &top) {
            RegKey *parent = top.find(path);
            const RegKey *key = parent ? parent->child(name) : nullptr;
            return key && (withSubkeys || key->children().empty()) && parent->removeChild(name);
        });
        return outcome == RegFile::Outcome::Saved;
    }

    // "\SOFTWARE\X", "SOFTWARE\X\" and "SOFTWARE\X" name the same key.
    static QStringList parts(const QString &keyPath) { return keyPath.split(u'\\', Qt::SkipEmptyParts); }

    QString folder;
    RegFile user;
    RegFile system;
    QMutex mutex;
};

Registry &Registry::instance()
{
    static Registry registry(Prefix::path());
    const QString folder = Prefix::path();
    if (registry.folder() != folder)
        registry.d = std::make_unique<Store>(folder);
    return registry;
}

Registry::Registry(const QString &folder)
    : d(std::make_unique<Store>(folder))
{
}

Registry::~Registry() = default;

QString Registry::folder() const
{
    return d->folder;
}

QVariant Registry::value(RegRoot root, const QString &keyPath, const QString &name) const
{
    QMutexLocker locker(&d->mutex);
    const RegKey *key = d->key(root, keyPath);
    const RegValue *v = key ? key->value(name) : nullptr;
    return v ? v->toVariant() : QVariant();
}

bool Registry::hasValue(RegRoot root, const QString &keyPath, const QString &name) const
{
    QMutexLocker locker(&d->mutex);
    const RegKey *key = d->key(root, keyPath);
    return key && key->value(name);
}

bool Registry::setValue(RegRoot root, const QString &keyPath, const QString &name, const QVariant &value)
{
    if (!storableNames(keyPath, name))
        return false;
    const std::optional<RegValue> stored = storedValue(name, value);
    if (!stored) {
        qCWarning(lcRegistry) << "not a text or a 32-bit number:" << keyPath << name << value;
        return false;
    }
    QMutexLocker locker(&d->mutex);
    const QStringList path = Store::treePath(root, Store::parts(keyPath));
    const auto outcome = d->file(root).modify([&](RegKey &top) {
        RegKey *key = &top;
        for (const QString &part : path)
            key = key->ensureChild(part);
        const RegValue *old = key->value(name);
        if (old && old->sameData(*stored))
            return false;
        key->setValue(*stored);
        return true;
    });
    return outcome != RegFile::Outcome::Failed;
}

bool Registry::deleteValue(RegRoot root, const QString &keyPath, const QString &name)
{
    QMutexLocker locker(&d->mutex);
    const QStringList path = Store::treePath(root, Store::parts(keyPath));
    const auto outcome = d->file(root).modify([&](RegKey &top) {
        RegKey *key = top.find(path);
        return key && key->removeValue(name);
    });
    return outcome == RegFile::Outcome::Saved;
}

bool Registry::hasKey(RegRoot root, const QString &keyPath) const
{
    QMutexLocker locker(&d->mutex);
    return Store::parts(keyPath).isEmpty() || d->key(root, keyPath);
}

bool Registry::createKey(RegRoot root, const QString &keyPath)
{
    if (!storableNames(keyPath))
        return false;
    QMutexLocker locker(&d->mutex);
    const QStringList parts = Store::parts(keyPath);
    if (parts.isEmpty())
        return true;
    const QStringList path = Store::treePath(root, parts);
    const auto outcome = d->file(root).modify([&](RegKey &top) {
        if (top.find(path))
            return false;
        RegKey *key = &top;
        for (const QString &part : path)
            key = key->ensureChild(part);
        return true;
    });
    return outcome != RegFile::Outcome::Failed;
}

bool Registry::deleteKey(RegRoot root, const QString &keyPath)
{
    QMutexLocker locker(&d->mutex);
    return d->removeKey(root, keyPath, false);
}

bool Registry::deleteTree(RegRoot root, const QString &keyPath)
{
    QMutexLocker locker(&d->mutex);
    return d->removeKey(root, keyPath, true);
}

QStringList Registry::subKeys(RegRoot root, const QString &keyPath) const
{
    QMutexLocker locker(&d->mutex);
    QStringList names;
    if (const RegKey *key = d->key(root, keyPath)) {
        for (const auto &child : key->children())
            names << child->name();
    }
    sortRegNames(names);
    return names;
}

QStringList Registry::valueNames(RegRoot root, const QString &keyPath) const
{
    QMutexLocker locker(&d->mutex);
    QStringList names;
    if (const RegKey *key = d->key(root, keyPath)) {
        for (const RegValue &v : key->entries()) {
            if (v.type != RegValue::Type::Comment)
                names << v.name;
        }
    }
    sortRegNames(names);
    return names;
}

bool parseRegRoot(const QString &name, RegRoot *root)
{
    static const struct
    {
        const char *name;
        RegRoot root;
    } names[] = {
        {"HKEY_CURRENT_USER", RegRoot::CurrentUser},   {"HKCU", RegRoot::CurrentUser},
        {"CU", RegRoot::CurrentUser},                  {"HKEY_LOCAL_MACHINE", RegRoot::LocalMachine},
        {"HKLM", RegRoot::LocalMachine},               {"LM", RegRoot::LocalMachine},
        {"HKEY_CLASSES_ROOT", RegRoot::ClassesRoot},   {"HKCR", RegRoot::ClassesRoot},
    };
    for (const auto &entry : names) {
        if (name.compare(QLatin1String(entry.name), Qt::CaseInsensitive) == 0) {
            if (root)
                *root = entry.root;
            return true;
        }
    }
    return false;
}

} // namespace kv
