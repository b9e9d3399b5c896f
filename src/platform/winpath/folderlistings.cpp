#include "platform/winpath/folderlistings.h"

#include "platform/winpath/listedentries.h"

#include "platform/error/error.h"
#include "platform/text/lettercase.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace winpath {

FolderListings::FolderListings(const Environment &environment)
    : mEnvironment(environment)
{
}

QString FolderListings::resolve(const QString &path)
{
    return mEnvironment.resolveWith(path, [this](const QString &hostFolder, const QString &name) {
        return lookup(hostFolder, name);
    });
}

std::optional<QString> FolderListings::tryResolve(const QString &path)
{
    try {
        return resolve(path);
    } catch (const kv::Error &) {
        return std::nullopt;
    }
}

bool FolderListings::isDir(const QString &path)
{
    const std::optional<QString> host = tryResolve(path);
    return host && QFileInfo(*host).isDir();
}

// As the environment's look-up: the exact spelling when it exists, else the
// first entry in QDir's order that equals the name without case. A folder is
// listed the first time a name is not there as spelled; its listing answers
// from then on while the folder's time stays.
QString FolderListings::lookup(const QString &hostFolder, const QString &name)
{
    const Listing *names = listing(hostFolder, Listed::Known);
    if (names && names->present.contains(name))
        return name;
    // Not listed, or not in the listing: made since, or in a folder that cannot be listed.
    if (QFileInfo::exists(hostFolder + u'/' + name))
        return name;
    if (!names)
        names = listing(hostFolder, Listed::Anew);
    if (!names)
        return {};
    return names->firstByUpper.value(kv::upper(name));
}

// The listing of a folder kept while its time stays: only such a one (Known),
// or else made now (Anew). Null for a folder that is not there.
const FolderListings::Listing *FolderListings::listing(const QString &hostFolder, Listed which)
{
    const auto known = mListings.find(hostFolder);
    if (which == Listed::Known && known == mListings.end())
        return nullptr;
    struct stat info = {};
    if (::stat(QFile::encodeName(hostFolder).constData(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        mListings.remove(hostFolder);
        return nullptr;
    }
    const qint64 modifiedNs = qint64(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
    if (known != mListings.end() && known->device == qint64(info.st_dev) && known->inode == qint64(info.st_ino)
        && known->modifiedNs == modifiedNs)
        return &*known;
    if (which == Listed::Known)
        return nullptr;

    Listing &names = mListings[hostFolder];
    names = {qint64(info.st_dev), qint64(info.st_ino), modifiedNs, {}, {}};
    ++mListingsRead;
    const QFileInfoList entries = QDir(hostFolder).entryInfoList(kListedEntries);
    names.firstByUpper.reserve(entries.size());
    names.present.reserve(entries.size());
    for (const QFileInfo &entry : entries) {
        const QString entryName = entry.fileName();
        const QString key = kv::upper(entryName);
        if (!names.firstByUpper.contains(key))
            names.firstByUpper.insert(key, entryName);
        if (entry.exists())
            names.present.insert(entryName);
    }
    return &names;
}

} // namespace winpath
