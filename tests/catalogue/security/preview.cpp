// Renders the catalogue password dialog into PNG files for a person to look
// at: on a temporary prefix with a password set, as it opens and with the old
// password typed and the new one confirmed.
// Usage: catalogue_security_preview <folder>

#include "catalogue/security/wdlgobjverwsecurity.h"
#include "catalogue/services/cataloguepassword.h"

#include "preview.h"
#include "tempprefix.h"

#include <QLineEdit>
#include <QPushButton>

int main(int argc, char **argv)
{
    testsupport::Preview preview(argc, argv);
    testsupport::TempPrefix prefix;
    catalogue::storeCataloguePassword(QStringLiteral("alt"));

    WDLGOBJVERWSECURITY dialog(nullptr);
    dialog.show();
    preview.save(&dialog, QStringLiteral("wdlgobjverwsecurity"));

    dialog.findChild<QLineEdit *>(QStringLiteral("SLEPWOLD"))->setText(QStringLiteral("alt"));
    dialog.findChild<QLineEdit *>(QStringLiteral("SLEPWNEW"))->setText(QStringLiteral("neu123"));
    dialog.findChild<QLineEdit *>(QStringLiteral("SLEPWNEWCONFIRM"))->setText(QStringLiteral("neu123"));
    preview.save(&dialog, QStringLiteral("wdlgobjverwsecurity_typed"));
    return 0;
}
