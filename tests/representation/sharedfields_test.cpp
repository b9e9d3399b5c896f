// The representation fields several pages share, the current page's reload,
// and browsing, which never marks a record as changed.

#include "representationfixture.h"

#include "catalogue/services/designationtable.h"

#include "gui/mytabcontrol.h"
#include "frame/myshellwindow.h"

#include "xbase/table.h"

#include <QLineEdit>

namespace {

namespace field = catalogue::field;

const QString kOffsetsAndSections = QStringLiteral("41110"); // PO_PS: page 7 b/w, page 9 colour
// kOther is a second area whose widths and offsets differ from kOffsetsAndSections', so a test can
// tell a reloaded page from one still showing the earlier record.
const QString kOther = QStringLiteral("41120");
const QString kGroup = QStringLiteral("41000");
const QString kPointWithSymbol = QStringLiteral("41130");
const QString kLine = QStringLiteral("41140");
const QString kEdgeAndWide = QStringLiteral("41170"); // RS_BS with a corner element: pages 6 and 8
const QString kColourOnly = QStringLiteral("41160");  // "  _HA": the area page with one group empty
const QString kLineWithBlocks = QStringLiteral("41710");
const QString kTripleLine = QStringLiteral("41720");
const QString kParkingLine = QStringLiteral("41730");
const QString kHatchedWithoutStyle = QStringLiteral("41150"); // HA_HA, names the hatch page reads

// The same tabs are pages 7 and 9 for page(), and CURRENTTAB reports them as 7 and 9.
constexpr int kOffsetTab = 6;  // 0-based index of "versetzte Polylinien"
constexpr int kSectionTab = 8; // of "Randsign. mit Polylinie"

class SharedFieldsTest : public RepresentationTest
{
protected:
    // The second argument is 0 for the group, 1 for the areas, 2 for the lines and 3 for the
    // point, followed by each record's mode.
    SharedFieldsTest()
    {
        addDesignation(kGroup, 0, QString());
        addDesignation(kOffsetsAndSections, 1, QStringLiteral("PO_PS"));
        addDesignation(kOther, 1, QStringLiteral("PO_FL"));
        addDesignation(kPointWithSymbol, 3, QStringLiteral("PUNKT"));
        addDesignation(kLine, 2, QStringLiteral("MARKI"));
        addDesignation(kEdgeAndWide, 1, QStringLiteral("RS_BS"));
        addDesignation(kColourOnly, 1, QStringLiteral("  _HA"));
        addDesignation(kLineWithBlocks, 2, QStringLiteral("MARKI3"));
        addDesignation(kTripleLine, 2, QStringLiteral("MARKI9"));
        addDesignation(kParkingLine, 2, QStringLiteral("MARK10"));
        addDesignation(kHatchedWithoutStyle, 1, QStringLiteral("HA_HA"));
    }

    void prepare()
    {
        // Runs inside run() before the window opens, because the support path and the stored
        // fields must exist when the window first loads a record.
        prepareSupportPath();
        // The values differ from kOther's (0.25 against 0.70, 1.0 against 3.5), so each check
        // shows which record a page holds. " 30" keeps its leading blank, which browsing must
        // leave unchanged.
        putFields(kOffsetsAndSections, {{"RS_PW_2", "0.25"},
                                        {"RS_PW_1", "0.18"},
                                        {"RS_VSZP2", "1.0"},
                                        {"RS_VSZ", "2"},
                                        {"MITSYMB", "1"},
                                        {"S_WIN", " 30"}});
        putFields(kOther, {{"RS_PW_2", "0.70"}, {"RS_VSZP2", "3.5"}});
        putFields(kLineWithBlocks, {{"SYMB", "BAUM1"}, {"SYMB2", "BAUM1"}});
        putFields(kTripleLine, {{"RSFP1VSZ", 1.0}, {"RSFP3VSZ", -1.0}, {"RSFP1ABR", "0.5"}});
        putFields(kParkingLine, {{"ST_BLK", "BAUM1"}, {"ST_ANPASS", "0"}, {"ST_MINBR", 2.3}});
        // " Pause " is the angle value for a symbol whose angle is determined on screen, padded
        // with blanks on both sides.
        putFields(kPointWithSymbol,
                  {{"SYMB", "BAUM1"}, {"MITSYMB", "1"}, {"S_WIN", " Pause "}, {"M_SCAL", "1"}, {"MITDLG", "0"}});
        putFields(kHatchedWithoutStyle, {{"HPNAME", "KREUZ"}, {"HPNAME_F", "LINIE ,a"}, {"HPANG", " 30"}});
        // RS_BLK_F names a block that has no drawing in the support folders, unlike BAUM1, which
        // sits in kFolderB.
        putFields(kEdgeAndWide, {{"RS_ABST0", "F"}, {"RSNB1ECKE", 1.0}, {"RSECKDREH", "T"}, {"RS_BLK", "BAUM1"},
                                 {"RS_BLK_F", "FEHLT"}, {"BS_LIN_SW", "DASHED"}});
        putFields(kColourOnly, {{"DARST_N_SW", "x"}, {"DARST_N_F", "1"}});
    }

    static QString text(const QWidget &page, const char *name) { return control<QLineEdit>(page, name)->text(); }

    // What a person sees of a page: each edit's text and each control's enabled state.
    static QStringList shown(const QWidget &page)
    {
        // Unnamed children are skipped. A line reads e.g. "RS_PW_2 an 0.25" for an enabled edit,
        // or "GRB5 aus" for a disabled control that is not an edit. Comparing two snapshots
        // therefore catches any change of text or enabled state.
        QStringList seen;
        for (const QWidget *child : page.findChildren<QWidget *>()) {
            if (child->objectName().isEmpty())
                continue;
            QString line = child->objectName() + (child->isEnabled() ? QStringLiteral(" an") : QStringLiteral(" aus"));
            if (const auto *edit = qobject_cast<const QLineEdit *>(child))
                line += u' ' + edit->text();
            seen.append(line);
        }
        return seen;
    }
};

TEST_F(SharedFieldsTest, AWidthTypedOnTheOffsetPageShowsOnTheSectionPageUnsaved)
{
    run([&](MYSHELLWINDOW &shell) {
        prepare();
        WDTAOBJVERW *window = openOn(shell, kOffsetsAndSections, QStringLiteral("VP"));
        ASSERT_TRUE(window);
        catalogue::CataloguePage *offsets = offsetPage(*window);
        catalogue::CataloguePage *sections = sectionPage(*window);
        EXPECT_EQ(text(*offsets, "RS_PW_2"), QStringLiteral("0.25"));

        retype(control<QLineEdit>(*offsets, "RS_PW_2"), QStringLiteral("0.35"));
        // The typed width reaches the record buffer at once. The saved record, read through
        // storedValue below, still holds 0.25.
        EXPECT_EQ(table(*window).valueTrimmed(field::RS_PW_2).toString(), QStringLiteral("0.35"));

        // Choosing the section tab reloads it from the buffer, so it shows the unsaved 0.35 next
        // to the stored colour width and offset.
        window->TABCONTROL()->setCurrentIndex(kSectionTab);
        EXPECT_EQ(text(*sections, "RS_PW_2"), QStringLiteral("0.35"));
        EXPECT_EQ(text(*sections, "RS_PW_1"), QStringLiteral("0.18"));
        EXPECT_EQ(text(*sections, "RS_VSZ"), QStringLiteral("2"));
        EXPECT_EQ(storedValue(kOffsetsAndSections, field::RS_PW_2).toString(), QStringLiteral("0.25")) << "not saved";
        // CHKPBSAVE re-evaluates the save button, which the pending edit turns on.
        window->CHKPBSAVE();
        EXPECT_TRUE(saveButtonOn(*window));

        // Typed on the section page (its colour half is on), shown on the offset page.
        retype(control<QLineEdit>(*sections, "RS_PW_1"), QStringLiteral("0.5"));
        window->TABCONTROL()->setCurrentIndex(kOffsetTab);
        EXPECT_EQ(text(*offsets, "RS_PW_1"), QStringLiteral("0.5"));
    });
}

// Each page, chosen with its black-and-white half on, puts the focus into that half's first edit.
TEST_F(SharedFieldsTest, AChosenPageTakesTheFocusIntoItsFirstEdit)
{
    run([&](MYSHELLWINDOW &shell) {
        prepare();
        WDTAOBJVERW *window = openOn(shell, kOffsetsAndSections, QStringLiteral("ART"));
        ASSERT_TRUE(window);
        window->LSWPS(true); // as the area page's choice would
        // After the check, choosing a tab moves the focus to the first edit of its black-and-white
        // half. In kOffsetSw that is RS_VSZP2, after GRB5 and TXTVERSATZ1; in kSectionSw it is
        // RS_VSZ, after RBGSW and FTABSTANDSW.
        window->CHKPBSAVE();
        window->TABCONTROL()->setCurrentIndex(kOffsetTab);
        EXPECT_EQ(window->focusWidget(), control<QWidget>(*offsetPage(*window), "RS_VSZP2"));
        window->TABCONTROL()->setCurrentIndex(kSectionTab);
        EXPECT_EQ(window->focusWidget(), control<QWidget>(*sectionPage(*window), "RS_VSZ"));
    });
}

TEST_F(SharedFieldsTest, APageNotInFrontKeepsItsValuesUntilItIsChosenAndCodeThreeTwiceChangesNothing)
{
    run([&](MYSHELLWINDOW &shell) {
        prepare();
        WDTAOBJVERW *window = openOn(shell, kOffsetsAndSections, QStringLiteral("VP"));
        ASSERT_TRUE(window);
        catalogue::CataloguePage *offsets = offsetPage(*window);
        catalogue::CataloguePage *sections = sectionPage(*window);
        // With the section tab in front, the offset page is behind but still shows the values it
        // loaded when the window opened.
        window->TABCONTROL()->setCurrentIndex(kSectionTab);
        EXPECT_EQ(text(*offsets, "RS_PW_2"), QStringLiteral("0.25"));

        // Selecting another record reloads only the page in front.
        window->SELECTOBJECT(kOther);
        EXPECT_EQ(text(*sections, "RS_PW_2"), QStringLiteral("0.70")) << "the page in front follows";
        EXPECT_EQ(text(*offsets, "RS_PW_2"), QStringLiteral("0.25")) << "the other keeps what it showed";
        EXPECT_EQ(text(*offsets, "RS_VSZP2"), QStringLiteral("1.0"));
        // Choosing the offset tab brings it up to date with kOther's 0.70 and 3.5.
        window->TABCONTROL()->setCurrentIndex(kOffsetTab);
        EXPECT_EQ(text(*offsets, "RS_PW_2"), QStringLiteral("0.70"));
        EXPECT_EQ(text(*offsets, "RS_VSZP2"), QStringLiteral("3.5"));

        window->CHKPBSAVE();
        // Snapshots of the page and of the tab images, taken before the record-changed notice is
        // sent.
        const QStringList before = shown(*offsets);
        const QList<int> marks = tabImages(*window);
        // The notice goes out twice, once through the window and once to the page directly.
        // Neither may change what is shown, the tab marks or the buffer's changed flag.
        window->NOTIFY(catalogue::kRecordChanged); // relayed to the page in front
        offsets->NOTIFY(catalogue::kRecordChanged);
        window->CHKPBSAVE();
        EXPECT_EQ(shown(*offsets), before);
        EXPECT_EQ(tabImages(*window), marks);
        EXPECT_FALSE(table(*window).isChanged());
    });
}

// Every page in front in turn, over a group, a point with a symbol whose
// angle is determined on screen, a line, an area with a symbol at " 30" and
// an area hatched under names without style: loading and checking write nothing.
TEST_F(SharedFieldsTest, BrowsingWithEveryPageInFrontWritesNothing)
{
    run([&](MYSHELLWINDOW &shell) {
        prepare();
        WDTAOBJVERW *window = openOn(shell, kGroup, QStringLiteral("ART"));
        ASSERT_TRUE(window);
        // Page 3 must be the line representation page, so the loop runs over it and not over a
        // page registered by a test.
        ASSERT_EQ(window->page(3)->metaObject()->className(), QByteArray("WDTAOBJVERWDARSTELLUNGLIN"));
        // Eleven tabs times ten records gives 110 loads, each followed by a check.
        for (int tab = 0; tab < 11; ++tab) {
            SCOPED_TRACE(tab + 1);
            window->TABCONTROL()->setCurrentIndex(tab);
            for (const QString &key : {kGroup, kPointWithSymbol, kLine, kLineWithBlocks, kTripleLine, kParkingLine,
                                       kOffsetsAndSections, kHatchedWithoutStyle, kEdgeAndWide, kColourOnly}) {
                SCOPED_TRACE(qPrintable(key));
                window->SELECTOBJECT(key);
                ASSERT_EQ(currentKey(*window), key);
                // Selecting a record must leave the chosen tab in front; CURRENTTAB counts from 1,
                // hence tab + 1.
                ASSERT_EQ(window->CURRENTTAB(), tab + 1);
                // Loading records with padded values such as " 30" or " Pause ", or with hatch
                // names like "LINIE ,a", and then checking, must leave the buffer, the window's
                // change flag and the save button all off.
                window->CHKPBSAVE();
                EXPECT_FALSE(table(*window).isChanged());
                EXPECT_FALSE(window->LDATACHANGED());
                EXPECT_FALSE(saveButtonOn(*window));
            }
        }
    });
}

} // namespace
