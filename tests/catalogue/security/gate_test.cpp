// The catalogue's password gate as the user meets it: the main menu's item
// 7723 and the automation member STARTOBJVW, with the password set as a
// digest, kept in the clear by an earlier release, or not at all.

#include "passwordfixture.h"

#include "catalogue/services/cataloguepassword.h"
#include "catalogue/services/dbobjprof.h"

#include "frame/emptyshellmenu.h"

#include "platform/automation/automationref.h"

#include <QAction>
#include <QDir>
#include <QFile>

#include <optional>

namespace {

// Caption shared by the password prompt and by the gate's message boxes.
const QString kCaption = QStringLiteral("Objektverwaltung - Sicherheit");
// The full text of the wrong-password box; the tests compare it whole, CR LF breaks included.
const QString kWrong = QStringLiteral("Ich kann die Objektverwaltung nicht starten!\r\n"
                                      "Das von Ihnen eingegebene Passwort ist falsch!\r\n"
                                      "(Achtung, das System unterscheidet Groß- und Kleinschreibung)");

// Triggers the action of menu item 7723 directly, as choosing the item would.
void openFromMenu(MYSHELLWINDOW &shell)
{
    shell.shellMenu()->itemAction(7723)->trigger();
}

// What is stored before the gate.
enum class Stored { Nothing, Empty, Digest, Clear, LongClear };

// A clear value of the longest length a password may have.
const QString kLongClear = QString(catalogue::kMaxPasswordLength, u'k');

// One row of the gate table: what is stored, what is typed at the prompt, and what must follow.
struct GateCase
{
    const char *label;
    Stored stored;
    std::optional<QString> entry; // none: the prompt is cancelled
    bool opens;
    // Whether a wrong-password box is expected; the test queues an Ok for it.
    bool wrongBox;
    bool becomesDigest; // a clear value is replaced by the digest of the entry
};

// Lets gtest print a case by its label in failure messages.
void PrintTo(const GateCase &c, std::ostream *out)
{
    *out << c.label;
}

class Gate : public PasswordTest, public ::testing::WithParamInterface<GateCase>
{
};

// Stores the case's value and queues the prompt answer, then opens from the menu. It checks the
// window count, the prompt, the boxes and what the store holds afterwards.
TEST_P(Gate, OpensOnlyForTheRightPassword)
{
    const GateCase &c = GetParam();
    QString before;
    // Empty stores an empty value, unlike Nothing, which stores no value at all; the clear value
    // has blanks around it.
    if (c.stored == Stored::Empty)
        before = QString();
    else if (c.stored == Stored::Digest)
        before = catalogue::passwordDigest(QStringLiteral("geheim"));
    else if (c.stored == Stored::Clear)
        before = QStringLiteral("  geheim ");
    else if (c.stored == Stored::LongClear)
        before = kLongClear;
    if (c.stored != Stored::Nothing)
        storeValue(before);
    // A prompt comes only when a non-empty value is stored; Nothing and Empty both open without
    // asking.
    const bool asks = !before.isEmpty();
    // A cancelled prompt is queued in the same way as an answer, before the run starts.
    if (asks) {
        if (c.entry)
            ui.answerInput(*c.entry);
        else
            ui.cancelInput();
    }
    run([&](MYSHELLWINDOW &shell) {
        if (c.wrongBox)
            ui.answerMessage(kv::MessageAnswer::Ok);
        // Boxes raised before this point are left out by the mid(shown) below.
        const qsizetype shown = ui.messages().size();
        openFromMenu(shell);
        EXPECT_EQ(objectWindows(shell).size(), c.opens ? 1 : 0);
        // Exactly one prompt per gated opening, owned by the shell and masked.
        ASSERT_EQ(ui.prompts().size(), asks ? 1 : 0);
        if (asks)
            EXPECT_EQ(ui.prompts().first(), (kv::InputRequest{.owner = &shell,
                                                              .caption = kCaption,
                                                              .prompt = QStringLiteral("Bitte geben Sie das Passwort ein!"),
                                                              .masked = true}));
        const QList<kv::MessageRequest> boxes = ui.messages().mid(shown);
        ASSERT_EQ(boxes.size(), c.wrongBox ? 1 : 0);
        if (c.wrongBox) {
            EXPECT_EQ(boxes.first().text, kWrong);
            EXPECT_EQ(boxes.first().caption, kCaption);
            EXPECT_EQ(boxes.first().icon, kv::MessageIcon::Error);
            EXPECT_EQ(boxes.first().owner, &shell);
        }
    });

    const QVariant after = storedValue();
    // Worked case: stored "  geheim " with the entry "geheim" opens. The clear value is then
    // replaced by a digest that matches the trimmed entry, and "geheim" no longer appears in the
    // registry files.
    if (c.becomesDigest) {
        ASSERT_TRUE(catalogue::isPasswordDigest(after.toString())) << "converted at the first right entry";
        EXPECT_TRUE(catalogue::passwordMatches(c.entry->trimmed(), after.toString()));
        EXPECT_FALSE(registryFiles().contains(QStringLiteral("geheim")));
    } else if (c.stored == Stored::Nothing) {
        // With nothing stored, the gate writes nothing and the value stays absent.
        EXPECT_FALSE(after.isValid());
    } else {
        EXPECT_EQ(after.toString(), before) << "the store is left as it was";
    }
    if (c.entry)
        EXPECT_FALSE(everythingShown().contains(c.entry->trimmed())) << "an entered password is never shown or traced";
}

// Worked cases: the digest of "geheim" opens for "  geheim  " because the entry is trimmed, but
// not for "Geheim" because case counts; a cancelled prompt neither opens nor shows a box. Test
// names are the case index, and PrintTo supplies the label.
INSTANTIATE_TEST_SUITE_P(
    Entries, Gate,
    ::testing::Values(GateCase{"no value: no prompt", Stored::Nothing, {}, true, false, false},
                      GateCase{"an empty value: no prompt", Stored::Empty, {}, true, false, false},
                      GateCase{"digest, right entry between blanks", Stored::Digest, QStringLiteral("  geheim  "), true,
                               false, false},
                      GateCase{"digest, one letter in other case", Stored::Digest, QStringLiteral("Geheim"), false,
                               true, false},
                      GateCase{"digest, prompt cancelled", Stored::Digest, std::nullopt, false, false, false},
                      GateCase{"clear value, right entry", Stored::Clear, QStringLiteral("geheim"), true, false, true},
                      GateCase{"clear value, one letter in other case", Stored::Clear, QStringLiteral("Geheim"), false,
                               true, false},
                      GateCase{"a clear value as long as a password may be, right entry", Stored::LongClear,
                               kLongClear, true, false, true}),
    [](const ::testing::TestParamInfo<GateCase> &info) { return std::to_string(info.index); });

// A digest damaged in the store: whatever looks like a digest is one, and one
// that is not sound makes the store unreadable. Neither its own text nor the
// right password opens the catalogue, and the value is left for a person to mend.
struct DamagedCase
{
    const char *label;
    // Turns a sound digest into the damaged value that this case stores.
    QString (*damage)(const QString &digest);
};

void PrintTo(const DamagedCase &c, std::ostream *out)
{
    *out << c.label;
}

class DamagedDigest : public PasswordTest, public ::testing::WithParamInterface<DamagedCase>
{
};

// Each damaged value is tried twice, once by typing the value itself and once by typing the right
// password. Both times the store counts as unreadable, no prompt is shown, and the stored value is
// left unchanged.
TEST_P(DamagedDigest, MakesTheStoreUnreadableAndOpensNothing)
{
    const QString digest = catalogue::passwordDigest(QStringLiteral("geheim"));
    // The damages below count positions in this prefix: index 8 is the "d" of "argon2id", and the
    // first 10 characters are "$argon2id$", so mid(10) starts at "v=".
    ASSERT_TRUE(digest.startsWith(QStringLiteral("$argon2id$v=")));
    const QString damaged = GetParam().damage(digest);
    // A damage that left the digest unchanged would test nothing.
    ASSERT_NE(damaged, digest);
    storeValue(damaged);
    // One input answer and one Ok per attempt; the assertion below shows that no prompt takes the
    // inputs.
    for (const QString &entry : {damaged, QStringLiteral("geheim")}) {
        ui.answerInput(entry);
        ui.answerMessage(kv::MessageAnswer::Ok);
    }
    run([&](MYSHELLWINDOW &shell) {
        for (int attempt = 0; attempt < 2; ++attempt) {
            const qsizetype shown = ui.messages().size();
            openFromMenu(shell);
            EXPECT_TRUE(objectWindows(shell).isEmpty());
            ASSERT_EQ(ui.messages().size(), shown + 1);
            EXPECT_EQ(ui.messages().last().text, QStringLiteral("Ich kann die Objektverwaltung nicht starten!\r\n"
                                                                "Die Sicherheitseinstellungen sind nicht lesbar!"));
            EXPECT_EQ(ui.messages().last().caption, kCaption);
        }
        EXPECT_TRUE(ui.prompts().isEmpty()) << "no entry is asked for against an unreadable store";
    });
    EXPECT_EQ(storedValue().toString(), damaged);
    // Neither the damaged text itself nor the right password matches the damaged value.
    EXPECT_FALSE(catalogue::passwordMatches(damaged, damaged));
    EXPECT_FALSE(catalogue::passwordMatches(QStringLiteral("geheim"), damaged));
    EXPECT_FALSE(everythingShown().contains(damaged)) << "the stored value is never shown or traced";
}

// remove(8,1) drops the "d" and leaves the Argon2i marker. right(kMaxPasswordLength + 1) keeps a
// tail one character longer than any password, which must count as unreadable rather than as a
// clear value.
INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedDigest,
    ::testing::Values(
        DamagedCase{"the marker of Argon2i", [](const QString &d) { return QString(d).remove(8, 1); }},
        DamagedCase{"the marker in capitals",
                    [](const QString &d) { return d.left(10).toUpper() + d.mid(10); }},
        DamagedCase{"a blank in front", [](const QString &d) { return u' ' + d; }},
        DamagedCase{"the first character lost", [](const QString &d) { return d.mid(1); }},
        DamagedCase{"the marker lost, the version left", [](const QString &d) { return d.mid(10); }},
        DamagedCase{"only its tail left, longer than a password",
                    [](const QString &d) { return d.right(catalogue::kMaxPasswordLength + 1); }},
        DamagedCase{"a letter that is no ASCII at its end",
                    [](const QString &d) { return d.chopped(3) + QStringLiteral("ä!"); }},
        DamagedCase{"cut short", [](const QString &d) { return d.chopped(10); }}),
    [](const ::testing::TestParamInfo<DamagedCase> &info) { return std::to_string(info.index); });

// Flips the second-to-last character between A and B. The digest keeps a sound form but its hash
// changes, so every entry is wrong, rather than the store being unreadable.
TEST_F(PasswordTest, ASoundDigestWhoseHashWasChangedRefusesEveryEntry)
{
    const QString digest = catalogue::passwordDigest(QStringLiteral("geheim"));
    QString changed = digest;
    changed[changed.size() - 2] = changed.at(changed.size() - 2) == u'A' ? u'B' : u'A';
    storeValue(changed);
    for (const QString &entry : {changed, QStringLiteral("geheim")}) {
        ui.answerInput(entry);
        ui.answerMessage(kv::MessageAnswer::Ok);
    }
    run([&](MYSHELLWINDOW &shell) {
        const qsizetype shown = ui.messages().size();
        openFromMenu(shell);
        openFromMenu(shell);
        EXPECT_TRUE(objectWindows(shell).isEmpty());
        // Two openings give two prompts and two wrong-password boxes; neither the digest's own
        // text nor the right password opens.
        EXPECT_EQ(ui.prompts().size(), 2);
        ASSERT_EQ(ui.messages().size(), shown + 2);
        EXPECT_EQ(ui.messages().at(shown).text, kWrong);
        EXPECT_EQ(ui.messages().last().text, kWrong);
    });
}

// The first right entry converts the clear value. The second entry, with a trailing blank, matches
// the new digest, and the digest is not written again.
TEST_F(PasswordTest, AClearValueConvertedOpensTheNextTimeWithTheSamePassword)
{
    storeValue(QStringLiteral("  geheim "));
    ui.answerInput(QStringLiteral("geheim"));
    ui.answerInput(QStringLiteral("geheim "));
    run([&](MYSHELLWINDOW &shell) {
        openFromMenu(shell);
        const QString converted = storedValue().toString();
        EXPECT_TRUE(catalogue::isPasswordDigest(converted));
        openFromMenu(shell);
        EXPECT_EQ(objectWindows(shell).size(), 2);
        EXPECT_EQ(storedValue().toString(), converted) << "a digest is not made anew";
    });
}

TEST_F(PasswordTest, AClearValueThatCannotBeConvertedStillOpensAndTheTraceSaysSo)
{
    storeValue(QStringLiteral("  geheim "));
    ui.answerInput(QStringLiteral("geheim"));
    const QString lockFile = prefix.path() + QStringLiteral("/system.reg.lock");
    run([&](MYSHELLWINDOW &shell) {
        // The store's lock file cannot be opened: every write is refused, reading goes on.
        QFile::remove(lockFile);
        // A directory now stands where the lock file belongs.
        ASSERT_TRUE(QDir().mkpath(lockFile));
        openFromMenu(shell);
        EXPECT_EQ(objectWindows(shell).size(), 1);
        EXPECT_EQ(storedValue().toString(), QStringLiteral("  geheim "));
        // Removes the directory so the store can be written again after the run.
        QDir(lockFile).removeRecursively();
    });
    // Exactly one trace line reports that the value stays in the clear, and the password never
    // appears in it.
    EXPECT_EQ(traced.filter(QStringLiteral("still kept in the clear")).size(), 1);
    EXPECT_FALSE(everythingShown().contains(QStringLiteral("geheim")));
}

TEST_F(PasswordTest, AnUnreadableStoreIsNoMissingPasswordAndOpensNothing)
{
    run([&](MYSHELLWINDOW &shell) {
        // Unlike a missing value, which opens without asking, an unreadable store shows the
        // unreadable box, with no prompt and no window.
        damageRegistry();
        ui.answerMessage(kv::MessageAnswer::Ok);
        const qsizetype shown = ui.messages().size();
        openFromMenu(shell);
        EXPECT_TRUE(objectWindows(shell).isEmpty());
        EXPECT_TRUE(ui.prompts().isEmpty());
        ASSERT_EQ(ui.messages().size(), shown + 1);
        EXPECT_EQ(ui.messages().last().text, QStringLiteral("Ich kann die Objektverwaltung nicht starten!\r\n"
                                                            "Die Sicherheitseinstellungen sind nicht lesbar!"));
        EXPECT_EQ(ui.messages().last().caption, kCaption);
    });
}

TEST_F(PasswordTest, TheDrawingSideGivesTheRightPasswordAndItsDesignationIsSelected)
{
    storeValue(catalogue::passwordDigest(QStringLiteral("geheim")));
    ui.answerInput(QStringLiteral("geheim"));
    ui.answerInput(QStringLiteral("geheim"));
    run([&](MYSHELLWINDOW &shell) {
        // The window opens on the record with key 01110 and reports that it was opened for a code.
        kv::AutomationRef(application.get()).call(QStringLiteral("STARTOBJVW"), {QStringLiteral("01110"), QStringLiteral("ART")});
        WDTAOBJVERW *window = openedWindow(shell);
        ASSERT_TRUE(window);
        EXPECT_EQ(currentKey(*window), QStringLiteral("01110"));
        EXPECT_TRUE(window->LOPENEDFORCODE());

        // An empty key selects nothing: the window stays on its first record.
        kv::AutomationRef(application.get()).call(QStringLiteral("STARTOBJVW"), {QString(), QStringLiteral("ART")});
        ASSERT_EQ(objectWindows(shell).size(), 2);
        EXPECT_FALSE(objectWindows(shell).last()->LOPENEDFORCODE());
        // Each call passes the gate again, so both queued answers are used.
        EXPECT_EQ(ui.prompts().size(), 2) << "the gate runs for every opening";
    });
}

TEST_F(PasswordTest, ADamagedProfileTableIsReportedAndLeavesNoWindow)
{
    run([&](MYSHELLWINDOW &shell) {
        // The application's error handler shows its box first.
        ui.answerMessage(kv::MessageAnswer::Ok);
        // Two boxes come up, the error handler's box and the start warning checked below, so two
        // Ok answers are queued.
        ui.answerMessage(kv::MessageAnswer::Ok);
        const QString table = QStringLiteral("C:\\ZONARA\\DBK\\") + GetCurrentProfile(true) + QStringLiteral(".DBF");
        // Overwrites the current profile's table with bytes that form no table header.
        prefix.writeFile(table, QByteArray(40, '\x7f') + "kein Tabellenkopf");
        openFromMenu(shell);
        // Windows closed during the failed start are deleted before they are counted.
        deleteClosedWindows();
        EXPECT_TRUE(objectWindows(shell).isEmpty());
        ASSERT_FALSE(ui.messages().isEmpty());
        const kv::MessageRequest &box = ui.messages().last();
        EXPECT_EQ(box.caption, QStringLiteral("Objektverwaltung starten"));
        EXPECT_EQ(box.icon, kv::MessageIcon::Warning);
        // The box wraps the error's description in parentheses between fixed lines; the
        // description names the table and says it is damaged.
        EXPECT_TRUE(box.text.startsWith(QStringLiteral("Beim Start der Objektverwaltung ist ein Fehler aufgetreten.\r\n(")))
            << qPrintable(box.text);
        EXPECT_TRUE(box.text.endsWith(QStringLiteral(")\r\nBitte überprüfen Sie, ob AutoCAD Map\r\nnoch eine Eingabe "
                                                     "erwartet und \r\nversuchen Sie dann den Start der "
                                                     "Objektverwaltung erneut!")));
        EXPECT_TRUE(box.text.contains(QStringLiteral("(Die Tabelle ") + table + QStringLiteral(" ist beschädigt")))
            << "the error's description";
    });
}

} // namespace
