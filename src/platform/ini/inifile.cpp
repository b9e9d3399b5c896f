#include "platform/ini/inifile.h"

#include "platform/ini/inidocument.h"
#include "platform/text/codepage.h"
#include "platform/text/numbertext.h"
#include "platform/winpath/winpath.h"

#include <QFile>
#include <QLoggingCategory>
#include <QSaveFile>

Q_LOGGING_CATEGORY(lcIni, "kv.ini")

namespace kv {

namespace {

// The host path, or empty (and traced) when the drive has no mapping.
QString hostPath(const QString &windowsPath)
{
    const std::optional<QString> host = winpath::Environment::instance().tryResolve(windowsPath);
    if (!host)
        qCDebug(lcIni) << "drive not mapped:" << windowsPath;
    return host.value_or(QString());
}

} // namespace

IniFile::IniFile(const QString &windowsPath)
    : mPath(winpath::Environment::instance().absolute(windowsPath))
{
}

std::optional<IniDocument> IniFile::load() const
{
    const QString host = hostPath(mPath);
    if (host.isEmpty())
        return std::nullopt;
    QFile file(host);
    if (!file.exists())
        return IniDocument();
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcIni) << "cannot read" << host << file.errorString();
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        qCWarning(lcIni) << "cannot read" << host << file.errorString();
        return std::nullopt;
    }
    return IniDocument(decode(bytes));
}

bool IniFile::save(const IniDocument &document) const
{
    const QString host = hostPath(mPath);
    if (host.isEmpty())
        return false;
    QSaveFile file(host);
    const QByteArray bytes = encode(document.text());
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        qCWarning(lcIni) << "cannot save" << host << file.errorString();
        return false;
    }
    return true;
}

QString IniFile::readString(const QString &section, const QString &key, const QString &defaultValue) const
{
    const std::optional<IniDocument> document = load();
    return document ? document->value(section, key).value_or(defaultValue) : defaultValue;
}

int IniFile::readInt(const QString &section, const QString &key, int defaultValue) const
{
    const QString text = readString(section, key);
    return text.isEmpty() ? defaultValue : leadingInt(text);
}

bool IniFile::writeString(const QString &section, const QString &key, const QString &value)
{
    std::optional<IniDocument> document = load();
    return document && document->setValue(section, key, value) && save(*document);
}

bool IniFile::writeInt(const QString &section, const QString &key, int value)
{
    return writeString(section, key, QString::number(value));
}

QStringList IniFile::sections() const
{
    const std::optional<IniDocument> document = load();
    return document ? document->sections() : QStringList();
}

QStringList IniFile::keys(const QString &section) const
{
    const std::optional<IniDocument> document = load();
    return document ? document->keys(section) : QStringList();
}

bool IniFile::removeKey(const QString &section, const QString &key)
{
    std::optional<IniDocument> document = load();
    return document && document->removeKey(section, key) && save(*document);
}

bool IniFile::removeSection(const QString &section)
{
    std::optional<IniDocument> document = load();
    return document && document->removeSection(section) && save(*document);
}

} // namespace kv
