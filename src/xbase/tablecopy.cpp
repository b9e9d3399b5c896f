#include "xbase/tablecopy.h"

#include "xbase/createtable.h"
#include "xbase/table.h"
#include "xbase/tablepath.h"
#include "xbase/xbaseerror.h"

#include "platform/text/lettercase.h"
#include "platform/winpath/winpath.h"

namespace xbase {

namespace {

// Text, number, date and logical fields take each other's values only within their kind.
char kindOf(const FieldDef &field)
{
    switch (field.type) {
    case 'C':
    case 'M':
        return 'C';
    case 'N':
    case 'F':
        return 'N';
    default:
        return field.type;
    }
}

// The value a field of the source gives the target field: the common kinds
// read by the typed accessors (a text into a text field without its blanks,
// which the put pads again), the others as they are.
QVariant valueFor(const Table &source, int from, const FieldDef &to)
{
    switch (source.field(from).type) {
    case 'C':
        return to.type == 'C' ? QVariant(source.textAt(from)) : source.value(from);
    case 'N':
    case 'F':
        return source.numberAt(from);
    case 'D':
        return source.dateAt(from);
    case 'L':
        return source.logicalAt(from);
    default:
        return source.value(from);
    }
}

// Puts the source's current record into the target's current (new) record.
void copyFields(const Table &source, Table &target, const std::vector<std::pair<int, int>> &pairs)
{
    for (const auto &[from, to] : pairs)
        target.setValue(to, valueFor(source, from, target.field(to)));
}

} // namespace

void copyTable(Table &source, const QString &target, std::optional<qint64> count)
{
    source.save();
    const QString targetPath = tablePath(target);
    if (kv::equalsNoCase(winpath::resolve(targetPath), source.hostPath()))
        raiseError(kv::GenCode::Create,
                   QStringLiteral("Die Tabelle %1 lässt sich nicht auf sich selbst kopieren.").arg(source.filePath()),
                   source.filePath());

    std::vector<std::pair<int, int>> pairs;
    for (int pos = 1; pos <= source.fieldCount(); ++pos)
        pairs.emplace_back(pos, pos);
    CreateOptions options;
    options.replace = true;
    // Of the dBASE memo files we write the dBASE III form.
    const MemoFormat memo = source.memoFormat();
    options.memo = memo == MemoFormat::DbtIII || memo == MemoFormat::DbtIV ? MemoFormat::DbtIII : MemoFormat::Fpt;
    createTable(targetPath, source.structure(), options);

    Table out;
    out.open(targetPath, OpenOptions().setShared(false));
    out.setBulkMode(true);

    const qint64 start = source.isEof() ? 0 : source.recNo();
    source.suspendNotification();
    try {
        if (!count)
            source.goTop();
        for (qint64 copied = 0; !source.isEof() && (!count || copied < *count); ++copied) {
            out.append();
            copyFields(source, out, pairs);
            out.save();
            if (source.isDeleted())
                out.deleteRecord();
            source.skip(1);
        }
    } catch (...) {
        source.goTo(start);
        source.resetNotification();
        throw;
    }
    out.setBulkMode(false);
    out.close();
    source.goTo(start);
    source.resetNotification();
}

qint64 appendFrom(Table &target, const QString &sourcePath)
{
    target.save();
    Table in;
    in.open(sourcePath, OpenOptions().setReadOnly());
    in.setHideDeleted(target.hidesDeleted());

    std::vector<std::pair<int, int>> pairs;
    for (int to = 1; to <= target.fieldCount(); ++to) {
        const int from = in.fieldPos(target.field(to).name);
        if (from > 0 && kindOf(in.field(from)) == kindOf(target.field(to)))
            pairs.emplace_back(from, to);
    }
    // In bulk mode the orders' files and the header are written once at the end.
    const bool wasBulk = target.isBulkMode();
    target.setBulkMode(true);
    qint64 appended = 0;
    try {
        for (in.goTop(); !in.isEof(); in.skip(1)) {
            target.append();
            copyFields(in, target, pairs);
            target.save();
            if (in.isDeleted())
                target.deleteRecord();
            ++appended;
        }
    } catch (...) {
        if (!wasBulk)
            target.setBulkMode(false);
        throw;
    }
    if (!wasBulk)
        target.setBulkMode(false);
    return appended;
}

} // namespace xbase
