#include "acad/chkacadcurver.h"

#include "acad/acadregistry.h"

#include "gui/registryaccess.h"
#include "platform/text/lettercase.h"
#include "platform/ui/uiservices.h"

namespace {

const QString kCaption = QStringLiteral("AutoCAD - Start");

void tell(kv::MessageIcon icon, const QString &text)
{
    kv::ui().messages->show({.text = text, .caption = kCaption, .icon = icon});
}

QString machineValue(const QString &key, const QString &name)
{
    return kv::registryReadString(kv::RegRoot::LocalMachine, key, name);
}

QString productName(const QString &product)
{
    return product.isEmpty() ? QString() : machineValue(acad::kR15Key + u'\\' + product, QStringLiteral("ProductName"));
}

// Map, Land Development and Land Desktop carry what the suite needs.
bool isUsable(const QString &productName)
{
    const QString name = kv::upper(productName);
    return name.contains(QLatin1StringView("MAP")) || name.contains(QLatin1StringView("LAND DEVELOPMENT"))
           || name.contains(QLatin1StringView("LAND DESKTOP"));
}

} // namespace

bool CHKACADCURVER()
{
    bool result = true;
    const QString curVer = QStringLiteral("CurVer");
    const QString release = QStringLiteral("R15.0");

    // The text "R15.0" exactly: another spelling is rewritten as the CAD system writes it.
    if (machineValue(acad::kAcadKey, curVer) != release) {
        if (acad::hasSubKey(kv::RegRoot::LocalMachine, acad::kAcadKey, release)) {
            kv::registryWrite(kv::RegRoot::LocalMachine, acad::kAcadKey, curVer, release);
            tell(kv::MessageIcon::Information,
                 QStringLiteral("Sie haben zuletzt mit einer alten AutoCAD-Version gearbeitet.\r\n"
                                "Ich habe die AutoCAD 2000 - Produktfamilie als aktuelle Version gesetzt!"));
        } else {
            tell(kv::MessageIcon::Warning, QStringLiteral("Ich habe keine gültige AutoCAD Map oder LDDT-Version gefunden!\r\n"
                                                          "Bitte überprüfen Sie die Installation!"));
            result = false;
        }
    }

    const QStringList products = kv::registrySubKeys(kv::RegRoot::LocalMachine, acad::kR15Key);
    const QString current = acad::currentProduct();
    if (isUsable(productName(current)))
        return result;
    if (products.isEmpty()) {
        // Without the release the user has been told already; one box is enough.
        if (result)
            tell(kv::MessageIcon::Warning, QStringLiteral("Ich habe keine gültige AutoCAD Map-Version gefunden!\r\n"
                                                          "Bitte überprüfen Sie die Installation!"));
        return false;
    }
    for (const QString &product : products) {
        const QString name = productName(product);
        if (!isUsable(name) || kv::equalsNoCase(product, current))
            continue;
        kv::registryWrite(kv::RegRoot::LocalMachine, acad::kR15Key, curVer, product);
        const QString intro = QStringLiteral("Die zuletzt geöffnete Sitzung war keine AutoCAD Map- oder LDT-Sitzung.\r\n");
        if (acad::currentProduct() != product)
            tell(kv::MessageIcon::Information,
                 intro + QStringLiteral("Bitte starten Sie erst AutoCAD Map oder Land Desktop und\r\n"
                                        "öffnen Sie dann erneut Zonara Korvanel 5!"));
        else
            tell(kv::MessageIcon::Information, intro + QStringLiteral("Ich habe ") + name + QStringLiteral(" aktuell gesetzt!"));
        break;
    }
    return result;
}
