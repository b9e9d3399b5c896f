// The hatch page on the real window: what opening and browsing leave in the
// record, the style buttons, picks into either half with their previews, the
// colour choice, the angle lists, the enabling of the halves and the hatch
// generator.

#include "hatchfixture.h"

#include "catalogue/services/designationtable.h"

#include "gui/closewindow.h"
#include "gui/mytabcontrol.h"
#include "frame/myshellwindow.h"

#include "cadsim/cadsystem.h"
#include "platform/automation/progidregistry.h"
#include "platform/cadcontrols/controlregistration.h"
#include "platform/cadcontrols/controlsite.h"
#include "platform/cadcontrols/hatchpatternwidget.h"
#include "platform/error/errorhandler.h"
#include "xbase/table.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

namespace field = catalogue::field;

// Keys of the records the constructor adds. The trailing comments name the hatch names stored. The
// half-state cases show that HA or HF before the underscore enables the black-and-white half, and
// HA after it enables the colour half.
const QString kGroup = QStringLiteral("46000");
const QString kPlain = QStringLiteral("46110");  // HA_FL, a name without style
const QString kBoth = QStringLiteral("46120");   // HA_HA
const QString kColour = QStringLiteral("46130"); // FL_HA
const QString kHf = QStringLiteral("46140");     // HF_FL
const QString kFill = QStringLiteral("46150");   // FL_FL
const QString kLine = QStringLiteral("46160");

// Tab image indexes expected on the SCHRAFFUR tab: kGreen when some half is hatched, kRed when
// none is.
constexpr int kRed = 1;
constexpr int kGreen = 2;

// Object names of each half's controls, checked together through halfState. The colour list holds
// the counterparts, mostly with an _F suffix.
const QStringList kSwHalf{"GRBOPTIONENSW", "TXTMUSTER", "RDBIGNORE", "RDBAUSSEN", "RDBNORMAL", "TXTWINKEL", "TXTFAKTOR",
                          "HPANG",         "HPNAME",    "HPSCALE",   "HPCOLOR",   "FTCOLOR",   "PBCOLOR"};
const QStringList kColourHalf{"GRBOPTIONEN_F", "FTMUSTER_F", "RDBIGNORE_F", "RDBAUSSEN_F", "RDBNORMAL_F",
                              "TXTWINKEL_F",   "TXTFAKTOR_F", "HPANG_F",     "HPNAME_F",    "HPSCALE_F",
                              "HPCOLOR_F",     "FTCOLOR_F",   "PBCOLOR_F"};
// These controls are expected to share one state: on for records with a hatched half, off for
// FL_FL, the line and the group.
const QStringList kAlwaysOn{"RBGMUSTER", "PBLISTE", "LSTFILES", "FTSCHRAFFMUSTER", "LSTMUSTER",
                            "PBZAGEN",   "OLEHATCHSW", "OLEHATCH_F"};

class HatchPageBehaviourTest : public HatchPageTest
{
protected:
    // Seven records are added, and the group's name is empty. That is why the first opening test
    // speaks of a group without name.
    HatchPageBehaviourTest()
    {
        addDesignation(kGroup, 0, QString());
        addDesignation(kPlain, 1, QStringLiteral("HA_FL"));
        addDesignation(kBoth, 1, QStringLiteral("HA_HA"));
        addDesignation(kColour, 1, QStringLiteral("FL_HA"));
        addDesignation(kHf, 1, QStringLiteral("HF_FL"));
        addDesignation(kFill, 1, QStringLiteral("FL_FL"));
        addDesignation(kLine, 2, QStringLiteral("MARKI"));
    }

    // Pattern files and names: a name without style on kPlain, named ones with colours on kBoth.
    void prepare()
    {
        // The support path must exist before the file goes into folder A. The file has four
        // patterns, the last with a 38-character name that overflows HPNAME_F once a style is
        // added.
        prepareSupportPath();
        writePatternFile(kFolderA, QStringLiteral("GEMEINDE.PAT"),
                         "*KREUZ,Gitter\r\n0, 0,0, 0,4\r\n90, 0,0, 0,4\r\n"
                         "*SCHRAEG,45 Grad\r\n45, 0,0, 0,3\r\n"
                         "*STRICH,gestrichelt\r\n0, 0,0, 2,3, 4,-2\r\n"
                         "*LANGER_NAME_EINES_EIGENEN_MUSTERS_1234,zu lang\r\n0, 0,0, 0,1\r\n");
        // kBoth gets a style in each half (_I and _N), a colour index and angles with a leading
        // blank. Tests can then see which values a pick or a load leaves untouched.
        putFields(kPlain, {{"HPNAME", "KREUZ"}});
        putFields(kBoth, {{"HPNAME", "SCHRAEG,_I"}, {"HPNAME_F", "KREUZ,_N"}, {"HPCOLOR_F", " 30"},
                          {"HPANG", " 30"}, {"HPANG_F", "45"}});
    }

    // Every test opens through here, so pattern files and fields exist before the window does. The
    // tab argument picks the page shown first, and null comes back if the window does not open.
    WDTAOBJVERWSCHRAFF *open(MYSHELLWINDOW &shell, const QString &key, WDTAOBJVERW *&window,
                             const QString &tab = QStringLiteral("SCHRAFFUR"))
    {
        prepare();
        window = openOn(shell, key, tab);
        return window ? hatchPage(*window) : nullptr;
    }

    // Puts a field of the current record, saved, and reloads the page as a record change does.
    static void storeAndReload(WDTAOBJVERW &window, QStringView name, const QString &value)
    {
        // The value is saved before the notification, so the page reloads from stored data and
        // isChanged starts out false.
        table(window).setValue(name, value);
        table(window).save();
        window.NOTIFY(catalogue::kRecordChanged);
    }

    static QString text(const QWidget &page, const char *name) { return control<QLineEdit>(page, name)->text(); }

    static QString value(const WDTAOBJVERW &window, QStringView name)
    {
        // The tests expect leading blanks here (" 30", " 45"), so these belong to the field.
        // Colour checks read the raw value with left(3) instead.
        return table(window).valueTrimmed(name).toString();
    }

    static cadcontrols::HatchPatternWidget *preview(const QWidget &page, const char *site)
    {
        // The preview widget hosted in a control site. Callers check for null where the preview
        // class may be unregistered.
        return control<cadcontrols::ControlSite>(page, site)->control<cadcontrols::HatchPatternWidget>();
    }
};

// Opening, on another page or on this one, and browsing: nothing is written.
TEST_F(HatchPageBehaviourTest, OpeningOnANameWithoutStyleShowsOuterAndWritesNothing)
{
    run([&](MYSHELLWINDOW &shell) {
        WDTAOBJVERW *window = nullptr;
        // Built while the server stood on the first record (a group without name).
        WDTAOBJVERWSCHRAFF *page = open(shell, kPlain, window, QStringLiteral("ART"));
        ASSERT_TRUE(page);
        // Before the hatch tab is shown, the page reports äußerer. The record's own state,
        // "keiner" for a name without style, appears only once tab 4 is current.
        EXPECT_EQ(pressedStyle(*page), QStringLiteral("äußerer")) << "the default shown";
        EXPECT_EQ(pressedStyle(*page, "_F"), QStringLiteral("keiner"));
        EXPECT_EQ(page->RBGMUSTER(), QStringLiteral("1"));
        // CHKPBSAVE is the periodic check that sets the save button. Neither the load nor this
        // check may mark the record changed.
        window->CHKPBSAVE();
        EXPECT_FALSE(table(*window).isChanged());
        EXPECT_FALSE(saveButtonOn(*window));

        // Index 4 brings the hatch page forward, and only now does the edit show the record's
        // KREUZ.
        window->TABCONTROL()->setCurrentIndex(4);
        window->CHKPBSAVE();
        EXPECT_EQ(text(*page, "HPNAME"), QStringLiteral("KREUZ"));
        EXPECT_EQ(pressedStyle(*page), QStringLiteral("keiner")) << "a record without style";
        EXPECT_FALSE(table(*window).isChanged());
        EXPECT_FALSE(saveButtonOn(*window));
        // Browsing a group, a styled record and back must leave every record unwritten, in the
        // button and in the stored values alike.
        for (const QString &key : {kGroup, kBoth, kPlain}) {
            window->SELECTOBJECT(key);
            window->CHKPBSAVE();
            EXPECT_FALSE(saveButtonOn(*window)) << qPrintable(key);
        }
        EXPECT_EQ(storedValue(kGroup, field::HPNAME).toString(), QString());
        EXPECT_EQ(storedValue(kPlain, field::HPNAME).toString(), QStringLiteral("KREUZ"));

        // A pick is the user's: the name and its style are written.
        chooseFile(*page, QStringLiteral("GEMEINDE.PAT"));
        pickPattern(*page, QStringLiteral("SCHRAEG"));
        // The shown default äußerer is applied as _O, and the empty colour becomes 255.
        EXPECT_EQ(value(*window, field::HPNAME), QStringLiteral("SCHRAEG,_O"));
        EXPECT_EQ(pressedStyle(*page), QStringLiteral("äußerer"));
        EXPECT_EQ(value(*window, field::HPCOLOR), QStringLiteral("255"));
        EXPECT_EQ(text(*page, "HPCOLOR"), QStringLiteral("255"));
        window->CHKPBSAVE();
        EXPECT_TRUE(saveButtonOn(*window));
    });
}

TEST_F(HatchPageBehaviourTest, EachHalfShowsItsStyleByItsOwnFormsAndAClickWritesTheNewOne)
{
    // Each case loads a name into one half, checks the style shown, clicks a button and checks the
    // rewritten name. All cases run in order on one window, saving after each. For example,
    // "kreuz,a" shows äußerer and RDBIGNORE writes "kreuz,_I", keeping the base's case. The colour
    // half shows "keiner" for "KREUZ,A" because it reads only the underscore forms.
    const struct
    {
        const char *half;  // "" or "_F"
        QString stored;    // the record's name
        QString shown;     // the style shown after the load
        const char *click; // a style button of the half
        QString written;   // the name afterwards
    } cases[] = {
        {"", "KREUZ,_I", "ignorieren", "RDBNORMAL", "KREUZ,_N"},
        {"", "KREUZ", "keiner", "RDBIGNORE", "KREUZ,_I"},
        {"", "KREUZ ,A,_N", "äußerer", "RDBNORMAL", "KREUZ,_N"},
        {"", "KREUZ,A", "äußerer", "RDBAUSSEN", "KREUZ,_O"},
        {"", "kreuz,a", "äußerer", "RDBIGNORE", "kreuz,_I"},
        {"", "KREUZ,n", "normal", "RDBAUSSEN", "KREUZ,_O"},
        {"_F", "KREUZ,A", "keiner", "RDBAUSSEN_F", "KREUZ,_O"},
        {"_F", "KREUZ,_o", "äußerer", "RDBIGNORE_F", "KREUZ,_I"},
        {"_F", "LINIE", "keiner", "RDBNORMAL_F", "LINIE,_N"},
        {"_F", ",_I", "ignorieren", "RDBNORMAL_F", ",_N"},
    };
    run([&](MYSHELLWINDOW &shell) {
        WDTAOBJVERW *window = nullptr;
        WDTAOBJVERWSCHRAFF *page = open(shell, kBoth, window);
        ASSERT_TRUE(page);
        for (const auto &c : cases) {
            SCOPED_TRACE(qPrintable(QString::fromLatin1(c.half) + u' ' + c.stored));
            // Comparing as QByteArray compares contents; comparing the two char pointers would
            // not.
            const bool colour = QByteArray(c.half) == "_F";
            const QStringView name = colour ? field::HPNAME_F : field::HPNAME;
            // The target half is chosen first, so the click reaches the style buttons of the half
            // under test.
            chooseTarget(*page, colour ? "RDBFARBE" : "RDBSW");
            storeAndReload(*window, name, c.stored);
            window->CHKPBSAVE();
            EXPECT_EQ(pressedStyle(*page, c.half), c.shown);
            EXPECT_FALSE(table(*window).isChanged()) << "a load writes nothing";

            click(control<QRadioButton>(*page, c.click));
            EXPECT_EQ(value(*window, name), c.written);
            EXPECT_EQ(text(*page, colour ? "HPNAME_F" : "HPNAME"), c.written);
            // Saving clears isChanged, so the next case's load check starts clean.
            table(*window).save();
        }
        // The last black-and-white case clicked RDBAUSSEN on "KREUZ,n". The colour cases after it
        // must leave HPNAME alone.
        EXPECT_EQ(value(*window, field::HPNAME), QStringLiteral("KREUZ,_O")) << "the last black-and-white case";
    });
}

TEST_F(HatchPageBehaviourTest, APickGoesToTheChosenHalfWithItsStyleAndPreviewOnly)
{
    run([&](MYSHELLWINDOW &shell) {
        WDTAOBJVERW *window = nullptr;
        WDTAOBJVERWSCHRAFF *page = open(shell, kBoth, window);
        ASSERT_TRUE(page);
        // Both previews exist because the hatch class is registered, and each is expected to
        // report Metric() true.
        ASSERT_TRUE(preview(*page, "OLEHATCHSW") && preview(*page, "OLEHATCH_F"));
        EXPECT_TRUE(preview(*page, "OLEHATCHSW")->Metric());
        EXPECT_TRUE(preview(*page, "OLEHATCH_F")->Metric());
        chooseFile(*page, QStringLiteral("GEMEINDE.PAT"));
        // A preview's pattern is the file path followed by the pattern name in parentheses.
        const QString file = kFolderA + QStringLiteral("\\GEMEINDE.PAT");

        // Black and white: the pressed "ignorieren" stays, the empty colour becomes 255.
        pickPattern(*page, QStringLiteral("STRICH"));
        // kBoth's black-and-white name carried _I, so the pick keeps ignorieren and writes
        // STRICH,_I.
        EXPECT_EQ(value(*window, field::HPNAME), QStringLiteral("STRICH,_I"));
        EXPECT_EQ(value(*window, field::HPCOLOR), QStringLiteral("255"));
        EXPECT_EQ(preview(*page, "OLEHATCHSW")->Pattern(), file + QStringLiteral("(STRICH)"));
        ASSERT_TRUE(preview(*page, "OLEHATCHSW")->shownPattern());
        EXPECT_EQ(preview(*page, "OLEHATCHSW")->shownPattern()->name, QStringLiteral("STRICH"));

        // Colour: only its name, preview and colour; " 30" is kept, angles untouched.
        chooseTarget(*page, "RDBFARBE");
        click(control<QRadioButton>(*page, "RDBNORMAL_F")); // not yet enabled: no click reaches it
        pickPattern(*page, QStringLiteral("SCHRAEG"));
        // RDBNORMAL_F was already pressed by the stored KREUZ,_N, so the pick writes SCHRAEG,_N.
        EXPECT_EQ(value(*window, field::HPNAME_F), QStringLiteral("SCHRAEG,_N"));
        EXPECT_EQ(value(*window, field::HPNAME), QStringLiteral("STRICH,_I"));
        EXPECT_EQ(table(*window).value(field::HPCOLOR_F).toString().left(3), QStringLiteral(" 30"));
        EXPECT_EQ(value(*window, field::HPANG), QStringLiteral(" 30"));
        EXPECT_EQ(value(*window, field::HPANG_F), QStringLiteral("45"));
        EXPECT_EQ(preview(*page, "OLEHATCH_F")->Pattern(), file + QStringLiteral("(SCHRAEG)"));
        EXPECT_EQ(preview(*page, "OLEHATCHSW")->Pattern(), file + QStringLiteral("(STRICH)"));

        // A name the field cannot hold with its style is refused, and said so.
        const qsizetype messagesBefore = ui.messages().size();
        ui.answerMessage(kv::MessageAnswer::Ok);
        pickPattern(*page, QStringLiteral("LANGER_NAME"));
        ASSERT_EQ(ui.messages().size(), messagesBefore + 1);
        EXPECT_EQ(ui.messages().last().text,
                  QStringLiteral("Der Mustername LANGER_NAME_EINES_EIGENEN_MUSTERS_1234,_N ist zu lang: es hat 41 Zeichen, das Feld HPNAME_F fasst "
                                 "höchstens 40 Zeichen.\r\nDas Muster bleibt, wie es ist."));
        // Name, edit and preview all keep the previous pattern.
        EXPECT_EQ(value(*window, field::HPNAME_F), QStringLiteral("SCHRAEG,_N"));
        EXPECT_EQ(text(*page, "HPNAME_F"), QStringLiteral("SCHRAEG,_N"));
        EXPECT_EQ(preview(*page, "OLEHATCH_F")->Pattern(), file + QStringLiteral("(SCHRAEG)"));

        // A record change leaves both previews alone.
        window->SELECTOBJECT(kPlain);
        // The colour preview still shows SCHRAEG after kPlain, which has no colour name, is
        // loaded.
        EXPECT_EQ(preview(*page, "OLEHATCH_F")->Pattern(), file + QStringLiteral("(SCHRAEG)"));
    });
}

TEST_F(HatchPageBehaviourTest, TheColourButtonsShowTheIndexAndStoreItThreeWide)
{
    run([&](MYSHELLWINDOW &shell) {
        WDTAOBJVERW *window = nullptr;
        WDTAOBJVERWSCHRAFF *page = open(shell, kBoth, window);
        ASSERT_TRUE(page);
        // choosers answers the next colour request with 7 and records each call made to it.
        choosers.answerColour(7);
        click(control<QPushButton>(*page, "PBCOLOR"));
        EXPECT_EQ(text(*page, "HPCOLOR"), QStringLiteral("7"));
        // The field holds the index right-aligned three wide, so 7 is stored as "  7" while the
        // edit shows "7".
        EXPECT_EQ(table(*window).value(field::HPCOLOR).toString().left(3), QStringLiteral("  7"));
        ASSERT_EQ(choosers.calls().size(), 1);
        EXPECT_EQ(choosers.calls().last().owner, page);
        // The request is owned by the page and made with byLayer set.
        EXPECT_TRUE(choosers.calls().last().byLayer);

        chooseTarget(*page, "RDBFARBE");
        window->CHKPBSAVE();
        // An answer of -1 leaves the stored " 30" as it is. The chooser was offered 30, the number
        // in the edit.
        choosers.answerColour(-1);
        click(control<QPushButton>(*page, "PBCOLOR_F"));
        EXPECT_EQ(choosers.calls().last().colour, 30) << "the edit's number";
        EXPECT_EQ(table(*window).value(field::HPCOLOR_F).toString().left(3), QStringLiteral(" 30"));
        // 256 is taken whole, its three digits filling the width.
        choosers.answerColour(256);
        click(control<QPushButton>(*page, "PBCOLOR_F"));
        EXPECT_EQ(text(*page, "HPCOLOR_F"), QStringLiteral("256"));
        EXPECT_EQ(value(*window, field::HPCOLOR_F), QStringLiteral("256"));
    });
}

TEST_F(HatchPageBehaviourTest, TheAngleListsOfferFifteenDegreeStepsAndWriteWhatIsChosenOrTyped)
{
    run([&](MYSHELLWINDOW &shell) {
        WDTAOBJVERW *window = nullptr;
        WDTAOBJVERWSCHRAFF *page = open(shell, kBoth, window);
        ASSERT_TRUE(page);
        auto *angle = control<QComboBox>(*page, "HPANG");
        // 24 entries in 15-degree steps run from 0 up to 345 (23 × 15).
        ASSERT_EQ(angle->count(), 24);
        EXPECT_EQ(angle->itemText(23), QStringLiteral("345"));
        EXPECT_EQ(control<QComboBox>(*page, "HPANG_F")->count(), 24);
        // The stored value is shown as it is, blank included, and showing it writes nothing.
        EXPECT_EQ(angle->currentText(), QStringLiteral(" 30")) << "the leading blank kept";
        EXPECT_EQ(control<QComboBox>(*page, "HPANG_F")->currentText(), QStringLiteral("45"));
        EXPECT_FALSE(table(*window).isChanged());

        angle->setFocus();
        // Down moves to the step after 30, and the field receives " 45" with its blank.
        QTest::keyClick(angle, Qt::Key_Down);
        EXPECT_EQ(value(*window, field::HPANG), QStringLiteral(" 45"));
        // A typed value off the steps is written as typed, and the colour angle stays 45.
        retype(angle->lineEdit(), QStringLiteral("12.5"));
        EXPECT_EQ(value(*window, field::HPANG), QStringLiteral("12.5"));
        EXPECT_EQ(value(*window, field::HPANG_F), QStringLiteral("45"));
    });
}

// Without the preview control the page works the same, with the coarser angles.
TEST_F(HatchPageBehaviourTest, WithoutThePreviewControlPicksStillWrite)
{
    run([&](MYSHELLWINDOW &shell) {
        // The class is unregistered before the window opens, which leaves both control sites
        // without a control.
        kv::ProgIdRegistry::instance().unregisterClass(cadcontrols::kHatchPatternClassId);
        WDTAOBJVERW *window = nullptr;
        WDTAOBJVERWSCHRAFF *page = open(shell, kPlain, window);
        ASSERT_TRUE(page);
        EXPECT_FALSE(control<cadcontrols::ControlSite>(*page, "OLEHATCHSW")->control());
        EXPECT_FALSE(control<cadcontrols::ControlSite>(*page, "OLEHATCH_F")->control());
        // Each angle list has 12 entries instead of 24.
        EXPECT_EQ(control<QComboBox>(*page, "HPANG")->count(), 12);
        EXPECT_EQ(control<QComboBox>(*page, "HPANG_F")->count(), 12);
        chooseFile(*page, QStringLiteral("GEMEINDE.PAT"));
        pickPattern(*page, QStringLiteral("KREUZ"));
        // With no style on KREUZ, the pick writes the default äußerer as _O and the empty colour
        // as 255.
        EXPECT_EQ(value(*window, field::HPNAME), QStringLiteral("KREUZ,_O"));
        EXPECT_EQ(value(*window, field::HPCOLOR), QStringLiteral("255"));
    });
}

TEST_F(HatchPageBehaviourTest, TheHalfChosenForPicksIsEditableWhenTheRecordHatchesIt)
{
    // Each case selects a record, optionally clicks a target, runs the periodic check and compares
    // every group's enabled state ("an" or "aus") and the tab image.
    const struct
    {
        const char *what;
        QString key;
        const char *target; // the radio button clicked first; none: "s/w" as opened
        QString sw, colour, rdbSw, rdbColour, rest;
        int mark;
    } cases[] = {
        {"HA_FL s/w", kPlain, nullptr, "an", "aus", "an", "aus", "an", kGreen},
        {"HF_FL s/w", kHf, nullptr, "an", "aus", "an", "aus", "an", kGreen},
        {"HA_HA Farbe", kBoth, "RDBFARBE", "aus", "an", "an", "an", "an", kGreen},
        {"HA_HA s/w", kBoth, "RDBSW", "an", "aus", "an", "an", "an", kGreen},
        {"FL_HA s/w", kColour, nullptr, "aus", "aus", "aus", "an", "an", kGreen},
        {"FL_FL", kFill, nullptr, "aus", "aus", "aus", "aus", "aus", kRed},
        {"line", kLine, nullptr, "aus", "aus", "aus", "aus", "aus", kRed},
        {"group", kGroup, nullptr, "aus", "aus", "aus", "aus", "aus", kRed},
    };
    run([&](MYSHELLWINDOW &shell) {
        WDTAOBJVERW *window = nullptr;
        WDTAOBJVERWSCHRAFF *page = open(shell, kPlain, window);
        ASSERT_TRUE(page);
        // Cases run in order on one window, so the target chosen in one case carries into the
        // next. In "FL_HA s/w", RDBFARBE is on while neither half is editable, so colour can still
        // be chosen.
        for (const auto &c : cases) {
            SCOPED_TRACE(c.what);
            window->SELECTOBJECT(c.key);
            window->CHKPBSAVE();
            // The target click sits between two checks, so the halves follow the target in the
            // same case.
            if (c.target)
                chooseTarget(*page, c.target);
            window->CHKPBSAVE();
            EXPECT_EQ(halfState(*page, kSwHalf), c.sw);
            EXPECT_EQ(halfState(*page, kColourHalf), c.colour);
            EXPECT_EQ(halfState(*page, {"RDBSW"}), c.rdbSw);
            EXPECT_EQ(halfState(*page, {"RDBFARBE"}), c.rdbColour);
            EXPECT_EQ(halfState(*page, kAlwaysOn), c.rest);
            // kGreen for records with a hatched half, kRed for FL_FL, the line and the group.
            EXPECT_EQ(window->TABCONTROL()->tabImage(QStringLiteral("SCHRAFFUR")), c.mark);
        }

        // "Farbe" chosen on a record hatched in both: the halves swap at the next tick.
        window->SELECTOBJECT(kBoth);
        chooseTarget(*page, "RDBSW");
        window->CHKPBSAVE();
        chooseTarget(*page, "RDBFARBE");
        // The target click alone changes no enabling; the next CHKPBSAVE applies it.
        EXPECT_EQ(halfState(*page, kSwHalf), QStringLiteral("an")) << "not before the tick";
        window->CHKPBSAVE();
        EXPECT_EQ(halfState(*page, kSwHalf), QStringLiteral("aus"));
        EXPECT_EQ(halfState(*page, kColourHalf), QStringLiteral("an"));

        // Colour hatched only, "s/w" still chosen: "Farbe" can be chosen and a
        // pick goes to the colour half at once.
        window->SELECTOBJECT(kColour);
        chooseTarget(*page, "RDBSW");
        window->CHKPBSAVE();
        chooseTarget(*page, "RDBFARBE");
        chooseFile(*page, QStringLiteral("GEMEINDE.PAT"));
        pickPattern(*page, QStringLiteral("KREUZ"));
        // KREUZ has no style, so the default äußerer is written as _O into HPNAME_F, and HPNAME
        // stays empty.
        EXPECT_EQ(value(*window, field::HPNAME_F), QStringLiteral("KREUZ,_O"));
        EXPECT_EQ(value(*window, field::HPNAME), QString());
        window->CHKPBSAVE();
        EXPECT_EQ(halfState(*page, kColourHalf), QStringLiteral("an"));
    });
}

TEST_F(HatchPageBehaviourTest, TheGeneratorButtonShowsTheCadSystemAndSendsItsCommand)
{
    run([&](MYSHELLWINDOW &shell) {
        WDTAOBJVERW *window = nullptr;
        WDTAOBJVERWSCHRAFF *page = open(shell, kPlain, window);
        ASSERT_TRUE(page);
        // Clearing the journal first leaves only this click's calls.
        cad->journal().clear();
        const qsizetype messagesBefore = ui.messages().size(); // the start's own
        click(control<QPushButton>(*page, "PBZAGEN"));
        QStringList seen;
        // Only visibility puts, window actions (the text before the first colon) and commands are
        // kept, in the order they were made.
        for (const cadsim::Journal::Entry &entry : cad->journal().entries()) {
            if (entry.kind == cadsim::Journal::Kind::Put && entry.member == u"Visible")
                seen.append(QStringLiteral("sichtbar ") + entry.args.value(0).toString());
            else if (entry.kind == cadsim::Journal::Kind::Window)
                seen.append(entry.text.section(u':', 0, 0));
            else if (entry.kind == cadsim::Journal::Kind::Command)
                seen.append(entry.text);
        }
        // The system is made visible, maximized and brought forward, then receives "zagen " with
        // its trailing blank. No message appears and the record stays unchanged.
        EXPECT_EQ(seen, (QStringList{"sichtbar true", "maximiert", "im Vordergrund", "zagen "}));
        EXPECT_EQ(ui.messages().size(), messagesBefore);
        EXPECT_FALSE(table(*window).isChanged());

        // An error on the way ends the start with the page's warning; the command is not sent.
        const QMetaObject::Connection failing = QObject::connect(cad.get(), &cadsim::CadSystem::shownMaximized, [] {
            kv::raise(kv::Error(QStringLiteral("Fenster"), 1, QStringLiteral("Das Fenster antwortet nicht")));
        });
        // handled counts the errors reported through the general handler. It must not grow, since
        // the page shows its own warning.
        const qsizetype handledBefore = handled.size();
        cad->journal().clear();
        ui.answerMessage(kv::MessageAnswer::Ok);
        click(control<QPushButton>(*page, "PBZAGEN"));
        // Disconnected before the checks, so later clicks in this test run without the error.
        QObject::disconnect(failing);
        ASSERT_EQ(ui.messages().size(), messagesBefore + 1);
        const kv::MessageRequest &warning = ui.messages().last();
        EXPECT_EQ(warning.caption, QStringLiteral("Schraffurgeneratorvorschau"));
        EXPECT_EQ(warning.owner, page);
        EXPECT_EQ(warning.icon, kv::MessageIcon::Warning);
        // The raised error's text appears in parentheses on the second line of the warning.
        EXPECT_EQ(warning.text, QStringLiteral("Beim Start des Schraffurgenerators ist ein Fehler aufgetreten.\r\n"
                                               "(Das Fenster antwortet nicht)\r\n"
                                               "Bitte überprüfen Sie, ob AutoCAD Map\r\n"
                                               "noch eine Eingabe erwartet und \r\n"
                                               "starten Sie dann den Schraffurgenerator erneut!"));
        EXPECT_TRUE(cad->journal().commands().isEmpty());
        EXPECT_EQ(handled.size(), handledBefore) << "no second report";
    });
}

TEST_F(HatchPageBehaviourTest, ClosingTheWindowReleasesThePreviews)
{
    run([&](MYSHELLWINDOW &shell) {
        WDTAOBJVERW *window = nullptr;
        WDTAOBJVERWSCHRAFF *page = open(shell, kPlain, window);
        ASSERT_TRUE(page);
        // Released by the page while it still stands, not with it as its children.
        const QPointer<QWidget> alive(page);
        QStringList released;
        for (const char *site : {"OLEHATCHSW", "OLEHATCH_F"}) {
            ASSERT_TRUE(preview(*page, site));
            QObject::connect(preview(*page, site), &QObject::destroyed, [&released, &alive, site] {
                if (alive)
                    released.append(QString::fromLatin1(site));
            });
        }
        // Sending DeferredDelete events runs any pending deleteLater, so the window and page are
        // gone before the checks.
        frame::closeWindow(window);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(alive);
        // Both previews must be released in site order while the page still exists.
        EXPECT_EQ(released, (QStringList{"OLEHATCHSW", "OLEHATCH_F"}));
    });
}

} // namespace
