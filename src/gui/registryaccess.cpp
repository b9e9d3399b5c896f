/*
 * Wraps the kv::Registry singleton in plain calls. Each call reaches the registry through resultOr
 * with a fallback of empty text, 0, false or an empty list. The kv functions take a root that is
 * already parsed; the global ones first turn a root symbol into a root with rootOf, and an unknown
 * symbol gives the same fallback without touching the registry.
 */
#include "gui/registryaccess.h"

#include "gui/debug.h"

#include "platform/error/recover.h"

#include <optional>

namespace kv {

namespace {

std::optional<RegRoot> rootOf(const QString &symbol)
{
    RegRoot root;
    if (parseRegRoot(symbol, &root))
        return root;
    // An unknown symbol is traced and yields no root.
    qCDebug(lcKv) << "unknown registry root" << symbol;
    return std::nullopt;
}

} // namespace

QString registryReadString(RegRoot root, const QString &keyPath, const QString &name)
{
    return resultOr(QString(), [&] {
        const QVariant value = Registry::instance().value(root, keyPath, name);
        // A DWORD arrives as UInt and reads as its decimal text, so 42 gives "42"; any other type
        // except text gives empty text.
        if (value.typeId() == QMetaType::UInt)
            return QString::number(value.toUInt());
        return value.typeId() == QMetaType::QString ? value.toString() : QString();
    });
}

int registryReadInt(RegRoot root, const QString &keyPath, const QString &name)
{
    return resultOr(0, [&] {
        const QVariant value = Registry::instance().value(root, keyPath, name);
        if (value.typeId() == QMetaType::UInt)
            return int(value.toUInt());
        // Text is trimmed before conversion, so " 12 " reads as 12; text that holds no number
        // gives 0.
        return value.typeId() == QMetaType::QString ? value.toString().trimmed().toInt() : 0;
    });
}

bool registryWrite(RegRoot root, const QString &keyPath, const QString &name, const QVariant &value)
{
    // Whole numbers go in as numbers (REG_DWORD), everything else as text.
    const int type = value.typeId();
    const bool whole = type == QMetaType::Int || type == QMetaType::UInt || type == QMetaType::LongLong
        || type == QMetaType::ULongLong || type == QMetaType::Long || type == QMetaType::ULong;
    // Every other type, such as double or bool, is stored as its text.
    const QVariant stored = whole ? QVariant(value.toInt()) : QVariant(value.toString());
    return resultOr(false, [&] { return Registry::instance().setValue(root, keyPath, name, stored); });
}

bool registryValueExists(RegRoot root, const QString &keyPath, const QString &name)
{
    return resultOr(false, [&] { return Registry::instance().hasValue(root, keyPath, name); });
}

QStringList registrySubKeys(RegRoot root, const QString &keyPath)
{
    return resultOr(QStringList(), [&] { return Registry::instance().subKeys(root, keyPath); });
}

} // namespace kv

QString RegistryReadString(const QString &root, const QString &keyPath, const QString &name)
{
    const auto parsed = kv::rootOf(root);
    // An unknown root such as "XX" gives the same empty text as a missing value.
    return parsed ? kv::registryReadString(*parsed, keyPath, name) : QString();
}

int RegistryReadInt(const QString &root, const QString &keyPath, const QString &name)
{
    const auto parsed = kv::rootOf(root);
    return parsed ? kv::registryReadInt(*parsed, keyPath, name) : 0;
}

bool RegistryWrite(const QString &root, const QString &keyPath, const QString &name, const QVariant &value)
{
    const auto parsed = kv::rootOf(root);
    // An unknown root gives false without writing anything.
    return parsed && kv::registryWrite(*parsed, keyPath, name, value);
}

bool RegistryValueExists(const QString &root, const QString &keyPath, const QString &name)
{
    const auto parsed = kv::rootOf(root);
    return parsed && kv::registryValueExists(*parsed, keyPath, name);
}
