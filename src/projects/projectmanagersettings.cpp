/*
 * Reads and writes the project pages' settings as registry values under the current-user root,
 * each in a subkey of the product key's Projektmanager key, with the page or number name as the
 * value name; views are stored as the texts of kViews.
 */
#include "projects/projectmanagersettings.h"

#include "gui/registryaccess.h"
#include "settings/registrykeys.h"

namespace projects {

namespace {

const QString kRoot = QStringLiteral("CU");
const char *const kViews[] = {"RB_GROSS", "RB_KLEIN", "RB_LISTE", "RB_DETAIL"};

QString key(const char *subkey)
{
    return frame::kProductKey + QStringLiteral("\\Projektmanager\\") + QString::fromLatin1(subkey);
}

} // namespace

QString storedView(const QString &page)
{
    return RegistryReadString(kRoot, key("Ansicht"), page);
}

void storeView(const QString &page, const QString &view)
{
    RegistryWrite(kRoot, key("Ansicht"), page, view);
}

QString storedFileMask(const QString &page)
{
    return RegistryReadString(kRoot, key("Dateityp"), page);
}

void storeFileMask(const QString &page, const QString &mask)
{
    RegistryWrite(kRoot, key("Dateityp"), page, mask);
}

int storedDrawingsPageNumber(const QString &name)
{
    return RegistryReadInt(kRoot, key("Tabzeichnung"), name);
}

void storeDrawingsPageNumber(const QString &name, int value)
{
    RegistryWrite(kRoot, key("Tabzeichnung"), name, value);
}

// Position gives the number, 1-based: "RB_LISTE" sits at index 2, so it gives 3; any other text,
// empty included, gives 0.
int viewNumber(const QString &view)
{
    for (int i = 0; i < 4; ++i) {
        if (view == QLatin1StringView(kViews[i]))
            return i + 1;
    }
    return 0;
}

QString viewText(int number)
{
    // The range check keeps number - 1 inside the four entries; 0 or 5 gives an empty string.
    return number >= 1 && number <= 4 ? QString::fromLatin1(kViews[number - 1]) : QString();
}

} // namespace projects
