#pragma once

#include <QFont>
#include <QString>

class IniFileSpec;

// The platform's font class with the maker's members that set a font from a
// stored text and store it. The stored text is "typeface,points,weight,italic"
// ("Courier New,10,400,0"); parts may be left off from the end. The registry
// keeps the font's description as a fifth part ("Arial,12,700,0,CustomerFont"),
// which reading skips. An empty or unreadable text leaves the font as it is.
class Font : public QFont
{
public:
    // The standard font of the windows.
    Font() = default;

    // A font of a typeface at a point size.
    Font(const QString &typeface, int pointSize);

    // The product's fixed font for edit fields: "Courier" of the dimension 10 by 10.
    static Font zonaraStandard();

    // Sets the font from an INI entry; false when the entry is empty or unreadable.
    bool GetIni(const IniFileSpec &ini, const QString &section, const QString &key);

    // Sets the font from a value of HKEY_CURRENT_USER; false when it is missing,
    // empty or unreadable.
    bool GetReg(const QString &keyPath, const QString &name);

    // Stores the font with its description in a value of HKEY_CURRENT_USER;
    // false when not stored.
    bool WriteReg(const QString &keyPath, const QString &name, const QString &description) const;

    // Sets the font from a stored text; false when it is empty or unreadable.
    bool FromText(const QString &text);

    // The stored text of the font.
    QString ToText() const;
};
