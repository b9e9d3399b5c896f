#include "platform/winpath/usertempfolder.h"

#include "platform/winpath/plainfilename.h"
#include "platform/winpath/winpath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace winpath {

namespace {

// The login name as a plain folder name; the user number when there is none.
QString loginFolderName()
{
    const struct passwd *account = ::getpwuid(::geteuid());
    const QString name = account && account->pw_name ? QFile::decodeName(account->pw_name) : QString();
    return isPlainFileName(name) ? name : QString::number(::geteuid());
}

} // namespace

QString userTempFolder()
{
    const QString folder = QStringLiteral("C:\\users\\") + loginFolderName() + QStringLiteral("\\Temp\\");
    const std::optional<QString> host = Environment::instance().tryResolve(folder);
    if (!host)
        return {};
    if (!QFileInfo(*host).isDir()) {
        if (!QDir().mkpath(*host))
            return {};
        ::chmod(QFile::encodeName(*host).constData(), S_IRWXU);
    }
    return folder;
}

} // namespace winpath
