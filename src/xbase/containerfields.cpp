/*
 * Maps a Visual FoxPro table's long field names to field positions by reading the database
 * container named in the table header. containerFieldNames accepts only a backlink relative to the
 * table's folder and opens the container shared and read-only, with deleted objects hidden and
 * errors silenced. listedFields then returns the Field rows under the table's Table object. The
 * names are used only when their count equals the header's field count; every failure yields an
 * empty map and a trace line.
 */
#include "xbase/containerfields.h"

#include "xbase/dbfheader.h"
#include "xbase/table.h"
#include "xbase/xbasetrace.h"

#include "platform/error/errorhandler.h"
#include "platform/text/lettercase.h"
#include "platform/winpath/winpath.h"

#include <QFileInfo>

#include <vector>

namespace xbase {

namespace {

// The long names of the table's fields in the container's record order: the
// fields of the table object whose name is the table's file name.
std::vector<QString> listedFields(Table &container, const QString &tableName)
{
    // A zero position means the column is missing, and a container lacking any of the four columns
    // gives no names.
    const int id = container.fieldPos(u"OBJECTID");
    const int parent = container.fieldPos(u"PARENTID");
    const int type = container.fieldPos(u"OBJECTTYPE");
    const int name = container.fieldPos(u"OBJECTNAME");
    if (!id || !parent || !type || !name)
        return {};
    QVariant tableId;
    // The first Table row whose name matches without regard to case wins, and the loop stops once
    // tableId is set; when no row matches it stays invalid and the next loop does nothing.
    for (container.goTop(); !container.isEof() && !tableId.isValid(); container.skip()) {
        if (container.valueTrimmed(type).toString() == u"Table"
            && kv::equalsNoCase(container.valueTrimmed(name).toString(), tableName))
            tableId = container.value(id);
    }
    std::vector<QString> names;
    // Record order gives the positions: the n-th matching Field row becomes position n.
    for (container.goTop(); tableId.isValid() && !container.isEof(); container.skip()) {
        if (container.valueTrimmed(type).toString() == u"Field" && container.value(parent) == tableId)
            names.push_back(container.valueTrimmed(name).toString());
    }
    return names;
}

} // namespace

QHash<QString, int> containerFieldNames(const QString &tableWindowsName, const DbfHeader &header)
{
    if (header.container.isEmpty())
        return {};
    // A drive or a leading backslash marks an absolute backlink; only paths relative to the
    // table's folder are followed.
    if (winpath::hasDrive(header.container) || header.container.startsWith(u'\\')) {
        qCDebug(lcXbase).noquote() << tableWindowsName << "names a container elsewhere:" << header.container;
        return {};
    }
    const QString path = winpath::normalize(winpath::folderOf(tableWindowsName) + header.container);
    std::vector<QString> names;
    try {
        const kv::ErrorHandlerScope quiet{kv::ErrorHandler()};
        Table container;
        container.setHideDeleted(true); // objects dropped from the container
        container.open(path, OpenOptions().setShared(true).setReadOnly());
        // The table's file name without its extension, e.g. KUNDEN for KUNDEN.DBF, is compared
        // with the container's Table rows.
        names = listedFields(container, QFileInfo(winpath::fileName(tableWindowsName)).completeBaseName());
    } catch (const kv::Error &error) {
        qCDebug(lcXbase).noquote() << "container" << path << "of" << tableWindowsName << "not read:" << error.description();
        return {};
    }
    // A count mismatch means the names cannot be paired with positions, so the result is no map
    // rather than a partial one.
    if (names.size() != size_t(header.fields.size())) {
        qCDebug(lcXbase).noquote() << "container" << path << "lists" << names.size() << "fields of" << tableWindowsName
                                   << "for" << header.fields.size();
        return {};
    }
    QHash<QString, int> positions;
    for (size_t i = 0; i < names.size(); ++i)
        positions.insert(kv::upper(names[i]), int(i) + 1);
    return positions;
}

} // namespace xbase
