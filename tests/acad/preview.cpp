// Renders the bridge's dialogs into PNG files, so that a person can judge them:
// the new-drawing dialog, the colour dialog and its open palette.
// Usage: acad_preview <folder>

#include "acad/newdrawingowner.h"
#include "acad/wdlgacadclrwahl.h"
#include "acad/wdlgacadstart.h"

#include "frame/kv/registryaccess.h"
#include "frame/settings/globals.h"
#include "options/extrasoptions.h"
#include "platform/cadcontrols/acicolorpicker.h"
#include "platform/cadcontrols/acipalettepanel.h"
#include "platform/cadcontrols/controlregistration.h"

#include "preview.h"
#include "tempprefix.h"

#include <QApplication>

namespace {

struct PreviewOwner : acad::NewDrawingOwner
{
    QWidget *ownerWindow() override { return nullptr; }
    void CZEICHNUNG(const QString &) override {}
    void LPROTOTYP(bool) override {}
};

void renderNewDrawing(const testsupport::Preview &preview)
{
    RegistryWrite(QStringLiteral("CU"), options::kExtrasKey, options::kCadTemplate,
                  QStringLiteral("C:\\ZONARA\\SYS\\Korvanel.DWT"));
    PreviewOwner owner;
    WDLGACADSTART dialog(owner);
    dialog.ZEICHNUNGSNAME(QStringLiteral("ZEICHNG"));
    dialog.show();
    QApplication::processEvents();
    preview.save(&dialog, QStringLiteral("wdlgacadstart"));
}

void renderColour(const testsupport::Preview &preview)
{
    WDLGACADCLRWAHL dialog(nullptr, 30, true, false);
    dialog.show();
    QApplication::processEvents();
    preview.save(&dialog, QStringLiteral("wdlgacadclrwahl"));
    auto *picker = dialog.findChild<cadcontrols::AciColorPicker *>();
    picker->showPalette();
    QApplication::processEvents();
    preview.save(picker->paletteWindow(), QStringLiteral("wdlgacadclrwahl-palette"));
}

} // namespace

int main(int argc, char **argv)
{
    const testsupport::Preview preview(argc, argv);
    const testsupport::TempPrefix prefix;
    globals().gcDBKPath = QStringLiteral("C:\\ZONARA\\DBK\\");
    globals().gcSYSPath = QStringLiteral("C:\\ZONARA\\SYS\\");
    const cadcontrols::ControlRegistration controls;
    renderNewDrawing(preview);
    renderColour(preview);
    return 0;
}
