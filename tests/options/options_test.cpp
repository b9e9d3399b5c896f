/*
 * Tests WDLGEXTRAS as a whole: its six pages, what merely opening and cancelling writes, and how
 * Apply, OK, Cancel, Escape and Enter save and end it. It also covers how the general page loads
 * from the registry or the INI section "Allgemein", the font and base-folder choosers, and the
 * dialog opened from the shell's menu, including a settings file locked by another holder. After
 * each ending the tests read CHANGED, which turns true only once a save succeeded, and REGISTRY,
 * which is true after Apply while the dialog stays open and false once it ends. Registry values
 * are read back through the fixture's stored(), which gives "-" for an unwritten value.
 */
#include "optionsfixture.h"

#include "options/fontchooser.h"

#include "frame/emptyshellmenu.h"
#include "gui/font.h"
#include "gui/registryaccess.h"
#include "frame/myshellwindow.h"
#include "platform/clock/clock.h"
#include "platform/registry/filelock.h"
#include "platform/registry/registry.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <functional>
#include <optional>
#include <ostream>
#include <utility>

using namespace optionstest;

namespace {

// The values of the general, directories and online pages, in a fixed order.
QStringList storedOptions()
{
    // Index 0 to 3 are the general page, 4 is PROJEKT_PFAD and 5 OnlineUpdate; tests use at(4) and
    // mid(0, 4).
    return stored({"Allgemein-Beenden_Bestätigen", "Allgemein-Größe_merken", "Allgemein-ACADEnde_Bestätigen",
                   "Allgemein-EditFont", "PROJEKT_PFAD", "OnlineUpdate"});
}

} // namespace

TEST_F(OptionsTest, TheDialogOpensOnTheFirstOfItsSixPagesWithApplyDisabled)
{
    WDLGEXTRAS dialog(nullptr);

    EXPECT_EQ(dialog.windowTitle(), "Voreinstellungen");
    EXPECT_TRUE(dialog.isModal());
    QTabWidget *pages = tabs(dialog);
    QStringList captions;
    QStringList tips;
    for (int i = 0; i < pages->count(); ++i) {
        captions.append(pages->tabText(i));
        tips.append(pages->tabToolTip(i));
    }
    // Six captions in this order; tab 1 is the AutoCAD page, 3 the directories page and 4 the
    // online page.
    EXPECT_EQ(captions, QStringList({"Allgemein", "AutoCAD", "Zusatz", "Verzeichnisse", "Online", "Topobase"}));
    EXPECT_EQ(tips.first(), "Allgemeine Einstellungen für den Zonara Korvanel-Manager");
    EXPECT_EQ(tips.at(2), "Einstellungen für Zusatzsoftware (Raster, SICAD)");
    EXPECT_EQ(pages->currentIndex(), 0);
    EXPECT_FALSE(applyEnabled(dialog));
    // OK is the default button, which is why Enter in a field acts as OK in the key test below.
    EXPECT_TRUE(control<QPushButton>(dialog, "PBOK")->isDefault());
    EXPECT_FALSE(dialog.CHANGED());
}

TEST_F(OptionsTest, OpeningAndCancellingWritesOnlyTheMissingOnlineAndMaximiseChoices)
{
    WDLGEXTRAS dialog(nullptr);
    EXPECT_TRUE(control<QCheckBox>(dialog, "CHKONLINE")->isChecked());
    EXPECT_TRUE(control<QCheckBox>(dialog, "CHKBMAXIMIZEACAD")->isChecked());

    dialog.PBABBRUCH();

    // Only the two missing choices are written on opening, each as "1"; nothing else under kExtras
    // exists after Cancel.
    EXPECT_EQ(kv::Registry::instance().valueNames(kv::RegRoot::CurrentUser, kExtras),
              QStringList({"MaximizeACADonStartup", "OnlineUpdate"}));
    EXPECT_EQ(stored({"MaximizeACADonStartup", "OnlineUpdate"}), QStringList({"1", "1"}));
    // No font is written without a font choice, so the fonts key is not even created.
    EXPECT_FALSE(kv::Registry::instance().hasKey(kv::RegRoot::CurrentUser, kFonts));
    EXPECT_FALSE(dialog.CHANGED());
    EXPECT_FALSE(dialog.REGISTRY());
    EXPECT_FALSE(dialog.INIFILE());
}

TEST_F(OptionsTest, ApplySavesEveryPageShowsTheSamePageAgainAndWaitsForTheNextChange)
{
    WDLGEXTRAS dialog(nullptr);
    // Switches to page 4 first to check that Apply leaves the current page unchanged.
    tabs(dialog)->setCurrentIndex(4);
    control<QCheckBox>(dialog, "CHKB_CONFIRMCLOSE")->click();
    control<QRadioButton>(dialog, "RDBZONARA")->click();
    control<QLineEdit>(dialog, "SLEZPFAD")->setText(QStringLiteral("D:\\Projekte"));
    control<QCheckBox>(dialog, "CHKONLINE")->click();
    EXPECT_TRUE(applyEnabled(dialog));

    control<QPushButton>(dialog, "PBSAVE")->click();

    // Traced: the confirm box goes from 0 to 1, size keeps its default 1, AutoCAD end stays 0,
    // RDBZONARA gives "2", the path gains its backslash, and the cleared online box gives "0".
    EXPECT_EQ(storedOptions(), QStringList({"1", "1", "0", "2", "D:\\Projekte\\", "0"}));
    EXPECT_EQ(tabs(dialog)->currentIndex(), 4);
    EXPECT_FALSE(applyEnabled(dialog));
    EXPECT_TRUE(dialog.CHANGED());
    // A result of 0 shows Apply did not end the dialog.
    EXPECT_EQ(dialog.result(), 0);
    EXPECT_TRUE(dialog.REGISTRY());  // still open
}

TEST_F(OptionsTest, EscapeAndEnterInAPageActOnTheDialogAndLeaveThePageInPlace)
{
    struct Case
    {
        const char *name;
        Qt::Key key;
        QString stored;  // PROJEKT_PFAD afterwards; "-": not written
    };
    const Case cases[] = {
        {"Escape cancels", Qt::Key_Escape, QStringLiteral("-")},
        {"Enter is OK", Qt::Key_Return, QStringLiteral("D:\\Projekte\\")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        WDLGEXTRAS dialog(nullptr);
        // Shown so key events reach the focused field and isVisible() says whether the dialog
        // closed.
        dialog.show();
        tabs(dialog)->setCurrentIndex(3);
        auto *field = control<QLineEdit>(dialog, "SLEZPFAD");
        field->setText(QStringLiteral("D:\\Projekte"));
        field->setFocus();

        // The line edit does not consume the key, so QDialog's own handling applies: Escape
        // rejects and Return presses the default OK button.
        QTest::keyClick(field, c.key);

        EXPECT_FALSE(dialog.isVisible());
        // Only the dialog is hidden; the page widget inside it keeps its own visibility.
        EXPECT_FALSE(tabs(dialog)->currentWidget()->isHidden()) << "the page itself stays";
        EXPECT_FALSE(dialog.REGISTRY()) << "the dialog ended";
        EXPECT_EQ(storedOptions().at(4), c.stored);
    }
}

TEST_F(OptionsTest, OkSavesAndEndsAndTheNextOpeningShowsWhatWasStored)
{
    {
        WDLGEXTRAS dialog(nullptr);
        control<QCheckBox>(dialog, "CHKB_SIZE")->click();
        control<QCheckBox>(dialog, "CHKCLOSEACAD")->click();
        control<QCheckBox>(dialog, "CHKONLINE")->click();
        control<QLineEdit>(dialog, "SLEZPFAD")->clear();
        dialog.PBOK();
        EXPECT_TRUE(dialog.CHANGED());
        EXPECT_FALSE(dialog.REGISTRY());
    }
    // Traced: confirm unclicked stays 0, size and online flip from 1 to 0, AutoCAD end flips to 1,
    // the default RDBWINDOWS stores "1", and the cleared path becomes "\".
    EXPECT_EQ(storedOptions(), QStringList({"0", "0", "1", "1", "\\", "0"}));

    WDLGEXTRAS again(nullptr);
    EXPECT_FALSE(control<QCheckBox>(again, "CHKB_CONFIRMCLOSE")->isChecked());
    EXPECT_FALSE(control<QCheckBox>(again, "CHKB_SIZE")->isChecked());
    EXPECT_TRUE(control<QCheckBox>(again, "CHKCLOSEACAD")->isChecked());
    EXPECT_TRUE(control<QRadioButton>(again, "RDBWINDOWS")->isChecked());
    EXPECT_FALSE(control<QCheckBox>(again, "CHKONLINE")->isChecked());
    EXPECT_EQ(control<QLineEdit>(again, "SLEZPFAD")->text(), "\\");
}

struct GeneralCase
{
    const char *name;
    // Only set values are written; an optional holding 0 still counts as set and writes a 0.
    std::optional<int> confirmEnd{}, keepSize{}, confirmCadEnd{};  // the DWORD values; none: missing
    const char *storedChoice = nullptr;                             // "Allgemein-EditFont"; null: missing
    const char *ini = nullptr;  // the lines of the INI section "Allgemein"; null: no section
    QStringList shown{};        // the three boxes as "1"/"0", then the chosen radio button
};

void PrintTo(const GeneralCase &c, std::ostream *os)
{
    *os << c.name;
}

// Traced: the INI is read only while no font choice is stored, or it is empty, and then it
// overrides the stored numbers. Its missing confirm and AutoCAD-end keys read as 0, while a
// missing size key keeps the stored size. Any nonzero size, such as 2, ticks the box; choices "0"
// and "1" both show RDBWINDOWS.
const GeneralCase kGeneralCases[] = {
    {.name = "nothing stored, INI section", .ini = "Beenden_Bestätigen=1\r\nEditFont=2\r\n",
     .shown = {"1", "1", "0", "RDBZONARA"}},
    {.name = "nothing stored, no INI", .shown = {"0", "1", "0", "RDBWINDOWS"}},
    {.name = "a stored 0 clears the size box", .keepSize = 0, .shown = {"0", "0", "0", "RDBWINDOWS"}},
    {.name = "stored values", .confirmEnd = 1, .keepSize = 0, .confirmCadEnd = 1, .storedChoice = "2",
     .ini = "Beenden_Bestätigen=0\r\nEditFont=3\r\n", .shown = {"1", "0", "1", "RDBZONARA"}},
    {.name = "a stored 2 keeps the size", .confirmEnd = 0, .keepSize = 2, .storedChoice = "1",
     .shown = {"0", "1", "0", "RDBWINDOWS"}},
    {.name = "0 reads as the first choice", .storedChoice = "0", .shown = {"0", "1", "0", "RDBWINDOWS"}},
    {.name = "an empty choice: the INI wins over the values", .confirmEnd = 1, .keepSize = 1, .confirmCadEnd = 1,
     .storedChoice = "", .ini = "Beenden_Bestätigen=0\r\nGröße_merken=0\r\nACADEnde_Bestätigen=0\r\nEditFont=3\r\n",
     .shown = {"0", "0", "0", "RDBANDERE"}},
    {.name = "INI without the size key leaves the stored size", .confirmEnd = 1, .keepSize = 0, .confirmCadEnd = 1,
     .ini = "EditFont=1\r\n", .shown = {"0", "0", "0", "RDBWINDOWS"}},
    {.name = "INI size key decides", .ini = "Größe_merken=0\r\nACADEnde_Bestätigen=1\r\n",
     .shown = {"0", "0", "1", "RDBWINDOWS"}},
};

class GeneralPageLoad : public OptionsTest, public ::testing::WithParamInterface<GeneralCase>
{
};

TEST_P(GeneralPageLoad, ShowsTheStoredOptionsOrTheIniSectionWhileNoFontChoiceIsStored)
{
    const GeneralCase &c = GetParam();
    // Pairs each registry name with a pointer to the case's member, so one loop writes all three
    // DWORDs.
    const std::pair<const char *, std::optional<int> GeneralCase::*> numbers[] = {
        {"Allgemein-Beenden_Bestätigen", &GeneralCase::confirmEnd},
        {"Allgemein-Größe_merken", &GeneralCase::keepSize},
        {"Allgemein-ACADEnde_Bestätigen", &GeneralCase::confirmCadEnd}};
    for (const auto &[name, member] : numbers) {
        // Tests whether the optional has a value, not whether it is nonzero.
        if (c.*member)
            RegistryWrite(kCurrentUser, kExtras, QString::fromUtf8(name), *(c.*member));
    }
    if (c.storedChoice)
        RegistryWrite(kCurrentUser, kExtras, QStringLiteral("Allgemein-EditFont"), QString::fromLatin1(c.storedChoice));
    if (c.ini)
        writeIni(QStringLiteral("[Allgemein]\r\n") + QString::fromUtf8(c.ini));

    WDLGEXTRAS dialog(nullptr);

    QStringList shown;
    for (const char *box : {"CHKB_CONFIRMCLOSE", "CHKB_SIZE", "CHKCLOSEACAD"})
        shown.append(ticked(control<QCheckBox>(dialog, box)));
    for (const char *radio : {"RDBWINDOWS", "RDBZONARA", "RDBANDERE"}) {
        if (control<QRadioButton>(dialog, radio)->isChecked())
            shown.append(QString::fromLatin1(radio));
    }
    EXPECT_EQ(shown, c.shown);
    // The font button is enabled only while RDBANDERE is the shown choice.
    EXPECT_EQ(control<QPushButton>(dialog, "PBFONT")->isEnabled(), c.shown.last() == u"RDBANDERE");
}

INSTANTIATE_TEST_SUITE_P(Cases, GeneralPageLoad, ::testing::ValuesIn(kGeneralCases));

TEST_F(OptionsTest, OneApplyStoresTheIniValuesAndTheIniIsNotAskedAgain)
{
    writeIni(QStringLiteral("[Allgemein]\r\nBeenden_Bestätigen=1\r\nEditFont=2\r\n"));
    {
        WDLGEXTRAS dialog(nullptr);
        // The click enables Apply; a click on a disabled QPushButton does nothing, so without a
        // change the save would not run.
        control<QCheckBox>(dialog, "CHKONLINE")->click();  // any change
        control<QPushButton>(dialog, "PBSAVE")->click();
        dialog.PBABBRUCH();
    }
    // One Apply turns the INI values into stored ones, including choice "2".
    EXPECT_EQ(storedOptions().mid(0, 4), QStringList({"1", "1", "0", "2"}));

    // A different INI is ignored now, because a font choice is stored.
    writeIni(QStringLiteral("[Allgemein]\r\nBeenden_Bestätigen=0\r\nEditFont=3\r\n"));
    WDLGEXTRAS again(nullptr);
    EXPECT_TRUE(control<QCheckBox>(again, "CHKB_CONFIRMCLOSE")->isChecked());
    EXPECT_TRUE(control<QRadioButton>(again, "RDBZONARA")->isChecked());
}

TEST_F(OptionsTest, AnotherFontIsChosenOnlyWithAndereAndStoredAtOnce)
{
    QList<QFont> offered;
    std::optional<QFont> answer;
    // Answers every font request made while chooser lives: it records the offered starting font
    // and returns answer, where nullopt means cancelled.
    options::FontChooserScope chooser([&](QWidget *, const QFont &initial) {
        offered.append(initial);
        return answer;
    });
    WDLGEXTRAS dialog(nullptr);
    auto *button = control<QPushButton>(dialog, "PBFONT");
    auto *sample = control<QLineEdit>(dialog, "SLEANDERE");
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(control<QLineEdit>(dialog, "SLEZONARA")->font().family(), "Courier");
    EXPECT_EQ(sample->text(), "Beispieltext");

    control<QRadioButton>(dialog, "RDBANDERE")->click();
    ASSERT_TRUE(button->isEnabled());
    const QFont before = sample->font();
    // With no answer, nothing is written and the sample keeps its font.
    button->click();  // cancelled
    EXPECT_FALSE(RegistryValueExists(kCurrentUser, kFonts, QStringLiteral("EditFont")));
    EXPECT_EQ(sample->font(), before);

    answer = QFont(QStringLiteral("Serif"), 14);
    button->click();
    // Cancel does not undo the font: it is written the moment it is chosen, not by Apply.
    dialog.PBABBRUCH();

    EXPECT_EQ(offered.size(), 2);
    EXPECT_EQ(RegistryReadString(kCurrentUser, kFonts, QStringLiteral("EditFont")), "Serif,14,400,0,CustomerFont");
    Font stored;
    // Font::GetReg reads back the stored value as family Serif, size 14.
    ASSERT_TRUE(stored.GetReg(kFonts, QStringLiteral("EditFont")));
    EXPECT_EQ(stored.family(), "Serif");
    EXPECT_EQ(stored.pointSize(), 14);
    EXPECT_EQ(sample->font().family(), "Serif");
    // The radio choice itself was never applied, so "Allgemein-EditFont" stays missing.
    EXPECT_FALSE(RegistryValueExists(kCurrentUser, kExtras, QStringLiteral("Allgemein-EditFont")));

    // The next opening shows the stored font, and a cancelled choice keeps it.
    WDLGEXTRAS again(nullptr);
    auto *shown = control<QLineEdit>(again, "SLEANDERE");
    EXPECT_EQ(shown->font().family(), "Serif");
    answer.reset();
    control<QRadioButton>(again, "RDBANDERE")->click();
    control<QPushButton>(again, "PBFONT")->click();
    // The second dialog offers the stored font as the chooser's start; a cancel there leaves it
    // stored.
    EXPECT_EQ(offered.last().family(), "Serif");
    EXPECT_EQ(shown->font().family(), "Serif");
    EXPECT_EQ(RegistryReadString(kCurrentUser, kFonts, QStringLiteral("EditFont")), "Serif,14,400,0,CustomerFont");
}

TEST_F(OptionsTest, TheBaseFolderIsChosenInTheSharedFolderDialogAndACancelChangesNothing)
{
    RegistryWrite(kCurrentUser, kExtras, QStringLiteral("PROJEKT_PFAD"), QStringLiteral("C:\\PROJEKTE\\"));
    WDLGEXTRAS dialog(nullptr);
    auto *field = control<QLineEdit>(dialog, "SLEZPFAD");
    EXPECT_EQ(field->text(), "C:\\PROJEKTE\\");

    // An empty answer is a cancelled chooser, which leaves the field and Apply disabled.
    ui.answerFolder(QString());
    control<QPushButton>(dialog, "PBZPFAD")->click();
    EXPECT_EQ(field->text(), "C:\\PROJEKTE\\");
    EXPECT_FALSE(applyEnabled(dialog));

    ui.answerFolder(QStringLiteral("D:\\DATEN"));
    control<QPushButton>(dialog, "PBZPFAD")->click();
    // The chosen folder is shown as returned, without a trailing backslash; the backslash is added
    // only when stored.
    EXPECT_EQ(field->text(), "D:\\DATEN");
    EXPECT_TRUE(applyEnabled(dialog));

    // The library asked the program's one UI service, with no owner, to start
    // at the folder the field held.
    ASSERT_EQ(ui.folderRequests().size(), 2);
    EXPECT_EQ(ui.folderRequests().first().title, "Standardverzeichnis für Projektdaten");
    EXPECT_EQ(ui.folderRequests().first().owner, nullptr);
    EXPECT_EQ(ui.folderRequests().first().initialFolder, "C:\\PROJEKTE\\");
    // The second request starts at the same folder because the cancelled first one left the field
    // unchanged.
    EXPECT_EQ(ui.folderRequests().last().initialFolder, "C:\\PROJEKTE\\");
}

TEST_F(OptionsTest, TheBaseFolderIsStoredWithOneTrailingBackslash)
{
    // Traced: one backslash is added when missing, none when already there, and an empty field is
    // stored as "\".
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("D:\\Projekte"), QStringLiteral("D:\\Projekte\\")},
        {QStringLiteral("D:\\Projekte\\"), QStringLiteral("D:\\Projekte\\")},
        {QString(), QStringLiteral("\\")},
    };
    for (const auto &[typed, stored] : cases) {
        SCOPED_TRACE(typed.toStdString());
        WDLGEXTRAS dialog(nullptr);
        control<QLineEdit>(dialog, "SLEZPFAD")->setText(typed);
        dialog.PBSAVE();
        EXPECT_EQ(RegistryReadString(kCurrentUser, kExtras, QStringLiteral("PROJEKT_PFAD")), stored);
    }
}

TEST_F(OptionsTest, TheChangedFlagTellsWhetherTheOptionsWereSaved)
{
    struct Case
    {
        const char *name;
        // The way each case ends the dialog, run on a fresh dialog.
        std::function<void(WDLGEXTRAS &)> end;
        bool changed;
    };
    const Case cases[] = {
        {"Cancel alone", [](WDLGEXTRAS &d) { d.PBABBRUCH(); }, false},
        {"Apply, then Cancel", [](WDLGEXTRAS &d) { d.PBSAVE(); d.PBABBRUCH(); }, true},
        {"OK", [](WDLGEXTRAS &d) { d.PBOK(); }, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        WDLGEXTRAS dialog(nullptr);
        c.end(dialog);
        EXPECT_EQ(dialog.CHANGED(), c.changed);
    }
}

TEST_F(OptionsTest, OkAfterApplySavesEveryPageOnceMore)
{
    WDLGEXTRAS dialog(nullptr);
    control<QLineEdit>(dialog, "SLEZPFAD")->setText(QStringLiteral("D:\\Projekte"));
    dialog.PBSAVE();
    ASSERT_FALSE(applyEnabled(dialog));
    // Another program changes the values while the dialog stays open.
    RegistryWrite(kCurrentUser, kExtras, QStringLiteral("PROJEKT_PFAD"), QStringLiteral("E:\\"));
    // Both values are changed behind the open dialog after Apply.
    RegistryWrite(kCurrentUser, kExtras, QStringLiteral("Allgemein-EditFont"), QStringLiteral("3"));

    dialog.PBOK();

    EXPECT_EQ(storedOptions(), QStringList({"0", "1", "0", "1", "D:\\Projekte\\", "1"}));
}

TEST_F(OptionsTest, AClearedOnlineBoxIsStoredAs0AndShownClearedNextTime)
{
    {
        WDLGEXTRAS dialog(nullptr);
        auto *box = control<QCheckBox>(dialog, "CHKONLINE");
        ASSERT_TRUE(box->isChecked());
        box->click();
        EXPECT_TRUE(applyEnabled(dialog));
        control<QPushButton>(dialog, "PBSAVE")->click();
        // Apply writes the cleared box at once, as "0".
        EXPECT_EQ(RegistryReadString(kCurrentUser, kExtras, QStringLiteral("OnlineUpdate")), "0");
        dialog.PBABBRUCH();
    }
    WDLGEXTRAS again(nullptr);
    EXPECT_FALSE(control<QCheckBox>(again, "CHKONLINE")->isChecked());
    again.PBABBRUCH();
    // A stored "0" is not missing, so opening and cancelling leaves it as it is.
    EXPECT_EQ(RegistryReadString(kCurrentUser, kExtras, QStringLiteral("OnlineUpdate")), "0");
}

// The program and the library share one registry store and one set of UI
// services: what the dialog opened from the shell's menu applies, the shell's
// exit reads at once, and the dialog's folder chooser is the test's double.
TEST_F(OptionsTest, TheDialogFromTheMenuAndTheProgramShareTheirState)
{
    MYSHELLWINDOW shell;
    ui.answerFolder(QStringLiteral("D:\\PLÄNE"));
    bool ran = false;
    // A zero-delay timer runs once the modal dialog's event loop starts, since choose() blocks
    // until the dialog ends.
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<WDLGEXTRAS *>(QApplication::activeModalWidget());
        // An ASSERT here returns only from the lambda; ran tells the outer test whether the body
        // ran.
        ASSERT_TRUE(dialog);
        ran = true;
        control<QCheckBox>(*dialog, "CHKB_CONFIRMCLOSE")->click();
        control<QPushButton>(*dialog, "PBZPFAD")->click();
        control<QPushButton>(*dialog, "PBSAVE")->click();
        // The field shows the chosen folder without a trailing backslash, while the stored value
        // has one.
        EXPECT_EQ(control<QLineEdit>(*dialog, "SLEZPFAD")->text(), QStringLiteral("D:\\PLÄNE"));
        dialog->PBABBRUCH();
    });

    shell.shellMenu()->choose(7733);  // Extras > "&Voreinstellungen"

    EXPECT_TRUE(ran);
    ASSERT_EQ(ui.folderRequests().size(), 1);
    EXPECT_EQ(ui.folderRequests().first().title, "Standardverzeichnis für Projektdaten");
    EXPECT_EQ(RegistryReadString(kCurrentUser, kExtras, QStringLiteral("PROJEKT_PFAD")), QStringLiteral("D:\\PLÄNE\\"));

    // The confirm box ticked in the dialog makes the shell ask on close; answering No keeps it
    // open.
    ui.answerMessage(kv::MessageAnswer::No);
    shell.show();
    EXPECT_FALSE(shell.close());
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_EQ(ui.messages().first().text, "Das Programm wird beendet!");
}

// Another program holds the settings file: nothing the dialog saves reaches
// it. Übernehmen and OK name the values, Übernehmen stays enabled and OK does
// not end the dialog; once the file is free, OK saves and ends.
TEST_F(OptionsTest, ValuesThatCannotBeWrittenAreNamedAndTheDialogStaysReadyToSaveAgain)
{
    MYSHELLWINDOW shell;
    kv::FakeClock clock;
    kv::ClockScope clockScope(clock);
    // The lock file sits in the registry store's folder and is taken only inside the dialog, after
    // loading already wrote the missing values.
    kv::FileLock held(QDir(kv::Registry::instance().folder()).filePath(QStringLiteral("user.reg.lock")));
    const QString kFirstLines = QStringLiteral("Ich konnte diese Einstellungen nicht speichern:\r\n\r\n"
                                               "Allgemein-Beenden_Bestätigen\r\nAllgemein-Größe_merken\r\n");
    bool ran = false;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<WDLGEXTRAS *>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        ran = true;
        ASSERT_TRUE(held.lock(0));
        control<QCheckBox>(*dialog, "CHKB_CONFIRMCLOSE")->click();
        // Both Apply and OK must each show exactly one warning while the file is held.
        for (const char *button : {"PBSAVE", "PBOK"}) {
            SCOPED_TRACE(button);
            const qsizetype before = ui.messages().size();
            ui.answerMessage(kv::MessageAnswer::Ok);
            control<QPushButton>(*dialog, button)->click();
            ASSERT_EQ(ui.messages().size(), before + 1);
            const kv::MessageRequest &warning = ui.messages().last();
            EXPECT_EQ(warning.owner, dialog);
            EXPECT_EQ(warning.caption, "Voreinstellungen");
            EXPECT_EQ(warning.icon, kv::MessageIcon::Warning);
            EXPECT_TRUE(warning.text.startsWith(kFirstLines)) << warning.text.toStdString();
            EXPECT_TRUE(warning.text.contains(u"\r\nPROJEKT_PFAD\r\n"));
            EXPECT_TRUE(warning.text.contains(u"\r\nTB_BASIS_UNLOAD\r\n"));
            EXPECT_TRUE(applyEnabled(*dialog));
            // No save succeeded, so CHANGED stays false.
            EXPECT_FALSE(dialog->CHANGED());
            EXPECT_TRUE(dialog->isVisible());
            // The clicked value never reached the store.
            EXPECT_EQ(stored("Allgemein-Beenden_Bestätigen"), "-");
        }
        // Once the lock is released, OK saves and ends the dialog without a warning.
        held.unlock();
        control<QPushButton>(*dialog, "PBOK")->click();
        EXPECT_TRUE(dialog->CHANGED());
        EXPECT_FALSE(dialog->isVisible());
    });

    shell.shellMenu()->choose(7733); // Extras > "&Voreinstellungen"

    EXPECT_TRUE(ran);
    // Two warnings in all: one from Apply and one from the first OK.
    EXPECT_EQ(ui.messages().size(), 2);
    EXPECT_EQ(stored("Allgemein-Beenden_Bestätigen"), "1");
}
