#include "acad/preferencepath.h"

#include "platform/text/lettercase.h"

namespace acad {

QStringList preferencePath(const QString &property, Release release)
{
    const QString name = kv::upper(property);
    if (release == Release::R15) {
        if (name == u"SUPPORTPATH")
            return {QStringLiteral("Preferences"), QStringLiteral("Files"), QStringLiteral("SupportPath")};
        if (name == u"ACTIVEPROFILE")
            return {QStringLiteral("Preferences"), QStringLiteral("Profiles"), QStringLiteral("ActiveProfile")};
        if (name == u"PRINTERSTYLESHEETPATH")
            return {QStringLiteral("Preferences"), QStringLiteral("Files"), QStringLiteral("PrinterStyleSheetPath")};
    } else if (release == Release::R14) {
        if (name == u"SUPPORTPATH")
            return {QStringLiteral("Preferences"), QStringLiteral("SupportPath")};
        if (name == u"ACTIVEPROFILE")
            return {QStringLiteral("Preferences"), QStringLiteral("ActiveProfile")};
    }
    return {};
}

kv::AutomationRef holderOf(const kv::AutomationRef &application, const QStringList &path)
{
    kv::AutomationRef holder = application;
    for (qsizetype i = 0; i + 1 < path.size(); ++i)
        holder = holder.getObject(path.at(i));
    return holder;
}

} // namespace acad
