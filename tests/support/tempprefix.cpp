/*
 * Builds a throwaway prefix per test. The constructor resets the winpath environment, points
 * kv::Prefix at the temporary folder and lets ensure fill it, throwing on any failure. A mapped
 * home drive is then moved to a "home" folder inside that folder. The destructor resets the
 * environment and clears the prefix path. host and writeFile resolve Windows-form paths through
 * winpath. testDataDir lets the environment override the built-in data folder.
 */
#include "tempprefix.h"

#include "platform/winpath/prefix.h"
#include "platform/winpath/winpath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace testsupport {

TempPrefix::TempPrefix()
{
    if (!mDir.isValid())
        throw std::runtime_error("temporary folder");
    // The environment is reset before the new prefix is set, so ensure starts from an environment
    // without earlier mappings.
    winpath::Environment::instance().reset();
    kv::Prefix::setPath(mDir.path());
    QString error;
    if (!kv::Prefix::ensure(&error))
        throw std::runtime_error(error.toStdString());
    // The home drive the program mapped, moved to a home folder of the test's own.
    winpath::Environment &env = winpath::Environment::instance();
    // The home drive is remapped only when one exists and currently resolves to a host folder.
    // Otherwise nothing is mapped.
    if (const QChar home = kv::Prefix::homeDrive(); !home.isNull() && !env.hostFolderOf(home).isEmpty()) {
        const QString folder = mDir.filePath(QStringLiteral("home"));
        if (!QDir().mkpath(folder))
            throw std::runtime_error("home folder");
        env.mapDrive(home, folder);
    }
}

TempPrefix::~TempPrefix()
{
    winpath::Environment::instance().reset();
    kv::Prefix::clearPath();
}

QString TempPrefix::host(const QString &windowsPath) const
{
    return winpath::resolve(windowsPath);
}

void TempPrefix::writeFile(const QString &windowsPath, const QByteArray &bytes) const
{
    const QString path = host(windowsPath);
    // Missing parent folders are created first. Opening WriteOnly truncates an existing file, and
    // a short write throws as well.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

QString testDataDir()
{
    const QString fromEnv = qEnvironmentVariable("KORVANEL_TESTDATA");
    // An empty variable counts as unset, so the compiled-in folder is used.
    return fromEnv.isEmpty() ? QStringLiteral(KORVANEL_TESTDATA_DIR) : fromEnv;
}

} // namespace testsupport
