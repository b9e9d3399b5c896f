#include "platform/winpath/prefix.h"

#include "platform/winpath/winpath.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace kv {

namespace {

QString &explicitPath()
{
    static QString path;
    return path;
}

// Copies the template tree; ".keep" files only hold empty folders in the repository.
bool copyTree(const QString &from, const QString &to, QString *error)
{
    if (!QDir().mkpath(to)) {
        if (error)
            *error = QStringLiteral("Ordner %1 kann nicht angelegt werden").arg(to);
        return false;
    }
    QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QFileInfo info = it.fileInfo();
        const QString target = to + u'/' + QDir(from).relativeFilePath(source);
        if (info.isDir()) {
            if (!QDir().mkpath(target)) {
                if (error)
                    *error = QStringLiteral("Ordner %1 kann nicht angelegt werden").arg(target);
                return false;
            }
        } else if (info.fileName() != QLatin1String(".keep")) {
            QDir().mkpath(QFileInfo(target).path());
            if (!QFile::exists(target) && !QFile::copy(source, target)) {
                if (error)
                    *error = QStringLiteral("Datei %1 kann nicht kopiert werden").arg(target);
                return false;
            }
            QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::WriteOwner);
        }
    }
    return true;
}

} // namespace

QString Prefix::path()
{
    if (!explicitPath().isEmpty())
        return explicitPath();
    const QString fromEnv = qEnvironmentVariable("KORVANEL_PREFIX");
    if (!fromEnv.isEmpty())
        return QDir::cleanPath(QFileInfo(fromEnv).absoluteFilePath());
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/korvanel");
}

void Prefix::setPath(const QString &hostFolder)
{
    explicitPath() = QDir::cleanPath(QFileInfo(hostFolder).absoluteFilePath());
    winpath::Environment::instance().mapDrive(u'C', driveC());
}

void Prefix::clearPath()
{
    explicitPath().clear();
}

QString Prefix::shareDir()
{
    const QString fromEnv = qEnvironmentVariable("KORVANEL_SHARE");
    return fromEnv.isEmpty() ? QStringLiteral(KORVANEL_SHARE_DIR) : fromEnv;
}

QString Prefix::driveC()
{
    return path() + QStringLiteral("/drive_c");
}

QChar Prefix::homeDrive()
{
    if (!qEnvironmentVariableIsSet("KORVANEL_HOME_DRIVE"))
        return u'H';
    const QString letter = qEnvironmentVariable("KORVANEL_HOME_DRIVE").trimmed().toUpper();
    // C: is the prefix's; A: and B: stand for floppy drives on Windows.
    if (letter.size() != 1 || letter.at(0) < u'D' || letter.at(0) > u'Z')
        return {};
    return letter.at(0);
}

bool Prefix::ensure(QString *error)
{
    if (!QFileInfo::exists(driveC())) {
        const QString templateDir = shareDir() + QStringLiteral("/drive_c");
        if (!QFileInfo(templateDir).isDir()) {
            if (error)
                *error = QStringLiteral("Installationsvorlage %1 fehlt").arg(templateDir);
            return false;
        }
        if (!copyTree(templateDir, driveC(), error))
            return false;
    }
    winpath::Environment &env = winpath::Environment::instance();
    env.mapDrive(u'C', driveC());
    env.setCurrentDir(QStringLiteral("C:\\ZONARA\\DBK\\"));
    const QString home = QDir::homePath();
    if (const QChar letter = homeDrive(); !letter.isNull() && QFileInfo(home).isDir())
        env.mapDrive(letter, home);
    return true;
}

} // namespace kv
