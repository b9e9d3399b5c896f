// Renders the six pages of the options dialog, with options stored as a user
// would have them, into PNG files, so that a person can judge them.
// Usage: options_preview <folder>

#include "options/extrasoptions.h"
#include "options/wdlgextras.h"

#include "frame/kv/registryaccess.h"

#include "preview.h"
#include "tempprefix.h"

#include <QTabWidget>

int main(int argc, char **argv)
{
    const testsupport::Preview preview(argc, argv);
    const testsupport::TempPrefix prefix;

    const QString user = QStringLiteral("CU");
    RegistryWrite(user, options::kExtrasKey, options::kConfirmEnd, 1);
    RegistryWrite(user, options::kExtrasKey, options::kEditFontChoice, QStringLiteral("3"));
    RegistryWrite(user, options::kFontsKey, options::kEditFont, QStringLiteral("DejaVu Serif,10,400,1,CustomerFont"));
    RegistryWrite(user, options::kExtrasKey, options::kProjectFolder, QStringLiteral("D:\\PROJEKTE\\"));

    WDLGEXTRAS dialog(nullptr);
    dialog.show();
    auto *pages = dialog.findChild<QTabWidget *>(QStringLiteral("TABSYSTEM"));
    for (int i = 0; i < pages->count(); ++i) {
        pages->setCurrentIndex(i);
        QApplication::processEvents();
        preview.save(&dialog, QStringLiteral("options-%1").arg(i + 1));
    }
    return 0;
}
