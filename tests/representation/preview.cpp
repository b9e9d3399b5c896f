// Renders the object-management window on its offset-polyline page and its
// polyline-section page into PNG files for a person to look at: the real
// start on a temporary prefix with the shipped catalogue, the pages on a
// public green space drawn with offset polylines and on an area whose edge
// signature is made of polyline sections.
// Its edge-signature and wide/narrow pages on a residential and a mixed area.
// The area page on areas of several variants and on a line.
// Usage: representation_preview <folder>

#include "catalogue/objectpages/objectpages.h"
#include "catalogue/profiles/profilecatalogueservices.h"
#include "catalogue/profiles/templatetable.h"
#include "catalogue/services/dbfestsetz.h"
#include "catalogue/services/designationtable.h"
#include "catalogue/window/wdtaobjverw.h"
#include "representation/representationpages.h"

#include "frame/closewindow.h"
#include "frame/myshellwindow.h"
#include "frame/mytabcontrol.h"
#include "frame/start/kor2000.h"

#include "tables/ensuredictionarytables.h"

#include "acad/acadsetprop.h"
#include "cadsim/acadapplication.h"
#include "cadsim/cadsystem.h"
#include "platform/automation/automationref.h"
#include "platform/cadcontrols/controlregistration.h"
#include "platform/registry/registry.h"
#include "platform/ui/scriptedui.h"

#include "preview.h"
#include "tempprefix.h"

#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

const QString kGreen = QStringLiteral("15100");    // PO_PO, with its distances and widths
const QString kSections = QStringLiteral("01220"); // made an area with polyline sections here
const QString kGroup = QStringLiteral("01000");
const QString kEdge = QStringLiteral("01120");     // RS_RS, given its blocks and corners here
const QString kWide = QStringLiteral("01210");     // BS_FL with the block ZA_BSMI
const QString kSupport = QStringLiteral("C:\\ZONARA\\SUPPORT");
const QString kHatchFill = QStringLiteral("01110");  // HA_FL as shipped
const QString kNoVariant = QStringLiteral("011101"); // made KO_KO here
const QString kOutline = QStringLiteral("09100");    // made UM_HF here, b/w on the neutral layer
const QString kLine = QStringLiteral("02110");       // MARKI

// The urban area drawn with an edge signature of polyline sections in black and white.
void prepareSections()
{
    DBOBJVERW designations;
    if (!catalogue::seekKey(designations, kSections))
        return;
    const QList<QPair<QStringView, QString>> fields{
        {catalogue::field::MODE, QStringLiteral("PS_KO")},    {catalogue::field::RS_VSZ, QStringLiteral("-0.5")},
        {catalogue::field::RS_EINH, QStringLiteral("4")},     {catalogue::field::RS_PW_2, QStringLiteral("0.35")},
        {catalogue::field::RS_VSZ_F, QStringLiteral("0.5")},  {catalogue::field::RS_EINH_F, QStringLiteral("4")},
        {catalogue::field::RS_PW_1, QStringLiteral("0.5")}};
    for (const auto &[name, value] : fields)
        designations.setValue(name, value);
    designations.save();
}

// The residential area's edge signature: corner elements in black and white, a closed colour contour.
void prepareEdge()
{
    DBOBJVERW designations;
    if (!catalogue::seekKey(designations, kEdge))
        return;
    const QList<QPair<QStringView, QVariant>> fields{
        {catalogue::field::RS_BLK, QStringLiteral("BAUM1")},   {catalogue::field::RS_VSZ, QStringLiteral("1")},
        {catalogue::field::RS_ABST0, QStringLiteral("F")},     {catalogue::field::RSNB1ECKE, 1.0},
        {catalogue::field::RS_EBLK_SW, QStringLiteral("ECKE")}, {catalogue::field::RSECKDREH, QStringLiteral("T")},
        {catalogue::field::RS_BLK_F, QStringLiteral("BAUM1")}, {catalogue::field::RS_ABST0_F, QStringLiteral("T")},
        {catalogue::field::RSNB1ECKEF, 0.0}};
    for (const auto &[name, value] : fields)
        designations.setValue(name, value);
    designations.save();
}

// Two areas whose variants the area page shows in its special ways.
void prepareAreaModes()
{
    DBOBJVERW designations;
    if (catalogue::seekKey(designations, kNoVariant)) {
        designations.setValue(catalogue::field::MODE, QStringLiteral("KO_KO"));
        designations.save();
    }
    if (catalogue::seekKey(designations, kOutline)) {
        designations.setValue(catalogue::field::MODE, QStringLiteral("UM_HF"));
        designations.setValue(catalogue::field::DARST_N_SW, QStringLiteral("1"));
        designations.save();
    }
}

} // namespace

int main(int argc, char **argv)
{
    const testsupport::Preview preview(argc, argv);
    const testsupport::TempPrefix prefix;
    tables::ensureDictionaryTables();
    catalogue::ensureTemplateTable();
    catalogue::installCatalogueServices();
    prefix.writeFile(QStringLiteral("C:\\ZONARA\\SYS\\VERSION.DAT"), "5 160502");
    cadsim::CadSystem cad(kv::Registry::instance());
    cad.install();
    const cadcontrols::ControlRegistration controls;
    kv::ScriptedUi ui;
    kv::UiScope scope(ui.services());
    WDTAOBJVERW::registerWindowClass();
    catalogue::registerObjectPages();
    representation::registerRepresentationPages();

    frame::StartEnvironment environment;
    environment.programPath = QStringLiteral("/opt/korvanel/bin/korvanel");
    environment.activationFolder = prefix.path() + QStringLiteral("/services");
    environment.serveOnBus = false;
    KOR2000 application(environment);
    application.setMessageLoop([&] {
        MYSHELLWINDOW *shell = application.APPLICATIONWINDOW();
        shell->showNormal();
        shell->resize(1280, 800);
        frame::closeWindow(shell->NPROJEKTLADEN());
        prepareSections();
        prepareEdge();
        // The wide form's block, saved by the CAD system into its support path.
        QDir().mkpath(prefix.host(kSupport));
        kv::AutomationRef(cad.application())
            .getObject(QStringLiteral("ActiveDocument"))
            .call(QStringLiteral("SaveAs"), {kSupport + QStringLiteral("\\za_bsmi.dwg")});
        ACADSETPROP(QStringLiteral("SUPPORTPATH"), kSupport);
        prepareAreaModes();
        shell->EXTRASOBJEKTVERWALTUNG(kGreen, QStringLiteral("VP"));
        QMdiSubWindow *frame = shell->mdiArea()->activeSubWindow();
        auto *window = frame ? qobject_cast<WDTAOBJVERW *>(frame->widget()) : nullptr;
        if (window) {
            window->CHKPBSAVE();
            preview.save(window, QStringLiteral("offset-page"));
            window->SELECTOBJECT(kGroup);
            window->CHKPBSAVE();
            preview.save(window, QStringLiteral("offset-page-group"));
            window->SELECTOBJECT(kSections);
            window->TABCONTROL()->setCurrentIndex(8);
            window->CHKPBSAVE();
            preview.save(window, QStringLiteral("section-page"));
            window->SELECTOBJECT(kEdge);
            window->TABCONTROL()->setCurrentIndex(5);
            window->CHKPBSAVE();
            preview.save(window, QStringLiteral("edge-page"));
            window->SELECTOBJECT(kWide);
            window->TABCONTROL()->setCurrentIndex(7);
            window->CHKPBSAVE();
            preview.save(window, QStringLiteral("wide-page"));
            window->TABCONTROL()->setCurrentIndex(1);
            for (const auto &[key, name] : {std::pair{kHatchFill, "area-page-ha-fl"}, {kNoVariant, "area-page-ko-ko"},
                                            {kOutline, "area-page-um-hf"}, {kLine, "area-page-line"}}) {
                window->SELECTOBJECT(key);
                window->CHKPBSAVE();
                preview.save(window, QString::fromLatin1(name));
            }
        }
        shell->close();
    });
    application.START();
    return 0;
}
