#include "platform/zip/zipwriter.h"

#include "platform/zip/libziphandle.h"
#include "platform/winpath/plainfilename.h"

#include "platform/text/lettercase.h"
#include "platform/winpath/winpath.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <zip.h>

namespace kv {

namespace {

constexpr zip_uint32_t kHighestLevel = 9;

bool fail(QString *why, const QString &reason)
{
    if (why)
        *why = reason;
    return false;
}

} // namespace

bool writeZip(const QString &target, const QStringList &files, QString *why)
{
    const winpath::Environment &environment = winpath::Environment::instance();
    const std::optional<QString> host = environment.tryResolve(target);
    if (!host)
        return fail(why, QStringLiteral("Das Laufwerk von %1 gibt es nicht.").arg(target));
    if (QFileInfo(*host).isDir())
        return fail(why, QStringLiteral("%1 ist ein Ordner.").arg(target));
    if (files.isEmpty())
        return fail(why, QStringLiteral("Für das Archiv %1 ist keine Datei angegeben.").arg(target));

    QStringList hostFiles;
    QSet<QString> names;
    for (const QString &file : files) {
        const std::optional<QString> hostFile = environment.tryResolve(file);
        if (!hostFile || !QFileInfo(*hostFile).isFile())
            return fail(why, QStringLiteral("Die Datei %1 gibt es nicht.").arg(file));
        // Stored as spelled on disk.
        const QString name = QFileInfo(*hostFile).fileName();
        if (!winpath::isPlainFileName(name) || names.contains(kv::upper(name)))
            return fail(why, QStringLiteral("Der Name %1 kann im Archiv nicht stehen.").arg(name));
        names.insert(kv::upper(name));
        hostFiles.append(*hostFile);
    }

    int code = ZIP_ER_OK;
    LibzipHandle archive(zip_open(QFile::encodeName(*host).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code));
    if (!archive)
        return fail(why,
                    QStringLiteral("Das Archiv %1 lässt sich nicht anlegen: %2").arg(target, libzipErrorText(code)));
    for (const QString &hostFile : std::as_const(hostFiles)) {
        const QByteArray name = QFileInfo(hostFile).fileName().toUtf8();
        zip_source_t *source = zip_source_file(archive.get(), QFile::encodeName(hostFile).constData(), 0, 0);
        const zip_int64_t index = source ? zip_file_add(archive.get(), name.constData(), source, ZIP_FL_ENC_GUESS) : -1;
        if (index < 0) {
            if (source)
                zip_source_free(source);
            const QString reason = libzipErrorText(zip_get_error(archive.get()));
            return fail(why, QStringLiteral("Die Datei %1 lässt sich nicht ins Archiv legen: %2")
                                 .arg(environment.toWindows(hostFile), reason));
        }
        zip_set_file_compression(archive.get(), zip_uint64_t(index), ZIP_CM_DEFLATE, kHighestLevel);
    }
    // The files are read now, into libzip's temporary file beside the target.
    if (zip_close(archive.get()) != 0)
        return fail(why, QStringLiteral("Das Archiv %1 lässt sich nicht schreiben: %2")
                             .arg(target, libzipErrorText(zip_get_error(archive.get()))));
    archive.release();
    return true;
}

} // namespace kv
