#include "frame/start/languagelibrary.h"

#include "gui/debug.h"
#include "settings/globals.h"

#include "platform/error/error.h"
#include "platform/winpath/winpath.h"

#include <QFile>
#include <QStringList>

#include <array>
#include <optional>

namespace frame {

namespace {

struct Language
{
    const char16_t *name;
    const char16_t *library;
};

constexpr std::array kLanguages{
    Language{u"DEUTSCH", u"ZA_DEUTSCH.TXT"},
    Language{u"ENGLISH", u"ZA_ENGLISH.TXT"},
    Language{u"ITALIANO", u"ZA_ITALIANO.TXT"},
    Language{u"FRANCAIS", u"ZA_FRANCAIS.TXT"},
};

// The text between the quotes of a line, its escapes resolved; none when the
// quoted part is malformed.
std::optional<QString> quotedText(QStringView quoted)
{
    if (quoted.size() < 2 || !quoted.startsWith(u'"') || !quoted.endsWith(u'"'))
        return std::nullopt;
    const QStringView inner = quoted.mid(1, quoted.size() - 2);
    QString text;
    text.reserve(inner.size());
    for (qsizetype i = 0; i < inner.size(); ++i) {
        const QChar ch = inner[i];
        if (ch == u'"')
            return std::nullopt; // a quote inside must be escaped
        if (ch != u'\\') {
            text.append(ch);
            continue;
        }
        if (++i == inner.size())
            return std::nullopt;
        switch (inner[i].unicode()) {
        case u'r': text.append(u'\r'); break;
        case u'n': text.append(u'\n'); break;
        case u't': text.append(u'\t'); break;
        case u'"': text.append(u'"'); break;
        case u'\\': text.append(u'\\'); break;
        default: return std::nullopt;
        }
    }
    return text;
}

// The host path of a file found by its bare name in a folder; empty when it is not there.
QString findIn(const QString &folder, const QString &fileName)
{
    if (folder.isEmpty())
        return {};
    const QString windowsPath = winpath::join(folder, fileName);
    try {
        if (winpath::Environment::instance().isFile(windowsPath))
            return winpath::resolve(windowsPath);
    } catch (const kv::Error &error) {
        qCDebug(kv::lcKv).noquote() << "language table not looked for in" << folder << error.toString();
    }
    return {};
}

} // namespace

QString languageLibraryFor(QStringView language)
{
    for (const Language &entry : kLanguages) {
        if (language.startsWith(QStringView(entry.name)))
            return QString::fromUtf16(entry.library);
    }
    return QString::fromUtf16(kLanguages.front().library);
}

LanguageTable parseLanguageTable(const QByteArray &content)
{
    LanguageTable table;
    const QStringList lines = QString::fromUtf8(content).split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const qsizetype quote = line.indexOf(u'"');
        bool isNumber = false;
        const int number = quote > 0 ? line.left(quote).trimmed().toInt(&isNumber) : 0;
        const std::optional<QString> text = quote > 0 ? quotedText(QStringView(line).mid(quote)) : std::nullopt;
        if (!isNumber || !text) {
            qCDebug(kv::lcKv).noquote() << "language table: line" << i + 1 << "not read:" << line;
            continue;
        }
        table.setText(number, *text);
    }
    return table;
}

std::shared_ptr<const LanguageTable> loadLanguageLibrary(const QString &fileName)
{
    QString host = findIn(winpath::withTrailingBackslash(globals().workFolder), fileName);
    if (host.isEmpty())
        host = findIn(winpath::Environment::instance().currentDir(), fileName);
    QFile file(host);
    if (host.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        qCDebug(kv::lcKv).noquote() << "language table" << fileName << "not loaded";
        return nullptr;
    }
    return std::make_shared<const LanguageTable>(parseLanguageTable(file.readAll()));
}

} // namespace frame
