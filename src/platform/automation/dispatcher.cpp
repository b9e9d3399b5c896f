#include "platform/automation/dispatcher.h"

#include "platform/automation/automationerror.h"
#include "platform/automation/automationobject.h"
#include "platform/automation/automationref.h"
#include "platform/automation/automationvalue.h"
#include "platform/text/lettercase.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QMetaMethod>

#include <utility>
#include <vector>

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

QList<QMetaMethod> lookUp(const QMetaObject *meta, QStringView name, const char *tag)
{
    QList<QMetaMethod> found;
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (qstrcmp(method.tag(), tag) == 0 && equalsNoCase(QString::fromLatin1(method.name()), name))
            found.append(method);
    }
    return found;
}

// The tagged members of that name, looked up once per class: a client calls the
// same few members over and over (a row per call). Only names found are kept,
// so the cache holds no more than the classes' tagged members, whatever names
// clients try.
QList<QMetaMethod> candidates(const QObject *object, QStringView name, const char *tag)
{
    using ClassAndTag = std::pair<const QMetaObject *, const char *>;
    thread_local QHash<ClassAndTag, QHash<QString, QList<QMetaMethod>>> known;
    const QMetaObject *meta = object->metaObject();
    QHash<QString, QList<QMetaMethod>> &members = known[ClassAndTag(meta, tag)];
    const QString key = upper(name);
    if (const auto hit = members.constFind(key); hit != members.constEnd())
        return *hit;
    QList<QMetaMethod> found = lookUp(meta, name, tag);
    if (!found.isEmpty())
        members.insert(key, found);
    return found;
}

// The overload that takes at least count arguments with the fewest parameters, so
// that C++ default arguments (moc's cloned overloads) fill what the client omitted.
const QMetaMethod *overloadFor(const QList<QMetaMethod> &methods, int count)
{
    const QMetaMethod *best = nullptr;
    for (const QMetaMethod &method : methods) {
        if (method.parameterCount() >= count && (!best || method.parameterCount() < best->parameterCount()))
            best = &method;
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

// A type moc could not see whole (a class only declared ahead in the header) has
// no meta type; the member cannot be called. Q_MOC_INCLUDE in the header helps.
// (void has a meta type of its own.)
void requireKnownTypes(const QObject *object, const QMetaMethod &method)
{
    QList<QMetaType> types{method.returnMetaType()};
    for (int i = 0; i < method.parameterCount(); ++i)
        types.append(method.parameterMetaType(i));
    for (const QMetaType &type : types) {
        const bool unknown = !type.isValid();
        const bool foreignPointer = type.isValid() && (type.flags() & QMetaType::IsPointer)
                                    && !(type.flags() & QMetaType::PointerToQObject);
        if (unknown || foreignPointer)
            raise(automationError(AutomationFault::Exception,
                                  QStringLiteral("%1.%2 hat einen Typ, den der Aufruf über den Namen nicht kennt.")
                                      .arg(className(object), QString::fromLatin1(method.name()))));
    }
}

// A member found and its arguments in the form the member takes.
class Invocation
{
public:
    Invocation(QObject *object, const QMetaMethod &method, const QVariantList &args)
        : mObject(object)
        , mMethod(method)
        , mArgs(args)
    {
        const QString member = QString::fromLatin1(method.name());
        requireKnownTypes(object, method);
        while (mArgs.size() < method.parameterCount())
            mArgs.append(QVariant());
        for (int i = 0; i < method.parameterCount(); ++i) {
            const QMetaType type = method.parameterMetaType(i);
            if (type == QMetaType::fromType<QVariant>())
                continue;
            if (!mArgs[i].isValid())
                raise(automationError(AutomationFault::ArgumentCount,
                                      QStringLiteral("%1.%2: Argument %3 fehlt.").arg(className(object), member).arg(i + 1),
                                      args));
            QVariant value = converted(mArgs[i], type);
            if (!value.isValid())
                raise(automationError(AutomationFault::ArgumentType,
                                      QStringLiteral("%1.%2: Argument %3 hat den falschen Typ (%4).")
                                          .arg(className(object), member)
                                          .arg(i + 1)
                                          .arg(automationTypeName(mArgs[i])),
                                      args));
            mArgs[i] = value;
        }
    }

    QVariant run()
    {
        std::vector<void *> argv(size_t(mArgs.size()) + 1, nullptr);
        for (int i = 0; i < mArgs.size(); ++i) {
            const bool asVariant = mMethod.parameterMetaType(i) == QMetaType::fromType<QVariant>();
            argv[size_t(i) + 1] = asVariant ? static_cast<void *>(&mArgs[i]) : mArgs[i].data();
        }
        const QMetaType returnType = mMethod.returnMetaType();
        QVariant result;
        if (returnType == QMetaType::fromType<QVariant>())
            argv[0] = &result;
        else if (returnType.id() != QMetaType::Void && returnType.isValid()) {
            result = QVariant(returnType);
            argv[0] = result.data();
        }
        QMetaObject::metacall(mObject, QMetaObject::InvokeMetaMethod, mMethod.methodIndex(), argv.data());
        if (returnType.flags() & QMetaType::PointerToQObject)
            return AutomationRef(*static_cast<QObject **>(result.data())).toVariant();
        return result;
    }

private:
    QObject *mObject;
    QMetaMethod mMethod;
    QVariantList mArgs;
};

// Runs work and turns whatever it throws into an automation error for the client.
template<typename Work>
auto guarded(const QString &member, const QVariantList &args, Work work)
{
    try {
        return work();
    } catch (const Error &error) {
        if (automationFault(error))
            raise(error);
        Error wrapped = automationError(AutomationFault::Exception, error.description(), args);
        wrapped.setFileName(error.fileName()).setCallSite(member);
        raise(wrapped);
    } catch (const std::exception &error) {
        raise(automationError(AutomationFault::Exception, QString::fromLocal8Bit(error.what()), args)
                  .setCallSite(member));
    }
}

[[noreturn]] void raiseNoMember(const QObject *object, QStringView member, const QVariantList &args)
{
    raise(automationError(AutomationFault::NoMember,
                          QStringLiteral("Das Objekt %1 kennt kein Element %2.").arg(className(object), member),
                          args));
}

[[noreturn]] void raiseTooMany(const QObject *object, const QMetaMethod &method, const QVariantList &args)
{
    raise(automationError(AutomationFault::ArgumentCount,
                          QStringLiteral("%1.%2: zu viele Argumente (%3).")
                              .arg(className(object), QString::fromLatin1(method.name()))
                              .arg(args.size()),
                          args));
}

void requireObject(const QObject *object, QStringView member)
{
    if (!object)
        raise(automationError(AutomationFault::NoObject, QStringLiteral("Aufruf von %1 ohne Objekt.").arg(member)));
}

} // namespace

void Dispatcher::screen(QObject *object, AutomationCall::Kind kind, QStringView member, const QVariantList &args)
{
    auto *server = qobject_cast<AutomationObject *>(object);
    if (!server)
        return;
    if (server->isDisconnected())
        raise(automationError(AutomationFault::Disconnected,
                              QStringLiteral("Das Objekt %1 ist nicht mehr mit seinem Server verbunden.")
                                  .arg(className(object)),
                              args));
    const AutomationCall call{kind, member.toString(), args};
    guarded(call.member, args, [&] { server->screenCall(call); });
}

QVariant Dispatcher::call(QObject *object, QStringView member, const QVariantList &args)
{
    requireObject(object, member);
    screen(object, AutomationCall::Call, member, args);
    const QList<QMetaMethod> methods = candidates(object, member, kCallTag);
    if (methods.isEmpty())
        raiseNoMember(object, member, args);
    const QMetaMethod *method = overloadFor(methods, int(args.size()));
    if (!method)
        raiseTooMany(object, methods.first(), args);
    Invocation invocation(object, *method, args);
    return guarded(member.toString(), args, [&] { return invocation.run(); });
}

void Dispatcher::put(QObject *object, QStringView property, const QVariant &value, const QVariantList &args)
{
    requireObject(object, property);
    QVariantList all = args;
    all.append(value);
    screen(object, AutomationCall::Put, property, all);
    const QList<QMetaMethod> methods = candidates(object, property, kPutTag);
    if (methods.isEmpty()) {
        if (hasMember(object, property))
            raise(automationError(AutomationFault::NoMember,
                                  QStringLiteral("%1.%2 ist schreibgeschützt.").arg(className(object), property), all));
        raiseNoMember(object, property, all);
    }
    const QMetaMethod *method = overloadFor(methods, int(all.size()));
    if (!method)
        raiseTooMany(object, methods.first(), all);
    // The new value is the last parameter, after any index arguments left out.
    QVariantList padded = args;
    while (padded.size() < method->parameterCount() - 1)
        padded.append(QVariant());
    padded.append(value);
    Invocation invocation(object, *method, padded);
    guarded(property.toString(), all, [&] { invocation.run(); });
}

bool Dispatcher::tryCall(QObject *object, QStringView command, QVariant *result)
{
    if (!object)
        return false;
    const QList<QMetaMethod> methods = candidates(object, command, kCommandTag);
    const QMetaMethod *method = overloadFor(methods, 0);
    if (!method)
        return false;
    Invocation invocation(object, *method, {});
    const QVariant value = guarded(command.toString(), {}, [&] { return invocation.run(); });
    if (result)
        *result = value;
    return true;
}

bool Dispatcher::hasMember(const QObject *object, QStringView member)
{
    return object && !candidates(object, member, kCallTag).isEmpty();
}

bool Dispatcher::hasCommand(const QObject *object, QStringView command)
{
    return object && !candidates(object, command, kCommandTag).isEmpty();
}

} // namespace kv
