#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <vector>

namespace kv {

// The text of a private-profile INI file as lines, read and changed the way
// Windows does it: sections and keys without case, the first match wins, a
// change touches only its own line, every other line, comment and the line ends
// stay as they were.
class IniDocument
{
public:
    // An empty document (a file that does not exist yet).
    IniDocument() = default;

    // The document of a file's text.
    explicit IniDocument(const QString &text);

    // The file's text with the changes.
    QString text() const;

    // The value of a key in the first section of that name: blanks around it
    // removed, surrounding double or single quotes dropped; none when the section
    // or key is missing or the line has no "=".
    std::optional<QString> value(QStringView section, QStringView key) const;

    // Sets a key: its line in the first matching section is rewritten, a new key
    // goes after the last entry of the section, a new section to the end. False,
    // and nothing changed, for a name or value the file could not read back as
    // given (a line break anywhere, "=" in the key, "]" in the section).
    bool setValue(const QString &section, const QString &key, const QString &value);

    // Removes the key's line; false when missing.
    bool removeKey(QStringView section, QStringView key);

    // Removes the first section of that name with its entries; false when missing.
    bool removeSection(QStringView section);

    // The section names in file order, each name once (first spelling).
    QStringList sections() const;

    // The key names of the first section of that name, in file order, each once.
    QStringList keys(QStringView section) const;

private:
    enum class Kind { Blank, Comment, Section, Key };
    struct Line
    {
        QString text;           // without its line end
        QString end;            // "\r\n", "\n", or "" for a last line without one
        Kind kind = Kind::Blank;
        QString name;           // section or key name, trimmed
        qsizetype valueAt = -1; // Key: where the value starts; -1 for a line without "="
    };
    // Where a section lies: its header and its last key line (the header when it has none).
    struct Range
    {
        qsizetype header = -1;
        qsizetype lastKey = -1;
    };

    static Line parseLine(const QString &text, const QString &end);
    std::optional<Range> findSection(QStringView section) const;
    qsizetype findKey(const Range &range, QStringView key) const;
    void insertLine(qsizetype at, const QString &text);

    std::vector<Line> mLines;
    QString mLineEnd = QStringLiteral("\r\n"); // for new lines: the file's first line end
};

} // namespace kv
