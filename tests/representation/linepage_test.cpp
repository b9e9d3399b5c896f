// The line page "linear" on the real window: what each stored line code
// shows and tells the window, what a click on a code writes and whom it
// tells, and the enabling and tab mark by the kind of designation.

#include "representationfixture.h"

#include "catalogue/services/designationtable.h"
#include "representation/wdtaobjverwdarstellunglin.h"

#include "gui/mytabcontrol.h"
#include "frame/myshellwindow.h"
#include "settings/isenabled.h"

#include "xbase/table.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

// Stands at position 6 for the edge-signature page: records each notice with
// the window's black-and-white edge-signature flag as the page saw it then.
class EdgeSignatureProbe : public catalogue::CataloguePage
{
    Q_OBJECT

public:
    // Built by the factory that probeEdgeSignatures registers under "WDTAOBJVERWRS", so a window
    // opened after that call holds this probe at position 6 in place of the real edge-signature
    // page.
    explicit EdgeSignatureProbe(QWidget *owner)
        : catalogue::CataloguePage(owner, 0, QStringLiteral("WDTAOBJVERWRS_FRM"))
    {
    }

    // Records only the two codes the filter names, with "RS" when the window's state reports LSWRS
    // and "-" otherwise. Every code then goes on to the base, so the page still reacts as a page
    // would. The entry is written before the base call, so it shows the flag as it stood when the
    // notice arrived.
    QVariant NOTIFY(int code, const QVariant &description = {}) override
    {
        // With no state() the flag part is "-", the same as a cleared flag.
        if (code == catalogue::kRecheck || code == catalogue::kStateRefresh)
            seen.append(QStringLiteral("%1 %2").arg(code).arg(state() && state()->LSWRS() ? "RS" : "-"));
        return catalogue::CataloguePage::NOTIFY(code, description);
    }

    // The notices in arrival order, each as "code flag", such as "-1 RS". The click test clears it
    // before each click.
    QStringList seen;
};

namespace {

namespace field = catalogue::field;

// The designation keys the fixture constructor gives a kind and a MODE; the cases below select
// them by these keys.
const QString kGroup = QStringLiteral("45000");
const QString kPolyline = QStringLiteral("45110");
const QString kDoubleRight = QStringLiteral("45120");
const QString kDoubleLeft = QStringLiteral("45130");
const QString kDoubleNone = QStringLiteral("45140");
const QString kBlocks = QStringLiteral("45150");
const QString kEdgeSignature = QStringLiteral("45160");
const QString kTriple = QStringLiteral("45170");
const QString kParking = QStringLiteral("45180");
const QString kMark = QStringLiteral("45190");
const QString kArea = QStringLiteral("45210");
const QString kPoint = QStringLiteral("45220");
const QString kAreaOnceALine = QStringLiteral("45230"); // switched to an area on the type page, MODE kept

// The tab name passed to openOn, to bring the line page to the front, and to tabImage.
const QString kLineTab = QStringLiteral("DARSTELL_LIN");
// The tab image numbers tabImage returns. The cases expect green for a line kind and red for an
// area, a point or the group.
constexpr int kRed = 1;
constexpr int kGreen = 2;

// The controls halfState reads together: the code buttons, the group "RBGSW" and the preview
// "BMPSW"; "an" means enabled and "aus" disabled.
const QStringList kGroupControls{"RBGSW",          "RDBSWLINIE",  "RDBSWDOPPELPOLY", "RDBSWDREIPOLY",
                                 "RDBSWPOLYBLOCK", "RDBSWPOLYRS", "RDBSWPOLYSTP",    "BMPSW"};

class LinePageTest : public RepresentationTest
{
protected:
    // Every line code gets kind 2 and its MODE. The areas get 1, the point 3, and the group 0 with
    // an empty MODE. kAreaOnceALine pairs kind 1 with the line code MARKI9, so its sub-pages can
    // follow MODE while its tab follows the kind.
    LinePageTest()
    {
        addDesignation(kGroup, 0, QString());
        addDesignation(kPolyline, 2, QStringLiteral("MARKI"));
        // The three double keys share MARKI2 and differ only in the RSFP1VSZ that prepare writes.
        addDesignation(kDoubleRight, 2, QStringLiteral("MARKI2"));
        addDesignation(kDoubleLeft, 2, QStringLiteral("MARKI2"));
        addDesignation(kDoubleNone, 2, QStringLiteral("MARKI2"));
        addDesignation(kBlocks, 2, QStringLiteral("MARKI3"));
        addDesignation(kEdgeSignature, 2, QStringLiteral("MARKI6"));
        addDesignation(kTriple, 2, QStringLiteral("MARKI9"));
        addDesignation(kParking, 2, QStringLiteral("MARK10"));
        addDesignation(kMark, 2, QStringLiteral("MARK"));
        addDesignation(kArea, 1, QStringLiteral("HA_FL"));
        addDesignation(kPoint, 3, QStringLiteral("PUNKT"));
        addDesignation(kAreaOnceALine, 1, QStringLiteral("MARKI9"));
    }

    // Drops any probe registration, so later tests open the real page at position 6 again.
    ~LinePageTest() override { catalogue::PageRegistry::instance().remove(u"WDTAOBJVERWRS"); }

    // The sign of RSFP1VSZ picks the side of the double line: 1.0 right, -1.0 left, 0.0 neither.
    // In the cases, both left and 0.0 show the "…LI" picture.
    void prepare()
    {
        putFields(kDoubleRight, {{"RSFP1VSZ", 1.0}});
        putFields(kDoubleLeft, {{"RSFP1VSZ", -1.0}});
        putFields(kDoubleNone, {{"RSFP1VSZ", 0.0}});
    }

    // Puts the probe at position 6; before the window opens.
    static void probeEdgeSignatures()
    {
        // The factory builds a fresh probe, owned by the given owner, for each window opened
        // afterwards.
        catalogue::PageRegistry::instance().add(QStringLiteral("WDTAOBJVERWRS"),
                                                [](QWidget *owner) { return new EdgeSignatureProbe(owner); });
    }

    // Opens the window on a key with the line page in front; null when it failed.
    static WDTAOBJVERWDARSTELLUNGLIN *openLinePage(MYSHELLWINDOW &shell, const QString &key, WDTAOBJVERW *&window)
    {
        // Position 3 holds the line page. qobject_cast gives null when a page of another class
        // sits there, so the caller's ASSERT catches that too.
        window = openOn(shell, key, kLineTab);
        return window ? qobject_cast<WDTAOBJVERWDARSTELLUNGLIN *>(window->page(3)) : nullptr;
    }

    // The name of the pressed code button; "keiner" when none is.
    static QString pressed(const QWidget &page)
    {
        // Returns the first checked radio button in findChildren order, from the code buttons and
        // any on the sub-pages.
        for (const QRadioButton *button : page.findChildren<QRadioButton *>()) {
            if (button->isChecked())
                return button->objectName();
        }
        return QStringLiteral("keiner");
    }

    // The sub-pages not hidden, by class, in the order of their places; "keine" when none is.
    static QString shownSubPages(const WDTAOBJVERWDARSTELLUNGLIN &page)
    {
        QStringList shown;
        // Walks every SubPage value from 0 to SubPageCount - 1. A missing sub-page fails the check
        // with its index and is then skipped.
        for (int which = 0; which < WDTAOBJVERWDARSTELLUNGLIN::SubPageCount; ++which) {
            const MyDataWindow *sub = page.subPage(WDTAOBJVERWDARSTELLUNGLIN::SubPage(which));
            EXPECT_TRUE(sub) << which;
            if (sub && !sub->isHidden())
                shown.append(QString::fromLatin1(sub->metaObject()->className()));
        }
        // For example, the triple code gives "WDTASUBDOPPOLY WDTASUBDREIPOLY".
        return shown.isEmpty() ? QStringLiteral("keine") : shown.join(u' ');
    }

    // Whether every sub-page (hidden or not) is enabled as a whole: "an", "aus" or "gemischt".
    static QString subPagesEnabled(const WDTAOBJVERWDARSTELLUNGLIN &page, bool shownOnly)
    {
        // count holds only the sub-pages looked at. With shownOnly and every sub-page hidden, both
        // stay 0.
        int on = 0, count = 0;
        for (int which = 0; which < WDTAOBJVERWDARSTELLUNGLIN::SubPageCount; ++which) {
            const MyDataWindow *sub = page.subPage(WDTAOBJVERWDARSTELLUNGLIN::SubPage(which));
            if (!sub || (shownOnly && sub->isHidden()))
                continue;
            ++count;
            on += ISENABLED(sub) ? 1 : 0;
        }
        // Equality is tested first, so with nothing counted the result is "an", not "aus".
        return on == count ? QStringLiteral("an") : on == 0 ? QStringLiteral("aus") : QStringLiteral("gemischt");
    }

    // Clicks a code button on its indicator, as the user does.
    static void clickCode(const QWidget &page, const char *name)
    {
        auto *button = control<QRadioButton>(page, name);
        ASSERT_TRUE(button);
        // Pressed 6 pixels from the left edge at half height, on the indicator rather than the
        // label.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }
};

TEST_F(LinePageTest, EachStoredCodeShowsItsPictureAndButtonAndSetsTheLineTypeAndMark)
{
    // The cases run in this order on one window. MARK depends on following the parking case, and
    // an empty picture keeps the one the case before showed.
    const struct
    {
        const char *what;
        QString key;
        int lineType;
        QString picture; // empty: the one before stands
        QString button;
        QString group; // the group and the preview: "an" or "aus"
        int mark;
    } cases[] = {
        {"polyline", kPolyline, 1, "BMPOVDARSTLINIE", "RDBSWLINIE", "an", kGreen},
        {"double, right", kDoubleRight, 2, "BMPOVDARSTDOPPPOLY", "RDBSWDOPPELPOLY", "an", kGreen},
        {"double, left", kDoubleLeft, 2, "BMPOVDARSTDOPPPOLYLI", "RDBSWDOPPELPOLY", "an", kGreen},
        {"double, side 0", kDoubleNone, 2, "BMPOVDARSTDOPPPOLYLI", "RDBSWDOPPELPOLY", "an", kGreen},
        {"triple: fifth in the list, third row", kTriple, 5, "BMPOVDARSTDREIPOLYLI", "RDBSWDREIPOLY", "an", kGreen},
        {"edge signature: fourth, fifth row", kEdgeSignature, 4, "BMPOVDARSTLINIEBLOCK", "RDBSWPOLYRS", "an", kGreen},
        {"start and end block", kBlocks, 3, "BMPOVDARSTPOLYBLOCK", "RDBSWPOLYBLOCK", "an", kGreen},
        {"parking: sixth here", kParking, 6, "BMPOVDARSTLINIESTP", "RDBSWPOLYSTP", "an", kGreen},
        {"MARK: the first code begins with it", kMark, 1, "", "keiner", "an", kGreen},
        {"area: a plain polyline", kArea, 0, "BMPOVDARSTLINIE", "keiner", "aus", kRed},
        {"point", kPoint, 0, "BMPOVDARSTLINIE", "keiner", "aus", kRed},
        {"group", kGroup, 0, "BMPOVDARSTLINIE", "keiner", "aus", kRed},
    };
    run([&](MYSHELLWINDOW &shell) {
        prepare();
        WDTAOBJVERW *window = nullptr;
        WDTAOBJVERWDARSTELLUNGLIN *page = openLinePage(shell, kPolyline, window);
        ASSERT_TRUE(page);
        // The picture left by the previous case, which MARK expects to stay.
        QString before;
        for (const auto &c : cases) {
            SCOPED_TRACE(c.what);
            if (c.key == kMark) // the next record after the parking line: no other record loads between
                server(*window)->skip(1);
            else
                window->SELECTOBJECT(c.key);
            ASSERT_EQ(currentKey(*window), c.key);
            window->CHKPBSAVE(); // the timer's tick
            // LINIENTYP is read after the tick. The numbers are the button's place in the list, so
            // parking is 6 and an area, a point or the group is 0.
            EXPECT_EQ(window->LINIENTYP(), c.lineType);
            const QString picture = c.picture.isEmpty() ? before : c.picture;
            EXPECT_EQ(page->shownPicture(), picture);
            before = page->shownPicture();
            EXPECT_EQ(pressed(*page), c.button);
            // The group and its preview are enabled for every line kind and disabled for an area,
            // a point or the group.
            EXPECT_EQ(halfState(*page, kGroupControls), c.group);
            EXPECT_EQ(window->TABCONTROL()->tabImage(kLineTab), c.mark);
        }
        // At this point the current record is the group, whose empty MODE reports as MARKI.
        EXPECT_EQ(page->currentCode(), QStringLiteral("MARKI")) << "no MARK: a polyline";
        // Selected directly rather than reached by skip(1) from parking, so the picture differs
        // from the one the case table saw.
        window->SELECTOBJECT(kMark);
        EXPECT_EQ(page->shownPicture(), QStringLiteral("BMPOVDARSTLINIE")) << "the group at the top loaded first";
        EXPECT_EQ(page->currentCode(), QStringLiteral("MARK"));
        // RBGSW gives the stored MODE even when no button stands for it; the area case shows this
        // with HA_FL.
        EXPECT_EQ(page->RBGSW(), QStringLiteral("MARK"));
        window->SELECTOBJECT(kArea);
        EXPECT_EQ(page->RBGSW(), QStringLiteral("HA_FL")) << "the stored value itself";

        // With another page in front only the window's own list counts: none of its five.
        window->TABCONTROL()->setCurrentIndex(0);
        // Off the line page, parking gives 0 while the edge signature still gives 4.
        window->SELECTOBJECT(kParking);
        EXPECT_EQ(window->LINIENTYP(), 0);
        window->SELECTOBJECT(kEdgeSignature);
        EXPECT_EQ(window->LINIENTYP(), 4);
        // None of the selections and ticks above changed the table.
        EXPECT_FALSE(table(*window).isChanged()) << "loading writes nothing";
    });
}

TEST_F(LinePageTest, EachCodeShowsItsSubPagesWhichNeverCountForTheTabsMark)
{
    // The names shownSubPages reports: the double code shows only the first, and the triple code
    // shows both.
    const QString doubles = QStringLiteral("WDTASUBDOPPOLY");
    const QString both = QStringLiteral("WDTASUBDOPPOLY WDTASUBDREIPOLY");
    const struct
    {
        const char *what;
        QString key;
        QString shown;
        int mark;
    } cases[] = {
        {"polyline", kPolyline, "keine", kGreen},
        {"double", kDoubleRight, doubles, kGreen},
        {"triple: double and triple at once", kTriple, both, kGreen},
        {"start and end block", kBlocks, "WDTASUBAEBLOCK", kGreen},
        {"edge signature", kEdgeSignature, "keine", kGreen},
        {"parking", kParking, "WDTASUBSTELLPLATZ", kGreen},
        {"MARK", kMark, "keine", kGreen},
        {"area", kArea, "keine", kRed},
        {"an area with a line code: its sub-pages on, the tab red", kAreaOnceALine, both, kRed},
        {"point", kPoint, "keine", kRed},
    };
    run([&](MYSHELLWINDOW &shell) {
        prepare();
        WDTAOBJVERW *window = nullptr;
        WDTAOBJVERWDARSTELLUNGLIN *page = openLinePage(shell, kPolyline, window);
        ASSERT_TRUE(page);
        // Every shown sub-page stays enabled, even on an area or a point whose tab is red.
        for (const auto &c : cases) {
            SCOPED_TRACE(c.what);
            window->SELECTOBJECT(c.key);
            window->CHKPBSAVE();
            EXPECT_EQ(shownSubPages(*page), c.shown);
            EXPECT_EQ(subPagesEnabled(*page, true), QStringLiteral("an"));
            EXPECT_EQ(window->TABCONTROL()->tabImage(kLineTab), c.mark);
        }

        // A group: everything off, the sub-pages as wholes, each keeping its visibility.
        window->SELECTOBJECT(kTriple);
        window->SELECTOBJECT(kGroup);
        window->CHKPBSAVE();
        EXPECT_TRUE(page->ALLCONTROLSDISABLED());
        EXPECT_EQ(subPagesEnabled(*page, false), QStringLiteral("aus"));
        EXPECT_EQ(shownSubPages(*page), both);
        EXPECT_EQ(window->TABCONTROL()->tabImage(kLineTab), kRed);
        // Leaving the group for parking shows only the parking sub-page and enables the page's
        // controls again.
        window->SELECTOBJECT(kParking);
        EXPECT_EQ(shownSubPages(*page), QStringLiteral("WDTASUBSTELLPLATZ"));
        EXPECT_EQ(subPagesEnabled(*page, true), QStringLiteral("an"));
        EXPECT_EQ(halfState(*page, kGroupControls), QStringLiteral("an"));
    });
}

// The sub-pages follow the line page's binding: while another page is in
// front they keep what they showed, and they show the current record again
// when the line page comes back.
TEST_F(LinePageTest, TheSubPagesAreBoundWithTheLinePageAndShowTheRecordWhenItComesToTheFront)
{
    run([&](MYSHELLWINDOW &shell) {
        prepare();
        WDTAOBJVERW *window = nullptr;
        WDTAOBJVERWDARSTELLUNGLIN *page = openLinePage(shell, kDoubleRight, window);
        ASSERT_TRUE(page);
        // The double sub-page shows the side that the RSFP1VSZ written in prepare stands for.
        MyDataWindow *doubleLine = page->subPage(WDTAOBJVERWDARSTELLUNGLIN::Double);
        ASSERT_TRUE(doubleLine);
        // Reads the side from whichever of the two radio buttons is checked; "keiner" when neither
        // is.
        const auto side = [&] {
            return control<QRadioButton>(*doubleLine, "RDBVERSRECHTS")->isChecked()  ? QStringLiteral("rechts")
                   : control<QRadioButton>(*doubleLine, "RDBVERSLINKS")->isChecked() ? QStringLiteral("links")
                                                                                       : QStringLiteral("keiner");
        };
        // While the line page is in front, the sub-page shares its server.
        EXPECT_EQ(doubleLine->SERVER(), page->SERVER());
        EXPECT_EQ(side(), QStringLiteral("rechts"));

        // Another page in front unbinds the line page and every one of its sub-pages.
        window->TABCONTROL()->setCurrentIndex(0);
        EXPECT_FALSE(page->SERVER());
        for (int which = 0; which < WDTAOBJVERWDARSTELLUNGLIN::SubPageCount; ++which) {
            const MyDataWindow *sub = page->subPage(WDTAOBJVERWDARSTELLUNGLIN::SubPage(which));
            ASSERT_TRUE(sub) << which;
            EXPECT_FALSE(sub->SERVER()) << which;
        }
        // This selection loads a left record but does not reach the unbound sub-page.
        window->SELECTOBJECT(kDoubleLeft);
        EXPECT_EQ(side(), QStringLiteral("rechts")) << "unbound, it keeps what it showed";

        // Tab index 2 brings the line page back, which binds its sub-pages again and loads the
        // left record into them.
        window->TABCONTROL()->setCurrentIndex(2);
        EXPECT_EQ(doubleLine->SERVER(), page->SERVER());
        EXPECT_EQ(side(), QStringLiteral("links"));
        EXPECT_EQ(page->shownPicture(), QStringLiteral("BMPOVDARSTDOPPPOLYLI"));

        // A side clicked on the sub-page is stored; the preview follows at the page's next repaint.
        QTest::mouseClick(control<QRadioButton>(*doubleLine, "RDBVERSRECHTS"), Qt::LeftButton, {}, QPoint(6, 5));
        EXPECT_DOUBLE_EQ(table(*window).value(field::RSFP1VSZ).toDouble(), 1.0);
        // grab forces a paint, and the page picks its preview picture while painting.
        page->grab();
        EXPECT_EQ(page->shownPicture(), QStringLiteral("BMPOVDARSTDOPPPOLY"));
        EXPECT_EQ(storedValue(kDoubleLeft, field::RSFP1VSZ).toDouble(), -1.0) << "not saved";
    });
}

// The start and end block sub-page on the line page in front: the symbol of
// a point or an area is not shown and never written back, however the user
// browses; the copy and a cancelled chooser.
TEST_F(LinePageTest, BrowsingPointsAndAreasWithASymbolLeavesTheirSymbolAlone)
{
    run([&](MYSHELLWINDOW &shell) {
        prepare();
        prepareSupportPath();
        // SYMB and SYMB2 are the start and the end block; the edits SLESWABLOCK and SYMB2 show
        // them.
        putFields(kBlocks, {{"SYMB", "BAUM1"}, {"SYMB2", "BAUM1"}});
        // The point and the area carry a symbol of their own, switched on by MITSYMB.
        putFields(kPoint, {{"SYMB", "LEUCHTE"}, {"MITSYMB", "1"}});
        putFields(kArea, {{"SYMB", "SPIELPLATZ"}, {"MITSYMB", "1"}});
        WDTAOBJVERW *window = nullptr;
        WDTAOBJVERWDARSTELLUNGLIN *page = openLinePage(shell, kBlocks, window);
        ASSERT_TRUE(page);
        MyDataWindow *blocks = page->subPage(WDTAOBJVERWDARSTELLUNGLIN::Blocks);
        ASSERT_TRUE(blocks);
        auto *start = control<QLineEdit>(*blocks, "SLESWABLOCK");
        auto *end = control<QLineEdit>(*blocks, "SYMB2");
        ASSERT_TRUE(start && end);
        // Goes back and forth over the same records, so a symbol written while leaving one would
        // show on the next visit.
        const struct
        {
            QString key;
            QString startShown;
            QString symbol;
        } browsed[] = {{kBlocks, "BAUM1", "BAUM1"},
                       {kPoint, "", "LEUCHTE"},
                       {kArea, "", "SPIELPLATZ"},
                       {kPoint, "", "LEUCHTE"},
                       {kBlocks, "BAUM1", "BAUM1"}};
        for (const auto &c : browsed) {
            SCOPED_TRACE(qPrintable(c.key));
            window->SELECTOBJECT(c.key);
            window->CHKPBSAVE();
            // The start edit stays empty for the point and the area, although their SYMB is set.
            EXPECT_EQ(start->text(), c.startShown);
            // The table still holds each record's own symbol.
            EXPECT_EQ(table(*window).valueTrimmed(field::SYMB).toString(), c.symbol);
            EXPECT_FALSE(table(*window).isChanged());
            EXPECT_FALSE(saveButtonOn(*window));
        }
        // Nothing reached the stored records either.
        EXPECT_EQ(storedValue(kPoint, field::SYMB).toString(), QStringLiteral("LEUCHTE"));
        EXPECT_EQ(storedValue(kArea, field::SYMB).toString(), QStringLiteral("SPIELPLATZ"));

        // A cancelled chooser changes nothing; an empty start block copied empties the end block.
        click(control<QPushButton>(*blocks, "PBSWEBLOCK"));
        EXPECT_EQ(end->text(), QStringLiteral("BAUM1"));
        EXPECT_FALSE(table(*window).isChanged());
        // Emptying the start edit empties SYMB. Copying it then also empties the end edit and
        // SYMB2.
        retype(start, QString());
        click(control<QPushButton>(*blocks, "PBNEHMEABLOCK"));
        EXPECT_EQ(end->text(), QString());
        EXPECT_EQ(table(*window).valueTrimmed(field::SYMB2).toString(), QString());
        EXPECT_EQ(table(*window).valueTrimmed(field::SYMB).toString(), QString());
    });
}

TEST_F(LinePageTest, ACodeClickWritesModeTellsTheEdgeSignaturePageAndRedrawsAtOnce)
{
    // The edge-signature button comes twice, so the flag goes on, off, and on again, and each
    // notice carries the flag from the click before.
    const struct
    {
        const char *button;
        QString mode;
        int lineType;
        QString picture;
        bool swEdgeSignature;
        QString subPages;
    } clicks[] = {
        {"RDBSWPOLYRS", "MARKI6", 4, "BMPOVDARSTLINIEBLOCK", true, "keine"},
        {"RDBSWDOPPELPOLY", "MARKI2", 2, "BMPOVDARSTDOPPPOLY", false, "WDTASUBDOPPOLY"},
        {"RDBSWDREIPOLY", "MARKI9", 5, "BMPOVDARSTDREIPOLYLI", false, "WDTASUBDOPPOLY WDTASUBDREIPOLY"},
        {"RDBSWPOLYBLOCK", "MARKI3", 3, "BMPOVDARSTPOLYBLOCK", false, "WDTASUBAEBLOCK"},
        {"RDBSWPOLYSTP", "MARK10", 6, "BMPOVDARSTLINIESTP", false, "WDTASUBSTELLPLATZ"},
        {"RDBSWPOLYRS", "MARKI6", 4, "BMPOVDARSTLINIEBLOCK", true, "keine"},
        {"RDBSWLINIE", "MARKI", 1, "BMPOVDARSTLINIE", false, "keine"},
    };
    run([&](MYSHELLWINDOW &shell) {
        // Registered before the window opens, because the window builds its pages when it opens.
        probeEdgeSignatures();
        prepare();
        WDTAOBJVERW *window = nullptr;
        WDTAOBJVERWDARSTELLUNGLIN *page = openLinePage(shell, kDoubleRight, window);
        // Position 6 now holds the probe; a null window or another class fails the ASSERT.
        auto *probe = window ? qobject_cast<EdgeSignatureProbe *>(window->page(6)) : nullptr;
        ASSERT_TRUE(page && probe);
        // The flag before the first click, for checking the first notice.
        bool flagBefore = window->LSWRS();
        for (const auto &c : clicks) {
            SCOPED_TRACE(c.button);
            probe->seen.clear();
            clickCode(*page, c.button);
            // The click writes MODE at once. The repaint, the sub-pages and LINIENTYP follow in
            // the same click, with no tick needed.
            EXPECT_EQ(table(*window).valueTrimmed(field::MODE).toString(), c.mode);
            EXPECT_EQ(window->LSWRS(), c.swEdgeSignature);
            EXPECT_EQ(window->LINIENTYP(), c.lineType);
            EXPECT_EQ(page->shownPicture(), c.picture) << "at once";
            EXPECT_EQ(page->currentCode(), c.mode);
            EXPECT_EQ(shownSubPages(*page), c.subPages);
            // Told before the flag was set; its check on the next tick sees the flag.
            EXPECT_EQ(probe->seen, QStringList{QStringLiteral("-1 ") + (flagBefore ? "RS" : "-")});
            window->CHKPBSAVE();
            // After the tick, the last notice carries the flag the click set.
            EXPECT_EQ(probe->seen.last(), QStringLiteral("9999 ") + (c.swEdgeSignature ? "RS" : "-"));
            flagBefore = c.swEdgeSignature;
        }
        // The clicks changed the record, so saving is offered, yet nothing was saved.
        EXPECT_TRUE(saveButtonOn(*window));
        EXPECT_EQ(storedValue(kDoubleRight, field::MODE).toString(), QStringLiteral("MARKI2")) << "not saved";

        // The side changed behind the page shows at its next repaint.
        clickCode(*page, "RDBSWDOPPELPOLY");
        ASSERT_EQ(page->shownPicture(), QStringLiteral("BMPOVDARSTDOPPPOLY"));
        // Set behind the page: nothing repaints, so the picture stays the right-hand one until the
        // grab.
        table(*window).setValue(field::RSFP1VSZ, -1.0);
        EXPECT_EQ(page->shownPicture(), QStringLiteral("BMPOVDARSTDOPPPOLY"));
        // grab repaints, and the repaint picks the left picture from the new RSFP1VSZ.
        const QImage shown = page->grab().toImage();
        EXPECT_EQ(page->shownPicture(), QStringLiteral("BMPOVDARSTDOPPPOLYLI"));
        // Drawn in the preview's place on a black ground.
        const QRect place = control<QWidget>(*page, "BMPSW")->geometry();
        EXPECT_EQ(shown.pixelColor(place.topLeft() + QPoint(2, 2)), QColor(Qt::black));
        EXPECT_EQ(shown.pixelColor(place.bottomRight() - QPoint(2, 2)), QColor(Qt::black));
    });
}

// The same clicks with the real edge-signature page at position 6: told
// before the flag changes, its b/w half follows at the next tick.
TEST_F(LinePageTest, TheRealEdgeSignaturePageFollowsACodeClickWithinOneTick)
{
    // swAfterClick is the state from the tick before, because the page is told before the flag
    // changes. swAfterTick is the state for the clicked code.
    const struct
    {
        const char *button;
        QString swAfterClick, swAfterTick;
        int mark;
    } clicks[] = {
        {"RDBSWPOLYRS", "aus", "an", kGreen},
        {"RDBSWDOPPELPOLY", "an", "aus", kRed},
        {"RDBSWPOLYRS", "aus", "an", kGreen},
        {"RDBSWLINIE", "an", "aus", kRed},
    };
    run([&](MYSHELLWINDOW &shell) {
        prepare();
        WDTAOBJVERW *window = nullptr;
        WDTAOBJVERWDARSTELLUNGLIN *page = openLinePage(shell, kPolyline, window);
        ASSERT_TRUE(page);
        // No probe is registered here, so position 6 holds the real page; its class name confirms
        // it.
        const catalogue::CataloguePage *edge = window->page(6);
        ASSERT_TRUE(edge);
        ASSERT_EQ(edge->metaObject()->className(), QByteArray("WDTAOBJVERWRS"));
        window->CHKPBSAVE();
        // A plain polyline starts with the black-and-white half disabled.
        ASSERT_EQ(halfState(*edge, kEdgeSw), QStringLiteral("aus"));
        for (const auto &c : clicks) {
            SCOPED_TRACE(c.button);
            clickCode(*page, c.button);
            EXPECT_EQ(halfState(*edge, kEdgeSw), c.swAfterClick) << "checked before the flag changed";
            window->CHKPBSAVE(); // the timer's tick
            EXPECT_EQ(halfState(*edge, kEdgeSw), c.swAfterTick);
            EXPECT_EQ(halfState(*edge, kEdgeColour), QStringLiteral("aus")) << "lines have no colour edge signature";
            // The RS tab is green only while the edge-signature code is chosen.
            EXPECT_EQ(window->TABCONTROL()->tabImage(QStringLiteral("RS")), c.mark);
        }
        EXPECT_EQ(storedValue(kPolyline, field::MODE).toString(), QStringLiteral("MARKI")) << "not saved";
    });
}

TEST_F(LinePageTest, TheEnablingFollowsTheKindWithinOneTickOnlyWhileAnotherPageIsInFront)
{
    run([&](MYSHELLWINDOW &shell) {
        prepare();
        WDTAOBJVERW *window = nullptr;
        // Opening on an area leaves the code controls disabled.
        WDTAOBJVERWDARSTELLUNGLIN *page = openLinePage(shell, kArea, window);
        ASSERT_TRUE(page);
        window->CHKPBSAVE();
        ASSERT_EQ(halfState(*page, kGroupControls), QStringLiteral("aus"));

        // In front, the tick leaves the page alone: it checked itself when it loaded.
        window->NTOPO(2); // the kind switched on the type page
        // With the line page in front, the tick does not recheck the kind, so the controls stay
        // disabled.
        window->CHKPBSAVE();
        EXPECT_EQ(halfState(*page, kGroupControls), QStringLiteral("aus"));

        // With another page in front, the tick follows NTOPO: kind 2 enables the controls and
        // turns the tab green.
        window->TABCONTROL()->setCurrentIndex(0);
        window->NTOPO(2);
        window->CHKPBSAVE();
        EXPECT_EQ(halfState(*page, kGroupControls), QStringLiteral("an"));
        EXPECT_EQ(window->TABCONTROL()->tabImage(kLineTab), kGreen);
        // Kind 99 disables every control and turns the tab red.
        window->NTOPO(99);
        window->CHKPBSAVE();
        EXPECT_TRUE(page->ALLCONTROLSDISABLED());
        EXPECT_EQ(window->TABCONTROL()->tabImage(kLineTab), kRed);
        EXPECT_FALSE(table(*window).isChanged());
    });
}

} // namespace

#include "linepage_test.moc"
