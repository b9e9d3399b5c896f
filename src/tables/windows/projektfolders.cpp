#include "tables/windows/projektfolders.h"

#include "gui/registryaccess.h"
#include "settings/registrykeys.h"

#include "platform/text/lettercase.h"

#include <array>

namespace {

constexpr std::array kFolders{
    ProjektFolder{u"Zeichnungen", u"ZEICHNUNGEN", u"Z_PFAD", u"*.DWG", 4, 3, 1},
    ProjektFolder{u"Rasterdaten", u"RASTER", u"R_PFAD", u"", 6, 5, 2},
    ProjektFolder{u"Sachdaten", u"SACHDATEN", u"S_PFAD", u"", 12, 11, 5},
    ProjektFolder{u"Texte", u"TEXTE", u"T_PFAD", u"", 8, 7, 3},
    ProjektFolder{u"Tabellen", u"TABELLEN", u"K_PFAD", u"", 10, 9, 4},
    ProjektFolder{u"Multimedia", u"MULTIMEDIA", u"M_PFAD", u"", 14, 13, 6},
};

// The texts a double click opens a page of, run together.
constexpr QStringView kPageTexts = u"ZeichnungenRasterdatenTexteTabellenSachdatenMultimedia";

} // namespace

std::span<const ProjektFolder> projektFolders()
{
    return kFolders;
}

const ProjektFolder *projektFolderOfText(QStringView text)
{
    for (const ProjektFolder &folder : kFolders) {
        if (text == folder.text)
            return &folder;
    }
    return nullptr;
}

QString storedFileMask(const QString &pageName)
{
    const QString mask =
        RegistryReadString(QStringLiteral("CU"), frame::kProductKey + QStringLiteral("\\Projektmanager\\Dateityp"), pageName);
    return mask.isEmpty() ? QStringLiteral("*.*") : mask;
}

QString folderFilePattern(const QString &folder, const QString &mask)
{
    if (folder.isEmpty())
        return {};
    const QString separator = folder.endsWith(u'\\') ? QString() : QStringLiteral("\\");
    return folder + separator + mask;
}

std::optional<QString> projektPageOfText(const QString &text)
{
    if (!kPageTexts.contains(text))
        return std::nullopt;
    if (kv::upper(text) == u"RASTERDATEN")
        return QStringLiteral("Raster");
    return text;
}
