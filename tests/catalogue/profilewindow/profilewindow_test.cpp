// The profile window as the shell opens it: the current profile from the
// store the CAD version names, the protection of the current profile and of
// "Standard", making a profile current, and renaming.

#include "profilewindowfixture.h"
#include "profileserverfake.h"

#include "catalogue/services/dbobjprof.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Prefix of the FTAKTPROFIL label, CR LF included; the label shows this prefix followed directly
// by the current profile's name.
const QString kCurrent = QStringLiteral("Aktuelles Profil:\r\n");

// Each case writes both stores, opens a window and checks which profile it takes as current; the
// window reads the INI entry when ACADVersion is "15" and the registry entry otherwise, and a
// stored name that matches no profile gives Standard plus one warning box.
TEST_F(ProfileWindowTest, OpensOnTheProfileTheStoreNamesAndFallsBackToStandardWithoutWritingIt)
{
    struct Case
    {
        const char *what;
        const char *acadVersion;
        const char *iniName;
        const char *registryName;
        const char *current;
        // Whether the not-found warning is expected; when it is, an Ok answer is queued before the
        // window opens.
        bool warned;
    };
    // Worked trace: release 15 with INI "Plan" and registry "Alt" reads the INI, so Plan is
    // current; release 14 with the same values reads the registry and gives Alt; "plan" in lower
    // case matches no profile and falls back to Standard with a warning.
    const Case cases[] = {
        {"both stores empty", "", "", "", "Standard", false},
        {"release 15 reads the INI", "15", "Plan", "Alt", "Plan", false},
        {"any other release reads the registry", "14", "Plan", "Alt", "Alt", false},
        {"a name no profile has", "14", "Plan", "Gibt es nicht", "Standard", true},
        {"case counts", "15", "plan", "", "Standard", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        setStores(QString::fromLatin1(c.acadVersion), QString::fromLatin1(c.iniName), QString::fromLatin1(c.registryName));
        // The count is taken before opening because messages pile up over the iterations; the
        // check below counts only boxes this opening raised.
        const qsizetype boxes = ui.messages().size();
        // The answer has to be queued before openWindow, because the box comes up while the window
        // opens.
        if (c.warned)
            ui.answerMessage(kv::MessageAnswer::Ok);

        WDTAOBJEKTPROFIL *window = openWindow();
        ASSERT_TRUE(window);
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Objektprofile verwalten"));
        // The list is in alphabetical order, unlike the table's record order Standard, Plan,
        // Plan1, Alt.
        EXPECT_EQ(listNames(*window), (QStringList{"Alt", "Plan", "Plan1", "Standard"}));
        const QString current = QString::fromLatin1(c.current);
        EXPECT_EQ(window->currentProfileName(), current);
        EXPECT_EQ(markedName(*window), current);
        EXPECT_EQ(window->findChild<QLabel *>(QStringLiteral("FTAKTPROFIL"))->text(), kCurrent + current);
        // The current profile is marked on opening, and the current profile cannot be deleted, so
        // delete starts disabled.
        EXPECT_FALSE(isEnabled(*window, "PBLOESCHEN"));
        ASSERT_EQ(ui.messages().size(), boxes + (c.warned ? 1 : 0));
        if (c.warned) {
            // The warning names the value from the store that was read, chosen by the same release
            // rule as the window uses.
            const QString stored = QString::fromLatin1(QByteArrayView(c.acadVersion) == "15" ? c.iniName : c.registryName);
            EXPECT_EQ(ui.messages().last(),
                      (kv::MessageRequest{.owner = nullptr,
                                          .text = QStringLiteral("Ich habe das Profil ") + stored
                                                  + QStringLiteral(" nicht gefunden! Ich setze das Standardprofil"),
                                          .caption = QStringLiteral("Objektprofil"),
                                          .icon = kv::MessageIcon::Warning,
                                          .buttons = kv::MessageButtons::Ok}));
        }
        // The fallback is the window's alone.
        EXPECT_EQ(iniProfile(), QString::fromLatin1(c.iniName));
        EXPECT_EQ(registryProfile(), QString::fromLatin1(c.registryName));
        // The window is closed with OK and closed windows are deleted, so windows do not
        // accumulate over the cases.
        click(*window, "PBOK");
        deleteClosedWindows();
    }
}

// Two extra records differ from Standard only in letter case. The case list checks that every
// spelling of Standard is protected, and that Plan1, the current profile taken from the registry
// under release 14, is protected too.
TEST_F(ProfileWindowTest, DeleteIsDisabledForTheCurrentProfileAndForStandardInAnyLetterCase)
{
    {
        // The table object lives only in this block, so the two added records are saved before the
        // window opens.
        DBOBJPROF profiles;
        for (const char *name : {"STANDARD", "standard"}) {
            profiles.Append();
            profiles.FieldPut(u"PNAME", QString::fromLatin1(name));
            profiles.FieldPut(u"DATEI", QStringLiteral("ZANT9999"));
            profiles.SaveRecord();
        }
    }
    setStores(QStringLiteral("14"), {}, QStringLiteral("Plan1"));
    WDTAOBJEKTPROFIL *window = openWindow();
    ASSERT_TRUE(window);
    // Pairs of profile name and whether delete must be enabled while that profile is marked.
    const QList<QPair<QString, bool>> cases{{"Plan1", false},    {"Plan", true},      {"Alt", true},
                                            {"Standard", false}, {"STANDARD", false}, {"standard", false}};
    for (const auto &[name, enabled] : cases) {
        mark(*window, name);
        EXPECT_EQ(isEnabled(*window, "PBLOESCHEN"), enabled) << qPrintable(name);
    }
    // Marking shows the profile's description.
    mark(*window, QStringLiteral("Plan"));
    // The CR LF stored in Plan's description shows as a single line feed in the label.
    EXPECT_EQ(window->findChild<QLabel *>(QStringLiteral("FTINFO"))->text(), QStringLiteral("Bebauungspläne\nab 2020"));
}

// Plan starts current in both stores under release 15; the double-click on Standard must write
// Standard to both stores.
TEST_F(ProfileWindowTest, ADoubleClickMakesTheProfileCurrentInBothStoresAndTellsTheDesignationServer)
{
    setStores(QStringLiteral("15"), QStringLiteral("Plan"), QStringLiteral("Plan"));
    WDTAOBJEKTPROFIL *window = openWindow();
    ASSERT_TRUE(window);
    {
        // The server exists only in this block, so the second activation below runs with no class
        // registered under the ProgID.
        const ProfileServerFake server;
        doubleClick(*window, QStringLiteral("Standard"));
        EXPECT_EQ(iniProfile(), QStringLiteral("Standard"));
        EXPECT_EQ(registryProfile(), QStringLiteral("Standard"));
        // Together with the next line, this pins GetCurrentProfile(true) to Standard's table
        // ZANT0001, so the server is told the table and not the profile name.
        EXPECT_EQ(server.openedProfiles, QStringList{GetCurrentProfile(true)});
        EXPECT_EQ(server.openedProfiles, QStringList{QStringLiteral("ZANT0001")});
    }
    EXPECT_EQ(window->currentProfileName(), QStringLiteral("Standard"));
    EXPECT_EQ(window->findChild<QLabel *>(QStringLiteral("FTAKTPROFIL"))->text(), kCurrent + QStringLiteral("Standard"));
    EXPECT_TRUE(isEnabled(*window, "PBOK"));

    // Without the server the profile is made current all the same, without a word.
    mark(*window, QStringLiteral("Alt"));
    EXPECT_TRUE(isEnabled(*window, "PBLOESCHEN"));
    // With no server registered, activation must still write both stores and raise no box.
    click(*window, "PBAKTUELL");
    EXPECT_EQ(iniProfile(), QStringLiteral("Alt"));
    EXPECT_EQ(registryProfile(), QStringLiteral("Alt"));
    EXPECT_EQ(window->currentProfileName(), QStringLiteral("Alt"));
    EXPECT_FALSE(isEnabled(*window, "PBLOESCHEN"));
    EXPECT_TRUE(isEnabled(*window, "PBOK"));
    EXPECT_TRUE(ui.messages().isEmpty());
    // GetCurrentProfile(false) gives the profile name, whereas true gave the table name above.
    EXPECT_EQ(GetCurrentProfile(false), QStringLiteral("Alt"));
}

// Plan is current (registry, release 14), so renaming Plan checks that the current profile follows
// its new name.
TEST_F(ProfileWindowTest, RenamingRefusesANameOfAnotherAndTheRenamedCurrentProfileStaysCurrent)
{
    setStores(QStringLiteral("14"), QStringLiteral("Plan"), QStringLiteral("Plan"));
    WDTAOBJEKTPROFIL *window = openWindow();
    ASSERT_TRUE(window);

    // A name another profile has: nothing is saved. Trailing blanks do not make it another.
    mark(*window, QStringLiteral("Plan1"));
    // This Ok answers the duplicate-name warning. The dialog answer renames Plan1 to "Alt  ",
    // which collides with Alt once trailing blanks are dropped.
    ui.answerMessage(kv::MessageAnswer::Ok);
    answerDialog(QStringLiteral("Alt  "), QStringLiteral("geändert"));
    click(*window, "PBEINSTELL");
    ASSERT_TRUE(dialogShown);
    EXPECT_EQ(ui.messages().last(),
              (kv::MessageRequest{.owner = window,
                                  .text = QStringLiteral("Der Name 'Alt' ist bereits vergeben!"),
                                  .caption = QStringLiteral("Objektprofil-Eigenschaften"),
                                  .icon = kv::MessageIcon::Warning,
                                  .buttons = kv::MessageButtons::Ok}));
    // Plan1 keeps its old description, so the refused rename saved neither the name nor the
    // description.
    EXPECT_EQ(profile(QStringLiteral("Plan1"))->info, QStringLiteral("Entwurf"));
    // The record order is unchanged and the table still holds exactly these four profiles.
    EXPECT_EQ(profileNames(), (QStringList{"Standard", "Plan", "Plan1", "Alt"}));
    EXPECT_EQ(markedName(*window), QStringLiteral("Plan1"));

    // The dialog shows the profile's name and description; its own name is no other's.
    dialogShown = false;
    mark(*window, QStringLiteral("Plan"));
    // The dialog shows the stored CR LF as a line feed; it is then given a new name and a CR LF
    // description, which must be stored as given.
    whenDialogShows([](WDLGNEUESPROFIL &dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Profil ändern"));
        EXPECT_EQ(dialog.findChild<QLineEdit *>(QStringLiteral("SLENAME"))->text(), QStringLiteral("Plan"));
        EXPECT_EQ(dialog.findChild<QPlainTextEdit *>(QStringLiteral("MLEINFO"))->toPlainText(),
                  QStringLiteral("Bebauungspläne\nab 2020"));
        dialog.PROFILNAME(QStringLiteral("Bebauungsplan"));
        dialog.PROFILINFO(QStringLiteral("Satzungen\r\nab 2020"));
        dialog.findChild<QPushButton *>(QStringLiteral("PBOK"))->click();
    });
    click(*window, "PBEINSTELL");
    ASSERT_TRUE(dialogShown);
    // Renaming keeps the profile's table ZANT0002 and leaves no record under the old name.
    const std::optional<Profile> renamed = profile(QStringLiteral("Bebauungsplan"));
    ASSERT_TRUE(renamed);
    EXPECT_EQ(renamed->info, QStringLiteral("Satzungen\r\nab 2020"));
    EXPECT_EQ(renamed->table, QStringLiteral("ZANT0002"));
    EXPECT_FALSE(profile(QStringLiteral("Plan")));
    // The renamed current profile stays current, in the stores and in the window.
    EXPECT_EQ(iniProfile(), QStringLiteral("Bebauungsplan"));
    EXPECT_EQ(registryProfile(), QStringLiteral("Bebauungsplan"));
    EXPECT_EQ(window->currentProfileName(), QStringLiteral("Bebauungsplan"));
    EXPECT_EQ(window->findChild<QLabel *>(QStringLiteral("FTAKTPROFIL"))->text(), kCurrent + QStringLiteral("Bebauungsplan"));
    // The list is sorted again, so the new name takes its place between Alt and Plan1.
    EXPECT_EQ(listNames(*window), (QStringList{"Alt", "Bebauungsplan", "Plan1", "Standard"}));
    EXPECT_EQ(markedName(*window), QStringLiteral("Bebauungsplan"));
    // Delete stays disabled because the marked entry is still the current profile.
    EXPECT_FALSE(isEnabled(*window, "PBLOESCHEN"));

    // "Standard" keeps its name; Abbrechen changes nothing.
    dialogShown = false;
    mark(*window, QStringLiteral("Standard"));
    whenDialogShows([](WDLGNEUESPROFIL &dialog) {
        // The name field is disabled for Standard; the description typed next is thrown away by
        // Abbrechen, as the check of "Standardprofil" afterwards shows.
        EXPECT_FALSE(dialog.findChild<QLineEdit *>(QStringLiteral("SLENAME"))->isEnabled());
        dialog.PROFILINFO(QStringLiteral("verworfen"));
        dialog.findChild<QPushButton *>(QStringLiteral("PBABBRUCH"))->click();
    });
    click(*window, "PBEINSTELL");
    ASSERT_TRUE(dialogShown);
    EXPECT_EQ(profile(QStringLiteral("Standard"))->info, QStringLiteral("Standardprofil"));
}

// Drives the dialog directly: Show returns 1 when it is accepted and 2 for any other way out; then
// the name rules are checked.
TEST_F(ProfileWindowTest, TheDialogGivesOneForOkAndTwoForEveryOtherWayOut)
{
    struct Case
    {
        const char *what;
        // Runs inside the shown dialog and leaves it in one way.
        std::function<void(WDLGNEUESPROFIL &)> leave;
        int result;
    };
    const Case cases[] = {
        {"OK", [](WDLGNEUESPROFIL &d) { d.findChild<QPushButton *>(QStringLiteral("PBOK"))->click(); }, 1},
        {"Return", [](WDLGNEUESPROFIL &d) { QTest::keyClick(&d, Qt::Key_Return); }, 1},
        {"Abbrechen", [](WDLGNEUESPROFIL &d) { d.findChild<QPushButton *>(QStringLiteral("PBABBRUCH"))->click(); }, 2},
        {"Escape", [](WDLGNEUESPROFIL &d) { QTest::keyClick(&d, Qt::Key_Escape); }, 2},
        {"close box", [](WDLGNEUESPROFIL &d) { d.close(); }, 2},
    };
    for (const Case &c : cases) {
        // A new dialog is made for each case, so no earlier result carries over.
        WDLGNEUESPROFIL dialog(shell.get(), 1);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Profil erstellen"));
        // A name is set first because OK stays disabled while the name is blank, as the second
        // part shows.
        dialog.PROFILNAME(QStringLiteral("Neu"));
        whenDialogShows(c.leave);
        // Show returns only after the queued action has left the dialog; its return value is the
        // one checked.
        EXPECT_EQ(dialog.Show(), c.result) << c.what;
    }

    // A blank name cannot be confirmed; a character the table cannot hold is refused where it is typed.
    WDLGNEUESPROFIL dialog(shell.get(), 1);
    auto *ok = dialog.findChild<QPushButton *>(QStringLiteral("PBOK"));
    // OK starts disabled with an empty name, and blanks alone also count as empty.
    EXPECT_FALSE(ok->isEnabled());
    dialog.PROFILNAME(QStringLiteral("   "));
    EXPECT_FALSE(ok->isEnabled());
    // The field accepts "Łódź" and OK becomes enabled; the name is refused only when OK is
    // pressed.
    dialog.PROFILNAME(QStringLiteral("Łódź"));
    EXPECT_TRUE(ok->isEnabled());
    // This answers the single refusal box raised by the first press of OK.
    ui.answerMessage(kv::MessageAnswer::Ok);
    whenDialogShows([](WDLGNEUESPROFIL &d) {
        d.findChild<QPushButton *>(QStringLiteral("PBOK"))->click();
        // The dialog stays open after the refusal, so the name can be corrected and confirmed
        // within the same Show.
        EXPECT_TRUE(d.isVisible()) << "still open after the refusal";
        d.PROFILNAME(QStringLiteral("Lodz"));
        d.findChild<QPushButton *>(QStringLiteral("PBOK"))->click();
    });
    EXPECT_EQ(dialog.Show(), 1);
    ASSERT_EQ(ui.messages().size(), 1);
    // The refusal box is owned by the dialog, not by the shell.
    EXPECT_EQ(ui.messages().first().owner, &dialog);
    EXPECT_EQ(dialog.PROFILNAME(), QStringLiteral("Lodz"));
}

} // namespace
