#include "platform/winpath/winpath.h"

#include "platform/error/error.h"
#include "platform/text/lettercase.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace winpath {

namespace {

const QString kSubSystem = QStringLiteral("WinPath");

// The entries a case-blind look-up chooses from: all but "." and "..", hidden
// and system ones (broken links among them) included, in QDir's name order.
constexpr QDir::Filters kListedEntries = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;

QString cleanHost(const QString &hostFolder)
{
    return QDir::cleanPath(QFileInfo(hostFolder).absoluteFilePath());
}

// The name of the entry in hostDir that equals name without case; exact spelling wins.
QString lookupNoCase(const QString &hostDir, const QString &name)
{
    if (QFileInfo::exists(hostDir + u'/' + name))
        return name;
    const QStringList entries = QDir(hostDir).entryList(kListedEntries);
    for (const QString &entry : entries) {
        if (kv::equalsNoCase(entry, name))
            return entry;
    }
    return {};
}

} // namespace

Environment &Environment::instance()
{
    static Environment environment;
    return environment;
}

void Environment::mapDrive(QChar letter, const QString &hostFolder)
{
    const QChar drive = letter.toUpper();
    mDrives.insert(drive, cleanHost(hostFolder));
    if (!mCurrentDirs.contains(drive))
        mCurrentDirs.insert(drive, QStringLiteral("\\"));
    if (mCurrentDrive.isNull())
        mCurrentDrive = drive;
}

void Environment::reset()
{
    mDrives.clear();
    mCurrentDirs.clear();
    mCurrentDrive = QChar();
}

QString Environment::hostFolderOf(QChar letter) const
{
    return mDrives.value(letter.toUpper());
}

QChar Environment::currentDrive() const
{
    return mCurrentDrive;
}

bool Environment::setCurrentDrive(QChar letter)
{
    const QChar drive = letter.toUpper();
    // As on Windows, a drive that is not ready (its folder gone) cannot become current.
    if (!mDrives.contains(drive) || !QFileInfo(mDrives.value(drive)).isDir())
        return false;
    mCurrentDrive = drive;
    return true;
}

QString Environment::currentDir(QChar drive) const
{
    const QChar d = drive.isNull() ? mCurrentDrive : drive.toUpper();
    if (d.isNull())
        return {};
    return QString(d) + u':' + mCurrentDirs.value(d, QStringLiteral("\\"));
}

bool Environment::setCurrentDir(const QString &path)
{
    const QString full = withTrailingBackslash(absolute(path));
    const QChar drive = driveOf(full);
    if (!mDrives.contains(drive))
        return false;
    const std::optional<QString> host = tryResolve(full);
    if (!host || !QFileInfo(*host).isDir())
        return false;
    // Keep the spelling found on disk, as Windows reports it.
    const QString onDisk = toWindows(*host);
    mCurrentDirs.insert(drive, withTrailingBackslash(onDisk.isEmpty() ? full.sliced(2) : onDisk.sliced(2)));
    mCurrentDrive = drive;
    return true;
}

QString Environment::absolute(const QString &path) const
{
    QString p = path;
    p.replace(u'/', u'\\');
    if (isAbsolute(p))
        return normalize(p);
    if (hasDrive(p)) // "C:Daten": relative to that drive's current folder
        return normalize(join(currentDir(driveOf(p)), QStringView(p).sliced(2)));
    if (p.startsWith(u'\\'))
        return normalize(QString(mCurrentDrive) + u':' + p);
    return normalize(join(currentDir(), p));
}

QString Environment::resolve(const QString &path) const
{
    return resolveWith(path, lookupNoCase);
}

QString Environment::resolveWith(const QString &path, const ComponentLookup &lookup) const
{
    const QString full = absolute(path);
    const QChar drive = driveOf(full);
    const QString root = mDrives.value(drive);
    if (drive.isNull() || root.isEmpty())
        throw kv::Error(kSubSystem, kv::GenCode::Open,
                        QStringLiteral("Laufwerk %1: ist nicht zugeordnet").arg(drive.isNull() ? QChar(u'?') : drive),
                        path);

    QString host = root;
    bool onDisk = true;
    const QStringList parts = QStringView(full).sliced(2).toString().split(u'\\', Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        // normalize() has folded "." and ".."; a rooted path cannot climb above its drive.
        if (onDisk) {
            const QString found = lookup(host, part);
            if (!found.isEmpty()) {
                host += u'/' + found;
                continue;
            }
            onDisk = false;
        }
        host += u'/' + part;
    }
    return host;
}

QString Environment::toWindows(const QString &hostPath) const
{
    const QString clean = cleanHost(hostPath);
    // Drives may nest (the home drive holds the prefix's drive C:): the
    // innermost one names the path, so that C:\ZONARA stays C:\ZONARA.
    auto best = mDrives.cend();
    for (auto it = mDrives.cbegin(); it != mDrives.cend(); ++it) {
        const QString &root = it.value();
        const bool inside = clean == root || clean.startsWith(root == u'/' ? root : root + u'/');
        const bool deeper = best == mDrives.cend() || root.size() > best.value().size()
                            || (root.size() == best.value().size() && it.key() < best.key());
        if (inside && deeper)
            best = it;
    }
    if (best == mDrives.cend())
        return {};
    QString rest = clean.sliced(best.value().size());
    if (rest.startsWith(u'/'))
        rest.remove(0, 1);
    rest.replace(u'/', u'\\');
    return QString(best.key()) + QStringLiteral(":\\") + rest;
}

std::optional<QString> Environment::tryResolve(const QString &path) const
{
    try {
        return resolve(path);
    } catch (const kv::Error &) {
        return std::nullopt;
    }
}

bool Environment::exists(const QString &path) const
{
    const std::optional<QString> host = tryResolve(path);
    return host && QFileInfo::exists(*host);
}

bool Environment::isFile(const QString &path) const
{
    const std::optional<QString> host = tryResolve(path);
    return host && QFileInfo(*host).isFile();
}

bool Environment::isDir(const QString &path) const
{
    const std::optional<QString> host = tryResolve(path);
    return host && QFileInfo(*host).isDir();
}

QList<DirEntry> Environment::list(const QString &maskPath, bool includeFolders) const
{
    const QString full = absolute(maskPath);
    const QString folder = folderOf(full);
    QString mask = fileName(full);
    if (mask.isEmpty())
        mask = QStringLiteral("*.*");

    const std::optional<QString> hostFolder = tryResolve(folder);
    if (!hostFolder)
        return {};

    QDir::Filters filters = QDir::Files | QDir::Hidden | QDir::System;
    if (includeFolders)
        filters |= QDir::Dirs | QDir::NoDotAndDotDot;

    QList<DirEntry> result;
    const QFileInfoList infos = QDir(*hostFolder).entryInfoList(filters);
    for (const QFileInfo &info : infos) {
        if (!matchesMask(info.fileName(), mask))
            continue;
        DirEntry entry;
        entry.name = info.fileName();
        entry.isDir = info.isDir();
        entry.size = entry.isDir ? 0 : info.size();
        const QDateTime modified = info.lastModified();
        entry.date = modified.date();
        entry.time = QTime(modified.time().hour(), modified.time().minute(), modified.time().second());
        if (entry.isDir)
            entry.attributes += u'D';
        else
            entry.attributes += u'A';
        if (!info.isWritable())
            entry.attributes += u'R';
        if (info.fileName().startsWith(u'.'))
            entry.attributes += u'H';
        result.append(entry);
    }
    std::sort(result.begin(), result.end(), [](const DirEntry &a, const DirEntry &b) {
        const QString ua = kv::upper(a.name), ub = kv::upper(b.name);
        return ua == ub ? a.name < b.name : ua < ub;
    });
    return result;
}

QString resolve(const QString &path)
{
    return Environment::instance().resolve(path);
}

} // namespace winpath
