// The type page "Topologie" as the user meets it in the object-management
// window: the type buttons and check boxes for the records of the catalogue,
// what a click writes into the record buffer and the window's state, and the
// enabling the once-a-second check keeps.

#include "pagesfixture.h"

#include "catalogue/services/dbfestsetz.h"
#include "catalogue/services/designationtable.h"

#include "gui/mytabcontrol.h"
#include "frame/myshellwindow.h"
#include "settings/isenabled.h"

#include "platform/error/errorhandler.h"
#include "xbase/createtable.h"

#include "typing.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <tuple>

namespace {

namespace field = catalogue::field;

// Order matters: enabled() returns names in this order and words() splits the expected strings, so
// each expected string must list its names in this same order.
const QStringList kControls{"RDBFLAECHE", "RDBLINIE", "RDBPUNKT", "CHKSYMB", "CHKINSEL", "CHKUEBERLAGERUNG",
                            "CHKBEFEHL",  "FTBEFEHL", "BEFEHL"};
// The four check boxes whose ticks the steps compare, in the order ticked() reports them.
const QStringList kBoxes{"CHKSYMB", "CHKINSEL", "CHKUEBERLAGERUNG", "CHKBEFEHL"};

QStringList words(const char *text)
{
    // Empty parts are skipped, so "" gives an empty list, which is how a step expects nothing
    // ticked or enabled.
    return QString::fromUtf8(text).split(u' ', Qt::SkipEmptyParts);
}

// The boxes of the page that are ticked.
QStringList ticked(const QWidget &page)
{
    // Looks each box up without a null check, so all four boxes must be on the page.
    QStringList on;
    for (const QString &name : kBoxes) {
        if (page.findChild<QCheckBox *>(name)->isChecked())
            on.append(name);
    }
    return on;
}

// Adds a click by control name; the button is looked up as any QAbstractButton and hit where the
// fixture hits it.
class TypePageTest : public ObjectPagesTest
{
protected:
    // A missing name fails through control() and then fails again through the fixture's ASSERT on
    // null.
    static void click(const QWidget &page, const char *name)
    {
        ObjectPagesTest::click(control<QAbstractButton>(page, name));
    }
};

// One step of the user: a record chosen, then maybe a click; what the page and
// the window show after it, and after the next tick of the window's check.
struct UserStep
{
    const char *what;
    const char *key;   // selected first; null: the record stays
    const char *click; // clicked then; null: none
    // Compared with QButtonGroup::checkedId, which is -1 when no button is checked.
    int pressed;       // the type button shown pressed, -1 for none
    // Space-separated names of the ticked boxes, in kBoxes order.
    const char *ticked;
    const char *enabledAtOnce; // right after the step; null: as after the tick
    const char *enabled;       // after the next tick
    // The window's NTOPO after the tick.
    int topo;
    // The record buffer's MODE after the tick, with trailing blanks removed.
    const char *mode;
    // The window's LNOSYMBOL after the tick.
    bool noSymbol;
};

// All steps run in sequence on one window, so each starts from the state the previous one left.
// The last step selects nothing and clears the command box that the 09130 record ticked.
TEST_F(TypePageTest, TheButtonsBoxesAndEnablingFollowTheRecordsAndTheClicks)
{
    // The full set of enabled controls on an area record; other drops the three area boxes.
    const char *const area = "RDBFLAECHE RDBLINIE RDBPUNKT CHKSYMB CHKINSEL CHKUEBERLAGERUNG CHKBEFEHL";
    const char *const other = "RDBFLAECHE RDBLINIE RDBPUNKT CHKBEFEHL";
    // The linear step is traced this way: 01210 is selected and RDBLINIE clicked, so button 2 is
    // pressed. At once the area boxes are off but CHKUEBERLAGERUNG is still on. After the tick it
    // is off as well, leaving other, with topo 2 and MODE MARKI.
    const UserStep steps[] = {
        {"an area with a symbol and islands", "15100", nullptr, 1, "CHKSYMB CHKINSEL", nullptr, area, 1, "PO_PO", false},
        {"an area without them: the boxes are cleared", "01110", nullptr, 1, "", nullptr, area, 1, "HA_FL", true},
        {"an overlay area", "01220", nullptr, 1, "CHKUEBERLAGERUNG", nullptr, area, 1, "UM_KO", true},
        {"a sub-group: no type, the area boxes off", "01100", nullptr, -1, "", nullptr, other, 0, "MARKI", true},
        {"a group: nothing to change", "01000", nullptr, -1, "", nullptr, "", 99, "MARKI", true},
        {"linear on an area: the overlay box follows at the tick", "01210", "RDBLINIE", 2, "",
         "RDBFLAECHE RDBLINIE RDBPUNKT CHKUEBERLAGERUNG CHKBEFEHL", other, 2, "MARKI", true},
        {"flächenhaft pressed again writes its MODE again", "01120", "RDBFLAECHE", 1, "", nullptr, area, 1, "HA_FL", true},
        {"punktförmig on a line", "02110", "RDBPUNKT", 3, "", nullptr, other, 3, "PUNKT", true},
        {"a point drawn by a command", "09130", nullptr, 3, "CHKBEFEHL", nullptr,
         "RDBFLAECHE RDBLINIE RDBPUNKT CHKBEFEHL FTBEFEHL BEFEHL", 3, "PUNKT", true},
        {"the command box cleared", nullptr, "CHKBEFEHL", 3, "", nullptr, other, 3, "PUNKT", true},
    };
    // The records are changed through the fixture's own handle and saved before the window opens,
    // so the window reads them.
    run([&](MYSHELLWINDOW &shell) {
        putFields(QStringLiteral("15100"), {{"INSEL_KENN", QStringLiteral("1")}});
        // Clears both flags of 01110, so the second step shows no box ticked.
        putFields(QStringLiteral("01110"), {{"MITSYMB", QStringLiteral("0")}, {"INSEL_KENN", QStringLiteral("0")}});
        putFields(QStringLiteral("01220"), {{"UEBERL", QStringLiteral("1")}});
        // Sets the command flag and the command name, so the command edit becomes enabled and the
        // final checks find ZA_EINFAHRT.
        putFields(QStringLiteral("09130"), {{"OBJBEF", QStringLiteral("1")}, {"BEFEHL", QStringLiteral("ZA_EINFAHRT")}});
        // Opens on the group 01000, so the first step's selection already moves to another record.
        WDTAOBJVERW *window = openOn(shell, QStringLiteral("01000"), QStringLiteral("ART"));
        ASSERT_TRUE(window);
        WDTAOBJVERWART *page = typePage(*window);
        ASSERT_TRUE(page);
        // The type buttons form the group FLAECHE, whose ids 1 to 3 are the values written to the
        // FLAECHE field.
        const auto *group = page->findChild<QButtonGroup *>(QStringLiteral("FLAECHE"));
        ASSERT_TRUE(group);
        for (const UserStep &step : steps) {
            SCOPED_TRACE(step.what);
            // The record is selected before the click, so the click acts on that record.
            if (step.key)
                window->SELECTOBJECT(QString::fromLatin1(step.key));
            if (step.click)
                click(*page, step.click);
            EXPECT_EQ(group->checkedId(), step.pressed);
            EXPECT_EQ(ticked(*page), words(step.ticked));
            // Before the tick the page is compared with enabledAtOnce when the step gives it;
            // otherwise it must already match the result after the tick.
            EXPECT_EQ(enabled(*page, kControls), words(step.enabledAtOnce ? step.enabledAtOnce : step.enabled));
            // Runs the window's check once, as a tick of its timer would.
            window->CHKPBSAVE();
            EXPECT_EQ(enabled(*page, kControls), words(step.enabled));
            EXPECT_EQ(window->NTOPO(), step.topo);
            EXPECT_EQ(table(*window).valueTrimmed(field::MODE).toString(), QString::fromLatin1(step.mode));
            EXPECT_EQ(window->LNOSYMBOL(), step.noSymbol);
            // FLAECHE is compared only when a button is pressed; a group (-1) has no type to
            // compare.
            if (step.pressed > 0) {
                EXPECT_EQ(table(*window).value(field::FLAECHE).toInt(), step.pressed);
            }
        }
        // The command stays in the record, only its edit is off.
        EXPECT_EQ(table(*window).valueTrimmed(field::OBJBEF).toString(), QStringLiteral("0"));
        // Clearing the box writes OBJBEF 0 but keeps the command name in the record and in the
        // edit.
        EXPECT_EQ(table(*window).valueTrimmed(field::BEFEHL).toString(), QStringLiteral("ZA_EINFAHRT"));
        EXPECT_EQ(control<QLineEdit>(*page, "BEFEHL")->text(), QStringLiteral("ZA_EINFAHRT"));
    });
}

// The record 01110 starts without a symbol, as the ASSERT on LNOSYMBOL checks, so the first click
// ticks the box and the second clears it.
TEST_F(TypePageTest, TheSymbolBoxWritesItsFlagAndTellsTheSymbolPageAtOnce)
{
    run([&](MYSHELLWINDOW &shell) {
        WDTAOBJVERW *window = openOn(shell, QStringLiteral("01110"), QStringLiteral("ART"));
        ASSERT_TRUE(window);
        WDTAOBJVERWART *page = typePage(*window);
        RecordingPage *symbols = symbolPage(*window);
        ASSERT_TRUE(page && symbols);
        ASSERT_TRUE(window->LNOSYMBOL());
        for (const bool tick : {true, false}) {
            SCOPED_TRACE(tick ? "ticked" : "cleared");
            // Codes are cleared on each pass, so exactly one kRecheck must arrive per click.
            symbols->codes.clear();
            click(*page, "CHKSYMB");
            EXPECT_EQ(table(*window).value(field::MITSYMB).toString(), tick ? QStringLiteral("1") : QStringLiteral("0"));
            EXPECT_EQ(window->LNOSYMBOL(), !tick);
            EXPECT_EQ(symbols->codes, QList<int>{catalogue::kRecheck});
        }
        // The other boxes write their flags alone.
        symbols->codes.clear();
        click(*page, "CHKINSEL");
        click(*page, "CHKUEBERLAGERUNG");
        EXPECT_EQ(table(*window).value(field::INSEL_KENN).toString(), QStringLiteral("1"));
        EXPECT_EQ(table(*window).value(field::UEBERL).toString(), QStringLiteral("1"));
        // The island and overlay boxes write their flags but send the symbol page no code.
        EXPECT_TRUE(symbols->codes.isEmpty());
    });
}

TEST_F(TypePageTest, ThePageWritesTheRecordBufferOnlyAndTheSaveButtonFollowsWithinATick)
{
    run([&](MYSHELLWINDOW &shell) {
        WDTAOBJVERW *window = openOn(shell, QStringLiteral("01110"), QStringLiteral("ART"));
        ASSERT_TRUE(window);
        WDTAOBJVERWART *page = typePage(*window);
        ASSERT_TRUE(page);
        auto *save = window->findChild<QPushButton *>(QStringLiteral("PBSAVE"));
        // The check runs first, so the save button starts disabled for the unchanged record.
        window->CHKPBSAVE();
        ASSERT_FALSE(save->isEnabled());

        // Four edits: the island box, the linear type, the command box and a typed command.
        click(*page, "CHKINSEL");
        click(*page, "RDBLINIE");
        click(*page, "CHKBEFEHL");
        QLineEdit *command = control<QLineEdit>(*page, "BEFEHL");
        command->setFocus();
        testsupport::typeText(command, QStringLiteral("ZA_BAULINIE"));
        EXPECT_TRUE(save->isEnabled()) << "on at once: one click saves what was put";
        window->CHKPBSAVE();
        EXPECT_TRUE(save->isEnabled());

        // Another handle reads the file: nothing has reached it.
        EXPECT_EQ(storedValue(QStringLiteral("01110"), field::FLAECHE).toInt(), 1);
        EXPECT_EQ(storedValue(QStringLiteral("01110"), field::MODE).toString(), QStringLiteral("HA_FL"));
        EXPECT_EQ(storedValue(QStringLiteral("01110"), field::INSEL_KENN).toString(), QString());
        EXPECT_EQ(storedValue(QStringLiteral("01110"), field::BEFEHL).toString(), QString());

        // The window's save writes what the page put.
        table(*window).save();
        EXPECT_EQ(storedValue(QStringLiteral("01110"), field::FLAECHE).toInt(), 2);
        EXPECT_EQ(storedValue(QStringLiteral("01110"), field::MODE).toString(), QStringLiteral("MARKI"));
        EXPECT_EQ(storedValue(QStringLiteral("01110"), field::INSEL_KENN).toString(), QStringLiteral("1"));
        EXPECT_EQ(storedValue(QStringLiteral("01110"), field::OBJBEF).toString(), QStringLiteral("1"));
        EXPECT_EQ(storedValue(QStringLiteral("01110"), field::BEFEHL).toString(), QStringLiteral("ZA_BAULINIE"));
    });
}

// A catalogue of an older structure: the type buttons work without MODE.
TEST_F(TypePageTest, ATableWithoutModeTakesTheTypeSilentlyAndGivesTheErrorHandlerBack)
{
    // Rebuilds the designation table without MODE, then opens the window on it. A type click must
    // set the type without showing a message and leave the application's error handler in force.
    run([&](MYSHELLWINDOW &shell) {
        QString path;
        QList<xbase::FieldDef> fields;
        {
            DBOBJVERW designations;
            path = designations.filePath();
            for (int pos = 1; pos <= designations.fieldCount(); ++pos) {
                if (designations.field(pos).name != field::MODE)
                    fields.append(designations.field(pos));
            }
        }
        xbase::createTable(path, fields, {.replace = true});
        {
            DBOBJVERW designations;
            // Writes two records into the new file: the group 01000 with type 0 and the area 01110
            // with type 1, the type given as a number.
            for (const auto &[key, kind] : {std::pair{"01000", 0}, std::pair{"01110", 1}}) {
                designations.append();
                designations.setValue(field::CODE_NR, QString::fromLatin1(key));
                designations.setValue(field::FLAECHE, double(kind));
                designations.save();
            }
        }
        WDTAOBJVERW *window = openOn(shell, QStringLiteral("01110"), QStringLiteral("ART"));
        ASSERT_TRUE(window);
        WDTAOBJVERWART *page = typePage(*window);
        ASSERT_TRUE(page);
        // The message count before the click; the missing MODE must not add to it.
        const qsizetype shown = ui.messages().size();

        click(*page, "RDBPUNKT");
        EXPECT_EQ(window->NTOPO(), 3);
        // Right after the point click only the overlay box is still enabled; after the tick none
        // of the three is.
        EXPECT_EQ(enabled(*page, {"CHKSYMB", "CHKINSEL", "CHKUEBERLAGERUNG"}), QStringList{"CHKUEBERLAGERUNG"});
        window->CHKPBSAVE();
        EXPECT_TRUE(enabled(*page, {"CHKSYMB", "CHKINSEL", "CHKUEBERLAGERUNG"}).isEmpty());
        EXPECT_EQ(table(*window).value(field::FLAECHE).toInt(), 3);
        EXPECT_EQ(ui.messages().size(), shown);

        // The application's handler is in force again: it shows a preview's error.
        ui.answerMessage(kv::MessageAnswer::Ok);
        // The catch absorbs the error in case raise throws it after reporting, so the test goes on
        // to count the messages.
        try {
            kv::raise(kv::Error(QStringLiteral("DWGTHUMBNAIL"), kv::GenCode::Data, QStringLiteral("danach")));
        } catch (const kv::Error &) {
        }
        // Exactly one new message with the application's caption shows that its handler is in
        // force again after the page's click.
        ASSERT_EQ(ui.messages().size(), shown + 1);
        EXPECT_EQ(ui.messages().last().caption, QStringLiteral("Systemmeldung"));
    });
}

TEST_F(TypePageTest, OnAGroupBothPagesAreMarkedRedWithinATick)
{
    run([&](MYSHELLWINDOW &shell) {
        WDTAOBJVERW *window = openOn(shell, QStringLiteral("01110"), QStringLiteral("ART"));
        ASSERT_TRUE(window);
        MYTABCONTROL *tabs = window->TABCONTROL();
        window->CHKPBSAVE();
        // An area record shows image 2 on both tabs; after selecting the group both change to 1,
        // but only once the check has run.
        EXPECT_EQ(tabs->tabImage(QStringLiteral("ART")), 2);
        EXPECT_EQ(tabs->tabImage(QStringLiteral("INFO")), 2);

        window->SELECTOBJECT(QStringLiteral("01000"));
        window->CHKPBSAVE();
        EXPECT_EQ(tabs->tabImage(QStringLiteral("ART")), 1);
        EXPECT_EQ(tabs->tabImage(QStringLiteral("INFO")), 1);
        // On a group the legend page also has all its controls disabled.
        EXPECT_TRUE(legendPage(*window)->ALLCONTROLSDISABLED());
    });
}

TEST_F(TypePageTest, TheFormHasItsControlsTextsAndAccessors)
{
    run([&](MYSHELLWINDOW &shell) {
        WDTAOBJVERW *window = openOn(shell, QStringLiteral("15100"), QStringLiteral("ART"));
        ASSERT_TRUE(window);
        WDTAOBJVERWART *page = typePage(*window);
        ASSERT_TRUE(page);
        // The size hint is given in the page's units (399 by 173), not in pixels.
        EXPECT_EQ(page->sizeHint(), page->units().size(399, 173));
        EXPECT_EQ(page->objectName(), QStringLiteral("WDTAOBJVERWART_FRM"));
        EXPECT_EQ(window->TABCONTROL()->tabText(0), QStringLiteral("Topologie"));

        const struct
        {
            const char *name;
            const char *text;
        } texts[] = {
            {"FTFLAECHE", "flächenhaft"},
            {"FTLINEAR", "linear"},
            {"FTPUNKT", "punktförmig"},
            {"FTFLINFO", "alle Festsetzungen, die durch eine geschlossene Kontur definiert werden, z.B. Wohngebiete, "
                         "Grünflächen etc."},
            {"FTLIINFO", "alle Festsetzungen, die keine geschlossenen Konturen erfordern, z.B. Baulinien, Baugrenzen etc."},
            {"FTPUINFO", "Festsetzungen, die an einem bestimmten Punkt getroffen werden, z.B. Bäume"},
            {"FTBEFEHL", "Befehl:"},
        };
        for (const auto &[name, text] : texts)
            EXPECT_EQ(control<QLabel>(*page, name)->text(), QString::fromUtf8(text)) << name;
        EXPECT_EQ(control<QCheckBox>(*page, "CHKSYMB")->text(), QStringLiteral("Symbol zusätzlich einfügen"));
        EXPECT_EQ(control<QCheckBox>(*page, "CHKINSEL")->text(), QStringLiteral("Inseln erkennen"));
        EXPECT_EQ(control<QCheckBox>(*page, "CHKINSEL")->toolTip(),
                  QStringLiteral("Ermöglicht die automatische Erkennung von innenliegenden Zonara-Flächen als Insel"));
        EXPECT_EQ(control<QCheckBox>(*page, "CHKUEBERLAGERUNG")->text(), QStringLiteral("Überlagerungsfläche"));
        EXPECT_EQ(control<QCheckBox>(*page, "CHKBEFEHL")->text(), QStringLiteral("durch Befehl definiertes Objekt"));

        // The type buttons show the program's pictures, in the group "Festsetzungstyp".
        const auto *group = page->findChild<QButtonGroup *>(QStringLiteral("FLAECHE"));
        ASSERT_TRUE(group);
        // Ids 1, 2 and 3 bind each button to its FLAECHE value, as the step table relies on.
        for (const auto &[id, name, text] : {std::tuple{1, "RDBFLAECHE", "flächenhaft"}, std::tuple{2, "RDBLINIE", "linear"},
                                             std::tuple{3, "RDBPUNKT", "punktförmig"}}) {
            auto *button = control<QPushButton>(*page, name);
            EXPECT_EQ(group->button(id), button) << name;
            EXPECT_TRUE(button->isCheckable()) << name;
            EXPECT_FALSE(button->icon().isNull()) << name;
            EXPECT_EQ(button->accessibleName(), QString::fromUtf8(text)) << name;
        }
        EXPECT_EQ(control<QGroupBox>(*page, "FLAECHE")->title(), QStringLiteral("Festsetzungstyp"));

        // The generated accessors read and write through the window's field access.
        EXPECT_EQ(page->FLAECHE().toInt(), 1);
        EXPECT_EQ(page->CHKSYMB().toBool(), true);
        // The setter writes the record buffer and also updates the edit, as the next two checks
        // show.
        page->BEFEHL(QStringLiteral("ZA_GRUEN"));
        EXPECT_EQ(table(*window).valueTrimmed(field::BEFEHL).toString(), QStringLiteral("ZA_GRUEN"));
        EXPECT_EQ(control<QLineEdit>(*page, "BEFEHL")->text(), QStringLiteral("ZA_GRUEN"));
        page->CHKBEFEHL(true);
        EXPECT_TRUE(control<QCheckBox>(*page, "CHKBEFEHL")->isChecked());
    });
}

} // namespace
