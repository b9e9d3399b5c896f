#include "platform/winpath/folderlistings.h"

#include "platform/error/error.h"
#include "platform/text/lettercase.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <vector>

#include <dirent.h>
#include <sys/stat.h>

namespace winpath {

namespace {

// One entry of a folder: its name, and whether it is there as named (a link
// whose target is gone is not).
struct Entry
{
    QString name;
    QString lower; // what QDir sorts by
    bool present = true;
};

// The entries of a folder, "." and ".." aside, in the order in which QDir
// lists them for the environment's look-up (by name in lower case; entries of
// one such name in the order the folder holds them), read in one pass.
std::vector<Entry> entriesOf(const QString &hostFolder)
{
    std::vector<Entry> entries;
    const QByteArray folder = QFile::encodeName(hostFolder);
    DIR *listing = ::opendir(folder.constData());
    if (!listing)
        return entries;
    while (const dirent *found = ::readdir(listing)) {
        const char *name = found->d_name;
        if (qstrcmp(name, ".") == 0 || qstrcmp(name, "..") == 0)
            continue;
        Entry entry;
        entry.name = QFile::decodeName(name);
        entry.lower = entry.name.toLower();
        // Only a link (or an entry of unknown kind) may point at nothing.
        if (found->d_type == DT_LNK || found->d_type == DT_UNKNOWN) {
            struct stat target = {};
            entry.present = ::stat((folder + '/' + name).constData(), &target) == 0;
        }
        entries.push_back(std::move(entry));
    }
    ::closedir(listing);
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry &a, const Entry &b) { return a.lower.compare(b.lower) < 0; });
    return entries;
}

} // namespace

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
    const QString path = hostFolder + u'/' + name;
    const Listing *names = listing(hostFolder, Listed::Known);
    if (names && names->present.contains(name))
        return name;
    if (!names) {
        if (QFileInfo::exists(path))
            return name;
        names = listing(hostFolder, Listed::Anew);
    }
    if (names) {
        const auto first = names->firstByUpper.constFind(kv::upper(name));
        if (first != names->firstByUpper.cend())
            return *first;
    }
    // Made since the folder was listed, or in a folder that cannot be listed.
    return QFileInfo::exists(path) ? name : QString();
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
    for (const Entry &entry : entriesOf(hostFolder)) {
        const QString key = kv::upper(entry.name);
        if (!names.firstByUpper.contains(key))
            names.firstByUpper.insert(key, entry.name);
        if (entry.present)
            names.present.insert(entry.name);
    }
    return &names;
}

} // namespace winpath
