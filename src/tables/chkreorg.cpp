#include "tables/chkreorg.h"

#include "tables/server/filetools.h"
#include "tables/tablestrace.h"

#include "tables/server/dbautoinc.h"
#include "tables/server/reorglist.h"

#include "gui/mydir.h"
#include "settings/globals.h"
#include "settings/logging.h"

#include "xbase/table.h"

#include "platform/error/errorhandler.h"
#include "platform/text/codepage.h"
#include "platform/text/lettercase.h"
#include "platform/winpath/winpath.h"

#include <QFile>

#include <algorithm>

namespace {

// The mask's text stays inside the base folder: no drive, no root, no "..".
// Where a folder of the mask is a link, each file's real path is checked too.
bool staysInside(const QString &baseFolder, const QString &mask)
{
    if (winpath::hasDrive(mask) || mask.startsWith(u'\\'))
        return false;
    const QStringList parts = mask.split(u'\\');
    if (std::any_of(parts.begin(), parts.end(), [](const QString &part) { return part.trimmed() == u".."; }))
        return false;
    const QString full = winpath::normalize(baseFolder + mask);
    return full.size() > baseFolder.size() && kv::equalsNoCase(QStringView(full).left(baseFolder.size()), baseFolder);
}

QStringList controlLines(const QString &path)
{
    QFile file(winpath::resolve(path));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return kv::decode(file.readAll()).split(u'\n');
}

// Erases the files a line names; the lines for the next start, naming the
// files that stay because another workstation has their table open.
QStringList eraseMatching(const QString &baseFolder, const QString &line)
{
    const QString mask = QString(line).replace(u'/', u'\\');
    if (!staysInside(baseFolder, mask)) {
        LOGGING(QStringLiteral("Reorganisation: Maske %1 führt aus %2 hinaus und wird übergangen").arg(line, baseFolder));
        return {};
    }
    QStringList later;
    const QString folder = baseFolder + winpath::folderOf(mask);
    for (const winpath::DirEntry &entry : MyDir(baseFolder + mask)) {
        const QString path = folder + entry.name;
        if (!tables::liesInside(path, baseFolder)) {
            LOGGING(QStringLiteral("Reorganisation: Datei %1 liegt außerhalb von %2 und wird nicht gelöscht")
                        .arg(path, baseFolder));
            qCDebug(tables::lcTables).noquote() << "reorganisation refused" << path << "outside" << baseFolder;
            continue;
        }
        const tables::ReorganisedFile outcome = tables::eraseReorganisedFile(path);
        const QString note = tables::reorganisationNote(path, outcome);
        if (!note.isEmpty())
            LOGGING(note);
        else
            qCDebug(tables::lcTables).noquote() << "reorganisation left" << path;
        // The start's own tables (the counter) are open before this runs, at every
        // start: only another workstation's are worth a later try.
        if (outcome == tables::ReorganisedFile::OpenElsewhere)
            later.append(winpath::folderOf(mask) + entry.name);
    }
    return later;
}

// What the list holds for the next start: the files that stayed in use
// elsewhere, each its own line; without any, the list goes.
void keepForNextStart(const QString &control, const QStringList &later)
{
    if (later.isEmpty()) {
        tables::eraseFile(control);
        return;
    }
    if (!tables::writeFile(control, kv::encode(later.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"))))
        LOGGING(QStringLiteral("Reorganisation: %1 ließ sich nicht neu schreiben und bleibt, wie sie war").arg(control));
}

// The highest P_NR of the project table, deleted records included; 0 when empty.
double highestProjectNumber(const QString &projects)
{
    xbase::Table table;
    table.open(projects, xbase::OpenOptions().setReadOnly());
    table.setHideDeleted(false);
    double highest = 0;
    if (table.fieldPos(u"P_NR") > 0) {
        for (table.goTop(); !table.isEof(); table.skip(1))
            highest = std::max(highest, table.value(u"P_NR").toDouble());
    }
    table.close();
    return highest;
}

void updateProjectCounter(const QString &workFolder)
{
    const QString projects = workFolder + QStringLiteral("PROJEKTE.DBF");
    if (!tables::isRegularFile(projects))
        return;
    const double next = highestProjectNumber(projects) + 1;
    dbAutoInc counter(workFolder + QStringLiteral("AUTOINC.DBF"), true, false, QStringLiteral("DBFCDX"));
    counter.orders().setOrder(dbAutoInc::order().name);
    if (counter.orders().seek(QStringLiteral("P_NR"), xbase::SeekMode::Exact)) {
        if (counter.lockRecord()) {
            counter.refresh();
            if (counter.value(u"COUNTER").toDouble() < next) {
                counter.setValue(u"COUNTER", next);
                counter.commit();
            }
            counter.unlock();
        } else {
            qCDebug(tables::lcTables) << "counter P_NR locked; not brought up to date";
        }
    }
    counter.Close();
}

} // namespace

void CHKREORG()
{
    const QString workFolder = globals().gcDBKPath;
    const QString control = workFolder + QStringLiteral("REORG.TXT");
    kv::ErrorHandlerScope quiet{kv::ErrorHandler()};
    try {
        if (!tables::isRegularFile(control))
            return;
        const QString baseFolder = QString(workFolder).remove(QStringLiteral("DBK\\"));
        QStringList later;
        for (const QString &raw : controlLines(control)) {
            const QString line = raw.trimmed();
            if (!line.isEmpty() && !line.startsWith(u';'))
                later += eraseMatching(baseFolder, line);
        }
        later.removeDuplicates();
        keepForNextStart(control, later);
        updateProjectCounter(workFolder);
    } catch (const kv::Error &error) {
        qCDebug(tables::lcTables).noquote() << "CHKREORG:" << error.toString();
    }
}
