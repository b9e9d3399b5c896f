#include "cadsim/journal.h"

#include "platform/automation/automationref.h"
#include "platform/clock/clock.h"

namespace cadsim {

namespace {

// An argument as a client would have written it.
QString argumentText(const QVariant &value)
{
    if (!value.isValid())
        return QStringLiteral("<kein Wert>");
    if (kv::AutomationRef::isObject(value))
        return QStringLiteral("<Objekt>");
    if (value.metaType().id() == QMetaType::QString)
        return u'"' + value.toString() + u'"';
    if (value.metaType().id() == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    if (value.metaType().id() == QMetaType::QVariantList) {
        QStringList parts;
        for (const QVariant &element : value.toList())
            parts.append(argumentText(element));
        return u'[' + parts.join(QStringLiteral(", ")) + u']';
    }
    return value.toString();
}

QString callText(const Journal::Entry &entry)
{
    if (entry.kind == Journal::Kind::Put) {
        const QVariantList index = entry.args.mid(0, entry.args.size() - 1);
        QStringList parts;
        for (const QVariant &arg : index)
            parts.append(argumentText(arg));
        const QString target = index.isEmpty() ? entry.member : entry.member + u'(' + parts.join(QStringLiteral(", ")) + u')';
        return QStringLiteral("%1.%2 = %3").arg(entry.object, target, argumentText(entry.args.value(entry.args.size() - 1)));
    }
    QStringList parts;
    for (const QVariant &arg : entry.args)
        parts.append(argumentText(arg));
    return QStringLiteral("%1.%2(%3)").arg(entry.object, entry.member, parts.join(QStringLiteral(", ")));
}

} // namespace

Journal::Journal(QObject *parent)
    : QObject(parent)
{
}

void Journal::append(Entry entry)
{
    entry.atMs = kv::Clock::instance().nowMs();
    if ((entry.kind == Kind::Call || entry.kind == Kind::Put) && entry.text.isEmpty())
        entry.text = callText(entry);
    mEntries.append(entry);
    emit appended(mEntries.last());
}

QList<Journal::Entry> Journal::entries(const QList<Kind> &kinds) const
{
    QList<Entry> found;
    for (const Entry &entry : mEntries) {
        if (kinds.contains(entry.kind))
            found.append(entry);
    }
    return found;
}

QStringList Journal::commands() const
{
    QStringList texts;
    for (const Entry &entry : entries({Kind::Command, Kind::DdeExecute}))
        texts.append(entry.text);
    return texts;
}

QStringList Journal::calls() const
{
    QStringList texts;
    for (const Entry &entry : entries({Kind::Call, Kind::Put}))
        texts.append(entry.text);
    return texts;
}

void Journal::clear()
{
    mEntries.clear();
    emit cleared();
}

QString Journal::kindName(Kind kind)
{
    switch (kind) {
    case Kind::Command: return QStringLiteral("Befehl");
    case Kind::DdeExecute: return QStringLiteral("DDE-Befehl");
    case Kind::DdeRequest: return QStringLiteral("DDE-Anfrage");
    case Kind::Call: return QStringLiteral("Aufruf");
    case Kind::Put: return QStringLiteral("Zuweisung");
    case Kind::Refused: return QStringLiteral("Abgelehnt");
    case Kind::Window: return QStringLiteral("Fenster");
    case Kind::Process: return QStringLiteral("Programm");
    }
    return {};
}

} // namespace cadsim
