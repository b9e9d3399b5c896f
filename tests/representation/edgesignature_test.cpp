// The edge-signature page "Randsignaturen" in the real window: which halves
// the owner's state switches on, what the corner treatments, the rotate boxes,
// the block choices and the take-over write, and what a record outside the
// corner table shows.

#include "representationfixture.h"

#include "catalogue/services/designationtable.h"
#include "representation/wdtaobjverwrs.h"

#include "frame/myshellwindow.h"
#include "gui/mytabcontrol.h"

#include "xbase/table.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

namespace field = catalogue::field;

// Each key is registered as a designation in the constructor, and prepare() writes its fields;
// kGroup is added with 0 and no kind, and the first test expects both halves off for it.
const QString kGroup = QStringLiteral("45000");
const QString kWithCorner = QStringLiteral("45110");  // RS_RS, both halves "mit Eckelement"
const QString kBlank = QStringLiteral("45120");       // RS_RS as a new record leaves it: RS_ABST0 blank
const QString kUsBs = QStringLiteral("45130");        // US_BS: both halves, closed contours
const QString kLine = QStringLiteral("45140");        // MARKI6: black and white only
const QString kPlainLine = QStringLiteral("45150");   // MARKI
const QString kFill = QStringLiteral("45160");        // FL_FL with a closed contour
const QString kOutside = QStringLiteral("45170");     // RS_RS, "X" and "F" with corner count 5

// Used as an index into tabImages() and to bring the page to the front with setCurrentIndex.
constexpr int kEdgeTab = 5; // 0-based index of "Randsignaturen"

// The names of one half's controls, by the sets the page switches.
struct HalfNames
{
    // Object names read by halfState as the first part of sets(), the "main" set.
    QStringList main;
    // Second part of sets(), the minimum spacing set.
    QStringList minimum;
    // Third part of sets(); it also holds the rotate box, so the rotate box turns on and off with
    // the corner set.
    QStringList corner;
    // pressed() returns index + 1, and the picture-button test clicks by index 0 to 2, so this
    // order must match both.
    QStringList treatments; // geschlossen, mit Eckelement, ohne Eckelement
    // Object names that control<>() looks up on the page, in the same order as the initializer
    // lists below.
    const char *rotate;
    const char *block;
    const char *cornerBlock;
    const char *chooseBlock;
    const char *chooseCornerBlock;
    const char *takeOver;
    // Record fields read directly through xbase::Table to check what a control wrote.
    QStringView contour;
    QStringView cornerCount;
    QStringView rotation;
    QStringView blockField;
    QStringView cornerBlockField;
};

class EdgeSignatureTest : public RepresentationTest
{
protected:
    // The names and fields of the halves.
    static const HalfNames &swHalf()
    {
        // Built once as a function-local static, so the tests can compare addresses such as half
        // == &swHalf() and get the same object on every call.
        static const HalfNames names{
            kEdgeSw,
            {"FTABSTZWISW", "RS_MIN"},
            {"FTDARSTELLUNGECKELEMENTSW", "FTECKBLOCKSW", "RS_EBLK_SW", "PBNEHMEEBLKSW", "PBSUCHEEBLKSW", "CHKDREHSW"},
            {"RDBKONTURGESCHLOSSENSW", "RDBKONTUROFFENSW", "RDBOHNEECKELEMENTSW"},
            "CHKDREHSW", "RS_BLK", "RS_EBLK_SW", "PBSUCHEDWGSW", "PBSUCHEEBLKSW", "PBNEHMEEBLKSW",
            field::RS_ABST0, field::RSNB1ECKE, field::RSECKDREH, field::RS_BLK, field::RS_EBLK_SW};
        return names;
    }
    static const HalfNames &colourHalf()
    {
        // Same layout as swHalf() but with the colour controls and fields; only the rotate field's
        // stored value ("F") differs between the halves in prepare().
        static const HalfNames names{
            kEdgeColour,
            {"TXTABSTZWI", "RS_MIN_F"},
            {"FTDARSTELLUNGECKELEMENTF", "FTECKBLOCKF", "RS_EBLK_F", "PBNEHMEEBLKF", "PBSUCHEEBLKF", "CHKDREHF"},
            {"RDBKONTURGESCHLOSSENF", "RDBKONTUROFFENF", "RDBOHNEECKELEMENTF"},
            "CHKDREHF", "RS_BLK_F", "RS_EBLK_F", "PBSUCHEDWGF", "PBSUCHEEBLKF", "PBNEHMEEBLKF",
            field::RS_ABST0_F, field::RSNB1ECKEF, field::RSECKDREHF, field::RS_BLK_F, field::RS_EBLK_F};
        return names;
    }

    // The second argument is 0 for the group, 1 for the RS_RS, US_BS and FL_FL records and 2 for
    // the MARKI lines; kBlank and kPlainLine get no fields in prepare(), so they keep what a new
    // record has.
    EdgeSignatureTest()
    {
        addDesignation(kGroup, 0, QString());
        addDesignation(kWithCorner, 1, QStringLiteral("RS_RS"));
        addDesignation(kBlank, 1, QStringLiteral("RS_RS"));
        addDesignation(kUsBs, 1, QStringLiteral("US_BS"));
        addDesignation(kLine, 2, QStringLiteral("MARKI6"));
        addDesignation(kPlainLine, 2, QStringLiteral("MARKI"));
        addDesignation(kFill, 1, QStringLiteral("FL_FL"));
        addDesignation(kOutside, 1, QStringLiteral("RS_RS"));
    }

    // The values here drive every expectation: contour "F" with corner count 1 is the "mit
    // Eckelement" pair that button 1 writes, "T" is "geschlossen", and kOutside's "X" and count 5
    // match no button.
    void prepare()
    {
        prepareSupportPath();
        // RSECKDREH "T" and RSECKDREHF "F" give the checked and unchecked rotate boxes that the
        // rotate test starts from.
        putFields(kWithCorner, {{"RS_ABST0", "F"}, {"RSNB1ECKE", 1.0}, {"RS_ABST0_F", "F"}, {"RSNB1ECKEF", 1.0},
                                {"RS_BLK", "BAUM1"}, {"RS_EBLK_SW", "ECKE"}, {"RS_EBLK_F", "ECKEF"},
                                {"RSECKDREH", "T"}, {"RSECKDREHF", "F"}});
        putFields(kUsBs, {{"RS_ABST0", "T"}, {"RS_ABST0_F", "T"}});
        putFields(kLine, {{"RS_ABST0", "T"}});
        putFields(kFill, {{"RS_ABST0", "T"}, {"RS_ABST0_F", "T"}});
        putFields(kOutside, {{"RS_ABST0", "X"}, {"RS_ABST0_F", "F"}, {"RSNB1ECKEF", 5.0}});
    }

    // prepare() must run before openOn so the window reads the fields it writes; the one CHKPBSAVE
    // call stands in for a tick so the page state is settled before the test checks it, and a null
    // window is passed on for the caller to assert.
    WDTAOBJVERW *openEdgePage(MYSHELLWINDOW &shell, const QString &key)
    {
        prepare();
        WDTAOBJVERW *window = openOn(shell, key, QStringLiteral("RS"));
        if (window)
            window->CHKPBSAVE(); // the timer's tick
        return window;
    }

    // qobject_cast returns null if page 6 is not the edge page, which each test asserts before
    // use.
    static WDTAOBJVERWRS *edgePage(const WDTAOBJVERW &window) { return qobject_cast<WDTAOBJVERWRS *>(window.page(6)); }

    // The pressed picture button of a half: 1 geschlossen, 2 mit Eckelement, 3 ohne Eckelement, 0 none.
    static int pressed(const QWidget &page, const HalfNames &half)
    {
        // The first checked button wins; with "ohne Eckelement" checked, index 2 is found and 3 is
        // returned.
        for (int i = 0; i < half.treatments.size(); ++i) {
            if (page.findChild<QToolButton *>(half.treatments.at(i))->isChecked())
                return i + 1;
        }
        return 0;
    }

    // Clicks a rotate box on its box, which stands right of its text.
    static void clickRotate(QCheckBox *box)
    {
        ASSERT_TRUE(box);
        // Clicks 6 pixels in from the right edge at half the height, e.g. (114, 10) on a 120 by 20
        // box, so the click lands on the box and not only on its text.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 6, box->height() / 2));
    }

    // A half's sets as "main/minimum/corner", each "an", "aus" or "gemischt".
    static QString sets(const QWidget &page, const HalfNames &half)
    {
        // For kWithCorner's black-and-white half this gives "an/aus/an": main on, minimum spacing
        // off, corner element on.
        return halfState(page, half.main) + u'/' + halfState(page, half.minimum) + u'/' + halfState(page, half.corner);
    }
};

TEST_F(EdgeSignatureTest, TheHalvesFollowTheKindAndTheVariantFlags)
{
    // All rows run in one window, so each row's record follows the previous row's; the order also
    // checks that sets switched on for one record switch off for the next.
    const struct
    {
        QString key;
        bool sw;
        bool colour;
        QString swSets;
        QString colourSets;
    } cases[] = {
        {kLine, true, false, "an/an/aus", "aus/aus/aus"},          // MARKI6: black and white only
        {kUsBs, true, true, "an/an/aus", "an/an/aus"},             // "US" and "BS" count like "RS"
        {kGroup, false, false, "aus/aus/aus", "aus/aus/aus"},      // a group
        {kPlainLine, false, false, "aus/aus/aus", "aus/aus/aus"},  // any other line
        {kWithCorner, true, true, "an/aus/an", "an/aus/an"},       // mit Eckelement
        {kFill, false, false, "aus/aus/aus", "aus/aus/aus"},       // a fill, closed contour
    };
    run([&](MYSHELLWINDOW &shell) {
        WDTAOBJVERW *window = openEdgePage(shell, kGroup);
        ASSERT_TRUE(window);
        WDTAOBJVERWRS *page = edgePage(*window);
        ASSERT_TRUE(page);
        // The dummy box stays disabled whatever record is chosen.
        EXPECT_FALSE(page->findChild<QCheckBox *>(QStringLiteral("CHKDUMMY"))->isEnabled());
        for (const auto &c : cases) {
            SCOPED_TRACE(qPrintable(c.key));
            window->SELECTOBJECT(c.key);
            // The page updates on this tick, so the checks below read the state after the record
            // change.
            window->CHKPBSAVE();
            EXPECT_EQ(page->swActive(), c.sw);
            EXPECT_EQ(page->colourActive(), c.colour);
            EXPECT_EQ(sets(*page, swHalf()), c.swSets);
            EXPECT_EQ(sets(*page, colourHalf()), c.colourSets);
            // The edge tab shows image 2 when either half is active and 1 when neither is.
            EXPECT_EQ(tabImages(*window).at(kEdgeTab), c.sw || c.colour ? 2 : 1);
        }
        // Moving between records only shows values and writes nothing to the record.
        EXPECT_FALSE(table(*window).isChanged());
    });
}

TEST_F(EdgeSignatureTest, EachPictureButtonWritesItsPairAndSwitchesTheMinimumAndCornerSets)
{
    const struct
    {
        // Indices into treatments; the rows go 0, 2, 1 and back to 0, so every button is clicked
        // after a different one.
        int button; // 0 geschlossen, 1 mit Eckelement, 2 ohne Eckelement
        QString contour;
        int corner;
        QString sets;
    } cases[] = {
        {0, "T", 0, "an/an/aus"},
        {2, "F", 0, "an/aus/aus"},
        {1, "F", 1, "an/aus/an"},
        {0, "T", 0, "an/an/aus"},
    };
    run([&](MYSHELLWINDOW &shell) {
        WDTAOBJVERW *window = openEdgePage(shell, kWithCorner);
        ASSERT_TRUE(window);
        WDTAOBJVERWRS *page = edgePage(*window);
        ASSERT_TRUE(page);
        xbase::Table &record = table(*window);
        // The black-and-white half runs first and ends on "geschlossen"; the colour half then
        // starts from the record as kWithCorner left it.
        for (const HalfNames *half : {&swHalf(), &colourHalf()}) {
            const HalfNames &other = half == &swHalf() ? colourHalf() : swHalf();
            SCOPED_TRACE(half->main.first().toStdString());
            // Read before the clicks so each click can be checked against it to confirm the other
            // half's contour is left alone.
            const QString otherContour = record.valueTrimmed(other.contour).toString();
            for (const auto &c : cases) {
                SCOPED_TRACE(c.button);
                click(control<QToolButton>(*page, half->treatments.at(c.button).toLatin1().constData()));
                EXPECT_EQ(record.valueTrimmed(half->contour).toString(), c.contour);
                EXPECT_EQ(record.value(half->cornerCount).toInt(), c.corner);
                EXPECT_EQ(pressed(*page, *half), c.button + 1);
                EXPECT_EQ(sets(*page, *half), c.sets);
                EXPECT_EQ(record.valueTrimmed(other.contour).toString(), otherContour) << "the other half stays";
                // The corner block keeps its stored name even when a click sets the corner count
                // to 0.
                EXPECT_EQ(record.valueTrimmed(half->cornerBlockField).toString(),
                          half == &swHalf() ? QStringLiteral("ECKE") : QStringLiteral("ECKEF"))
                    << "the corner block stays stored";
            }
        }
        // storedValue reads the saved data, which still holds "F", so the clicks only changed the
        // record in the window.
        EXPECT_EQ(storedValue(kWithCorner, field::RS_ABST0).toString(), QStringLiteral("F")) << "the page never saves";
        window->CHKPBSAVE();
        // After a tick, the changed record turns the save button on.
        EXPECT_TRUE(saveButtonOn(*window));
    });
}

TEST_F(EdgeSignatureTest, TheRotateBoxesShowTAndWriteTOrOneBlank)
{
    run([&](MYSHELLWINDOW &shell) {
        WDTAOBJVERW *window = openEdgePage(shell, kWithCorner);
        ASSERT_TRUE(window);
        WDTAOBJVERWRS *page = edgePage(*window);
        ASSERT_TRUE(page);
        auto *swRotate = control<QCheckBox>(*page, "CHKDREHSW");
        auto *colourRotate = control<QCheckBox>(*page, "CHKDREHF");
        EXPECT_TRUE(swRotate->isChecked()) << "\"T\"";
        EXPECT_FALSE(colourRotate->isChecked()) << "\"F\" is no \"T\"";
        // The clicks below need an enabled box; kWithCorner has the corner set on, and that set
        // contains the rotate box.
        ASSERT_TRUE(swRotate->isEnabled());

        xbase::Table &record = table(*window);
        clickRotate(swRotate);
        // Unchecking writes a single blank, not "F" and not an empty string.
        EXPECT_EQ(record.value(field::RSECKDREH).toString(), QStringLiteral(" "));
        clickRotate(colourRotate);
        EXPECT_EQ(record.value(field::RSECKDREHF).toString(), QStringLiteral("T"));
        clickRotate(colourRotate);
        EXPECT_EQ(record.value(field::RSECKDREHF).toString(), QStringLiteral(" "));
        clickRotate(swRotate);
        EXPECT_EQ(record.value(field::RSECKDREH).toString(), QStringLiteral("T"));
        // The four clicks leave both fields at their starting "T" and " " values, yet the record
        // still counts as changed.
        EXPECT_TRUE(record.isChanged());
    });
}

TEST_F(EdgeSignatureTest, BlockChoicesTakeTheNameAsReturnedAndTheTakeOverAnEmptyBlockToo)
{
    run([&](MYSHELLWINDOW &shell) {
        WDTAOBJVERW *window = openEdgePage(shell, kWithCorner);
        ASSERT_TRUE(window);
        WDTAOBJVERWRS *page = edgePage(*window);
        ASSERT_TRUE(page);
        xbase::Table &record = table(*window);
        for (const HalfNames *half : {&swHalf(), &colourHalf()}) {
            SCOPED_TRACE(half->block);
            const QString cornerBefore = record.valueTrimmed(half->cornerBlockField).toString();
            // No answer is queued, so the chooser is cancelled and the corner block must keep its
            // value.
            click(control<QPushButton>(*page, half->chooseCornerBlock)); // cancelled
            EXPECT_EQ(record.valueTrimmed(half->cornerBlockField).toString(), cornerBefore);
            // The queued name is what the next chooser returns; it is stored exactly as returned,
            // with its case kept.
            choosers.answerDrawing(QStringLiteral("Linde2"));
            click(control<QPushButton>(*page, half->chooseCornerBlock));
            EXPECT_EQ(control<QLineEdit>(*page, half->cornerBlock)->text(), QStringLiteral("Linde2"));
            EXPECT_EQ(record.valueTrimmed(half->cornerBlockField).toString(), QStringLiteral("Linde2"));
            choosers.answerDrawing(QStringLiteral("BAUM1"));
            click(control<QPushButton>(*page, half->chooseBlock));
            EXPECT_EQ(record.valueTrimmed(half->blockField).toString(), QStringLiteral("BAUM1"));

            // The take-over copies the block name, BAUM1 here, into the corner block.
            click(control<QPushButton>(*page, half->takeOver));
            EXPECT_EQ(record.valueTrimmed(half->cornerBlockField).toString(), QStringLiteral("BAUM1"));
            // Clearing the block's edit empties the block field, so the next take-over copies an
            // empty name.
            retype(control<QLineEdit>(*page, half->block), QString());
            EXPECT_EQ(record.valueTrimmed(half->blockField).toString(), QString());
            click(control<QPushButton>(*page, half->takeOver));
            EXPECT_EQ(control<QLineEdit>(*page, half->cornerBlock)->text(), QString());
            EXPECT_EQ(record.valueTrimmed(half->cornerBlockField).toString(), QString());
            // After the take-over, "mit Eckelement" (pressed value 2) is shown for the half.
            EXPECT_EQ(pressed(*page, *half), 2) << "a button's click shows the treatment again";
        }
        // Three chooser clicks per half (the cancelled one, the corner block and the block) give
        // 6; the take-over buttons do not open a chooser.
        ASSERT_EQ(choosers.calls().size(), 6);
        EXPECT_EQ(choosers.calls().first().owner, page);
        // The chooser is given the two support folders that prepareSupportPath set up.
        EXPECT_EQ(choosers.calls().first().texts, (QStringList{kFolderA, kFolderB}));
    });
}

// A record outside the corner table (a new record leaves RS_ABST0 blank)
// shows no treatment and offers neither the minimum spacing nor the corner
// element; the previous record's treatment does not stay on view.
TEST_F(EdgeSignatureTest, ARecordOutsideTheCornerTableShowsNoTreatmentAndWritesNothing)
{
    run([&](MYSHELLWINDOW &shell) {
        WDTAOBJVERW *window = openEdgePage(shell, kWithCorner);
        ASSERT_TRUE(window);
        WDTAOBJVERWRS *page = edgePage(*window);
        ASSERT_TRUE(page);
        // kBlank has a blank contour and kOutside has "X" with corner count 5, so neither matches
        // a treatment button.
        for (const QString &key : {kBlank, kOutside}) {
            SCOPED_TRACE(qPrintable(key));
            // kWithCorner is chosen again before each key, so "mit Eckelement" is on view and the
            // check shows that the next record clears it.
            window->SELECTOBJECT(kWithCorner);
            window->CHKPBSAVE();
            ASSERT_EQ(pressed(*page, swHalf()), 2);
            ASSERT_EQ(sets(*page, swHalf()), QStringLiteral("an/aus/an"));
            window->SELECTOBJECT(key);
            // The state is checked straight after the selection and again after each of two ticks,
            // so neither the selection nor the timer restores the old treatment.
            for (int tick = 0; tick < 2; ++tick) {
                EXPECT_EQ(pressed(*page, swHalf()), 0);
                EXPECT_EQ(pressed(*page, colourHalf()), 0);
                // Main stays on, but the minimum spacing and corner element are not offered.
                EXPECT_EQ(sets(*page, swHalf()), QStringLiteral("an/aus/aus"));
                EXPECT_EQ(sets(*page, colourHalf()), QStringLiteral("an/aus/aus"));
                window->CHKPBSAVE();
            }
            EXPECT_FALSE(table(*window).isChanged());
        }
        // A treatment chosen there is written and shown.
        click(control<QToolButton>(*page, "RDBOHNEECKELEMENTF"));
        EXPECT_EQ(table(*window).valueTrimmed(field::RS_ABST0_F).toString(), QStringLiteral("F"));
        EXPECT_EQ(table(*window).value(field::RSNB1ECKEF).toInt(), 0);
        EXPECT_EQ(pressed(*page, colourHalf()), 3);
        // The black-and-white half keeps its "X" and shows no button pressed.
        EXPECT_EQ(pressed(*page, swHalf()), 0);
    });
}

// The line page sends -1 after it chose a variant: the halves follow at once.
TEST_F(EdgeSignatureTest, CodeMinusOneRechecksTheHalves)
{
    run([&](MYSHELLWINDOW &shell) {
        WDTAOBJVERW *window = openEdgePage(shell, kPlainLine);
        ASSERT_TRUE(window);
        WDTAOBJVERWRS *page = edgePage(*window);
        ASSERT_TRUE(page);
        ASSERT_EQ(sets(*page, swHalf()), QStringLiteral("aus/aus/aus"));
        // Only the flag changes here; the page shows nothing new until it is notified.
        window->LSWRS(true); // as the line page's "MARKI6" sets it
        page->NOTIFY(catalogue::kRecheck);
        EXPECT_TRUE(page->swActive());
        // kPlainLine's blank contour matches no treatment, so only the main set turns on.
        EXPECT_EQ(sets(*page, swHalf()), QStringLiteral("an/aus/aus")) << "nothing in the corner table";
        EXPECT_EQ(sets(*page, colourHalf()), QStringLiteral("aus/aus/aus"));
        // Clearing the flag and notifying again switches the half off, so the recheck works in
        // both directions.
        window->LSWRS(false);
        page->NOTIFY(catalogue::kRecheck);
        EXPECT_EQ(sets(*page, swHalf()), QStringLiteral("aus/aus/aus"));
    });
}

// A half made active by the area page's choice, without a record change,
// offers the minimum spacing beside a pressed "geschlossen" at once.
TEST_F(EdgeSignatureTest, AHalfMadeActiveOffersTheMinimumSpacingOfAClosedContour)
{
    run([&](MYSHELLWINDOW &shell) {
        WDTAOBJVERW *window = openEdgePage(shell, kFill);
        ASSERT_TRUE(window);
        WDTAOBJVERWRS *page = edgePage(*window);
        ASSERT_TRUE(page);
        // kFill's "T" already presses "geschlossen" while both halves are inactive and all their
        // sets are off.
        EXPECT_EQ(pressed(*page, swHalf()), 1);
        EXPECT_EQ(sets(*page, swHalf()), QStringLiteral("aus/aus/aus"));
        window->LSWRS(true); // as the area page's "RS" sets it
        window->LFARBBS(true);
        // Both flags are set without a record change; one tick turns on main and minimum spacing
        // for a closed contour.
        window->CHKPBSAVE();
        EXPECT_EQ(sets(*page, swHalf()), QStringLiteral("an/an/aus"));
        EXPECT_EQ(sets(*page, colourHalf()), QStringLiteral("an/an/aus"));
        // A click on the black-and-white half leaves the inactive colour half off.
        window->LFARBBS(false);
        // The colour half goes inactive on this tick, before the click.
        window->CHKPBSAVE();
        // Clicking a treatment on the black-and-white half updates only that half, so the colour
        // half's sets stay off.
        click(control<QToolButton>(*page, "RDBKONTURGESCHLOSSENSW"));
        EXPECT_EQ(sets(*page, colourHalf()), QStringLiteral("aus/aus/aus"));
        EXPECT_EQ(sets(*page, swHalf()), QStringLiteral("an/an/aus"));
    });
}

// The page comes to the front with the focus in the black-and-white edge block.
TEST_F(EdgeSignatureTest, ChosenItPutsTheFocusIntoTheEdgeBlock)
{
    run([&](MYSHELLWINDOW &shell) {
        WDTAOBJVERW *window = openEdgePage(shell, kUsBs);
        ASSERT_TRUE(window);
        // Tab 0 is selected first, so selecting kEdgeTab is a real change of tab.
        window->TABCONTROL()->setCurrentIndex(0);
        window->TABCONTROL()->setCurrentIndex(kEdgeTab);
        // The focus goes to the black-and-white block edit, whose object name is the same as its
        // field.
        EXPECT_EQ(window->focusWidget(), control<QWidget>(*edgePage(*window), "RS_BLK"));
    });
}

} // namespace
