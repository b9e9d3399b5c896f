#include "platform/spreadsheet/workbookfile.h"

#include "platform/clock/clock.h"
#include "platform/spreadsheet/spreadsheettrace.h"
#include "platform/spreadsheet/xlsxfile.h"
#include "platform/ui/uiservices.h"
#include "platform/winpath/prefix.h"
#include "platform/winpath/winpath.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace spreadsheet {

namespace {

constexpr int kNameAttempts = 1000;

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Creates the folder with mode 0700, or takes the existing one when it is a
// folder of this user (not a link), and makes it private again.
bool ensurePrivateFolder(const QString &folder, QString *error)
{
    const QByteArray path = QFile::encodeName(folder);
    if (::mkdir(path.constData(), 0700) == 0)
        return true;
    if (errno != EEXIST) {
        *error = systemReason(errno);
        return false;
    }
    struct stat info = {};
    if (::lstat(path.constData(), &info) != 0) {
        *error = systemReason(errno);
        return false;
    }
    if (!S_ISDIR(info.st_mode) || info.st_uid != ::geteuid()) {
        *error = QStringLiteral("%1 ist kein eigener Ordner.").arg(folder);
        return false;
    }
    if ((info.st_mode & 07777) != 0700 && ::chmod(path.constData(), 0700) != 0) {
        *error = systemReason(errno);
        return false;
    }
    return true;
}

QString candidateName(const QString &base, int attempt)
{
    return attempt == 1 ? base + QStringLiteral(".xlsx") : QStringLiteral("%1 (%2).xlsx").arg(base).arg(attempt);
}

// The file's name for the user: Windows form when drive C: reaches it.
QString shownName(const QString &hostFile)
{
    const QString windows = winpath::Environment::instance().toWindows(hostFile);
    return windows.isEmpty() ? hostFile : windows;
}

// Writes the workbook to a temporary file in the folder, flushes it to the
// disk and links it under the first free name; the host path, or empty with
// a reason.
QString writeUnderNewName(const Workbook &workbook, const QString &folder, const QString &base, QString *error)
{
    QTemporaryFile temporary(folder + QStringLiteral("/.Arbeitsmappe-XXXXXX.tmp"));
    if (!temporary.open()) {
        *error = temporary.errorString();
        return {};
    }
    if (!writeXlsx(workbook, temporary.fileName(), error))
        return {};
    // libxlsxwriter wrote through a path of its own: flush what it wrote through ours.
    if (::fsync(temporary.handle()) != 0) {
        *error = systemReason(errno);
        return {};
    }
    const QByteArray source = QFile::encodeName(temporary.fileName());
    for (int attempt = 1; attempt <= kNameAttempts; ++attempt) {
        const QString target = folder + u'/' + candidateName(base, attempt);
        if (::link(source.constData(), QFile::encodeName(target).constData()) == 0)
            return target; // the temporary name goes with the QTemporaryFile
        if (errno != EEXIST) {
            *error = systemReason(errno);
            return {};
        }
    }
    *error = QStringLiteral("Kein freier Dateiname.");
    return {};
}

void warn(const QString &text)
{
    kv::ui().messages->show({.text = text,
                             .caption = QStringLiteral("Tabellenkalkulation"),
                             .icon = kv::MessageIcon::Warning});
}

} // namespace

QString workbookFolder()
{
    return QDir(kv::Prefix::driveC()).filePath(QStringLiteral("Arbeitsmappen"));
}

ShownWorkbook showWorkbook(const Workbook &workbook, const QString &stem)
{
    ShownWorkbook shown{workbook, {}, false, false};
    const QDateTime now = kv::Clock::instance().currentDateTime();
    const QString base = stem + u' ' + now.toString(QStringLiteral("dd.MM.yyyy hh.mm.ss"));
    const QString folder = workbookFolder();
    QString error;
    QString hostFile;
    if (ensurePrivateFolder(folder, &error))
        hostFile = writeUnderNewName(workbook, folder, base, &error);
    if (hostFile.isEmpty()) {
        shown.file = shownName(folder + u'/' + candidateName(base, 1));
        qCDebug(lcSpreadsheet) << "workbook not written:" << shown.file << error;
        warn(QStringLiteral("Ich konnte die Arbeitsmappe\r\n%1\r\nnicht speichern!\r\n%2").arg(shown.file, error));
        return shown;
    }
    shown.written = true;
    shown.file = shownName(hostFile);
    shown.opened = shown.file != hostFile && kv::ui().desktop->openDocument(shown.file);
    if (!shown.opened) {
        qCDebug(lcSpreadsheet) << "workbook not opened:" << shown.file;
        warn(QStringLiteral("Die Arbeitsmappe\r\n%1\r\nist gespeichert, aber kein Programm konnte sie öffnen.")
                 .arg(shown.file));
    }
    return shown;
}

} // namespace spreadsheet
