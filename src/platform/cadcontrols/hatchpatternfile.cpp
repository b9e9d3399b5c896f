#include "platform/cadcontrols/hatchpatternfile.h"

#include "platform/error/error.h"
#include "platform/text/codepage.h"
#include "platform/text/lettercase.h"
#include "platform/winpath/regularfile.h"

#include <charconv>
#include <cmath>

namespace cadcontrols {

namespace {

using namespace hatchlimits;

[[noreturn]] void refuse(int genCode, const QString &text, const QString &fileName)
{
    throw kv::Error(QString::fromLatin1(kHatchPatternSubSystem), genCode, text, fileName);
}

[[noreturn]] void refuseSize(const QString &fileName)
{
    refuse(kv::GenCode::Data, QStringLiteral("Die Musterdatei %1 ist größer als %2 MB.").arg(fileName).arg(kFileBytes >> 20), fileName);
}

QString withoutTrailingBlanks(QString text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    text.truncate(end);
    return text;
}

// "*name, description"; a header without a comma names its pattern by the
// rest of the line.
HatchPattern headerOf(QByteArrayView line)
{
    const QString text = kv::decode(line.sliced(1));
    const qsizetype comma = text.indexOf(u',');
    if (comma < 0)
        return {withoutTrailingBlanks(text), {}, {}};
    return {text.left(comma), text.mid(comma + 1).trimmed(), {}};
}

// A number in the C locale (".125", "-.5", "1e-3"), blanks around it allowed;
// nothing for anything else, infinities and NaN included.
std::optional<double> numberOf(QByteArrayView field)
{
    field = field.trimmed();
    if (field.startsWith('+') && !field.sliced(1).startsWith('-'))
        field = field.sliced(1);
    double value = 0;
    const char *end = field.data() + field.size();
    const auto [stop, error] = std::from_chars(field.data(), end, value);
    if (error != std::errc() || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// One family line; nothing for a comment, a blank or a malformed line.
std::optional<HatchLineFamily> familyOf(QByteArrayView line, const HatchPattern &pattern, const QString &fileName)
{
    if (const qsizetype comment = line.indexOf(';'); comment >= 0)
        line = line.first(comment);
    line = line.trimmed();
    if (line.isEmpty())
        return std::nullopt;
    QList<double> numbers;
    for (qsizetype from = 0;;) {
        const qsizetype comma = line.indexOf(',', from);
        const qsizetype end = comma < 0 ? line.size() : comma;
        const std::optional<double> number = numberOf(line.sliced(from, end - from));
        if (!number)
            return std::nullopt;
        numbers.append(*number);
        if (comma < 0)
            break;
        from = comma + 1;
    }
    if (numbers.size() < 5)
        return std::nullopt;
    if (numbers.size() - 5 > kDashesPerFamily) {
        refuse(kv::GenCode::Data,
               QStringLiteral("Eine Linie des Musters %1 in der Musterdatei %2 hat mehr als %3 Strichlängen.")
                   .arg(pattern.name, fileName)
                   .arg(kDashesPerFamily),
               fileName);
    }
    return HatchLineFamily{numbers[0], {numbers[1], numbers[2]}, {numbers[3], numbers[4]}, numbers.mid(5)};
}

} // namespace

QList<HatchPattern> parseHatchPatterns(QByteArrayView content, const QString &fileName)
{
    if (content.size() > kFileBytes)
        refuseSize(fileName);
    if (content.contains('\0'))
        refuse(kv::GenCode::Data, QStringLiteral("Die Musterdatei %1 enthält Binärdaten.").arg(fileName), fileName);
    QList<HatchPattern> patterns;
    for (qsizetype start = 0; start < content.size();) {
        qsizetype end = content.indexOf('\n', start);
        if (end < 0)
            end = content.size();
        QByteArrayView line = content.sliced(start, end - start);
        start = end + 1;
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.size() > kLineBytes) {
            refuse(kv::GenCode::Data,
                   QStringLiteral("Die Musterdatei %1 hat eine Zeile mit mehr als %2 Zeichen.").arg(fileName).arg(kLineBytes),
                   fileName);
        }
        if (line.startsWith('*')) {
            if (patterns.size() == kPatterns) {
                refuse(kv::GenCode::Data,
                       QStringLiteral("Die Musterdatei %1 enthält mehr als %2 Muster.").arg(fileName).arg(kPatterns), fileName);
            }
            patterns.append(headerOf(line));
            continue;
        }
        if (patterns.isEmpty())
            continue;
        HatchPattern &pattern = patterns.last();
        std::optional<HatchLineFamily> family = familyOf(line, pattern, fileName);
        if (!family)
            continue;
        if (pattern.families.size() == kFamiliesPerPattern) {
            refuse(kv::GenCode::Data,
                   QStringLiteral("Das Muster %1 in der Musterdatei %2 hat mehr als %3 Linien.")
                       .arg(pattern.name, fileName)
                       .arg(kFamiliesPerPattern),
                   fileName);
        }
        pattern.families.append(std::move(*family));
    }
    return patterns;
}

QList<HatchPattern> readHatchPatternFile(const QString &windowsPath)
{
    QByteArray content;
    switch (winpath::readRegularFile(windowsPath, kFileBytes, content)) {
    case winpath::ReadOutcome::Read:
        break;
    case winpath::ReadOutcome::NotAFile:
        refuse(kv::GenCode::Open, QStringLiteral("%1 ist keine Musterdatei.").arg(windowsPath), windowsPath);
    case winpath::ReadOutcome::CannotOpen:
        refuse(kv::GenCode::Open, QStringLiteral("Die Musterdatei %1 lässt sich nicht öffnen.").arg(windowsPath), windowsPath);
    case winpath::ReadOutcome::TooLarge:
        refuseSize(windowsPath);
    case winpath::ReadOutcome::CannotRead:
        refuse(kv::GenCode::Io, QStringLiteral("Die Musterdatei %1 lässt sich nicht lesen.").arg(windowsPath), windowsPath);
    }
    return parseHatchPatterns(content, windowsPath);
}

QList<ListBoxEntry> hatchPatternEntries(const QList<HatchPattern> &patterns)
{
    QList<ListBoxEntry> entries;
    entries.reserve(patterns.size());
    for (const HatchPattern &pattern : patterns) {
        const QString text = pattern.description.isEmpty() ? pattern.name
                                                           : pattern.name + QStringLiteral(" (") + pattern.description + u')';
        entries.append({text, pattern.name});
    }
    return entries;
}

std::optional<HatchPattern> findHatchPattern(const QList<HatchPattern> &patterns, QStringView name)
{
    const QStringView wanted = name.trimmed();
    for (const HatchPattern &pattern : patterns) {
        if (kv::equalsNoCase(QStringView(pattern.name).trimmed(), wanted))
            return pattern;
    }
    return std::nullopt;
}

} // namespace cadcontrols
