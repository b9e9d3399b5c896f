/*
 * Writes a copy of a table through temporary files in the target's folder. It first collects the
 * canonical paths of the source's own files and refuses a target or memo target that is a folder
 * or one of those files. It then copies into a random '~'-prefixed name while the table layer's
 * errors are captured into a string instead of being shown. Finally it renames the table file and
 * then the memo file over their targets. On each failure the temporaries are erased and the reason
 * goes to why.
 */
#include "tables/writetablecopy.h"

#include "tables/server/filetools.h"
#include "tables/structurerows.h"

#include "platform/error/errorhandler.h"
#include "platform/error/recover.h"
#include "platform/winpath/winpath.h"
#include "xbase/table.h"
#include "xbase/tablecopy.h"

#include <QFileInfo>
#include <QRandomGenerator>

namespace tables {

namespace {

// The canonical host path of an existing file or folder; empty otherwise.
QString existingHostPath(const QString &path)
{
    // tryResolve gives nothing for a path it cannot map, and canonicalFilePath is empty for a file
    // that does not exist, so both cases yield an empty string.
    const std::optional<QString> host = winpath::Environment::instance().tryResolve(path);
    return host ? QFileInfo(*host).canonicalFilePath() : QString();
}

// Sets why only when the caller passed one, and returns false so callers can write return
// fail(...).
bool fail(QString *why, const QString &reason)
{
    if (why)
        *why = reason;
    return false;
}

} // namespace

bool writeTableCopy(xbase::Table &source, const QString &target, std::optional<qint64> count, QString *why)
{
    // An empty extension means no memo file and no memo target; e.g. a target ending in KOPIE.DBF
    // with an FPT source gets a memo target ending in KOPIE.FPT.
    const QString memoExt = memoExtension(source.memoFormat());
    const QString memoTarget = memoExt.isEmpty() ? QString() : winpath::withoutExtension(target) + memoExt;
    const QString sourceBase = winpath::withoutExtension(source.filePath());
    // A source file that does not exist yields an empty entry; the loop below skips targets
    // without a host before the contains check, so that entry never matches.
    QStringList sourceFiles{existingHostPath(source.filePath())};
    if (!memoExt.isEmpty())
        sourceFiles.append(existingHostPath(sourceBase + memoExt));
    // Only targets that already exist are checked; an absent table or memo target is simply
    // created by the renames.
    for (const QString &file : {target, memoTarget}) {
        if (file.isEmpty())
            continue;
        const QString host = existingHostPath(file);
        if (host.isEmpty())
            continue;
        if (QFileInfo(host).isDir())
            return fail(why, QStringLiteral("%1 ist ein Ordner.").arg(file));
        // Comparing canonical paths catches a source file reached under another spelling or
        // through a link, which the rename would otherwise overwrite.
        if (sourceFiles.contains(host))
            return fail(why, QStringLiteral("%1 ist eine Datei der Tabelle %2 selbst.").arg(file, source.filePath()));
    }

    // A name no other copy uses: the memo file the copy makes takes its base.
    const QString temporaryBase = winpath::folderOf(winpath::Environment::instance().absolute(target)) + u'~'
        + QString::number(QRandomGenerator::system()->generate64(), 16).toUpper();
    // E.g. a random value 3F2A gives ~3F2A.TMP and, for an FPT source, ~3F2A.FPT, both beside the
    // target so the final renames stay within one folder.
    const QString temporaryTable = temporaryBase + QStringLiteral(".TMP");
    const QString temporaryMemo = memoExt.isEmpty() ? QString() : temporaryBase + memoExt;
    // Called on every failure path after the copy was attempted, for both temporary names.
    auto discard = [&] {
        eraseFile(temporaryTable);
        if (!temporaryMemo.isEmpty())
            eraseFile(temporaryMemo);
    };

    QString reason;
    // Stays false when copyTable does not return normally inside recover; that is how a failure is
    // detected here.
    bool copied = false;
    {
        // The caller reports the failure; the layer's error only gives the reason.
        const kv::ErrorHandlerScope capture([&reason](const kv::Error &error) { reason = error.description(); });
        kv::recover([&] {
            xbase::copyTable(source, temporaryTable, count);
            copied = true;
        });
    }
    if (!copied) {
        discard();
        // The layer names the temporary files; the user knows only the files they become.
        reason.replace(winpath::fileName(temporaryTable), winpath::fileName(target), Qt::CaseInsensitive);
        if (!temporaryMemo.isEmpty())
            reason.replace(winpath::fileName(temporaryMemo), winpath::fileName(memoTarget), Qt::CaseInsensitive);
        return fail(why, reason);
    }
    // The table file is renamed first and the memo file second; ReplaceTarget lets each overwrite
    // an existing file.
    if (!moveFile(temporaryTable, target, MoveMode::ReplaceTarget)) {
        discard();
        return fail(why, QStringLiteral("Die Datei %1 lässt sich nicht ersetzen.").arg(target));
    }
    if (!temporaryMemo.isEmpty() && !moveFile(temporaryMemo, memoTarget, MoveMode::ReplaceTarget)) {
        discard();
        return fail(why, QStringLiteral("Die Memodatei %1 lässt sich nicht ersetzen.").arg(memoTarget));
    }
    return true;
}

} // namespace tables
