// The layer page as the user meets it: which groups can be edited for each
// state of the window, layer names cleaned of forbidden characters, colours
// and line types chosen in their dialogs, line weights and plot boxes written
// into the record, and the lists hidden for the CAD system's release 14.

#include "pagesfixture.h"

#include "modaldialog.h"
#include "typing.h"

#include "catalogue/objectpages/wdtaobjverwlayer.h"
#include "catalogue/services/designationtable.h"

#include "acad/acadconnection.h"
#include "acad/wdlgacadclrwahl.h"
#include "gui/wdlgauswahl.h"
#include "gui/mytabcontrol.h"
#include "platform/cadcontrols/acicolorpicker.h"

#include "xbase/fieldvalue.h"
#include "xbase/table.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

namespace field = catalogue::field;

// Every test opens its window on this designation, which the fixture's constructor adds.
const QString kKey = QStringLiteral("01110");
// The group boxes in page order; index i pairs with kGroupFields[i] when the first test works out
// which fields should follow.
const QStringList kGroups = {"GRBGRENZEN", "GRBSW", "GRBFARBE", "GRBNEUTRAL"};

// The first field of each group, which must follow its box.
const QStringList kGroupFields = {"L_G_NAM", "L_S_FAR", "L_F_LTP", "LTSCALE_N"};

class LayerPageTest : public ObjectPagesTest
{
protected:
    // Adds the record for kKey before each test, so that openOn can find it.
    LayerPageTest() { addDesignation(kKey, 1, QStringLiteral("HA_FL"), QStringLiteral("Wohngebiet")); }
    // Resets the CAD connection so that a release set by one test, such as "14.01" in the last
    // test, does not carry into the next.
    ~LayerPageTest() override { acad::connection() = {}; }

    static WDTAOBJVERWLAYER *layerPage(const WDTAOBJVERW &window)
    {
        // qobject_cast yields null if the window's page 10 is not a layer page, and openLayerPage
        // passes that null on.
        return qobject_cast<WDTAOBJVERWLAYER *>(window.page(10));
    }

    // Opens the window on the layer page of the designation.
    static WDTAOBJVERWLAYER *openLayerPage(MYSHELLWINDOW &shell, WDTAOBJVERW *&window)
    {
        // openOn may return null; the page is then null too, and every test stops at
        // ASSERT_TRUE(page).
        window = openOn(shell, kKey, QStringLiteral("LAYER"));
        return window ? layerPage(*window) : nullptr;
    }

    // Reads the saved value of kKey, so it only shows a change after PBSAVE.
    static QString stored(QStringView name) { return storedValue(kKey, name).toString(); }
};

} // namespace

TEST_F(LayerPageTest, TheGroupsFollowTheKindTheVariantAndTheFlagsOfTheWindow)
{
    // Flags not listed in a step are cleared, but topo and line type are set afresh each step. The
    // steps run in order on one window, and the two line steps with variant 0 expect what the step
    // before them left, so reordering the steps changes their expectations.
    struct Step
    {
        const char *what;
        int topo;
        int lineType;
        QStringList flags; // set, the others cleared
        QStringList enabled;
    };
    const QStringList all = kGroups;
    const Step steps[] = {
        {"nothing to edit", 99, 0, {}, {}},
        {"area, no flags, with symbol", 1, 0, {}, all},
        {"record of type 0", 0, 0, {}, {}},
        {"area, black-and-white KO", 1, 0, {"LSWKO"}, {"GRBGRENZEN", "GRBFARBE", "GRBNEUTRAL"}},
        {"area, colour UM", 1, 0, {"LFARBUM"}, {"GRBGRENZEN", "GRBSW", "GRBNEUTRAL"}},
        {"area without symbol, nothing neutral", 1, 0, {"LNOSYMBOL"}, {"GRBGRENZEN", "GRBSW", "GRBFARBE"}},
        {"area without symbol, both UM", 1, 0, {"LNOSYMBOL", "LSWUM", "LFARBUM"}, {"GRBGRENZEN"}},
        {"area without symbol, black-and-white neutral", 1, 0, {"LNOSYMBOL", "LSWNEUTRAL"},
         {"GRBGRENZEN", "GRBFARBE", "GRBNEUTRAL"}},
        {"area with symbol, both neutral", 1, 0, {"LSWNEUTRAL", "LFARBNEUTRAL"}, {"GRBGRENZEN", "GRBNEUTRAL"}},
        {"line MARKI", 2, 1, {}, {"GRBNEUTRAL"}},
        {"line of another variant after MARKI: as before, boundary off", 2, 0, {}, {"GRBNEUTRAL"}},
        {"line MARKI2", 2, 2, {}, {"GRBFARBE", "GRBNEUTRAL"}},
        {"line MARKI3", 2, 3, {}, {"GRBNEUTRAL"}},
        {"line MARKI6", 2, 4, {}, {"GRBGRENZEN", "GRBNEUTRAL"}},
        {"line MARKI9", 2, 5, {}, {"GRBGRENZEN", "GRBFARBE", "GRBNEUTRAL"}},
        {"area, everything on", 1, 0, {}, all},
        {"line of another variant after an area: colour groups kept", 2, 0, {}, {"GRBSW", "GRBFARBE", "GRBNEUTRAL"}},
        {"point", 3, 0, {}, {"GRBNEUTRAL"}},
    };
    run([&](MYSHELLWINDOW &shell) {
        WDTAOBJVERW *window = nullptr;
        WDTAOBJVERWLAYER *page = openLayerPage(shell, window);
        ASSERT_TRUE(page);
        // The window opens on the layer tab at index 9. Switching to tab 0 and back re-enters the
        // page, and on entering, the boundary name must take the focus.
        EXPECT_EQ(window->TABCONTROL()->currentIndex(), 9) << "the tenth page";
        window->TABCONTROL()->setCurrentIndex(0);
        window->TABCONTROL()->setCurrentIndex(9);
        EXPECT_EQ(window->focusWidget(), control<QLineEdit>(*page, "L_G_NAM")) << "the boundary name takes the focus";
        for (const Step &step : steps) {
            SCOPED_TRACE(step.what);
            // Each step sets all of the window's state from scratch, so the only thing carried
            // from the step before is what the page itself keeps.
            window->NTOPO(step.topo);
            window->LINIENTYP(step.lineType);
            window->LSWKO(step.flags.contains("LSWKO"));
            window->LSWUM(step.flags.contains("LSWUM"));
            window->LFARBKO(step.flags.contains("LFARBKO"));
            window->LFARBUM(step.flags.contains("LFARBUM"));
            window->LSWNEUTRAL(step.flags.contains("LSWNEUTRAL"));
            window->LFARBNEUTRAL(step.flags.contains("LFARBNEUTRAL"));
            window->LNOSYMBOL(step.flags.contains("LNOSYMBOL"));
            // The once-a-second check, as the window's timer runs it.
            window->CHKPBSAVE();
            // The expected lists are written in kGroups order.
            EXPECT_EQ(enabled(*page, kGroups), step.enabled);
            // Builds the fields that should be on from the groups that are on. For "area, colour
            // UM", the groups GRBGRENZEN, GRBSW and GRBNEUTRAL give L_G_NAM, L_S_FAR and
            // LTSCALE_N.
            QStringList fieldsOn;
            for (int i = 0; i < 4; ++i) {
                if (step.enabled.contains(kGroups[i]))
                    fieldsOn.append(kGroupFields[i]);
            }
            EXPECT_EQ(enabled(*page, kGroupFields), fieldsOn) << "every control follows its group";
            // The page reports every control off exactly when no group is on, as in the "nothing
            // to edit" row (topo 99) and the "record of type 0" row (topo 0).
            EXPECT_EQ(page->ALLCONTROLSDISABLED(), step.enabled.isEmpty()) << "the tab's mark";
        }
        // The hidden check box stays invisible after all the steps.
        EXPECT_FALSE(page->findChild<QCheckBox *>(QStringLiteral("CHKDUMMY"))->isVisible());
    });
}

TEST_F(LayerPageTest, ALayerNameLosesEachForbiddenKindWithOneWarningEach)
{
    // typed is entered either key by key or, when pasted is set, through the clipboard; warned
    // lists the forbidden characters in the order their warnings should appear; stored is what
    // must remain in the field.
    struct Case
    {
        const char *what;
        QString typed;
        bool pasted;
        QStringList warned;
        QString stored;
    };
    const Case cases[] = {
        {"a blank", QStringLiteral("a b"), false, {" "}, QStringLiteral("ab")},
        {"sharp s", QStringLiteral("Straße"), false, {"ß"}, QStringLiteral("Strae")},
        {"pasted, two kinds", QStringLiteral("a bä"), true, {" ", "ä"}, QStringLiteral("ab")},
        {"euro", QStringLiteral("€"), false, {"€"}, QString()},
        {"allowed", QStringLiteral("bg-WA_1"), false, {}, QStringLiteral("bg-WA_1")},
    };
    run([&](MYSHELLWINDOW &shell) {
        WDTAOBJVERW *window = nullptr;
        WDTAOBJVERWLAYER *page = openLayerPage(shell, window);
        ASSERT_TRUE(page);
        auto *name = control<QLineEdit>(*page, "L_S_NAM");
        for (const Case &c : cases) {
            SCOPED_TRACE(c.what);
            // The old name is cleared through the keyboard first. Counting the shown messages only
            // after that keeps any reaction to the deletion out of the comparison.
            name->setFocus();
            name->selectAll();
            QTest::keyClick(name, Qt::Key_Delete);
            const qsizetype shown = ui.messages().size();
            // Supplies one Ok answer for each warning box the case expects.
            for (qsizetype i = 0; i < c.warned.size(); ++i)
                ui.answerMessage(kv::MessageAnswer::Ok);
            // The pasted "a bä" must warn once for the blank and once for the "ä", one warning per
            // forbidden kind in the order they appear, and must leave "ab".
            if (c.pasted) {
                QApplication::clipboard()->setText(c.typed);
                QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
            } else {
                testsupport::typeText(name, c.typed);
            }
            QStringList warned;
            // Only the boxes shown since this case cleared the field are compared.
            for (qsizetype i = shown; i < ui.messages().size(); ++i) {
                const kv::MessageRequest &box = ui.messages().at(i);
                EXPECT_EQ(box.caption, QStringLiteral("Layername"));
                EXPECT_EQ(box.icon, kv::MessageIcon::Warning);
                warned.append(box.text);
            }
            QStringList expected;
            for (const QString &ch : c.warned)
                expected.append(QStringLiteral("Das Zeichen '") + ch + QStringLiteral("' ist nicht zulässig!"));
            EXPECT_EQ(warned, expected);
            EXPECT_EQ(name->text(), c.stored);
            // The record is compared without trailing blanks. The "euro" case must leave both the
            // field and the record empty.
            EXPECT_EQ(xbase::withoutTrailingBlanks(table(*window).value(field::L_S_NAM).toString()), c.stored);
            // After cleaning, the cursor must sit at the end of what remains, such as 2 for "ab".
            EXPECT_EQ(name->cursorPosition(), c.stored.size());
        }
    });
}

TEST_F(LayerPageTest, ColourAndLineTypeComeFromTheirDialogs)
{
    run([&](MYSHELLWINDOW &shell) {
        WDTAOBJVERW *window = nullptr;
        WDTAOBJVERWLAYER *page = openLayerPage(shell, window);
        ASSERT_TRUE(page);
        auto *colour = control<QLineEdit>(*page, "L_F_FAR");
        auto *colourButton = control<QPushButton>(*page, "PBLAYERCLRFARBE");

        // An empty field starts the dialog at 0; 12 is shown bare and stored three wide.
        table(*window).setValue(field::L_F_FAR, QString());
        // Clears the control as well as the record, so both start empty before the dialog opens.
        colour->clear();
        int startColour = -1;
        // The handler is registered before the click, because the click opens the dialog modally
        // and does not return until the dialog closes.
        testsupport::whenModalShows<QDialog>([&](QDialog &shown) {
            auto &dialog = *qobject_cast<WDLGACADCLRWAHL *>(&shown);
            startColour = dialog.FARBE();
            auto *picker = dialog.findChild<cadcontrols::AciColorPicker *>();
            ASSERT_TRUE(picker);
            // Sets index 12 on the picker, then calls the selection handler by hand before
            // pressing OK.
            picker->SetSelColorIndex(12);
            dialog.OCXACADCOLORONSELCHANGE();
            dialog.PBOK();
        });
        click(colourButton);
        EXPECT_EQ(startColour, 0);
        EXPECT_EQ(colour->text(), QStringLiteral("12"));
        // Only the first three characters are compared: 12 is stored right-aligned in three places
        // as " 12".
        EXPECT_EQ(table(*window).value(field::L_F_FAR).toString().left(3), QStringLiteral(" 12"));

        // Cancelled: nothing changes; the dialog starts at the field's number.
        testsupport::whenModalShows<QDialog>([&](QDialog &shown) {
            auto &dialog = *qobject_cast<WDLGACADCLRWAHL *>(&shown);
            startColour = dialog.FARBE();
            dialog.PBCANCEL();
        });
        click(colourButton);
        // After the cancel, the dialog starts at the field's number, 12, and both field and record
        // keep it.
        EXPECT_EQ(startColour, 12);
        EXPECT_EQ(colour->text(), QStringLiteral("12"));
        EXPECT_EQ(table(*window).value(field::L_F_FAR).toString().left(3), QStringLiteral(" 12"));

        // A line type from the window's list; one character is no choice.
        window->LINETYPES({QStringLiteral("continuous"), QStringLiteral("DASHED"), QStringLiteral("X")});
        const auto chooseLineType = [&](const QString &choice) {
            // choice is captured by copy for the handler that runs once the dialog shows.
            testsupport::whenModalShows<wdlgAuswahl>([&, choice](wdlgAuswahl &dialog) {
                EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Linientyp wählen..."));
                QList<QListWidgetItem *> items = dialog.LB_AUSWAHL()->findItems(choice, Qt::MatchExactly);
                ASSERT_EQ(items.size(), 1);
                dialog.LB_AUSWAHL()->setCurrentItem(items.first());
                dialog.PBOK();
            });
            click(control<QPushButton>(*page, "PBSUCHELTPFARBE"));
        };
        chooseLineType(QStringLiteral("DASHED"));
        EXPECT_EQ(control<QLineEdit>(*page, "L_F_LTP")->text(), QStringLiteral("DASHED"));
        EXPECT_EQ(xbase::withoutTrailingBlanks(table(*window).value(field::L_F_LTP).toString()), QStringLiteral("DASHED"));
        // Choosing "X" leaves the field and the record at "DASHED".
        chooseLineType(QStringLiteral("X"));
        EXPECT_EQ(control<QLineEdit>(*page, "L_F_LTP")->text(), QStringLiteral("DASHED"));
        EXPECT_EQ(xbase::withoutTrailingBlanks(table(*window).value(field::L_F_LTP).toString()), QStringLiteral("DASHED"));

        // Nothing is in the saved table until PBSAVE; storedValue reads what was saved.
        window->PBSAVE();
        EXPECT_EQ(storedValue(kKey, field::L_F_FAR).toString(), QStringLiteral(" 12"));
        EXPECT_EQ(storedValue(kKey, field::L_F_LTP).toString(), QStringLiteral("DASHED"));
    });
}

// A colour number typed into a group's field is stored as the colour dialog
// stores a chosen one, three wide and right-aligned, so that every row of the
// table reads alike; the field shows it as typed, and text that is no number
// is taken as it stands.
TEST_F(LayerPageTest, ATypedColourNumberIsStoredAsAChosenOne)
{
    // Worked cases: "7" becomes "  7" and "40" becomes " 40" (right-aligned in three places);
    // "012" is read as 12 and becomes " 12"; "256" fills the width; "rot" is no number and is
    // stored as typed.
    const struct
    {
        const char *edit;
        QStringView field;
        QString typed;
        QString stored;
    } cases[] = {
        {"L_G_FAR", field::L_G_FAR, "40", " 40"},
        {"L_S_FAR", field::L_S_FAR, "7", "  7"},
        {"L_F_FAR", field::L_F_FAR, " 12", " 12"},
        {"L_F_FAR", field::L_F_FAR, "012", " 12"},
        {"L_G_FAR", field::L_G_FAR, "256", "256"},
        {"L_F_FAR", field::L_F_FAR, "rot", "rot"},
    };
    run([&](MYSHELLWINDOW &shell) {
        WDTAOBJVERW *window = nullptr;
        WDTAOBJVERWLAYER *page = openLayerPage(shell, window);
        ASSERT_TRUE(page);
        // The groups' fields are off until this check runs, and the loop asserts that each edit is
        // enabled.
        window->CHKPBSAVE(); // the timer's tick
        for (const auto &c : cases) {
            SCOPED_TRACE(qPrintable(QString::fromLatin1(c.edit) + u' ' + c.typed));
            auto *edit = control<QLineEdit>(*page, c.edit);
            ASSERT_TRUE(edit && edit->isEnabled());
            edit->setFocus();
            // Ctrl+A and Delete empty the field through the keyboard, as a user would.
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(edit, Qt::Key_Delete);
            testsupport::typeText(edit, c.typed);
            // The field keeps exactly what was typed, leading blank or zero included; only the
            // record is reformatted.
            EXPECT_EQ(edit->text(), c.typed);
            EXPECT_EQ(table(*window).value(c.field).toString(), c.stored);
        }
        window->PBSAVE();
        // The last value typed into each field is what gets saved: L_G_FAR "256", L_S_FAR "  7"
        // and L_F_FAR "rot".
        EXPECT_EQ(stored(field::L_G_FAR), QStringLiteral("256"));
        EXPECT_EQ(stored(field::L_S_FAR), QStringLiteral("  7"));
        EXPECT_EQ(stored(field::L_F_FAR), QStringLiteral("rot"));
    });
}

TEST_F(LayerPageTest, WeightsAndPlotBoxesFollowTheRecordAndWriteIt)
{
    run([&](MYSHELLWINDOW &shell) {
        // Weights are in hundredths of a millimetre: 35 shows as "0.35 mm". There is no entry for
        // 7, which the lists must handle. The fields are written before the window opens so that
        // the page reads them.
        putFields(kKey, {{"L_G_LSTARK", 35.0}, {"L_S_LSTARK", 7.0}, {"L_G_PLOT", 1.0}, {"L_S_PLOT", 0.0}});
        WDTAOBJVERW *window = nullptr;
        WDTAOBJVERWLAYER *page = openLayerPage(shell, window);
        ASSERT_TRUE(page);
        auto *boundary = control<QComboBox>(*page, "CMBL_G_LSTARK");
        auto *sw = control<QComboBox>(*page, "CMBL_S_LSTARK");
        // "Vorgabe" followed by 24 weights, the last "2.11 mm".
        ASSERT_EQ(boundary->count(), 25);
        EXPECT_EQ(boundary->itemText(0), QStringLiteral("Vorgabe"));
        EXPECT_EQ(boundary->itemText(24), QStringLiteral("2.11 mm"));
        EXPECT_EQ(boundary->currentText(), QStringLiteral("0.35 mm"));
        EXPECT_EQ(sw->currentIndex(), -1) << "a weight the list lacks selects nothing";
        EXPECT_EQ(table(*window).value(field::L_S_LSTARK).toInt(), 7) << "and the field keeps it";
        EXPECT_TRUE(control<QCheckBox>(*page, "CHKPLOT_G")->isChecked());
        EXPECT_FALSE(control<QCheckBox>(*page, "CHKPLOT_S")->isChecked());

        // setCurrentIndex alone does not emit activated, which is the signal the page reacts to,
        // so it is emitted by hand as a user's choice would emit it.
        const auto choose = [](QComboBox *list, const QString &text) {
            list->setCurrentIndex(list->findText(text));
            emit list->activated(list->currentIndex());
        };
        choose(boundary, QStringLiteral("Vorgabe"));
        choose(sw, QStringLiteral("2.11 mm"));
        // "Vorgabe" writes -1, and "2.11 mm" writes 211.
        EXPECT_EQ(table(*window).value(field::L_G_LSTARK).toInt(), -1);
        EXPECT_EQ(table(*window).value(field::L_S_LSTARK).toInt(), 211);

        // Each click toggles its box: G from 1 to 0, S from 0 to 1.
        click(control<QCheckBox>(*page, "CHKPLOT_G"));
        click(control<QCheckBox>(*page, "CHKPLOT_S"));
        EXPECT_EQ(table(*window).value(field::L_G_PLOT).toInt(), 0);
        EXPECT_EQ(table(*window).value(field::L_S_PLOT).toInt(), 1);

        window->PBSAVE();
        EXPECT_EQ(storedValue(kKey, field::L_G_LSTARK).toInt(), -1);
        EXPECT_EQ(storedValue(kKey, field::L_S_LSTARK).toInt(), 211);
        // The saved values match the record values set above; L_G_PLOT is left unchecked here.
        EXPECT_EQ(storedValue(kKey, field::L_S_PLOT).toInt(), 1);
    });
}

TEST_F(LayerPageTest, ReleaseFourteenHidesTheListsAndBoxesWhichStillTakeTheirValues)
{
    run([&](MYSHELLWINDOW &shell) {
        putFields(kKey, {{"L_N_LSTARK", 50.0}, {"L_N_PLOT", 1.0}});
        // The release is set before the window opens, and the page, once open, must show the
        // hiding below.
        acad::connection().gcAcadVer = QStringLiteral("14.01");
        WDTAOBJVERW *window = nullptr;
        WDTAOBJVERWLAYER *page = openLayerPage(shell, window);
        ASSERT_TRUE(page);
        // Every weight list and every plot box of all four groups must be hidden.
        for (const char *name : {"CMBL_G_LSTARK", "CMBL_S_LSTARK", "CMBL_F_LSTARK", "CMBL_N_LSTARK", "CHKPLOT_G",
                                 "CHKPLOT_S", "CHKPLOT_F", "CHKPLOT_N"})
            EXPECT_FALSE(control<QWidget>(*page, name)->isVisible()) << name;
        // The label of the neutral group's weight stays visible.
        EXPECT_TRUE(control<QLabel>(*page, "TXTLTSTAERKE_N")->isVisible());
        // Although hidden, the list and the box still read the record: 50 shows as "0.50 mm", and
        // the plot box is checked.
        EXPECT_EQ(control<QComboBox>(*page, "CMBL_N_LSTARK")->currentText(), QStringLiteral("0.50 mm"));
        EXPECT_TRUE(control<QCheckBox>(*page, "CHKPLOT_N")->isChecked());
        EXPECT_EQ(table(*window).value(field::L_N_LSTARK).toInt(), 50);
    });
}
