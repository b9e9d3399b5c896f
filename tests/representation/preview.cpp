// Renders the object-management window on its offset-polyline page and its
// polyline-section page into PNG files for a person to look at: the real
// start on a temporary prefix with the shipped catalogue, the pages on a
// public green space drawn with offset polylines and on an area whose edge
// signature is made of polyline sections; the symbol page on a height
// reference point and on the green space, their blocks saved by the CAD system;
// the hatch page with a pattern file of our own, a pattern picked for each half;
// the edge-signature and wide/narrow pages on a residential and a mixed area;
// the area page on areas of several variants and on a line;
// the line page on lines of every code with a sub-page, a group and an area.
// Usage: representation_preview <folder>

#include "catalogue/objectpages/objectpages.h"
#include "catalogue/profiles/profilecatalogueservices.h"
#include "catalogue/profiles/templatetable.h"
#include "catalogue/services/dbfestsetz.h"
#include "catalogue/services/designationtable.h"
#include "catalogue/window/wdtaobjverw.h"
#include "catalogue/pages/cataloguepage.h"
#include "representation/representationpages.h"

#include "frame/myshellwindow.h"
#include "gui/mytabcontrol.h"

#include "tables/ensuredictionarytables.h"

#include "acad/acadsetprop.h"
#include "cadsim/acadapplication.h"
#include "cadsim/cadsystem.h"
#include "cadsim/dwgfile.h"
#include "platform/automation/automationref.h"
#include "platform/cadcontrols/controlregistration.h"
#include "platform/registry/registry.h"
#include "platform/ui/scriptedui.h"

#include "preview.h"
#include "shellpreview.h"
#include "tempprefix.h"

#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QListWidget>
#include <QRadioButton>

namespace {

const QString kGreen = QStringLiteral("15100");    // PO_PO, with its distances and widths
const QString kSections = QStringLiteral("01220"); // made an area with polyline sections here
const QString kGroup = QStringLiteral("01000");
const QString kEdge = QStringLiteral("01120");     // RS_RS, given its blocks and corners here
const QString kWide = QStringLiteral("01210");     // BS_FL with the block ZA_BSMI
const QString kSupport = QStringLiteral("C:\\ZONARA\\SUPPORT");
const QString kHatchFill = QStringLiteral("01110");  // HA_FL as shipped
const QString kOutline = QStringLiteral("09100");    // made UM_HF here, b/w on the neutral layer
const QString kLine = QStringLiteral("02110");       // MARKI
const QString kPolyline = QStringLiteral("02110"); // MARKI
const QString kDouble = QStringLiteral("02120");   // MARKI2, left
const QString kParking = QStringLiteral("09120");  // MARK10
const QString kEdgeSignature = QStringLiteral("09110"); // MARKI6
const QString kBlocks = QStringLiteral("09130");   // made a line with start and end blocks here
const QString kTriple = QStringLiteral("15110");   // made a triple polyline here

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

// An area whose variants the area page shows in a special way.
void prepareAreaModes()
{
    DBOBJVERW designations;
    if (catalogue::seekKey(designations, kOutline)) {
        designations.setValue(catalogue::field::MODE, QStringLiteral("UM_HF"));
        designations.setValue(catalogue::field::DARST_N_SW, QStringLiteral("1"));
        designations.save();
    }
}

const QString kHeightPoint = QStringLiteral("02210"); // a point with its block ZA_HOEHE, scale-dependent
const QString kSymbols = QStringLiteral("C:\\ZONARA\\SUPPORT");

// The blocks of the height reference point and of the green space, saved by
// the CAD system into the support folder, which the window reads when it opens.
void prepareSymbols(const testsupport::TempPrefix &prefix, cadsim::CadSystem &cad)
{
    QDir().mkpath(prefix.host(kSymbols));
    const kv::AutomationRef document = kv::AutomationRef(cad.application()).getObject(QStringLiteral("ActiveDocument"));
    for (const char *block : {"ZA_HOEHE", "ZA_GRUEN"})
        document.call(QStringLiteral("SaveAs"), {kSymbols + u'\\' + QString::fromLatin1(block) + QStringLiteral(".DWG")});
    ACADSETPROP(QStringLiteral("SUPPORTPATH"), kSymbols);
    DBOBJVERW designations;
    if (!catalogue::seekKey(designations, kHeightPoint))
        return;
    designations.setValue(catalogue::field::S_WIN, QStringLiteral("90"));
    designations.save();
}

const QString kHatched = QStringLiteral("011101"); // HF_HF, hatched in both halves

// A pattern file of our own in the support folder.
void preparePatterns(const testsupport::TempPrefix &prefix)
{
    prefix.writeFile(kSymbols + QStringLiteral("\\GEMEINDE.PAT"),
                     "*DIAGONAL,Linien unter 45 Grad\r\n45, 0,0, 0,3\r\n"
                     "*KREUZ,Kreuz aus zwei Scharen\r\n0, 0,0, 0,4\r\n90, 0,0, 0,4\r\n"
                     "*STRICHE,Gestrichelt\r\n0, 0,0, 2,3, 4,-2\r\n"
                     "*GR\xdcNFL\xc4" "CHE,Punkte und Linien\r\n0, 0,0, 1,3, 0,-2\r\n45, 0,0, 0,6\r\n");
}

// Picks a pattern of the file as the user does: the file chosen, the pattern double-clicked.
void pickPattern(QWidget *page, const QString &target, const QString &pattern)
{
    page->findChild<QRadioButton *>(target)->click();
    auto *files = page->findChild<QListWidget *>(QStringLiteral("LSTFILES"));
    files->setCurrentRow(0);
    auto *patterns = page->findChild<QListWidget *>(QStringLiteral("LSTMUSTER"));
    const QList<QListWidgetItem *> found = patterns->findItems(pattern, Qt::MatchStartsWith);
    if (found.isEmpty())
        return;
    patterns->setCurrentItem(found.first());
    emit patterns->itemDoubleClicked(found.first());
}

// A line with start and end blocks and a triple polyline, for the line page's sub-pages.
void prepareLines()
{
    DBOBJVERW designations;
    const QList<QPair<QString, QList<QPair<QStringView, QVariant>>>> lines{
        {kBlocks,
         {{catalogue::field::FLAECHE, 2}, {catalogue::field::MODE, QStringLiteral("MARKI3")},
          {catalogue::field::SYMB, QStringLiteral("ZA_PFEIL")}, {catalogue::field::SYMB2, QStringLiteral("ZA_PFEIL")}}},
        {kTriple,
         {{catalogue::field::FLAECHE, 2}, {catalogue::field::MODE, QStringLiteral("MARKI9")},
          {catalogue::field::RSFP1ABR, QStringLiteral("0.5")}, {catalogue::field::RSFP1VSZ, 1},
          {catalogue::field::RSFP3ABR, QStringLiteral("1.0")}, {catalogue::field::RSFP3VSZ, -1}}},
    };
    for (const auto &[key, fields] : lines) {
        if (!catalogue::seekKey(designations, key))
            continue;
        for (const auto &[name, value] : fields)
            designations.setValue(name, value);
        designations.save();
    }
}

// A support folder with drawings of the line blocks the catalogue names, and
// the CAD system's support path on it, so the sub-pages' previews show them.
void prepareSupportDrawings(const testsupport::TempPrefix &prefix)
{
    const QString &folder = kSymbols;
    QDir().mkpath(prefix.host(folder));
    for (const QString &block : {QStringLiteral("ZA_STELLPL"), QStringLiteral("ZA_BAUM"), QStringLiteral("ZA_PFEIL")})
        cadsim::DwgFile{cadsim::DwgFile::kMagic2000, cadsim::DwgFile::sketch(block)}.write(
            prefix.host(folder + u'\\' + block + QStringLiteral(".DWG")));
    ACADSETPROP(QStringLiteral("SUPPORTPATH"), folder);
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

    testsupport::runShellPreview(prefix, QSize(1280, 800), [&](MYSHELLWINDOW &shellWindow) {
        MYSHELLWINDOW *shell = &shellWindow;
        prepareSections();
        prepareEdge();
        // The wide form's block, saved by the CAD system into its support path.
        QDir().mkpath(prefix.host(kSupport));
        kv::AutomationRef(cad.application())
            .getObject(QStringLiteral("ActiveDocument"))
            .call(QStringLiteral("SaveAs"), {kSupport + QStringLiteral("\\za_bsmi.dwg")});
        ACADSETPROP(QStringLiteral("SUPPORTPATH"), kSupport);
        prepareAreaModes();
        prepareSymbols(prefix, cad);
        preparePatterns(prefix);
        prepareLines();
        prepareSupportDrawings(prefix);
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
            for (const auto &[key, name] : {std::pair{kHatchFill, "area-page-ha-fl"}, {kSections, "area-page-ps-ko"},
                                            {kOutline, "area-page-um-hf"}, {kLine, "area-page-line"}}) {
                window->SELECTOBJECT(key);
                window->CHKPBSAVE();
                preview.save(window, QString::fromLatin1(name));
            }
            // The line page with each of its sub-pages, and on an area.
            window->TABCONTROL()->setCurrentIndex(2);
            const QList<QPair<QString, QString>> lines{{kPolyline, QStringLiteral("line-page")},
                                                      {kDouble, QStringLiteral("line-page-double")},
                                                      {kTriple, QStringLiteral("line-page-triple")},
                                                      {kGroup, QStringLiteral("line-page-group")},
                                                      {kEdgeSignature, QStringLiteral("line-page-edge-signature")},
                                                      {kBlocks, QStringLiteral("line-page-blocks")},
                                                      {kParking, QStringLiteral("line-page-parking")},
                                                      {kGreen, QStringLiteral("line-page-area")}};
            for (const auto &[key, name] : lines) {
                window->SELECTOBJECT(key);
                window->CHKPBSAVE();
                preview.save(window, name);
            }
            window->SELECTOBJECT(kHeightPoint);
            window->TABCONTROL()->setCurrentIndex(3);
            window->CHKPBSAVE();
            preview.save(window, QStringLiteral("symbol-page"));
            window->SELECTOBJECT(kGreen);
            window->CHKPBSAVE();
            preview.save(window, QStringLiteral("symbol-page-area"));
            window->SELECTOBJECT(kHatched);
            window->TABCONTROL()->setCurrentIndex(4);
            QWidget *hatch = window->page(5);
            pickPattern(hatch, QStringLiteral("RDBFARBE"), QStringLiteral("DIAGONAL"));
            pickPattern(hatch, QStringLiteral("RDBSW"), QStringLiteral("KREUZ"));
            window->CHKPBSAVE();
            preview.save(window, QStringLiteral("hatch-page"));
        }
    });
    return 0;
}
