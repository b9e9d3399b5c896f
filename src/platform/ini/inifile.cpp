#include "platform/ini/inifile.h"

#include "platform/ini/inidocument.h"
#include "platform/text/codepage.h"
#include "platform/winpath/winpath.h"

#include <QFile>
#include <QLoggingCategory>
#include <QSaveFile>

#include <limits>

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

// The whole number at the front of a text, as Windows reads profile numbers.
int leadingInt(QStringView text)
{
    qsizetype pos = 0;
    while (pos < text.size() && (text[pos] == u' ' || text[pos] == u'\t'))
        ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == u'-' || text[pos] == u'+'))
        negative = text[pos++] == u'-';
    // Too many digits give the nearest whole number an int can hold.
    constexpr qint64 kLimit = qint64(std::numeric_limits<int>::max()) + 1;
    qint64 number = 0;
    for (; pos < text.size() && text[pos] >= u'0' && text[pos] <= u'9'; ++pos)
        number = qMin(number * 10 + (text[pos].unicode() - u'0'), kLimit);
    number = negative ? -number : number;
    return int(qBound(qint64(std::numeric_limits<int>::min()), number, qint64(std::numeric_limits<int>::max())));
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
