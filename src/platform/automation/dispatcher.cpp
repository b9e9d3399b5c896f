#include "platform/automation/dispatcher.h"

#include "platform/automation/automationerror.h"
#include "platform/automation/automationobject.h"
#include "platform/automation/automationref.h"
#include "platform/automation/automationvalue.h"
#include "platform/text/lettercase.h"

#include <QDate>
#include <QDateTime>
#include <QMetaMethod>
#include <QVarLengthArray>

#include <algorithm>
#include <cstring>
#include <optional>
#include <unordered_map>

namespace kv {

namespace {

constexpr char kCallTag[] = "KV_AUTOMATION";
constexpr char kPutTag[] = "KV_PROPPUT";
constexpr char kCommandTag[] = "KV_COMMAND";

// The class name a client would see, without namespace.
QString className(const QObject *object)
{
    const QString name = QString::fromLatin1(object->metaObject()->className());
    return name.mid(name.lastIndexOf(u':') + 1);
}

// Whether a call can pass a value of the type. A type moc could not see whole
// (a class only declared ahead in the header) has no meta type, unless one is
// registered later; Q_MOC_INCLUDE in the header helps. (void has a meta type
// of its own.)
bool isKnown(const QMetaType type)
{
    const bool foreignPointer = (type.flags() & QMetaType::IsPointer) && !(type.flags() & QMetaType::PointerToQObject);
    return type.isValid() && !foreignPointer;
}

// A tagged method and the types a call needs of it, read once.
struct Overload
{
    explicit Overload(const QMetaMethod &method)
        : method(method)
        , index(method.methodIndex())
        , result(method.returnMetaType())
    {
        for (int i = 0; i < method.parameterCount(); ++i)
            parameters.append(method.parameterMetaType(i));
        typesKnown = isKnown(result) && std::all_of(parameters.cbegin(), parameters.cend(), isKnown);
    }

    QMetaMethod method;
    int index;
    QMetaType result;
    QVarLengthArray<QMetaType, 8> parameters;
    bool typesKnown; // else the member cannot be called
};

using Overloads = QList<Overload>;

// Member names without regard to case: a client's name is hashed and compared
// where it lies, without an upper-case copy per call.
struct NoCaseHash
{
    using is_transparent = void;
    size_t operator()(QStringView name) const noexcept
    {
        size_t hash = 0;
        for (const QChar c : name)
            hash = hash * 31 + upperChar(c).unicode();
        return hash;
    }
};

struct NoCaseEqual
{
    using is_transparent = void;
    // Clients mostly spell a name as it is declared.
    bool operator()(QStringView a, QStringView b) const noexcept { return a == b || equalsNoCase(a, b); }
};

// The members of one tag of a class, by name.
using MemberTable = std::unordered_map<QString, Overloads, NoCaseHash, NoCaseEqual>;

// The tagged members of a class, read from its meta-object once: a client
// calls the same few members over and over (a row per call).
struct ClassMembers
{
    explicit ClassMembers(const QMetaObject *meta)
    {
        for (int i = 0; i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (MemberTable *table = tableOf(method.tag()))
                (*table)[QString::fromLatin1(method.name())].append(Overload(method));
        }
    }

    MemberTable *tableOf(const char *tag)
    {
        if (std::strcmp(tag, kCallTag) == 0)
            return &calls;
        if (std::strcmp(tag, kPutTag) == 0)
            return &puts;
        if (std::strcmp(tag, kCommandTag) == 0)
            return &commands;
        return nullptr;
    }

    MemberTable calls;
    MemberTable puts;
    MemberTable commands;
};

enum class Tag { Call, Put, Command };

// The overloads of the tagged member of that name; nullptr when there is none.
const Overloads *candidates(const QObject *object, QStringView name, Tag tag)
{
    thread_local std::unordered_map<const QMetaObject *, ClassMembers> known;
    const QMetaObject *meta = object->metaObject();
    auto members = known.find(meta);
    if (members == known.end())
        members = known.emplace(meta, ClassMembers(meta)).first;
    const MemberTable &table = tag == Tag::Call  ? members->second.calls
                               : tag == Tag::Put ? members->second.puts
                                                 : members->second.commands;
    const auto found = table.find(name);
    return found == table.end() ? nullptr : &found->second;
}

// The overload that takes at least count arguments with the fewest parameters, so
// that C++ default arguments (moc's cloned overloads) fill what the client omitted.
const Overload *overloadFor(const Overloads &overloads, qsizetype count)
{
    const Overload *best = nullptr;
    for (const Overload &overload : overloads) {
        if (overload.parameters.size() >= count && (!best || overload.parameters.size() < best->parameters.size()))
            best = &overload;
    }
    return best;
}

bool isNumber(const QMetaType type)
{
    switch (type.id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}

bool isDate(const QMetaType type)
{
    return type.id() == QMetaType::QDate || type.id() == QMetaType::QDateTime;
}

// The argument converted to the parameter's type, or an invalid QVariant when it
// does not fit. Stricter than QVariant::convert where COM is: no text as logical,
// no logical as text, and a logical is -1 as a number.
QVariant converted(const QVariant &arg, const QMetaType target)
{
    const QMetaType source = arg.metaType();
    if (source == target)
        return arg;
    if (target.flags() & QMetaType::PointerToQObject) {
        if (!AutomationRef::isObject(arg))
            return {};
        QObject *object = arg.value<AutomationRef>().object();
        if (!object || !object->metaObject()->inherits(target.metaObject()))
            return {};
        return QVariant(target, &object);
    }
    if (target == QMetaType::fromType<AutomationRef>())
        return {};
    if (target.id() == QMetaType::Bool)
        return isNumber(source) ? QVariant(arg.toDouble() != 0) : QVariant();
    if (target.id() == QMetaType::QString)
        return isNumber(source) ? QVariant(arg.toString()) : QVariant();
    if (isNumber(target)) {
        QVariant value = source.id() == QMetaType::Bool ? QVariant(arg.toBool() ? -1 : 0) : arg;
        if (!isNumber(value.metaType()) && value.metaType().id() != QMetaType::QString)
            return {};
        return value.convert(target) ? value : QVariant();
    }
    if (isDate(target)) {
        QVariant value = arg;
        return isDate(source) && value.convert(target) ? value : QVariant();
    }
    return {};
}

void requireKnownTypes(const QObject *object, const Overload &overload)
{
    if (!overload.typesKnown)
        raise(automationError(AutomationFault::Exception,
                              QStringLiteral("%1.%2 hat einen Typ, den der Aufruf über den Namen nicht kennt.")
                                  .arg(className(object), QString::fromLatin1(overload.method.name()))));
}

// The arguments as a member takes them: the client's, then no value for any it
// left out; a write's new value goes last, after index arguments left out.
class Arguments
{
public:
    Arguments(const QVariantList &given, qsizetype count, const QVariant *newValue = nullptr)
        : mGiven(given)
        , mCount(count)
        , mNewValue(newValue)
    {
    }

    const QVariant &operator[](qsizetype i) const
    {
        if (i < mGiven.size())
            return mGiven[i];
        return mNewValue && i == mCount - 1 ? *mNewValue : mNoValue;
    }

    // What an error of the arguments names: a call's as the client gave them,
    // a write's as the member takes them.
    QVariantList forError() const
    {
        if (!mNewValue)
            return mGiven;
        QVariantList list;
        for (qsizetype i = 0; i < mCount; ++i)
            list.append((*this)[i]);
        return list;
    }

private:
    const QVariantList &mGiven;
    qsizetype mCount;
    const QVariant *mNewValue;
    const QVariant mNoValue;
};

// A member found and its arguments in the form it takes. A value goes to the
// member where it lies when the parameter takes a QVariant or the value has
// the parameter's type already; only the others are converted.
class Invocation
{
public:
    Invocation(QObject *object, const Overload &read, const Arguments &args)
        : mObject(object)
        , mOverload(read.typesKnown ? read : mReread.emplace(read.method))
        , mConverted(mOverload.parameters.size())
        , mArgv(mOverload.parameters.size() + 1)
    {
        requireKnownTypes(object, mOverload);
        const auto member = [&] { return QString::fromLatin1(mOverload.method.name()); };
        for (qsizetype i = 0; i < mOverload.parameters.size(); ++i) {
            const QMetaType type = mOverload.parameters[i];
            const QVariant &arg = args[i];
            if (type == QMetaType::fromType<QVariant>()) {
                mArgv[i + 1] = const_cast<QVariant *>(&arg);
                continue;
            }
            if (!arg.isValid())
                raise(automationError(AutomationFault::ArgumentCount,
                                      QStringLiteral("%1.%2: Argument %3 fehlt.").arg(className(object), member()).arg(i + 1),
                                      args.forError()));
            if (arg.metaType() == type) {
                mArgv[i + 1] = const_cast<void *>(arg.constData());
                continue;
            }
            mConverted[i] = converted(arg, type);
            if (!mConverted[i].isValid())
                raise(automationError(AutomationFault::ArgumentType,
                                      QStringLiteral("%1.%2: Argument %3 hat den falschen Typ (%4).")
                                          .arg(className(object), member())
                                          .arg(i + 1)
                                          .arg(automationTypeName(arg)),
                                      args.forError()));
            mArgv[i + 1] = mConverted[i].data();
        }
    }

    Invocation(const Invocation &) = delete;
    Invocation &operator=(const Invocation &) = delete;

    QVariant run()
    {
        QVariant result;
        QObject *object = nullptr;
        if (mOverload.result == QMetaType::fromType<QVariant>())
            mArgv[0] = &result;
        else if (mOverload.result.flags() & QMetaType::PointerToQObject)
            mArgv[0] = &object;
        else if (mOverload.result.id() != QMetaType::Void) {
            result = QVariant(mOverload.result);
            mArgv[0] = result.data();
        } else
            mArgv[0] = nullptr;
        QMetaObject::metacall(mObject, QMetaObject::InvokeMetaMethod, mOverload.index, mArgv.data());
        if (mOverload.result.flags() & QMetaType::PointerToQObject)
            return AutomationRef(object).toVariant();
        return result;
    }

private:
    QObject *mObject;
    std::optional<Overload> mReread; // read again: a type unknown before may be registered since
    const Overload &mOverload;
    QVarLengthArray<QVariant, 8> mConverted; // by parameter, those converted
    QVarLengthArray<void *, 9> mArgv;        // the result, then the parameters
};

// Runs work and turns whatever it throws into an automation error for the client.
template<typename Work>
auto guarded(QStringView member, const QVariantList &args, Work work)
{
    try {
        return work();
    } catch (const Error &error) {
        if (automationFault(error))
            raise(error);
        Error wrapped = automationError(AutomationFault::Exception, error.description(), args);
        wrapped.setFileName(error.fileName()).setCallSite(member.toString());
        raise(wrapped);
    } catch (const std::exception &error) {
        raise(automationError(AutomationFault::Exception, QString::fromLocal8Bit(error.what()), args)
                  .setCallSite(member.toString()));
    }
}

[[noreturn]] void raiseNoMember(const QObject *object, QStringView member, const QVariantList &args)
{
    raise(automationError(AutomationFault::NoMember,
                          QStringLiteral("Das Objekt %1 kennt kein Element %2.").arg(className(object), member),
                          args));
}

[[noreturn]] void raiseTooMany(const QObject *object, const Overload &overload, const QVariantList &args)
{
    raise(automationError(AutomationFault::ArgumentCount,
                          QStringLiteral("%1.%2: zu viele Argumente (%3).")
                              .arg(className(object), QString::fromLatin1(overload.method.name()))
                              .arg(args.size()),
                          args));
}

void requireObject(const QObject *object, QStringView member)
{
    if (!object)
        raise(automationError(AutomationFault::NoObject, QStringLiteral("Aufruf von %1 ohne Objekt.").arg(member)));
}

} // namespace

void Dispatcher::screen(QObject *object, AutomationCall::Kind kind, const QString &member, const QVariantList &args)
{
    auto *server = qobject_cast<AutomationObject *>(object);
    if (!server)
        return;
    if (server->isDisconnected())
        raise(automationError(AutomationFault::Disconnected,
                              QStringLiteral("Das Objekt %1 ist nicht mehr mit seinem Server verbunden.")
                                  .arg(className(object)),
                              args));
    const AutomationCall call{kind, member, args};
    guarded(member, args, [&] { server->screenCall(call); });
}

QVariant Dispatcher::call(QObject *object, const QString &member, const QVariantList &args)
{
    requireObject(object, member);
    screen(object, AutomationCall::Call, member, args);
    const Overloads *overloads = candidates(object, member, Tag::Call);
    if (!overloads)
        raiseNoMember(object, member, args);
    const Overload *overload = overloadFor(*overloads, args.size());
    if (!overload)
        raiseTooMany(object, overloads->first(), args);
    Invocation invocation(object, *overload, Arguments(args, overload->parameters.size()));
    return guarded(member, args, [&] { return invocation.run(); });
}

void Dispatcher::put(QObject *object, const QString &property, const QVariant &value, const QVariantList &args)
{
    requireObject(object, property);
    QVariantList all = args;
    all.append(value);
    screen(object, AutomationCall::Put, property, all);
    const Overloads *overloads = candidates(object, property, Tag::Put);
    if (!overloads) {
        if (hasMember(object, property))
            raise(automationError(AutomationFault::NoMember,
                                  QStringLiteral("%1.%2 ist schreibgeschützt.").arg(className(object), property), all));
        raiseNoMember(object, property, all);
    }
    const Overload *overload = overloadFor(*overloads, all.size());
    if (!overload)
        raiseTooMany(object, overloads->first(), all);
    const Arguments padded(args, overload->parameters.size(), &value);
    Invocation invocation(object, *overload, padded);
    guarded(property, all, [&] { invocation.run(); });
}

bool Dispatcher::tryCall(QObject *object, QStringView command, QVariant *result)
{
    if (!object)
        return false;
    const Overloads *overloads = candidates(object, command, Tag::Command);
    const Overload *overload = overloads ? overloadFor(*overloads, 0) : nullptr;
    if (!overload)
        return false;
    const QVariantList none;
    Invocation invocation(object, *overload, Arguments(none, overload->parameters.size()));
    const QVariant value = guarded(command, {}, [&] { return invocation.run(); });
    if (result)
        *result = value;
    return true;
}

bool Dispatcher::hasMember(const QObject *object, QStringView member)
{
    return object && candidates(object, member, Tag::Call);
}

bool Dispatcher::hasCommand(const QObject *object, QStringView command)
{
    return object && candidates(object, command, Tag::Command);
}

} // namespace kv
