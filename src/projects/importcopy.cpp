/*
 * Copies files into a target folder one by one. For each source, the file name is cut from its
 * path and both source and target are turned into host paths. An existing target is replaced only
 * after the user answers Yes to a question describing both files. The copy itself goes through
 * copyHostFile. Skipped and failed files are only traced.
 */
#include "projects/importcopy.h"

#include "projects/projectstrace.h"

#include "settings/loadlangstring.h"
#include "tables/server/filetools.h"

#include "platform/text/germandate.h"
#include "platform/ui/uiservices.h"
#include "platform/winpath/winpath.h"

#include <QFileInfo>

#include <optional>

namespace projects {

namespace {

std::optional<QString> hostOf(const QString &path)
{
    // A path starting with "/" is taken as a host path already. Any other path goes through the
    // Windows path environment, which may resolve it to nothing.
    if (path.startsWith(u'/'))
        return path;
    return winpath::Environment::instance().tryResolve(path);
}

QString fileName(const QString &path)
{
    // The last separator of either kind counts, so "C:\A\B.DWG" and "/tmp/B.DWG" both give
    // "B.DWG". With no separator, -1 + 1 keeps the whole path.
    const qsizetype cut = std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
    return path.mid(cut + 1);
}

// "<shown>, <size> Bytes\r\n<date>, <time>\r\n\r\n" of a file.
QString describe(const QString &shown, const QFileInfo &info)
{
    const QDateTime changed = info.lastModified();
    return shown + QStringLiteral(", ") + QString::number(info.size()) + QStringLiteral(" Bytes\r\n")
           + kv::formatGermanDate(changed.date()) + QStringLiteral(", ") + changed.time().toString(u"hh:mm:ss")
           + QStringLiteral("\r\n\r\n");
}

bool mayReplace(QWidget *owner, const QString &source, const QFileInfo &sourceInfo, const QString &name,
                const QFileInfo &targetInfo)
{
    // The target comes first in the question, under its bare name, followed by the source under
    // its full path as given.
    const QString text1 = QStringLiteral("\r\n\r\n") + describe(name, targetInfo);
    const QString text2 = QStringLiteral("\r\n") + describe(source, sourceInfo);
    // The %text1% and %text2% placeholders are replaced after loading, so the translated text may
    // place them in either order.
    QString text = LOADLANGSTRING(QStringLiteral("Datei %text1% mit Datei %text2% überschreiben?"), 61003);
    text.replace(QStringLiteral("%text1%"), text1);
    text.replace(QStringLiteral("%text2%"), text2);
    return kv::ui().messages->show({.owner = owner,
                                    .text = text,
                                    .caption = LOADLANGSTRING(QStringLiteral("Datei überschreiben?"), 61004),
                                    .icon = kv::MessageIcon::Warning,
                                    .buttons = kv::MessageButtons::YesNo})
           == kv::MessageAnswer::Yes;
}

} // namespace

void importCopy(QWidget *owner, const QStringList &sources, const QString &targetFolder)
{
    for (const QString &source : sources) {
        const QString name = fileName(source);
        const std::optional<QString> from = hostOf(source);
        const std::optional<QString> to = hostOf(targetFolder + name);
        // A source ending in a separator gives an empty name and is skipped, as is a source or
        // target the environment cannot resolve.
        if (name.isEmpty() || !from || !to) {
            qCDebug(lcProjects).noquote() << "not copied:" << source << "to" << targetFolder;
            continue;
        }
        const QFileInfo sourceInfo(*from);
        const QFileInfo targetInfo(*to);
        // The question comes before the same-file check, so a file dropped onto its own folder is
        // still asked about first and then not copied.
        if (targetInfo.exists() && !mayReplace(owner, source, sourceInfo, name, targetInfo))
            continue;
        if (targetInfo.exists() && sourceInfo.canonicalFilePath() == targetInfo.canonicalFilePath())
            continue; // dropped onto its own folder: it is already there
        // A failure is only traced, and the loop goes on with the next source.
        if (!tables::copyHostFile(*from, *to))
            qCDebug(lcProjects).noquote() << "copy failed:" << source << "to" << targetFolder + name;
    }
}

} // namespace projects
