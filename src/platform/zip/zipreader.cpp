#include "platform/zip/zipreader.h"

#include "platform/winpath/plainfilename.h"
#include "platform/zip/zipfolder.h"

#include "platform/text/controlchars.h"
#include "platform/text/lettercase.h"
#include "platform/winpath/freespace.h"
#include "platform/winpath/winpath.h"

#include <QFile>
#include <QSet>

#include <zip.h>

#include <algorithm>
#include <limits>

namespace kv {

namespace {

constexpr zip_uint64_t kChunk = 1 << 16;

// Bytes as whole megabytes, rounded up.
qint64 megabytes(qint64 bytes)
{
    return bytes / (1 << 20) + (bytes % (1 << 20) != 0 ? 1 : 0);
}

// Closes an entry of libzip; its result tells whether reading it went wrong.
struct EntryClose
{
    void operator()(zip_file_t *file) const { zip_fclose(file); }
};

QString unpackFailure(const ZipEntry &entry, const QFile &out)
{
    return QStringLiteral("Die Datei %1 lässt sich nicht auspacken: %2")
        .arg(shownBounded(entry.name), out.errorString());
}

} // namespace

ZipReader::ZipReader(const QString &archive)
    : mPath(archive)
{
    const std::optional<QString> host = winpath::Environment::instance().tryResolve(archive);
    if (!host) {
        refuse(QStringLiteral("Das Laufwerk von %1 gibt es nicht.").arg(archive));
        return;
    }
    int code = ZIP_ER_OK;
    // The consistency check holds each entry's own header against the
    // directory: an archive that names an entry one way there and another way
    // in its header reads differently in different programs.
    LibzipHandle opened(zip_open(QFile::encodeName(*host).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code));
    if (!opened) {
        // An archive all the same, which a caller must not read otherwise.
        mIsArchive = code == ZIP_ER_INCONS || code == ZIP_ER_MULTIDISK;
        refuse(code == ZIP_ER_NOZIP
                   ? QStringLiteral("Die Datei %1 ist kein ZIP-Archiv.").arg(archive)
                   : QStringLiteral("Das Archiv %1 lässt sich nicht lesen: %2.").arg(archive, libzipErrorText(code)));
        return;
    }
    mIsArchive = true;

    QList<ZipEntry> entries;
    QList<qint64> packed;
    QSet<QString> seen;
    const zip_int64_t count = zip_get_num_entries(opened.get(), 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        zip_stat_t stat;
        if (zip_stat_index(opened.get(), zip_uint64_t(index), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME)
            || !(stat.valid & ZIP_STAT_SIZE) || !(stat.valid & ZIP_STAT_COMP_SIZE)) {
            refuse(QStringLiteral("Das Archiv %1 ist beschädigt.").arg(archive));
            return;
        }
        // The name as decoded (UTF-8, or code page 437 unless flagged), and
        // its bytes as stored, in which libzip's decoding hides control characters.
        const QString name = QString::fromUtf8(stat.name);
        const QByteArray stored = zip_get_name(opened.get(), zip_uint64_t(index), ZIP_FL_ENC_RAW);
        const bool control =
            std::any_of(stored.cbegin(), stored.cend(), [](char c) { return uchar(c) < 0x20 || c == 0x7F; });
        const QString key = kv::upper(name);
        if (control || !winpath::isPlainFileName(name)) {
            refuse(QStringLiteral("Das Archiv %1 enthält den unzulässigen Dateinamen \"%2\".")
                       .arg(archive, shownBounded(name)));
            return;
        }
        if (seen.contains(key)) {
            refuse(QStringLiteral("Das Archiv %1 enthält die Datei \"%2\" mehr als einmal.")
                       .arg(archive, shownBounded(name)));
            return;
        }
        if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE) {
            refuse(QStringLiteral("Die Datei %1 im Archiv %2 ist verschlüsselt; verschlüsselte Archive nimmt der "
                                  "Import nicht an.")
                       .arg(shownBounded(name), archive));
            return;
        }
        seen.insert(key);
        entries.append({name, qint64(std::min<zip_uint64_t>(stat.size, std::numeric_limits<qint64>::max()))});
        packed.append(qint64(std::min<zip_uint64_t>(stat.comp_size, std::numeric_limits<qint64>::max())));
    }
    mArchive = std::move(opened);
    mEntries = entries;
    mPackedSizes = packed;
}

ZipReader::~ZipReader() = default;

bool ZipReader::refuse(const QString &reason, ZipFailure failure)
{
    mError = reason;
    mFailure = failure;
    return false;
}

std::optional<qsizetype> ZipReader::indexOf(const QString &name)
{
    const auto found = std::find_if(mEntries.cbegin(), mEntries.cend(),
                                    [&](const ZipEntry &entry) { return kv::equalsNoCase(entry.name, name); });
    if (found == mEntries.cend()) {
        refuse(QStringLiteral("Die Datei %1 ist nicht im Archiv %2.").arg(shownBounded(name), mPath));
        return std::nullopt;
    }
    return found - mEntries.cbegin();
}

bool ZipReader::withinBounds(const QList<qsizetype> &indexes, const QString &parentFolder, const ZipBounds &bounds)
{
    qint64 total = 0;
    for (const qsizetype index : indexes) {
        const ZipEntry &entry = mEntries.at(index);
        if (entry.size > bounds.entryBytes)
            return refuse(QStringLiteral("Die Datei %1 im Archiv %2 wäre ausgepackt %3 MB groß; "
                                         "mehr als %4 MB nimmt der Import nicht an.")
                              .arg(shownBounded(entry.name), mPath)
                              .arg(megabytes(entry.size))
                              .arg(megabytes(bounds.entryBytes)),
                          ZipFailure::Bounds);
        const qint64 packed = std::max<qint64>(mPackedSizes.at(index), 1);
        if (entry.size > bounds.ratioFromBytes && entry.size / packed > bounds.packingRatio)
            return refuse(QStringLiteral("Die Datei %1 im Archiv %2 ist %3-fach gepackt; "
                                         "mehr als %4-fach ist für eine Tabelle nicht glaubhaft.")
                              .arg(shownBounded(entry.name), mPath)
                              .arg(entry.size / packed)
                              .arg(bounds.packingRatio),
                          ZipFailure::Bounds);
        total += entry.size;
    }
    if (total > bounds.archiveBytes)
        return refuse(QStringLiteral("Die Dateien im Archiv %1 wären ausgepackt %2 MB groß; "
                                     "mehr als %3 MB nimmt der Import nicht an.")
                          .arg(mPath)
                          .arg(megabytes(total))
                          .arg(megabytes(bounds.archiveBytes)),
                      ZipFailure::Bounds);
    const std::optional<qint64> free = winpath::freeSpace(winpath::withTrailingBackslash(parentFolder));
    if (free && *free < total)
        return refuse(QStringLiteral("Zum Auspacken des Archivs %1 braucht es %2 MB, im Ordner %3 sind aber nur "
                                     "%4 MB frei.")
                          .arg(mPath)
                          .arg(megabytes(total))
                          .arg(parentFolder)
                          .arg(*free >> 20),
                      ZipFailure::Bounds);
    return true;
}

std::unique_ptr<ZipFolder> ZipReader::extract(const QStringList &names, const QString &parentFolder,
                                              const ZipBounds &bounds)
{
    if (!isReadable())
        return nullptr;
    mError.clear();
    mFailure = ZipFailure::None;
    QList<qsizetype> indexes;
    for (const QString &name : names) {
        const std::optional<qsizetype> index = indexOf(name);
        if (!index)
            return nullptr;
        indexes.append(*index);
    }
    if (!withinBounds(indexes, parentFolder, bounds))
        return nullptr;
    auto folder = std::make_unique<ZipFolder>(parentFolder);
    if (!folder->isValid()) {
        refuse(QStringLiteral("Im Ordner %1 lässt sich kein Ordner zum Auspacken anlegen.").arg(parentFolder));
        return nullptr;
    }
    for (const qsizetype index : std::as_const(indexes)) {
        const ZipEntry &entry = mEntries.at(index);
        if (!extractEntry(entry, index, folder->hostPath() + u'/' + entry.name))
            return nullptr;
    }
    return folder;
}

bool ZipReader::extractEntry(const ZipEntry &entry, qint64 index, const QString &hostFile)
{
    const QString damaged =
        QStringLiteral("Die Datei %1 im Archiv %2 ist beschädigt").arg(shownBounded(entry.name), mPath);
    std::unique_ptr<zip_file_t, EntryClose> in(zip_fopen_index(mArchive.get(), zip_uint64_t(index), 0));
    if (!in)
        return refuse(damaged + QStringLiteral(": ") + libzipErrorText(zip_get_error(mArchive.get())));
    // The folder is fresh: the name is new in it.
    QFile out(hostFile);
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return refuse(unpackFailure(entry, out));

    QByteArray buffer(qsizetype(kChunk), Qt::Uninitialized);
    for (qint64 left = entry.size; left > 0;) {
        const zip_int64_t read = zip_fread(in.get(), buffer.data(), std::min<zip_uint64_t>(kChunk, zip_uint64_t(left)));
        if (read <= 0)
            return refuse(damaged + QStringLiteral(": ")
                          + (read < 0 ? libzipErrorText(zip_file_get_error(in.get()))
                                      : QStringLiteral("sie ist kürzer als angegeben.")));
        if (out.write(buffer.constData(), read) != read)
            return refuse(unpackFailure(entry, out));
        left -= read;
    }
    // Reading on to the end lets libzip check the checksum; anything more is
    // more than the entry said it holds, which the bounds were held against.
    const zip_int64_t more = zip_fread(in.get(), buffer.data(), 1);
    if (more > 0)
        return refuse(damaged + QStringLiteral(": sie ist länger als angegeben."), ZipFailure::Bounds);
    if (more < 0) {
        const bool crc = zip_error_code_zip(zip_file_get_error(in.get())) == ZIP_ER_CRC;
        return refuse(damaged + QStringLiteral(": ")
                      + (crc ? QStringLiteral("die Prüfsumme stimmt nicht.")
                             : libzipErrorText(zip_file_get_error(in.get()))));
    }
    if (zip_fclose(in.release()) != 0)
        return refuse(damaged + QStringLiteral("."));
    if (!out.flush())
        return refuse(unpackFailure(entry, out));
    return true;
}

} // namespace kv
