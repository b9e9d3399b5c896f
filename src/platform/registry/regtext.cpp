/*
 * Reads and writes the REGEDIT4 text of the registry store. Parser decodes the file, splits it
 * into lines without their CR and checks the header. It then walks the lines: section headers
 * become keys under a nameless top key through ensureChild, value lines go to the current key, and
 * comment lines stay with the key they follow, or with the top key before the first section. Any
 * break of the format throws through damaged() with the file name and the one-based line.
 * formatRegText walks the tree in stored order, writes String and Dword values anew, and writes
 * Raw values and comments from the lines kept when they were read.
 */
#include "platform/registry/regtext.h"

#include "platform/error/error.h"
#include "platform/text/codepage.h"
#include "platform/text/controlchars.h"
#include "platform/text/lettercase.h"

#include <algorithm>
#include <optional>

namespace kv {

namespace {

const QString kSubSystem = QStringLiteral("Registry");
const QString kHeader = QStringLiteral("REGEDIT4");
const QString kClassesRoot = QStringLiteral("HKEY_CLASSES_ROOT");
constexpr int kHexBytesPerLine = 25;

[[noreturn]] void damaged(const QString &fileName, int line, const QString &reason)
{
    // Every parse failure ends here, so callers see one kind of exception, built by regFileDamage,
    // for every fault.
    throw regFileDamage(fileName, line, reason);
}

void skipBlanks(QStringView line, qsizetype &pos)
{
    while (pos < line.size() && line[pos].isSpace())
        ++pos;
}

// The character an escape in quotes stands for, as regedit writes them: \\, \",
// \n, \r and \0; none for any other letter after a backslash.
std::optional<QChar> unescaped(QChar letter)
{
    switch (letter.unicode()) {
    case u'\\':
    case u'"':
        return letter;
    case u'n':
        return QChar(u'\n');
    case u'r':
        return QChar(u'\r');
    case u'0':
        return QChar(u'\0');
    default:
        return std::nullopt;
    }
}

// Reads a quoted text starting at the opening quote. A backslash before a letter
// that is no escape stands for itself ("C:\Programme" written by hand).
bool readQuoted(QStringView line, qsizetype &pos, QString *out)
{
    out->clear();
    ++pos;
    while (pos < line.size()) {
        const QChar c = line[pos++];
        if (c == u'"')
            return true;
        // A backslash escapes only when a next character exists and maps to an escape. "a\\b"
        // yields one backslash and skips the second, while in "C:\Programme" the 'P' gives none,
        // so the backslash is kept and the 'P' is read as an ordinary character.
        const std::optional<QChar> escaped = c == u'\\' && pos < line.size() ? unescaped(line[pos]) : std::nullopt;
        if (escaped) {
            out->append(*escaped);
            ++pos;
        } else {
            out->append(c);
        }
    }
    // The line ended without a closing quote; the callers turn this into a damage error.
    return false;
}

// A text value as Windows reads it: up to its first NUL.
QString upToNul(const QString &text)
{
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    return nul < 0 ? text : text.first(nul);
}

// The text of the file: Windows-1252, or UTF-8 after a UTF-8 byte-order mark
// (as editors save it).
QString fileText(const QByteArray &bytes)
{
    static const QByteArray bom("\xEF\xBB\xBF");
    // Only the three-byte mark switches to UTF-8, and the mark itself is dropped from the text.
    return bytes.startsWith(bom) ? QString::fromUtf8(bytes.sliced(bom.size())) : decode(bytes);
}

QString quoted(const QString &text)
{
    QString out;
    out.reserve(text.size() + 2);
    out += u'"';
    for (const QChar c : text) {
        // Line breaks are not escaped here; formatKey sends texts that hold them to hexStringLines
        // instead.
        if (c == u'\\' || c == u'"')
            out += u'\\';
        out += c;
    }
    out += u'"';
    return out;
}

bool parseHexBytes(QStringView data, QByteArray *bytes)
{
    bytes->clear();
    // Empty hex data is a value of no bytes. Without this check, split would yield one empty part,
    // which the loop rejects.
    if (data.trimmed().isEmpty())
        return true;
    for (QStringView part : data.split(u',')) {
        part = part.trimmed();
        bool ok = false;
        const uint byte = part.toUInt(&ok, 16);
        // The size check limits each part to one or two hex digits, one byte: "ff" passes, while
        // "100" fails though toUInt reads it.
        if (!ok || part.isEmpty() || part.size() > 2)
            return false;
        bytes->append(char(byte));
    }
    return true;
}

// A text with line breaks cannot stand in quotes in REGEDIT4; it goes as hex(1).
QStringList hexStringLines(const QString &prefix, const QString &text)
{
    QByteArray bytes = encode(text);
    // The closing NUL is part of the hex(1) data, and the reader in hexValue cuts the text at the
    // first NUL, so it never comes back as text.
    bytes.append('\0');
    QStringList lines;
    QString line = prefix + QStringLiteral("hex(1):");
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        line += QStringLiteral("%1").arg(uchar(bytes[i]), 2, 16, QChar(u'0'));
        if (i + 1 < bytes.size()) {
            line += u',';
            // After every kHexBytesPerLine bytes, when more follow, the line ends in a backslash
            // and goes on indented. 26 bytes give 25 on the first line and one on the second, and
            // the last byte gets no comma.
            if ((i + 1) % kHexBytesPerLine == 0) {
                lines << line + u'\\';
                line = QStringLiteral("  ");
            }
        }
    }
    lines << line;
    return lines;
}

class Parser
{
public:
    Parser(const QByteArray &bytes, const QStringList &roots, const QString &fileName)
        : mRoots(roots)
        , mFileName(fileName)
    {
        // Splitting on LF and chopping a trailing CR below accepts files with both CRLF and LF
        // line ends.
        mLines = fileText(bytes).split(u'\n');
        // A file that ends in a line end leaves one empty string after the split. It is dropped so
        // that the writer's final CRLF does not count as an extra line.
        if (mLines.size() > 1 && mLines.last().isEmpty())
            mLines.removeLast(); // after the last line end
        for (QString &line : mLines) {
            if (line.endsWith(u'\r'))
                line.chop(1);
        }
    }

    std::unique_ptr<RegKey> run()
    {
        auto top = std::make_unique<RegKey>();
        const auto blank = [](const QString &line) { return QStringView(line).trimmed().isEmpty(); };
        // An empty file, or one of blank lines only, yields a top key with no roots.
        if (std::all_of(mLines.cbegin(), mLines.cend(), blank))
            return top;
        // Blanks around REGEDIT4 are allowed, but it must stand on the very first line, even when
        // blank lines would follow it.
        if (mLines.first().trimmed() != kHeader)
            damaged(mFileName, 1, QStringLiteral("die erste Zeile ist nicht \"REGEDIT4\""));

        RegKey *current = nullptr;
        for (mIndex = 1; mIndex < mLines.size(); ++mIndex) {
            const QStringView line = QStringView(mLines[mIndex]).trimmed();
            if (line.isEmpty())
                continue;
            // The untrimmed line is stored, so a comment is written back exactly as it was read.
            if (line.startsWith(u';') || line.startsWith(u'#')) {
                (current ? current : top.get())->addComment(mLines[mIndex]);
            } else if (line.startsWith(u'[')) {
                // A later section naming the same key reopens it through ensureChild, so its
                // values merge with the earlier ones.
                current = section(*top, line);
            } else if (line.startsWith(u'"') || line.startsWith(u'@')) {
                if (!current)
                    fail(QStringLiteral("Wert vor dem ersten Schlüssel"));
                current->setValue(value(line));
            } else {
                fail(QStringLiteral("unerwarteter Inhalt"));
            }
        }
        return top;
    }

private:
    // mIndex counts lines from zero, so +1 gives the line number an editor shows.
    [[noreturn]] void fail(const QString &reason) const { damaged(mFileName, int(mIndex) + 1, reason); }

    RegKey *section(RegKey &top, QStringView line)
    {
        if (!line.endsWith(u']'))
            fail(QStringLiteral("\"]\" fehlt"));
        // Drops the brackets; "[]" leaves an empty inner text, which fails below.
        const QStringView inner = line.sliced(1, line.size() - 2);
        if (inner.startsWith(u'-'))
            fail(QStringLiteral("Löschanweisungen gehören nicht in die Registrierung"));
        // Empty parts are skipped, so "[HKEY_CURRENT_USER\\Software\]" names the same key as
        // "[HKEY_CURRENT_USER\Software]".
        QStringList parts = inner.toString().split(u'\\', Qt::SkipEmptyParts);
        if (parts.isEmpty())
            fail(QStringLiteral("leerer Schlüsselname"));
        if (equalsNoCase(parts.first(), kClassesRoot)) {
            parts.removeFirst();
            // "HKEY_CLASSES_ROOT\.txt" becomes "HKEY_LOCAL_MACHINE\SOFTWARE\Classes\.txt" and must
            // then pass the root check like any other section, so a file whose roots lack
            // HKEY_LOCAL_MACHINE rejects it.
            parts = regClassesRootPath() + parts;
        }
        const auto root = std::find_if(mRoots.begin(), mRoots.end(),
                                       [&](const QString &r) { return equalsNoCase(r, parts.first()); });
        if (root == mRoots.end())
            fail(QStringLiteral("der Schlüssel %1 gehört nicht in diese Datei")
                     .arg(shownBounded(parts.first()))); // the file's text, of any length
        // The root always takes its spelling from the roots list, so "hkey_current_user" in the
        // file lands on the same child and is written back in the list's spelling.
        parts.first() = *root;
        RegKey *key = &top;
        for (const QString &part : parts)
            key = key->ensureChild(part);
        return key;
    }

    RegValue value(QStringView line)
    {
        // Kept for rawLines, because hexValue may move mIndex over continuation lines and the
        // whole range is needed when the entry stays raw.
        const qsizetype firstLine = mIndex;
        RegValue v;
        qsizetype pos = 0;
        if (line.startsWith(u'@')) {
            pos = 1;
        } else if (!readQuoted(line, pos, &v.name)) {
            fail(QStringLiteral("schließendes Anführungszeichen fehlt"));
        }
        skipBlanks(line, pos);
        if (pos >= line.size() || line[pos] != u'=')
            fail(QStringLiteral("\"=\" fehlt"));
        ++pos;
        skipBlanks(line, pos);
        const QStringView data = line.sliced(pos);

        if (data.startsWith(u'"')) {
            qsizetype at = 0;
            if (!readQuoted(data, at, &v.text))
                fail(QStringLiteral("schließendes Anführungszeichen fehlt"));
            if (!data.sliced(at).trimmed().isEmpty())
                fail(QStringLiteral("Text nach dem Wert"));
            // Text after an escaped \0 is dropped: "a\0b" reads as "a".
            v.text = upToNul(v.text);
            v.type = RegValue::Type::String;
        } else if (data.startsWith(QLatin1String("dword:"), Qt::CaseInsensitive)) {
            const QStringView digits = data.sliced(6).trimmed();
            bool ok = false;
            v.number = digits.toUInt(&ok, 16);
            // At most eight hex digits are allowed: "ffffffff" passes, while "000000001" fails
            // although its value would fit.
            if (!ok || digits.isEmpty() || digits.size() > 8)
                fail(QStringLiteral("ungültige Zahl"));
            v.type = RegValue::Type::Dword;
        } else if (data.startsWith(QLatin1String("hex"), Qt::CaseInsensitive)) {
            hexValue(data, &v);
        } else if (data == u"-") {
            fail(QStringLiteral("Löschanweisungen gehören nicht in die Registrierung"));
        } else {
            fail(QStringLiteral("unbekannter Werttyp"));
        }
        // A name with an escaped line break could not stand in quotes again: the
        // entry is kept as read, like values of other types.
        if (v.name.contains(u'\n') || v.name.contains(u'\r')) {
            if (v.type == RegValue::Type::String)
                v.bytes = encode(v.text);
            v.type = RegValue::Type::Raw;
            // The range runs from the value's first line through any continuation lines that
            // hexValue moved mIndex over.
            v.rawLines = mLines.mid(firstLine, mIndex - firstLine + 1);
        }
        return v;
    }

    // hex:.. or hex(n):.., continued over lines ending in "\".
    void hexValue(QStringView data, RegValue *v)
    {
        const qsizetype colon = data.indexOf(u':');
        if (colon < 0)
            fail(QStringLiteral("unbekannter Werttyp"));
        const QStringView tag = data.first(colon);
        // A bare "hex:" tag is taken as binary. "hex(n)" reads n in hexadecimal, so "hex(b)" gives
        // 11.
        uint kind = 3; // REG_BINARY
        if (tag.size() > 3) {
            bool ok = false;
            if (tag[3] != u'(' || !tag.endsWith(u')'))
                fail(QStringLiteral("unbekannter Werttyp"));
            // The number lies between "hex(" and ")": for "hex(7)" the tag has six characters, and
            // the slice is one character from position 4. "hex()" leaves an empty slice, and
            // toUInt rejects it.
            kind = tag.sliced(4, tag.size() - 5).toUInt(&ok, 16);
            if (!ok)
                fail(QStringLiteral("unbekannter Werttyp"));
        }

        const qsizetype firstLine = mIndex;
        QStringList raw{mLines[mIndex]};
        QString hex = data.sliced(colon + 1).toString();
        // Each line that ends in a backslash pulls in the next. The backslash is cut and the next
        // line is appended untrimmed, which works because parseHexBytes trims each comma part.
        while (hex.trimmed().endsWith(u'\\')) {
            hex = hex.trimmed().chopped(1);
            if (++mIndex >= mLines.size()) {
                // mIndex goes back to the value's first line, so the error names where the value
                // starts and not a line past the end.
                mIndex = firstLine;
                fail(QStringLiteral("die Fortsetzung des Werts fehlt"));
            }
            raw << mLines[mIndex];
            hex += mLines[mIndex];
        }
        if (!parseHexBytes(hex, &v->bytes))
            fail(QStringLiteral("ungültige Hex-Daten"));

        // hex(1) data is read back to text up to its first NUL. Every other kind keeps its bytes
        // and raw lines, so the writer reproduces it unchanged.
        if (kind == 1) { // REG_SZ written in hex because of its line breaks
            v->type = RegValue::Type::String;
            const qsizetype nul = v->bytes.indexOf('\0');
            v->text = decode(nul < 0 ? v->bytes : v->bytes.first(nul));
            v->bytes.clear();
        } else {
            v->type = RegValue::Type::Raw;
            v->rawLines = raw;
        }
    }

    QStringList mLines;
    QStringList mRoots;
    QString mFileName;
    qsizetype mIndex = 0;
};

void formatKey(const RegKey &key, const QString &path, bool isRoot, QStringList &out)
{
    // A root without entries of its own gets no section line, and its subkeys still print with
    // their full paths. Every other key gets a section even when empty, so an empty key survives a
    // write and a read.
    if (!isRoot || key.hasEntries()) {
        out << u'[' + path + u']';
        for (const RegValue &v : key.entries()) {
            const QString prefix = v.name.isEmpty() ? QStringLiteral("@=") : quoted(v.name) + u'=';
            switch (v.type) {
            case RegValue::Type::String:
                if (v.text.contains(u'\n') || v.text.contains(u'\r'))
                    out << hexStringLines(prefix, v.text);
                else
                    out << prefix + quoted(v.text);
                break;
            case RegValue::Type::Dword:
                // Eight zero-padded lowercase hex digits, which the reader's eight-digit limit
                // accepts.
                out << prefix + QStringLiteral("dword:%1").arg(v.number, 8, 16, QChar(u'0'));
                break;
            case RegValue::Type::Raw:
            case RegValue::Type::Comment:
                out << v.rawLines;
                break;
            }
        }
        // A blank line closes each section.
        out << QString();
    }
    for (const auto &child : key.children())
        formatKey(*child, path + u'\\' + child->name(), false, out);
}

} // namespace

Error regFileDamage(const QString &fileName, int line, const QString &reason)
{
    const QString where = line > 0 ? QStringLiteral(" in Zeile %1").arg(line) : QString();
    Error error(kSubSystem, GenCode::Data,
                QStringLiteral("Die Registrierungsdatei %1 ist%2 beschädigt: %3.\r\n"
                               "Bis sie berichtigt ist, gelten ihre Einstellungen als nicht gesetzt, "
                               "und das Programm ändert sie nicht.")
                    .arg(fileName, where, reason),
                fileName);
    if (line > 0)
        error.setArgs({line});
    return error;
}

QStringList regClassesRootPath()
{
    return {QStringLiteral("HKEY_LOCAL_MACHINE"), QStringLiteral("SOFTWARE"), QStringLiteral("Classes")};
}

std::unique_ptr<RegKey> parseRegText(const QByteArray &bytes, const QStringList &roots,
                                     const QString &fileName)
{
    return Parser(bytes, roots, fileName).run();
}

QByteArray formatRegText(const RegKey &top)
{
    // The header and a blank line always come first, so even an empty tree writes a file the
    // parser accepts.
    QStringList out{kHeader, QString()};
    if (top.hasEntries()) {
        // At the top level the parser stores only comments from before the first section, since
        // values need a current key.
        for (const RegValue &comment : top.entries())
            out << comment.rawLines;
        out << QString();
    }
    for (const auto &root : top.children())
        formatKey(*root, root->name(), true, out);
    // Every line, the last included, ends in CRLF; the parser drops the empty string this leaves
    // after the final LF.
    return encode(out.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

} // namespace kv
