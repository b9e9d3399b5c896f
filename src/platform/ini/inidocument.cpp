#include "platform/ini/inidocument.h"

#include "platform/text/lettercase.h"

#include <algorithm>
#include <iterator>

namespace kv {

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

QStringView trimmedBlanks(QStringView text)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && isBlank(text[from]))
        ++from;
    while (to > from && isBlank(text[to - 1]))
        --to;
    return text.sliced(from, to - from);
}

bool hasLineBreak(QStringView text)
{
    return text.contains(u'\n') || text.contains(u'\r');
}

// Adds a name unless the list has it already in any case.
void appendOnce(QStringList &names, const QString &name)
{
    const bool known = std::any_of(names.cbegin(), names.cend(),
                                   [&](const QString &n) { return equalsNoCase(n, name); });
    if (!known)
        names << name;
}

} // namespace

IniDocument::IniDocument(const QString &text)
{
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype newline = text.indexOf(u'\n', start);
        if (newline < 0) {
            mLines.push_back(parseLine(text.sliced(start), QString()));
            break;
        }
        const bool crlf = newline > start && text[newline - 1] == u'\r';
        const QString end = crlf ? QStringLiteral("\r\n") : QStringLiteral("\n");
        if (mLines.empty())
            mLineEnd = end;
        mLines.push_back(parseLine(text.sliced(start, newline - start - (crlf ? 1 : 0)), end));
        start = newline + 1;
    }
}

IniDocument::Line IniDocument::parseLine(const QString &text, const QString &end)
{
    Line line;
    line.text = text;
    line.end = end;
    const QStringView content = trimmedBlanks(text);
    if (content.isEmpty()) {
        line.kind = Kind::Blank;
    } else if (content.startsWith(u';')) {
        line.kind = Kind::Comment;
    } else if (content.startsWith(u'[')) {
        line.kind = Kind::Section;
        const qsizetype close = content.indexOf(u']');
        line.name = trimmedBlanks(content.sliced(1, (close < 0 ? content.size() : close) - 1)).toString();
    } else {
        line.kind = Kind::Key;
        const qsizetype equals = text.indexOf(u'=');
        if (equals < 0) {
            line.name = content.toString();
        } else {
            line.name = trimmedBlanks(QStringView(text).first(equals)).toString();
            line.valueAt = equals + 1;
            while (line.valueAt < text.size() && isBlank(text[line.valueAt]))
                ++line.valueAt;
        }
    }
    return line;
}

QString IniDocument::text() const
{
    QString out;
    for (const Line &line : mLines)
        out += line.text + line.end;
    return out;
}

std::optional<IniDocument::Range> IniDocument::findSection(QStringView section) const
{
    section = trimmedBlanks(section);
    for (qsizetype i = 0; i < qsizetype(mLines.size()); ++i) {
        if (mLines[i].kind != Kind::Section || !equalsNoCase(mLines[i].name, section))
            continue;
        Range range{i, i};
        for (qsizetype j = i + 1; j < qsizetype(mLines.size()) && mLines[j].kind != Kind::Section; ++j) {
            if (mLines[j].kind == Kind::Key)
                range.lastKey = j;
        }
        return range;
    }
    return std::nullopt;
}

qsizetype IniDocument::findKey(const Range &range, QStringView key) const
{
    key = trimmedBlanks(key);
    for (qsizetype j = range.header + 1; j <= range.lastKey; ++j) {
        if (mLines[j].kind == Kind::Key && equalsNoCase(mLines[j].name, key))
            return j;
    }
    return -1;
}

std::optional<QString> IniDocument::value(QStringView section, QStringView key) const
{
    const std::optional<Range> range = findSection(section);
    const qsizetype at = range ? findKey(*range, key) : -1;
    if (at < 0 || mLines[at].valueAt < 0)
        return std::nullopt;
    QStringView text = trimmedBlanks(QStringView(mLines[at].text).sliced(mLines[at].valueAt));
    // A value enclosed in double or in single quotes is read without them.
    if (text.size() >= 2 && (text.front() == u'"' || text.front() == u'\'') && text.back() == text.front())
        text = text.sliced(1, text.size() - 2);
    return text.toString();
}

void IniDocument::insertLine(qsizetype at, const QString &text)
{
    // A last line without a line end gets one before anything follows it.
    if (at > 0 && mLines[at - 1].end.isEmpty())
        mLines[at - 1].end = mLineEnd;
    mLines.insert(mLines.begin() + at, parseLine(text, mLineEnd));
}

bool IniDocument::setValue(const QString &section, const QString &key, const QString &value)
{
    if (hasLineBreak(section) || hasLineBreak(key) || hasLineBreak(value) || key.contains(u'=')
        || section.contains(u']'))
        return false;

    const std::optional<Range> range = findSection(section);
    if (!range) {
        const qsizetype count = qsizetype(mLines.size());
        if (count > 0 && mLines.back().kind != Kind::Blank)
            insertLine(count, QString());
        insertLine(qsizetype(mLines.size()), u'[' + trimmedBlanks(section).toString() + u']');
        insertLine(qsizetype(mLines.size()), trimmedBlanks(key).toString() + u'=' + value);
        return true;
    }

    const qsizetype at = findKey(*range, key);
    if (at < 0) {
        insertLine(range->lastKey + 1, trimmedBlanks(key).toString() + u'=' + value);
        return true;
    }
    // Keep the key's spelling and the blanks around "=" as the file has them.
    Line &line = mLines[at];
    const QString head = line.valueAt < 0 ? trimmedBlanks(line.text).toString() + u'=' : line.text.first(line.valueAt);
    line = parseLine(head + value, line.end);
    return true;
}

bool IniDocument::removeKey(QStringView section, QStringView key)
{
    const std::optional<Range> range = findSection(section);
    const qsizetype at = range ? findKey(*range, key) : -1;
    if (at < 0)
        return false;
    mLines.erase(mLines.begin() + at);
    return true;
}

bool IniDocument::removeSection(QStringView section)
{
    const std::optional<Range> range = findSection(section);
    if (!range)
        return false;
    // The header and its entries go; comments and blanks after the last entry
    // stay, they usually introduce the next section.
    auto at = mLines.begin() + range->header;
    at = mLines.erase(at, mLines.begin() + range->lastKey + 1);
    // Do not leave a blank line at the start, or two where there was one.
    const bool blankBefore = at == mLines.begin() || std::prev(at)->kind == Kind::Blank;
    while (blankBefore && at != mLines.end() && at->kind == Kind::Blank)
        at = mLines.erase(at);
    if (at == mLines.end()) {
        while (!mLines.empty() && mLines.back().kind == Kind::Blank)
            mLines.pop_back();
    }
    return true;
}

QStringList IniDocument::sections() const
{
    QStringList names;
    for (const Line &line : mLines) {
        if (line.kind == Kind::Section)
            appendOnce(names, line.name);
    }
    return names;
}

QStringList IniDocument::keys(QStringView section) const
{
    QStringList names;
    const std::optional<Range> range = findSection(section);
    if (!range)
        return names;
    for (qsizetype j = range->header + 1; j <= range->lastKey; ++j) {
        if (mLines[j].kind == Kind::Key)
            appendOnce(names, mLines[j].name);
    }
    return names;
}

} // namespace kv
