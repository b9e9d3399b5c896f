// Renders the six pages of the options dialog, with options stored as a user
// would have them, and the warning of a save the settings file refuses, into
// PNG files, so that a person can judge them.
// Usage: options_preview <folder>

#include "options/extrasoptions.h"
#include "options/wdlgextras.h"

#include "gui/registryaccess.h"

#include "preview.h"
#include "tempprefix.h"

#include "platform/clock/clock.h"
#include "platform/registry/filelock.h"
#include "platform/registry/registry.h"

#include <QDir>
#include <QTabWidget>
#include <QTimer>

int main(int argc, char **argv)
{
    const testsupport::Preview preview(argc, argv);
    const testsupport::TempPrefix prefix;

    const QString user = QStringLiteral("CU");
    RegistryWrite(user, options::kExtrasKey, options::kConfirmEnd, 1);
    RegistryWrite(user, options::kExtrasKey, options::kEditFontChoice, QStringLiteral("3"));
    RegistryWrite(user, options::kFontsKey, options::kEditFont, QStringLiteral("DejaVu Serif,10,400,1,CustomerFont"));
    RegistryWrite(user, options::kExtrasKey, options::kProjectFolder, QStringLiteral("D:\\PROJEKTE\\"));
    RegistryWrite(user, options::kExtrasKey, options::kCadTemplate, QStringLiteral("C:\\ZONARA\\SYS\\Korvanel.DWT"));
    RegistryWrite(user, options::kExtrasKey, options::kCadProfile, QStringLiteral("Zonara_Korvanel_5"));
    RegistryWrite(user, options::kExtrasKey, options::kPlotStyleSource, QStringLiteral("2"));
    RegistryWrite(user, options::kExtrasKey, options::kPlotStyleFolder, QStringLiteral("D:\\PLOT\\"));
    RegistryWrite(user, options::kExtrasKey, options::kRasterProgram, QStringLiteral("Tessel (CAD Raster PRO)"));
    RegistryWrite(user, options::kExtrasKey, options::kCadRasterArx, QStringLiteral("C:\\TESSEL\\CADRASTER.ARX"));
    RegistryWrite(user, options::kExtrasKey, options::kSicadProgram, QStringLiteral("C:\\SICAD\\KONVERT.EXE"));
    RegistryWrite(user, options::kExtrasKey, options::kLoadRaster, 1);
    RegistryWrite(user, options::kExtrasKey, options::kTopobaseName, QStringLiteral("ZONARA_TB"));
    RegistryWrite(user, options::kExtrasKey, options::kTopobaseService, QStringLiteral("TBSERVER"));
    RegistryWrite(user, options::kExtrasKey, options::kTopobasePrototype,
                  QStringLiteral("C:\\ZONARA\\SYS\\ZATOPOBASE.DWG"));
    RegistryWrite(user, options::kExtrasKey, options::kUnloadTbBasis, QStringLiteral("1"));

    WDLGEXTRAS dialog(nullptr);
    dialog.show();
    auto *pages = dialog.findChild<QTabWidget *>(QStringLiteral("TABSYSTEM"));
    for (int i = 0; i < pages->count(); ++i) {
        pages->setCurrentIndex(i);
        QApplication::processEvents();
        preview.save(&dialog, QStringLiteral("options-%1").arg(i + 1));
    }

    // Übernehmen while another program holds the settings file: the warning
    // that names what was not saved.
    kv::FakeClock clock;
    const kv::ClockScope clockScope(clock);
    kv::FileLock held(QDir(kv::Registry::instance().folder()).filePath(QStringLiteral("user.reg.lock")));
    held.lock(0);
    QTimer::singleShot(0, [&] {
        if (QWidget *box = QApplication::activeModalWidget()) {
            preview.save(box, QStringLiteral("options-not-saved"));
            box->close();
        }
    });
    dialog.PBSAVE();
    return 0;
}
