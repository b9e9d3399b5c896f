#pragma once

#include "platform/winpath/winpath.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <optional>

namespace winpath {

// Case-blind look-ups for a batch of stored paths, such as one fill of a list
// of projects: a folder in which a name is not there as spelled is listed
// once, its names kept by their upper case, instead of once per path that
// passes through it. A folder whose modification time changes is listed
// again. Every answer is the one the
// environment gives for the same path: the same entry found, the same "not
// there". Keep one for the length of one batch: a change that leaves a
// folder's time as it was is seen by the next batch.
class FolderListings
{
public:
    explicit FolderListings(const Environment &environment = Environment::instance());

    // Environment::resolve through the listings.
    QString resolve(const QString &path);

    // Environment::tryResolve through the listings.
    std::optional<QString> tryResolve(const QString &path);

    // Environment::isDir through the listings.
    bool isDir(const QString &path);

    // How many times a folder was listed (tests, benchmarks).
    int listingsRead() const { return mListingsRead; }

private:
    // One folder's names as a listing found them.
    struct Listing
    {
        qint64 device = 0;
        qint64 inode = 0;
        qint64 modifiedNs = 0;
        QHash<QString, QString> firstByUpper; // upper case -> the first such name in QDir's order
        QSet<QString> present;                // names that exist as written (no broken link)
    };

    enum class Listed { Known, Anew };

    QString lookup(const QString &hostFolder, const QString &name);
    const Listing *listing(const QString &hostFolder, Listed which);

    const Environment &mEnvironment;
    QHash<QString, Listing> mListings; // host folder -> its names
    int mListingsRead = 0;
};

} // namespace winpath
