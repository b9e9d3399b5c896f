#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace kv {

class IniDocument;

// A private-profile INI file ("C:\ZONARA\DBK\Zonara.INI") as Windows handles it:
// sections and keys without case, the first match wins, a missing file, section
// or key gives the caller's default. Every call reads the file anew, so writes of
// other handles are seen at once; a write keeps every other line and is saved
// atomically. Text is Windows-1252.
class IniFile
{
public:
    // An INI object on a Windows-form path; a relative one is taken from the
    // current drive and folder now.
    explicit IniFile(const QString &windowsPath);

    // The full Windows-form path.
    const QString &path() const { return mPath; }

    // The entry's text (blanks around it and enclosing double or single quotes
    // removed), or the default when the file, section or key is missing.
    QString readString(const QString &section, const QString &key, const QString &defaultValue = {}) const;

    // The whole number at the front of the entry ("12abc" is 12, blanks and a sign
    // allowed, no digits is 0), or the default when the entry is missing or empty.
    int readInt(const QString &section, const QString &key, int defaultValue = 0) const;

    // Writes an entry, creating the file, section or key as needed; false when the
    // file cannot be read or written or the text cannot be stored as given.
    bool writeString(const QString &section, const QString &key, const QString &value);

    // Writes a whole number as its decimal text.
    bool writeInt(const QString &section, const QString &key, int value);

    // The section names in file order.
    QStringList sections() const;

    // The key names of a section in file order.
    QStringList keys(const QString &section) const;

    // Removes an entry; false when it is missing or the file cannot be written.
    bool removeKey(const QString &section, const QString &key);

    // Removes a section with its entries; false when it is missing or the file
    // cannot be written.
    bool removeSection(const QString &section);

private:
    // The file's document; empty for a missing file, none for one that cannot be read.
    std::optional<IniDocument> load() const;
    bool save(const IniDocument &document) const;

    QString mPath;
};

} // namespace kv
