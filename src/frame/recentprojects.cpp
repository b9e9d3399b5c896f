#include "frame/recentprojects.h"

#include "gui/registryaccess.h"
#include "settings/loadlangstring.h"
#include "settings/registrykeys.h"
#include "xbase/fieldvalue.h"

namespace frame {

namespace {

constexpr int kSlots = 5;

QString projectsKey()
{
    return kProductKey + QStringLiteral("\\Projekte");
}

// "&" + the slot's digit + " ": what precedes the name in a caption.
QString captionPrefix(int slot)
{
    return u'&' + QString::number(slot) + u' ';
}

// Writes the five values, empty ones for the slots the list does not fill.
void writeRecentProjects(const QStringList &names)
{
    for (int slot = 1; slot <= kSlots; ++slot)
        RegistryWrite(QStringLiteral("CU"), projectsKey(), QString::number(slot), names.value(slot - 1));
}

} // namespace

QStringList recentProjects()
{
    QStringList names;
    for (int slot = 1; slot <= kSlots; ++slot)
        names.append(RegistryReadString(QStringLiteral("CU"), projectsKey(), QString::number(slot)));
    return names;
}

void moveRecentProjectToTop(const QString &name)
{
    QStringList names = recentProjects();
    const qsizetype first = names.indexOf(name);
    if (first == 0)
        return;
    // Not in the list: everything moves down and the fifth drops out. Further
    // down: the slots from its lowest one up take the value above them.
    const qsizetype from = first < 0 ? kSlots - 1 : names.lastIndexOf(name);
    for (qsizetype slot = from; slot > 0; --slot)
        names[slot] = names[slot - 1];
    names[0] = name;
    writeRecentProjects(names);
}

void dropRecentProject(const QString &name)
{
    if (name.isEmpty())
        return;
    QStringList names = recentProjects();
    const qsizetype before = names.size();
    names.removeIf([&](const QString &slot) { return xbase::withoutTrailingBlanks(slot) == name; });
    if (names.size() != before)
        writeRecentProjects(names);
}

HyperLabel recentProjectLabel(int slot, const QString &name)
{
    return {QStringLiteral("OPENPROJECT%1").arg(slot), captionPrefix(slot) + QString(name).replace(u'&', QStringLiteral("&&")),
            LOADLANGSTRING(QStringLiteral("Projekt"), 5005) + u' ' + name + u' '
                + LOADLANGSTRING(QStringLiteral("öffnen"), 5007)};
}

QString recentProjectName(const HyperLabel &label)
{
    // The prefix has one digit: slots run from 1 to 5.
    return label.Caption.mid(captionPrefix(1).size()).replace(QStringLiteral("&&"), QStringLiteral("&"));
}

} // namespace frame
