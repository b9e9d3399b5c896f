#include "platform/winpath/winpath.h"

#include "platform/text/lettercase.h"

#include <QList>

namespace winpath {

bool hasDrive(QStringView path)
{
    return path.size() >= 2 && path[1] == u':' && path[0].isLetter() && path[0].unicode() < 128;
}

QChar driveOf(QStringView path)
{
    return hasDrive(path) ? path[0].toUpper() : QChar();
}

bool isAbsolute(QStringView path)
{
    return hasDrive(path) && path.size() >= 3 && (path[2] == u'\\' || path[2] == u'/');
}

QString normalize(QStringView path)
{
    QString text = path.toString();
    text.replace(u'/', u'\\');

    QString drive;
    if (hasDrive(text)) {
        drive = QString(text[0].toUpper()) + u':';
        text.remove(0, 2);
    }
    const bool rooted = text.startsWith(u'\\');

    QList<QString> parts;
    for (const QString &part : text.split(u'\\', Qt::SkipEmptyParts)) {
        if (part == u".")
            continue;
        if (part == u"..") {
            if (!parts.isEmpty() && parts.last() != u"..")
                parts.removeLast();
            else if (!rooted)
                parts.append(part); // a relative path keeps leading ".." for the caller to apply
            // a rooted path stays at its root, as Windows does
            continue;
        }
        parts.append(part);
    }

    QString result = drive;
    if (rooted)
        result += u'\\';
    result += parts.join(u'\\');
    if (text.endsWith(u'\\') && !parts.isEmpty())
        result += u'\\';
    return result;
}

QString join(QStringView folder, QStringView name)
{
    if (folder.isEmpty())
        return name.toString();
    QString result = folder.toString();
    if (!result.endsWith(u'\\') && !result.endsWith(u'/') && !(result.size() == 2 && hasDrive(result)))
        result += u'\\';
    QStringView rest = name;
    while (rest.startsWith(u'\\') || rest.startsWith(u'/'))
        rest = rest.sliced(1);
    return result + rest.toString();
}

QString fileName(QStringView path)
{
    const qsizetype slash = std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
    if (slash >= 0)
        return path.sliced(slash + 1).toString();
    return hasDrive(path) ? path.sliced(2).toString() : path.toString();
}

QString folderOf(QStringView path)
{
    const qsizetype slash = std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
    if (slash >= 0)
        return path.first(slash + 1).toString();
    return hasDrive(path) ? path.first(2).toString() : QString();
}

QString withoutExtension(QStringView path)
{
    const qsizetype nameStart = path.size() - fileName(path).size();
    const qsizetype dot = path.lastIndexOf(u'.');
    return dot >= nameStart ? path.first(dot).toString() : path.toString();
}

QString withTrailingBackslash(QStringView folder)
{
    QString result = folder.toString();
    while (result.endsWith(u'\\') && result.size() > 1)
        result.chop(1);
    if (!result.endsWith(u'\\'))
        result += u'\\';
    return result;
}

namespace {

// Classic wildcard match over upper-cased text with backtracking on the last "*".
bool wildcardMatch(QStringView name, QStringView mask)
{
    qsizetype n = 0, m = 0, starMask = -1, starName = 0;
    while (n < name.size()) {
        if (m < mask.size() && (mask[m] == u'?' || kv::upperChar(mask[m]) == kv::upperChar(name[n]))) {
            ++n;
            ++m;
        } else if (m < mask.size() && mask[m] == u'*') {
            starMask = m++;
            starName = n;
        } else if (starMask >= 0) {
            m = starMask + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    while (m < mask.size() && (mask[m] == u'*' || mask[m] == u'?' || mask[m] == u'.'))
        ++m; // "*.*" and "name.*" also match names without an extension
    return m == mask.size();
}

} // namespace

bool matchesMask(QStringView name, QStringView mask)
{
    if (mask.isEmpty())
        return false;
    if (mask == u"*.*" || mask == u"*")
        return true;
    return wildcardMatch(name, mask);
}

} // namespace winpath
