// The symbol page on the real window: which controls a designation gets, the
// type page's symbol box, the angle, the scaling, the insertion options and
// the block with its thumbnail from the support folders.

#include "representationfixture.h"

#include "catalogue/services/designationtable.h"
#include "representation/wdtaobjverwsymbole.h"

#include "gui/mytabcontrol.h"
#include "frame/myshellwindow.h"

#include "cadsim/acadapplication.h"
#include "platform/automation/automationref.h"
#include "platform/cadcontrols/dwgthumbnailwidget.h"
#include "xbase/table.h"

#include "typing.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

namespace field = catalogue::field;

// Keys of the five records; only the point and the area with a symbol get the page enabled.
const QString kGroup = QStringLiteral("43000");
const QString kPoint = QStringLiteral("43110");
const QString kAreaWithSymbol = QStringLiteral("43120");
const QString kArea = QStringLiteral("43130");
const QString kLine = QStringLiteral("43140");

constexpr int kSymbolTab = 3; // 0-based index of "Symbol"
// Tab image numbers as tabImage returns them for the red and green marks.
constexpr int kRed = 1;
constexpr int kGreen = 2;

// Every control of the page that the enabling check switches, and the two it never does.
const QStringList kControls{"TXTSYMBOL",     "SLESYMB",      "PBSUCHEDWG",   "OCXPREVIEW",  "GBWINKEL",
                            "TXTWINKEL",     "CMBWINKEL",    "CHKGUMMI",     "RBGSKALIERUNG", "RDBNUMERISCH",
                            "TXT1",          "S_X_FACT",     "TXTY",         "S_Y_FACT",    "RDBMASSSTAB",
                            "RDBBILDSCHIRM", "GBOPTION",     "CHKEINFUEGEN", "CHKTEXT",     "CHKSYMBOL",
                            "FTBILD"};

// Fixture over the symbol page; prepare fills the support folders and the records, and every test
// either opens the window through openSymbols or calls prepare itself before openOn.
class SymbolPageTest : public RepresentationTest
{
protected:
    SymbolPageTest()
    {
        addDesignation(kGroup, 0, QString());
        addDesignation(kPoint, 3, QStringLiteral("PUNKT"));
        addDesignation(kAreaWithSymbol, 1, QStringLiteral("HA_FL"));
        addDesignation(kArea, 1, QStringLiteral("HA_FL"));
        addDesignation(kLine, 2, QStringLiteral("MARKI"));
    }

    // The support folders with "baum1.dwg" and the records' symbol fields.
    void prepare()
    {
        prepareSupportPath();
        // The point stores its angle as " Pause ", with blanks and mixed case, scales by map
        // scale, inserts without a query and with the text box.
        putFields(kPoint, {{"SYMB", "BAUM1"},
                           {"S_WIN", " Pause "},
                           {"M_SCAL", "1"},
                           {"MITDLG", "0"},
                           {"MITTBOX", "1"}});
        // The area holds the opposite settings: a numeric angle, numeric scaling with both
        // factors, a query on insertion and no text box.
        putFields(kAreaWithSymbol, {{"MITSYMB", "1"},
                                    {"SYMB", "BAUM1"},
                                    {"S_WIN", "30"},
                                    {"M_SCAL", "0"},
                                    {"S_X_FACT", "1"},
                                    {"S_Y_FACT", "1"},
                                    {"MITDLG", "1"},
                                    {"MITTBOX", "0"}});
        // The line carries SYMB too, yet its page must stay off, so enabling depends on the kind
        // and not on the field.
        putFields(kLine, {{"SYMB", "BAUM1"}});
    }

    // Opens the window on a key with the symbol page in front.
    WDTAOBJVERWSYMBOLE *openSymbols(MYSHELLWINDOW &shell, const QString &key, WDTAOBJVERW *&window)
    {
        // prepare runs on every open, so each test starts from the same folders and field values.
        prepare();
        window = openOn(shell, key, QStringLiteral("SBL"));
        return window ? symbols(*window) : nullptr;
    }

    static WDTAOBJVERWSYMBOLE *symbols(const WDTAOBJVERW &window)
    {
        // qobject_cast gives null when the page at that index is not the symbol page, and the
        // tests then assert on it.
        return qobject_cast<WDTAOBJVERWSYMBOLE *>(window.page(4));
    }

    static QString stored(const WDTAOBJVERW &window, QStringView name)
    {
        // Trimmed, so the blanks of the stored field value stay out of comparisons; the raw value
        // is read with value() where the padding matters.
        return table(window).valueTrimmed(name).toString();
    }

    static QComboBox *angles(const QWidget &page) { return control<QComboBox>(page, "CMBWINKEL"); }

    // Clicks a radio button on its circle, as the user does.
    static void choose(QRadioButton *button)
    {
        ASSERT_TRUE(button);
        // Six pixels in from the left at half height lands on the circle rather than on the label.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }
};

TEST_F(SymbolPageTest, EachKindOfDesignationGetsItsControlsAndTabMarkWithinOneTick)
{
    // All but CHKSYMBOL and FTBILD, the two that stay hidden: 21 names less 2 leaves 19, and the
    // point keeps 10 once the nine names below are removed.
    const QStringList all = kControls.mid(0, kControls.size() - 2);
    QStringList point = all;
    for (const char *name : {"TXTWINKEL", "CMBWINKEL", "TXT1", "S_X_FACT", "TXTY", "S_Y_FACT", "GBOPTION",
                             "CHKEINFUEGEN", "CHKTEXT"})
        point.removeOne(QString::fromLatin1(name));
    const struct
    {
        const char *what;
        QString key;
        QStringList enabled;
        int mark;
    } cases[] = {
        // Angle on screen and scale-dependent: neither the angle list nor the factors.
        {"point", kPoint, point, kGreen},
        {"area with symbol", kAreaWithSymbol, all, kGreen},
        {"area without symbol", kArea, {}, kRed},
        {"line", kLine, {}, kRed},
        {"group", kGroup, {}, kRed},
    };
    // The window opens on the plain area and every case is reached by selection, so each case's
    // controls are switched by a selection plus one tick.
    run([&](MYSHELLWINDOW &shell) {
        WDTAOBJVERW *window = nullptr;
        WDTAOBJVERWSYMBOLE *page = openSymbols(shell, kArea, window);
        ASSERT_TRUE(page);
        for (const auto &c : cases) {
            SCOPED_TRACE(c.what);
            window->SELECTOBJECT(c.key);
            window->CHKPBSAVE(); // the timer's tick
            // Compared as ordered lists, so the expected names keep the order of kControls.
            EXPECT_EQ(enabled(*page, kControls), c.enabled);
            EXPECT_EQ(window->TABCONTROL()->tabImage(QStringLiteral("SBL")), c.mark);
            for (const char *hidden : {"CHKSYMBOL", "FTBILD"})
                EXPECT_TRUE(control<QWidget>(*page, hidden)->isHidden()) << hidden;
        }

        // What the point shows of its record.
        window->SELECTOBJECT(kPoint);
        // The point's record: BAUM1 in the edit; the pause angle ticks the on-screen box and
        // empties the angle list; MITDLG 0 ticks the no-query box; MITTBOX 1 ticks the text box;
        // and M_SCAL 1 selects the map-scale button.
        EXPECT_EQ(control<QLineEdit>(*page, "SLESYMB")->text(), QStringLiteral("BAUM1"));
        EXPECT_TRUE(control<QCheckBox>(*page, "CHKGUMMI")->isChecked());
        EXPECT_EQ(angles(*page)->currentText(), QString());
        EXPECT_TRUE(control<QCheckBox>(*page, "CHKEINFUEGEN")->isChecked()) << "MITDLG 0: no query";
        EXPECT_TRUE(control<QCheckBox>(*page, "CHKTEXT")->isChecked());
        EXPECT_TRUE(control<QRadioButton>(*page, "RDBMASSSTAB")->isChecked());
        EXPECT_EQ(page->RBGSKALIERUNG(), QStringLiteral("1"));
        // The thumbnail resolves to the second support folder, with the path built from SYMB as
        // stored plus .DWG; the hidden FTBILD shows the same path.
        EXPECT_EQ(page->thumbnail()->DwgFileName(), kFolderB + QStringLiteral("\\BAUM1.DWG"));
        EXPECT_FALSE(page->thumbnail()->picture().isNull());
        EXPECT_NE(window->focusWidget(), control<QWidget>(*page, "SLESYMB")) << "a record load leaves the focus";
        EXPECT_EQ(control<QLabel>(*page, "FTBILD")->text(), kFolderB + QStringLiteral("\\BAUM1.DWG"));

        window->SELECTOBJECT(kAreaWithSymbol);
        // The area with a symbol shows the reverse: angle 30 in the list, a query on insertion,
        // and its hidden CHKSYMBOL ticked from MITSYMB 1.
        EXPECT_FALSE(control<QCheckBox>(*page, "CHKGUMMI")->isChecked());
        EXPECT_EQ(angles(*page)->currentText(), QStringLiteral("30"));
        EXPECT_FALSE(control<QCheckBox>(*page, "CHKEINFUEGEN")->isChecked());
        EXPECT_TRUE(control<QCheckBox>(*page, "CHKSYMBOL")->isChecked());
        EXPECT_FALSE(table(*window).isChanged()) << "loading writes nothing";
    });
}

// The type page's symbol box sends -1: ticked, the page is on at once; cleared
// on a record loaded with its symbol, the page stays on until it is loaded again.
TEST_F(SymbolPageTest, TheTypePagesSymbolBoxSwitchesThePageAtOnceOnlyWhenTicked)
{
    run([&](MYSHELLWINDOW &shell) {
        prepare();
        // Opened on the type tab over the plain area, whose symbol page is disabled after one
        // tick.
        WDTAOBJVERW *window = openOn(shell, kArea, QStringLiteral("ART"));
        ASSERT_TRUE(window);
        WDTAOBJVERWSYMBOLE *page = symbols(*window);
        ASSERT_TRUE(page);
        window->CHKPBSAVE();
        ASSERT_EQ(enabled(*page, {"SLESYMB"}), QStringList());
        auto *box = control<QCheckBox>(*typePage(*window), "CHKSYMB");
        click(box);
        ASSERT_EQ(stored(*window, field::MITSYMB), QStringLiteral("1"));
        // The symbol page's controls come on right after the click, before the timer ticks; the
        // tab mark turns green only at the tick.
        EXPECT_EQ(enabled(*page, {"SLESYMB", "CHKEINFUEGEN"}), (QStringList{"SLESYMB", "CHKEINFUEGEN"}))
            << "before any tick";
        window->CHKPBSAVE();
        EXPECT_EQ(window->TABCONTROL()->tabImage(QStringLiteral("SBL")), kGreen);
        window->PBSAVE();

        window->SELECTOBJECT(kAreaWithSymbol);
        // Showing the symbol tab once loads the area's record into it, so its hidden box is ticked
        // before the type page is brought back to clear MITSYMB.
        window->TABCONTROL()->setCurrentIndex(kSymbolTab);
        window->TABCONTROL()->setCurrentIndex(0);
        click(box);
        ASSERT_EQ(stored(*window, field::MITSYMB), QStringLiteral("0"));
        window->CHKPBSAVE();
        EXPECT_EQ(enabled(*page, {"SLESYMB"}), QStringList{"SLESYMB"}) << "its hidden box is still ticked";
        window->TABCONTROL()->setCurrentIndex(kSymbolTab); // loads the record again
        // Reloaded from MITSYMB 0, the page turns off at once, while the mark waits for the next
        // tick to go red.
        EXPECT_EQ(enabled(*page, {"SLESYMB"}), QStringList());
        EXPECT_EQ(window->TABCONTROL()->tabImage(QStringLiteral("SBL")), kGreen) << "until the tick";
        window->CHKPBSAVE();
        EXPECT_EQ(window->TABCONTROL()->tabImage(QStringLiteral("SBL")), kRed);
    });
}

TEST_F(SymbolPageTest, APauseAngleIsDeterminedOnScreenAndClearingItStoresZero)
{
    // Any spelling of pause, with blanks or in capitals, ticks the on-screen box, empties the list
    // and disables it; a number or an empty field leaves the box clear.
    const struct
    {
        QString angle;
        bool onScreen;
        QString shown;
    } cases[] = {
        {"pause", true, ""}, {" Pause ", true, ""}, {"PAUSE", true, ""}, {"45", false, "45"}, {"", false, ""},
    };
    run([&](MYSHELLWINDOW &shell) {
        WDTAOBJVERW *window = nullptr;
        WDTAOBJVERWSYMBOLE *page = openSymbols(shell, kAreaWithSymbol, window);
        ASSERT_TRUE(page);
        auto *onScreen = control<QCheckBox>(*page, "CHKGUMMI");
        for (const auto &c : cases) {
            SCOPED_TRACE(qPrintable(c.angle));
            table(*window).setValue(field::S_WIN, c.angle);
            // Writing the field directly and notifying a record change reloads the page without
            // any user edit.
            window->NOTIFY(catalogue::kRecordChanged);
            EXPECT_EQ(onScreen->isChecked(), c.onScreen);
            EXPECT_EQ(angles(*page)->currentText(), c.shown);
            EXPECT_EQ(enabled(*page, {"CMBWINKEL", "TXTWINKEL"}).isEmpty(), c.onScreen);
            // Loading never rewrites S_WIN, so the stored spelling survives apart from its blanks.
            EXPECT_EQ(table(*window).value(field::S_WIN).toString().trimmed(), c.angle.trimmed()) << "unchanged";
        }

        table(*window).setValue(field::S_WIN, QStringLiteral(" Pause "));
        window->NOTIFY(catalogue::kRecordChanged);
        // Clearing the on-screen box stores the angle 0 and enables the list; ticking it again
        // stores the lower-case word pause, whatever spelling was loaded.
        click(onScreen);
        EXPECT_EQ(stored(*window, field::S_WIN), QStringLiteral("0"));
        EXPECT_EQ(angles(*page)->currentText(), QStringLiteral("0"));
        EXPECT_EQ(enabled(*page, {"CMBWINKEL", "TXTWINKEL"}), (QStringList{"CMBWINKEL", "TXTWINKEL"}));
        click(onScreen);
        EXPECT_EQ(stored(*window, field::S_WIN), QStringLiteral("pause"));
        EXPECT_EQ(angles(*page)->currentText(), QString());
        EXPECT_EQ(enabled(*page, {"CMBWINKEL", "TXTWINKEL"}), QStringList());
    });
}

TEST_F(SymbolPageTest, AnAngleChosenOrTypedIsStoredWithoutItsBlanks)
{
    run([&](MYSHELLWINDOW &shell) {
        WDTAOBJVERW *window = nullptr;
        WDTAOBJVERWSYMBOLE *page = openSymbols(shell, kAreaWithSymbol, window);
        ASSERT_TRUE(page);
        QComboBox *list = angles(*page);
        // Twelve angles; the items carry leading blanks, as " 30" at index 1 shows.
        ASSERT_EQ(list->count(), 12);
        ASSERT_EQ(list->itemText(1), QStringLiteral(" 30"));

        list->setCurrentIndex(0); // the page's own choice writes nothing
        EXPECT_EQ(stored(*window, field::S_WIN), QStringLiteral("30"));
        EXPECT_FALSE(table(*window).isChanged());
        list->setFocus();
        // A key press is a user choice: the raw field value becomes 30 followed by blanks, and
        // because the trimmed angle equals what the record held, isChanged stays false.
        QTest::keyClick(list, Qt::Key_Down); // the user chooses " 30"
        EXPECT_EQ(list->currentText(), QStringLiteral(" 30"));
        EXPECT_EQ(table(*window).value(field::S_WIN).toString(), QStringLiteral("30        "));
        EXPECT_FALSE(table(*window).isChanged()) << "the angle the record held: nothing to save";

        // "15" and "1" begin like the items "150" and "120", and stay as typed.
        for (const QString &typed : {QStringLiteral("45"), QStringLiteral(" 45"), QStringLiteral("12.5"),
                                     QStringLiteral("15"), QStringLiteral("1")}) {
            SCOPED_TRACE(qPrintable(typed));
            // Each typed text is stored trimmed, while the list keeps the text exactly, so no
            // completion turns 15 into 150 or 1 into 120.
            retype(list->lineEdit(), typed);
            EXPECT_EQ(stored(*window, field::S_WIN), typed.trimmed());
            EXPECT_EQ(list->currentText(), typed) << "the list keeps what is typed";
        }
    });
}

TEST_F(SymbolPageTest, TheScalingAndTheInsertionOptionsWriteTheirFields)
{
    // Each scaling button stores its M_SCAL code; only the numeric one enables the factor fields,
    // and a tick must not change that.
    const struct
    {
        const char *button;
        QString scaling;
        bool factors;
    } cases[] = {
        {"RDBMASSSTAB", "1", false},
        {"RDBBILDSCHIRM", "2", false},
        {"RDBNUMERISCH", "0", true},
    };
    run([&](MYSHELLWINDOW &shell) {
        WDTAOBJVERW *window = nullptr;
        WDTAOBJVERWSYMBOLE *page = openSymbols(shell, kAreaWithSymbol, window);
        ASSERT_TRUE(page);
        const QStringList factors{"TXT1", "S_X_FACT", "TXTY", "S_Y_FACT"};
        for (const auto &c : cases) {
            SCOPED_TRACE(c.button);
            choose(control<QRadioButton>(*page, c.button));
            EXPECT_EQ(stored(*window, field::M_SCAL), c.scaling);
            EXPECT_EQ(enabled(*page, factors), c.factors ? factors : QStringList());
            window->CHKPBSAVE();
            EXPECT_EQ(enabled(*page, factors), c.factors ? factors : QStringList()) << "after the tick";
        }
        // A comma decimal is kept as typed, not converted.
        retype(control<QLineEdit>(*page, "S_X_FACT"), QStringLiteral("2,5"));
        EXPECT_EQ(stored(*window, field::S_X_FACT), QStringLiteral("2,5")) << "stored as typed";

        // Ticked "Symbol ohne Abfrage einfügen" means MITDLG "0".
        auto *noQuery = control<QCheckBox>(*page, "CHKEINFUEGEN");
        auto *text = control<QCheckBox>(*page, "CHKTEXT");
        // The area starts with MITDLG 1 and MITTBOX 0 and both boxes clear, so the first pair of
        // clicks ticks both and stores 0 and 1; the second clears both and stores 1 and 0.
        for (const auto &[tick, query, input] : {std::tuple{true, "0", "1"}, std::tuple{false, "1", "0"}}) {
            SCOPED_TRACE(tick);
            click(noQuery);
            click(text);
            ASSERT_EQ(noQuery->isChecked(), tick);
            EXPECT_EQ(stored(*window, field::MITDLG), QString::fromLatin1(query));
            EXPECT_EQ(stored(*window, field::MITTBOX), QString::fromLatin1(input));
        }
        // storedValue reads the saved record, where M_SCAL is still the 0 that prepare wrote.
        EXPECT_EQ(storedValue(kAreaWithSymbol, field::M_SCAL).toString(), QStringLiteral("0")) << "the page never saves";
    });
}

// A cancel and a name SYMB cannot hold change nothing; a chosen block fills
// the edit, the field and the thumbnail; a typed one waits for the next load.
TEST_F(SymbolPageTest, AChosenBlockFillsEditFieldAndThumbnailATypedOneWaitsForTheNextLoad)
{
    run([&](MYSHELLWINDOW &shell) {
        WDTAOBJVERW *window = nullptr;
        prepareSupportPath();
        // A second drawing, saved by the CAD system into the first folder.
        kv::AutomationRef(cad->application())
            .getObject(QStringLiteral("ActiveDocument"))
            .call(QStringLiteral("SaveAs"), {kFolderA + QStringLiteral("\\za_einfahrt.dwg")});
        WDTAOBJVERWSYMBOLE *page = openSymbols(shell, kPoint, window);
        ASSERT_TRUE(page);
        const qsizetype messagesBefore = ui.messages().size(); // the support path's own notice
        auto *edit = control<QLineEdit>(*page, "SLESYMB");
        auto *search = control<QPushButton>(*page, "PBSUCHEDWG");

        // No answer is queued, so the chooser cancels and the edit and the record keep BAUM1.
        click(search); // cancelled
        EXPECT_EQ(edit->text(), QStringLiteral("BAUM1"));
        EXPECT_FALSE(table(*window).isChanged());
        // SYMB would cut the name and name a block that does not exist.
        const QString longName = QStringLiteral("STRASSENBEGLEITGRUEN_MIT_BAUMREIHE_NORD_1");
        // A 41-character name overflows the 40 that SYMB holds; after the message is confirmed,
        // nothing changes.
        choosers.answerDrawing(longName);
        ui.answerMessage(kv::MessageAnswer::Ok);
        click(search);
        EXPECT_EQ(edit->text(), QStringLiteral("BAUM1"));
        EXPECT_FALSE(table(*window).isChanged());
        ASSERT_EQ(ui.messages().size(), messagesBefore + 1);
        EXPECT_EQ(ui.messages().last().text,
                  QStringLiteral("Der Blockname ") + longName
                      + QStringLiteral(" ist zu lang: es hat 41 Zeichen, das Feld SYMB fasst höchstens 40 Zeichen.\r\n"
                                       "Der Block bleibt, wie er ist."));

        // The callback runs a timer tick while the chooser is open, so the choice must survive a
        // tick in between.
        choosers.answerDrawing(QStringLiteral("ZA_EINFAHRT"), [&] { window->CHKPBSAVE(); });
        click(search);
        // Three calls: the cancel, the refused long name and this choice; this last one was
        // offered both support folders.
        ASSERT_EQ(choosers.calls().size(), 3);
        EXPECT_EQ(choosers.calls().last().texts, (QStringList{kFolderA, kFolderB}));
        EXPECT_EQ(edit->text(), QStringLiteral("ZA_EINFAHRT"));
        EXPECT_EQ(stored(*window, field::SYMB), QStringLiteral("ZA_EINFAHRT"));
        // The chosen drawing is found in the first folder, and the path uses the upper-case name
        // as stored in SYMB.
        EXPECT_EQ(page->thumbnail()->DwgFileName(), kFolderA + QStringLiteral("\\ZA_EINFAHRT.DWG"));
        EXPECT_FALSE(page->thumbnail()->picture().isNull());
        EXPECT_EQ(window->focusWidget(), edit) << "the choice takes the focus";

        // Typed: stored trimmed at each key, the thumbnail stays until the record is loaded.
        retype(edit, QStringLiteral("baum1 "));
        EXPECT_EQ(stored(*window, field::SYMB), QStringLiteral("baum1"));
        EXPECT_EQ(page->thumbnail()->DwgFileName(), kFolderA + QStringLiteral("\\ZA_EINFAHRT.DWG"));
        window->NOTIFY(catalogue::kRecordChanged);
        // The reload finds the typed name in the second folder and keeps its lower case in the
        // path.
        EXPECT_EQ(page->thumbnail()->DwgFileName(), kFolderB + QStringLiteral("\\baum1.DWG"));
        // No message for the typed name or for the reload.
        EXPECT_EQ(ui.messages().size(), messagesBefore + 1) << qPrintable(ui.messages().last().text);
    });
}

// A block no folder holds, and a drawing that cannot be read, leave the
// thumbnail empty without a message.
TEST_F(SymbolPageTest, AMissingOrUnreadableDrawingEmptiesTheThumbnailSilently)
{
    run([&](MYSHELLWINDOW &shell) {
        WDTAOBJVERW *window = nullptr;
        prepareSupportPath();
        // A file under a drawing name whose content is plain text, so it exists but cannot be read
        // as a drawing.
        prefix.writeFile(kFolderA + QStringLiteral("\\KAPUTT.DWG"), "kein Zeichnungsinhalt");
        WDTAOBJVERWSYMBOLE *page = openSymbols(shell, kPoint, window);
        ASSERT_TRUE(page);
        const qsizetype messagesBefore = ui.messages().size(); // the support path's own notice
        ASSERT_FALSE(page->thumbnail()->picture().isNull());
        // An unreadable drawing, a name no folder holds, and an empty SYMB.
        for (const QString &block : {QStringLiteral("KAPUTT"), QStringLiteral("FEHLT"), QString()}) {
            SCOPED_TRACE(qPrintable(block));
            // BAUM1 is loaded first each round, so the thumbnail holds a picture and the empty one
            // afterwards shows the change.
            table(*window).setValue(field::SYMB, QStringLiteral("BAUM1"));
            window->NOTIFY(catalogue::kRecordChanged);
            ASSERT_FALSE(page->thumbnail()->picture().isNull());
            table(*window).setValue(field::SYMB, block);
            window->NOTIFY(catalogue::kRecordChanged);
            EXPECT_EQ(page->thumbnail()->DwgFileName(), QString());
            EXPECT_TRUE(page->thumbnail()->picture().isNull());
        }
        // None of the three raises a message.
        EXPECT_EQ(ui.messages().size(), messagesBefore) << qPrintable(ui.messages().last().text);
    });
}

} // namespace
