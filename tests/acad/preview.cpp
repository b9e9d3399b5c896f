// Renders the bridge's dialogs into PNG files, so that a person can judge them:
// the new-drawing dialog, the colour dialog and its open palette, the block
// chooser with nine previews of drawings the simulated CAD system saved.
// Usage: acad_preview <folder>

#include "acad/newdrawingowner.h"
#include "acad/wdlgacadclrwahl.h"
#include "acad/wdlgacadstart.h"
#include "acad/wdlgdwgchoice.h"

#include "cadsim/dwgfile.h"

#include "gui/registryaccess.h"
#include "settings/globals.h"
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

void renderBlockChoice(const testsupport::Preview &preview, const testsupport::TempPrefix &prefix)
{
    const QString folder = QStringLiteral("C:\\ZONARA\\GFK\\");
    for (const char *name : {"Baum_Laub.dwg", "Baum_Nadel.dwg", "Laterne.dwg", "Parkplatz.dwg", "Spielplatz.dwg",
                             "Stellplatz_Behindert.dwg", "Strauch.dwg", "Wegweiser.dwg", "Zaun_Ende.dwg",
                             "Zaun_Start.dwg", "Zufahrt.dwg", "Zugang.dwg"}) {
        const QString file = QString::fromLatin1(name);
        const cadsim::DwgFile drawing{cadsim::DwgFile::kMagic2000, cadsim::DwgFile::sketch(file)};
        drawing.write(prefix.host(folder + file));
    }
    WDLGDWGCHOICE dialog(nullptr, {folder});
    dialog.show();
    QApplication::processEvents();
    preview.save(&dialog, QStringLiteral("wdlgdwgchoice"));
    dialog.OCXDWG5CLICK();
    QApplication::processEvents();
    preview.save(&dialog, QStringLiteral("wdlgdwgchoice-slot5"));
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
    renderBlockChoice(preview, prefix);
    return 0;
}
