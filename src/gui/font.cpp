/*
 * Reads and writes a QFont as the comma text "typeface,points,weight,italic". GetIni and GetReg
 * fetch that text and hand it to FromText, while WriteReg stores ToText followed by a description.
 */
#include "gui/font.h"

#include "gui/inifilespec.h"
#include "gui/registryaccess.h"

#include <QStringList>

Font::Font(const QString &typeface, int pointSize)
    : QFont(typeface, pointSize)
{
}

Font Font::zonaraStandard()
{
    Font font;
    font.setFamily(QStringLiteral("Courier"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    // The size is set in pixels, not points, so it does not follow the screen's resolution.
    font.setPixelSize(10);
    return font;
}

bool Font::GetIni(const IniFileSpec &ini, const QString &section, const QString &key)
{
    return FromText(ini.GetString(section, key));
}

bool Font::GetReg(const QString &keyPath, const QString &name)
{
    return FromText(RegistryReadString(QStringLiteral("CU"), keyPath, name));
}

bool Font::WriteReg(const QString &keyPath, const QString &name, const QString &description) const
{
    return RegistryWrite(QStringLiteral("CU"), keyPath, name, ToText() + u',' + description);
}

bool Font::FromText(const QString &text)
{
    const QStringList parts = text.split(u',');
    const QString typeface = parts.value(0).trimmed();
    if (typeface.isEmpty())
        return false;

    bool ok = true;
    // A missing part keeps the current point size, normal weight or upright style; each part that
    // is present must parse as a whole number.
    const int points = parts.size() > 1 ? parts[1].trimmed().toInt(&ok) : pointSize();
    if (!ok || points <= 0)
        return false;
    const int weight = parts.size() > 2 ? parts[2].trimmed().toInt(&ok) : int(QFont::Normal);
    // Weights must lie in 1..1000, the range QFont::Weight accepts.
    if (!ok || weight < 1 || weight > 1000)
        return false;
    const int italic = parts.size() > 3 ? parts[3].trimmed().toInt(&ok) : 0;
    if (!ok)
        return false;

    // Nothing changes until every part has passed its check, so a bad text leaves the font as it
    // was.
    setFamily(typeface);
    setPointSize(points);
    setWeight(QFont::Weight(weight));
    setItalic(italic != 0);
    return true;
}

QString Font::ToText() const
{
    return QStringLiteral("%1,%2,%3,%4").arg(family()).arg(pointSize()).arg(int(weight())).arg(italic() ? 1 : 0);
}
