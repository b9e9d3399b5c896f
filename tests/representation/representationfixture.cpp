/*
 * Sets up and tears down the shared page registry around each representation test, and offers
 * helpers that read a window's state. The constructor drops whatever is registered under the
 * symbol page's name, then registers the representation pages. The destructor removes those page
 * classes again, because the registry is a single instance that would otherwise carry them into
 * the next test. The control-name lists give halfState the controls of each half, frame first.
 */
#include "representationfixture.h"

#include "catalogue/pages/pageregistry.h"
#include "catalogue/window/objverwtabs.h"

#include "gui/mytabcontrol.h"
#include "representation/representationpages.h"

#include "acad/acadsetprop.h"
#include "cadsim/acadapplication.h"
#include "platform/automation/automationref.h"
#include "platform/cadcontrols/dwgthumbnailwidget.h"

#include "typing.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

const QString RepresentationTest::kFolderA = QStringLiteral("C:\\ZONARA\\SUPPORT\\A");
const QString RepresentationTest::kFolderB = QStringLiteral("C:\\ZONARA\\SUPPORT\\B");

// The black-and-white and colour lists pair entry by entry (GRB5 with GRB4, RS_PW_2 with RS_PW_1),
// so one index names the same control in either half.
const QStringList RepresentationTest::kOffsetSw{"GRB5", "TXTVERSATZ1", "RS_VSZP2", "TXTBREITE1", "RS_PW_2"};
const QStringList RepresentationTest::kOffsetColour{"GRB4", "TXTVERSATZF", "RS_VSZP1", "TXTBREITEF", "RS_PW_1"};
const QStringList RepresentationTest::kSectionSw{"RBGSW",     "FTABSTANDSW", "RS_VSZ",      "FTLINIESW",
                                                 "FTIDEALSW", "RS_EINH",     "FTLBREITESW", "RS_PW_2"};
const QStringList RepresentationTest::kSectionColour{"RBG_F",     "FTABSTAND_F", "RS_VSZ_F",    "FTLINIE_F",
                                                     "FTIDEAL_F", "RS_EINH_F",   "FTLBREITE_F", "RS_PW_1"};

// Pairing holds here too, e.g. RS_BLK with RS_BLK_F and RS_VSZ with RS_VSZ_F.
const QStringList RepresentationTest::kEdgeSw{
    "RDBSW",           "FTNAMESW",          "RS_BLK",          "PBSUCHEDWGSW",          "FTIDEALSW",
    "RS_EINH",         "FTABSTRANDSW",      "RS_VSZ",          "FTDARSTELLUNGSW",       "FTLINIEDARSTELLUNGSW",
    "FTGESCHLOSSENSW", "FTMITECKSW",        "FTOHNEECKSW",     "RDBKONTURGESCHLOSSENSW", "RDBKONTUROFFENSW",
    "RDBOHNEECKELEMENTSW"};
const QStringList RepresentationTest::kEdgeColour{
    "RDBF",          "TXTBLOCK",      "RS_BLK_F",      "PBSUCHEDWGF",          "TXTABSTAND",
    "RS_EINH_F",     "TXTABSTRAND",   "RS_VSZ_F",      "FTDARSTELLUNG",        "FTLINIEDARSTELLUNG",
    "FTGESCHLOSSEN", "FTMITECK",      "FTOHNEECK",     "RDBKONTURGESCHLOSSENF", "RDBKONTUROFFENF",
    "RDBOHNEECKELEMENTF"};
const QStringList RepresentationTest::kWideSw{"GRBSW", "FTBREITSW",   "RS_BLK",    "PBSUCHESW",
                                              "OCXSW", "FTSCHMAL_SW", "BS_LIN_SW", "PBSUCHELTP_SW"};
const QStringList RepresentationTest::kWideColour{"GRBF", "FTBREITF",   "RS_BLK_F", "PBSUCHEF",
                                                  "OCXF", "FTSCHMAL_F", "BS_LIN_F", "PBSUCHELTP_F"};

RepresentationTest::RepresentationTest()
{
    catalogue::PageRegistry::instance().remove(u"WDTAOBJVERWSYMBOLE");
    representation::registerRepresentationPages();
}

RepresentationTest::~RepresentationTest()
{
    catalogue::PageRegistry::instance().remove(u"WDTAOBJVERWDARSTELLUNG");
    catalogue::PageRegistry::instance().remove(u"WDTAOBJVERWVP");
    catalogue::PageRegistry::instance().remove(u"WDTAOBJVERWDARSTRSPOLY");
    catalogue::PageRegistry::instance().remove(u"WDTAOBJVERWRS");
    catalogue::PageRegistry::instance().remove(u"WDTAOBJVERWDARSTELLUNGBS");
    catalogue::PageRegistry::instance().remove(u"WDTAOBJVERWDARSTELLUNGLIN");
    catalogue::PageRegistry::instance().remove(u"WDTAOBJVERWSCHRAFF");
}

void RepresentationTest::prepareSupportPath()
{
    for (const QString &folder : {kFolderA, kFolderB})
        ASSERT_TRUE(QDir().mkpath(prefix.host(folder)));
    // Only the second folder gets a drawing (baum1.dwg, saved from the CAD system's active
    // document), so finding BAUM1 means searching past the first path entry, where nothing is
    // written here.
    kv::AutomationRef(cad->application())
        .getObject(QStringLiteral("ActiveDocument"))
        .call(QStringLiteral("SaveAs"), {kFolderB + QStringLiteral("\\baum1.dwg")});
    ACADSETPROP(QStringLiteral("SUPPORTPATH"), kFolderA + u';' + kFolderB);
}

void RepresentationTest::registerTestPage(const catalogue::PageRegistry::Factory &factory)
{
    catalogue::PageRegistry::instance().add(QStringLiteral("WDTAOBJVERWSYMBOLE"), factory);
}

// page() counts one above the 0-based tab index: page 7 is tab index 6, the offset-polyline tab,
// and page 9 is index 8, the section tab.
catalogue::CataloguePage *RepresentationTest::offsetPage(const WDTAOBJVERW &window)
{
    return window.page(7);
}

catalogue::CataloguePage *RepresentationTest::sectionPage(const WDTAOBJVERW &window)
{
    return window.page(9);
}

QString RepresentationTest::halfState(const QWidget &page, const QStringList &controls)
{
    // Counts the listed controls that are enabled. With kOffsetSw's 5 names, 5 gives "an", 0 gives
    // "aus" and 3 gives "gemischt". An empty list gives "an", because 0 equals its size and that
    // comparison runs first.
    const qsizetype on = enabled(page, controls).size();
    return on == controls.size() ? QStringLiteral("an") : on == 0 ? QStringLiteral("aus") : QStringLiteral("gemischt");
}

QStringList RepresentationTest::tabSymbols()
{
    QStringList symbols;
    // Keeps the order of kObjVerwTabs, which tabImages walks to report one image per tab.
    for (const catalogue::ObjVerwTab &tab : catalogue::kObjVerwTabs)
        symbols.append(QString::fromUtf8(tab.symbol));
    return symbols;
}

QList<int> RepresentationTest::tabImages(const WDTAOBJVERW &window)
{
    QList<int> images;
    // Each tab is looked up by its symbol, not by position.
    for (const QString &symbol : tabSymbols())
        images.append(window.TABCONTROL()->tabImage(symbol));
    return images;
}

bool RepresentationTest::saveButtonOn(const WDTAOBJVERW &window)
{
    return window.findChild<QPushButton *>(QStringLiteral("PBSAVE"))->isEnabled();
}

void RepresentationTest::retype(QWidget *edit, const QString &text)
{
    ASSERT_TRUE(edit);
    edit->setFocus();
    // Ctrl+A selects the whole text and Delete clears it, so the typed text replaces the old value
    // instead of being inserted into it.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    testsupport::typeText(edit, text);
}
