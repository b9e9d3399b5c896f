// The state the window derives from the current record for its pages, the
// form's assign of CFASSUNG, the page registry and the support-path search.

#include "windowfixture.h"

#include "catalogue/pages/findsupportfile.h"
#include "catalogue/pages/pageregistry.h"
#include "catalogue/pages/placeholderpage.h"

#include "gui/mytabcontrol.h"

#include <QPushButton>

namespace {

struct Derived
{
    int topo;
    int lineType;
    bool swHatch, colourHatch, swRs, colourRs, draw;

    friend bool operator==(const Derived &, const Derived &) = default;
};

std::ostream &operator<<(std::ostream &out, const Derived &d)
{
    return out << "NTOPO " << d.topo << " LINIENTYP " << d.lineType << " hatch " << d.swHatch << d.colourHatch
               << " rs " << d.swRs << d.colourRs << " draw " << d.draw;
}

Derived derived(const WDTAOBJVERW &window)
{
    return {window.NTOPO(), window.LINIENTYP(), window.LSWSCHRAFF(), window.LFARBSCHRAFF(), window.LSWRS(),
            window.LFARBRS(), window.findChild<QPushButton *>(QStringLiteral("PBDRAW"))->isEnabled()};
}

TEST_F(ObjectWindowTest, TheStateFollowsTheRecordAndAGroupFirstIsDerivedAtOnce)
{
    addDesignation(QStringLiteral("03000"), 1, QStringLiteral("HA_FL")); // a group with a kind
    addDesignation(QStringLiteral("01000x"), 0, QString());
    addDesignation(QStringLiteral("04444"), 2, QString());                // no variant
    run([&](MYSHELLWINDOW &shell) {
        shell.EXTRASOBJEKTVERWALTUNG();
        WDTAOBJVERW *window = openedWindow(shell);
        ASSERT_TRUE(window);
        // The first record, the group 01000 (its MODE the new record's "MARKI"), before any move.
        EXPECT_EQ(derived(*window), (Derived{99, 1, false, false, false, false, false}));
        EXPECT_EQ(window->TABCONTROL()->tabImage(QStringLiteral("SBL")), 1);

        const struct
        {
            const char *key;
            Derived state;
        } cases[] = {
            {"01000", {99, 1, false, false, false, false, false}},  // group, FLAECHE 0
            {"03000", {1, 0, true, false, false, false, false}},    // group with FLAECHE 1: kept, not drawn
            {"01000x", {99, 0, false, false, false, false, false}}, // characters 3 to 5 make it a group
            {"01110", {1, 0, true, false, false, false, true}},     // HA_FL: FL has no flag
            {"011101", {1, 0, true, true, false, false, true}},     // HF_HF
            {"01120", {1, 0, false, false, true, true, true}},      // RS_RS
            {"02110", {2, 1, false, false, false, false, true}},    // MARKI
            {"02120", {2, 2, false, false, false, false, true}},    // MARKI2
            {"09110", {2, 4, false, false, true, false, true}},     // MARKI6 sets LSWRS
            {"09120", {2, 0, false, false, false, false, true}},    // MARK10 is none of the five
            {"04444", {2, 0, false, false, false, false, true}},    // empty MODE
            {"02210", {3, 0, false, false, false, false, true}},    // PUNKT
        };
        for (const auto &c : cases) {
            window->SELECTOBJECT(QString::fromLatin1(c.key));
            EXPECT_EQ(derived(*window), c.state) << c.key;
        }
        window->SELECTOBJECT(QStringLiteral("01210")); // BS_FL
        EXPECT_TRUE(window->LSWBS());
        EXPECT_FALSE(window->LFARBBS());
        window->SELECTOBJECT(QStringLiteral("15100")); // PO_PO with a symbol
        EXPECT_TRUE(window->LSWPO() && window->LFARBPO());
        EXPECT_FALSE(window->LNOSYMBOL());
        window->SELECTOBJECT(QStringLiteral("01220")); // UM_KO
        EXPECT_TRUE(window->LSWUM() && window->LFARBKO());
        EXPECT_TRUE(window->LNOSYMBOL());

        // The end of the table: no current record. Go-top and go-bottom are no record change.
        auto *table = qobject_cast<xbase::Table *>(window->SERVER());
        table->goBottom();
        EXPECT_EQ(window->NTOPO(), 1) << "still the state of 01220";
        table->skip(1);
        ASSERT_TRUE(table->isEof());
        EXPECT_EQ(derived(*window), (Derived{99, 0, false, false, false, false, true}));
    });
}

TEST(ObjectWindowState, CfassungFollowsItsCommands)
{
    catalogue::ObjectWindowState state;
    EXPECT_EQ(state.CFASSUNG(), QString());
    const struct
    {
        const char *command;
        const char *result;
        bool sw, colour;
    } steps[] = {
        {"+S", "SY", true, false}, {"+F", "SF", true, true}, {"-S", "XF", false, true},
        {"xx", "XF", false, true}, {"+S", "SF", true, true}, {"-F", "SY", true, false},
    };
    for (const auto &step : steps) {
        state.CFASSUNG(QString::fromLatin1(step.command));
        EXPECT_EQ(state.CFASSUNG(), QString::fromLatin1(step.result)) << step.command;
        EXPECT_EQ(state.LSWFASSUNG(), step.sw) << step.command;
        EXPECT_EQ(state.LFARBFASSUNG(), step.colour) << step.command;
    }
    catalogue::ObjectWindowState other;
    other.CFASSUNG(QStringLiteral("?"));
    EXPECT_EQ(other.CFASSUNG(), QStringLiteral("XY")) << "an empty text becomes XY first";
}

TEST_F(ObjectWindowTest, FindSupportFileReturnsTheFolderAsWritten)
{
    prefix.writeFile(QStringLiteral("C:\\ZONARA\\GFK\\ZA_BAUM.DWG"), "dwg");
    prefix.writeFile(QStringLiteral("C:\\ZONARA\\DGM\\ZA_BAUM.DWG"), "dwg");
    prefix.writeFile(QStringLiteral("C:\\ZONARA\\DGM\\plan.dwg.DWG"), "dwg");
    const QStringList folders{QStringLiteral("C:\\ZONARA\\MNU"), QStringLiteral("c:\\zonara\\gfk"),
                              QStringLiteral("C:\\ZONARA\\DGM\\")};
    const struct
    {
        QStringList folders;
        const char *file;
        const char *found;
    } cases[] = {
        {folders, "ZA_BAUM", "c:\\zonara\\gfk"},       // the first that holds it, as written
        {folders, "za_baum.DWG", "c:\\zonara\\gfk"},   // the name already ends in ".DWG"
        {folders, "plan.dwg", "C:\\ZONARA\\DGM\\"},    // ".dwg" is not ".DWG": searched as plan.dwg.DWG
        {folders, "FEHLT", ""},
        {{}, "ZA_BAUM", ""},
        {{QStringLiteral("\\ZONARA\\DGM")}, "ZA_BAUM", "\\ZONARA\\DGM"}, // made absolute on the current drive
    };
    for (const auto &c : cases)
        EXPECT_EQ(FINDSUPPORTFILE(c.folders, QString::fromLatin1(c.file), QStringLiteral("DWG")), QString::fromLatin1(c.found))
            << c.file;
}

TEST_F(ObjectWindowTest, ThePageRegistryCreatesByNameAndStandsInForTheMissing)
{
    catalogue::PageRegistry &registry = catalogue::PageRegistry::instance();
    EXPECT_TRUE(registry.contains(u"wdtaobjverwsymbole"));
    QWidget owner;
    std::unique_ptr<catalogue::CataloguePage> page(registry.create(QStringLiteral("WdtaObjVerwSymbole"), &owner, QStringLiteral("Symbol")));
    EXPECT_TRUE(qobject_cast<RecordingPage *>(page.get()));
    std::unique_ptr<catalogue::CataloguePage> missing(registry.create(QStringLiteral("WDTAOBJVERWLAYER"), &owner, QStringLiteral("Layer")));
    ASSERT_TRUE(qobject_cast<catalogue::PlaceholderPage *>(missing.get()));
    EXPECT_TRUE(missing->ALLCONTROLSDISABLED());
    EXPECT_EQ(missing->objectName(), QStringLiteral("WDTAOBJVERWLAYER"));
}

} // namespace
