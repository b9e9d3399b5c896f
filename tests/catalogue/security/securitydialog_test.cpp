// The catalogue password dialog as the user runs it: opened from the main
// menu's item 7727, typed into, saved or cancelled.

#include "passwordfixture.h"

#include "catalogue/security/wdlgobjverwsecurity.h"
#include "catalogue/services/cataloguepassword.h"

#include "frame/emptyshellmenu.h"

#include "modaldialog.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// The expected window title, which is also the caption of every message box the dialog shows in
// these tests.
const QString kCaption = QStringLiteral("Objektverwaltung - Sicherheit");

// Both helpers look up a child by object name and return null when no child of that type has that
// name.
QLineEdit *field(const QWidget &dialog, const char *name)
{
    return dialog.findChild<QLineEdit *>(QString::fromLatin1(name));
}

QPushButton *button(const QWidget &dialog, const char *name)
{
    return dialog.findChild<QPushButton *>(QString::fromLatin1(name));
}

// Checks whether the four new-password labels and fields are enabled. A mix of enabled and
// disabled controls fails the expectation and returns false, because then all is false while any
// is true.
bool newFieldsEnabled(const QWidget &dialog)
{
    bool all = true;
    bool any = false;
    for (const char *name : {"FTPWNEW", "SLEPWNEW", "FTPWNEWCONFIRM", "SLEPWNEWCONFIRM"}) {
        const QWidget *control = dialog.findChild<QWidget *>(QString::fromLatin1(name));
        all = all && control->isEnabled();
        any = any || control->isEnabled();
    }
    EXPECT_EQ(all, any) << "the controls 102 to 105 go together";
    return all;
}

// Typing in the old password pauses: the dialog's pause timer, which each
// keystroke started anew, runs out at once instead of after its 300 ms.
void typingPauses(WDLGOBJVERWSECURITY &dialog)
{
    QTimer *pause = dialog.typingPauseTimer();
    ASSERT_TRUE(pause->isActive()) << "a keystroke starts the pause";
    EXPECT_TRUE(pause->isSingleShot());
    EXPECT_EQ(pause->interval(), WDLGOBJVERWSECURITY::kTypingPauseMs);
    // Emitting the signal by name does not stop the timer by itself, so the next check passes only
    // if the dialog's own handler stops it.
    ASSERT_TRUE(QMetaObject::invokeMethod(pause, "timeout"));
    EXPECT_FALSE(pause->isActive());
}

// Opens the dialog from the menu and runs the body while it is on screen.
void withDialog(MYSHELLWINDOW &shell, const std::function<void(WDLGOBJVERWSECURITY &)> &body)
{
    // The flag shows that the hook ran at all. If the menu item opened no WDLGOBJVERWSECURITY, the
    // body is skipped and only the expectation below fails.
    bool shown = false;
    testsupport::whenModalShows<WDLGOBJVERWSECURITY>([&](WDLGOBJVERWSECURITY &dialog) {
        shown = true;
        body(dialog);
    });
    // Item 7727 opens the dialog. The hook above is set up first so that it is in place when the
    // trigger opens it.
    shell.shellMenu()->itemAction(7727)->trigger();
    EXPECT_TRUE(shown);
}

// One edit: the field typed into, what is typed after as many backspaces,
// and the states the dialog shows then. An edit of the old password closes
// the new-password fields and Save at once, and its check runs only once
// typing pauses: the states are those after the pause.
struct Edit
{
    const char *field;
    // Backspaces sent before the typed text; they delete from the end. For example, 1 and "u" turn
    // "neu" back into "neu", which still counts as an edit of that field.
    int backspaces;
    const char *typed;
    // The state expected after the edit. For the old-password field, this is the state after the
    // pause has fired.
    bool newEnabled;
    bool saveEnabled;
};

struct SequenceCase
{
    const char *label;
    bool passwordSet; // the digest of "alt"
    // Whether the new-password controls are open before any edit. With no password stored, nothing
    // has to be checked first, as the first case shows.
    bool newEnabledAtStart;
    QList<Edit> edits;
};

// Lets googletest print a case by its label in failure messages. The instance names are only the
// case's index.
void PrintTo(const SequenceCase &c, std::ostream *out)
{
    *out << c.label;
}

class EditSequences : public PasswordTest, public ::testing::WithParamInterface<SequenceCase>
{
};

TEST_P(EditSequences, EnableTheFieldsAndSaveAsTyped)
{
    const SequenceCase &c = GetParam();
    if (c.passwordSet)
        storeValue(catalogue::passwordDigest(QStringLiteral("alt")));
    run([&](MYSHELLWINDOW &shell) {
        withDialog(shell, [&](WDLGOBJVERWSECURITY &dialog) {
            EXPECT_EQ(newFieldsEnabled(dialog), c.newEnabledAtStart);
            // Save starts disabled in every case, even when the new fields are already open.
            EXPECT_FALSE(button(dialog, "PBSAVE")->isEnabled());
            int step = 0;
            for (const Edit &edit : c.edits) {
                QLineEdit *target = field(dialog, edit.field);
                for (int i = 0; i < edit.backspaces; ++i)
                    QTest::keyClick(target, Qt::Key_Backspace);
                QTest::keyClicks(target, QString::fromUtf8(edit.typed));
                // Only an edit of the old password must close the new fields and Save at once and
                // start the pause. Edits of the other two fields are checked without waiting.
                if (target == field(dialog, "SLEPWOLD")) {
                    EXPECT_FALSE(newFieldsEnabled(dialog)) << "while typing, edit " << step;
                    EXPECT_FALSE(button(dialog, "PBSAVE")->isEnabled()) << "while typing, edit " << step;
                    typingPauses(dialog);
                } else {
                    EXPECT_FALSE(dialog.typingPauseTimer()->isActive()) << "edit " << step;
                }
                EXPECT_EQ(newFieldsEnabled(dialog), edit.newEnabled) << "after edit " << step;
                EXPECT_EQ(button(dialog, "PBSAVE")->isEnabled(), edit.saveEnabled) << "after edit " << step;
                ++step;
            }
        });
    });
}

// Example from the second case: with the digest of alt stored, "al" leaves the fields closed, "t"
// completes alt and opens them, another "t" makes altt and closes them, and one backspace returns
// to alt and opens them again. In the blanks case, " Neu" and "neu " trim to Neu and neu, which
// differ, so Save stays off. Four backspaces clear "neu ", and "Neu  " then trims to a match.
INSTANTIATE_TEST_SUITE_P(
    Typing, EditSequences,
    ::testing::Values(
        SequenceCase{"no password: the new fields at once", false, true,
                     {{"SLEPWNEW", 0, "neu", true, false}, {"SLEPWNEWCONFIRM", 0, "neu", true, true}}},
        SequenceCase{"the old password opens the new fields, one more letter closes them", true, false,
                     {{"SLEPWOLD", 0, "al", false, false},
                      {"SLEPWOLD", 0, "t", true, false},
                      {"SLEPWOLD", 0, "t", false, false},
                      {"SLEPWOLD", 1, "", true, false}}},
        SequenceCase{"confirmation first: completing the new password leaves Save off until the confirmation is edited",
                     true, false,
                     {{"SLEPWOLD", 0, "alt", true, false},
                      {"SLEPWNEWCONFIRM", 0, "neu", true, false},
                      {"SLEPWNEW", 0, "neu", true, false},
                      {"SLEPWNEWCONFIRM", 1, "u", true, true}}},
        SequenceCase{"blanks around either text do not count, case does", true, false,
                     {{"SLEPWOLD", 0, "alt", true, false},
                      {"SLEPWNEW", 0, " Neu", true, false},
                      {"SLEPWNEWCONFIRM", 0, "neu ", true, false},
                      {"SLEPWNEWCONFIRM", 4, "Neu  ", true, true}}},
        SequenceCase{"a wrong old password typed afterwards turns Save off", true, false,
                     {{"SLEPWOLD", 0, "alt", true, false},
                      {"SLEPWNEW", 0, "neu", true, false},
                      {"SLEPWNEWCONFIRM", 0, "neu", true, true},
                      {"SLEPWOLD", 0, "x", false, false}}},
        SequenceCase{"a new password changed after its confirmation turns Save off", true, false,
                     {{"SLEPWOLD", 0, "alt", true, false},
                      {"SLEPWNEW", 0, "neu", true, false},
                      {"SLEPWNEWCONFIRM", 0, "neu", true, true},
                      {"SLEPWNEW", 0, "x", true, false},
                      {"SLEPWNEW", 1, "", true, false}}}),
    [](const ::testing::TestParamInfo<SequenceCase> &info) { return std::to_string(info.index); });

TEST_F(PasswordTest, TheOldPasswordIsCheckedOnceTypingPausesNotAtEveryKey)
{
    storeValue(catalogue::passwordDigest(QStringLiteral("Kennwort")));
    run([&](MYSHELLWINDOW &shell) {
        withDialog(shell, [&](WDLGOBJVERWSECURITY &dialog) {
            QLineEdit *old = field(dialog, "SLEPWOLD");
            // The password is typed one character per call so the timer and the fields can be
            // checked after every key.
            for (const QChar c : QStringLiteral("Kennwort")) {
                QTest::keyClicks(old, QString(c));
                EXPECT_TRUE(dialog.typingPauseTimer()->isActive()) << "each key waits for the pause anew";
                EXPECT_FALSE(newFieldsEnabled(dialog)) << "nothing is checked at a keystroke";
            }
            typingPauses(dialog);
            EXPECT_TRUE(newFieldsEnabled(dialog));

            // Typing on closes the fields at once; the pause checks the text it finds.
            QTest::keyClicks(old, QStringLiteral("x"));
            EXPECT_FALSE(newFieldsEnabled(dialog));
            // The backspace restores the correct Kennwort, but the fields stay closed until the
            // pause checks the text again.
            QTest::keyClick(old, Qt::Key_Backspace);
            EXPECT_FALSE(newFieldsEnabled(dialog));
            typingPauses(dialog);
            EXPECT_TRUE(newFieldsEnabled(dialog));

            QTest::keyClicks(field(dialog, "SLEPWNEW"), QStringLiteral("neu"));
            QTest::keyClicks(field(dialog, "SLEPWNEWCONFIRM"), QStringLiteral("neu"));
            ASSERT_TRUE(button(dialog, "PBSAVE")->isEnabled());
            QTest::mouseClick(button(dialog, "PBSAVE"), Qt::LeftButton);
            EXPECT_FALSE(dialog.isVisible());
        });
        // The new password is checked through passwordMatches against the stored value rather than
        // compared as text.
        EXPECT_TRUE(catalogue::passwordMatches(QStringLiteral("neu"), storedValue().toString()));
    });
}

TEST_F(PasswordTest, ANewPasswordIsNoLongerThanAStoredValueInTheClearMayBe)
{
    // An empty stored value lets the new fields be used without an old password, which the typing
    // below relies on.
    storeValue(QString());
    run([&](MYSHELLWINDOW &shell) {
        withDialog(shell, [&](WDLGOBJVERWSECURITY &dialog) {
            // Five characters beyond the limit are typed into each field. The field must keep only
            // kMaxPasswordLength of them, and exactly that many p's must be saved.
            const QString typed(catalogue::kMaxPasswordLength + 5, u'p');
            QTest::keyClicks(field(dialog, "SLEPWNEW"), typed);
            QTest::keyClicks(field(dialog, "SLEPWNEWCONFIRM"), typed);
            EXPECT_EQ(field(dialog, "SLEPWNEW")->text().size(), catalogue::kMaxPasswordLength);
            QTest::mouseClick(button(dialog, "PBSAVE"), Qt::LeftButton);
        });
        EXPECT_TRUE(catalogue::passwordMatches(QString(catalogue::kMaxPasswordLength, u'p'), storedValue().toString()));
    });
}

TEST_F(PasswordTest, ADamagedDigestIsSaidAndLeavesEveryFieldClosed)
{
    // The digest of alt in upper case is a stored value the test expects the dialog to reject as
    // unreadable.
    storeValue(catalogue::passwordDigest(QStringLiteral("alt")).toUpper());
    run([&](MYSHELLWINDOW &shell) {
        // The Ok answer is queued before opening because the box must already have been shown when
        // the body runs. Counting the boxes first lets the body find exactly one new box.
        ui.answerMessage(kv::MessageAnswer::Ok);
        const qsizetype shown = ui.messages().size();
        withDialog(shell, [&](WDLGOBJVERWSECURITY &dialog) {
            ASSERT_EQ(ui.messages().size(), shown + 1);
            EXPECT_EQ(ui.messages().last().text, QStringLiteral("Die Sicherheitseinstellungen sind nicht lesbar!"));
            EXPECT_EQ(ui.messages().last().caption, kCaption);
            EXPECT_FALSE(field(dialog, "SLEPWOLD")->isEnabled());
            EXPECT_FALSE(newFieldsEnabled(dialog));
            EXPECT_FALSE(button(dialog, "PBSAVE")->isEnabled());
        });
    });
}

TEST_F(PasswordTest, TheFormHasItsControlsAtTheirPlaces)
{
    run([&](MYSHELLWINDOW &shell) {
        withDialog(shell, [&](WDLGOBJVERWSECURITY &dialog) {
            EXPECT_EQ(dialog.windowTitle(), kCaption);
            EXPECT_EQ(dialog.objectName(), QStringLiteral("wdlgObjVerwSecurity_FRM"));
            // Every expected size and place is given in the dialog's units and converted with
            // dialog.units(), the same way for each control below.
            EXPECT_EQ(dialog.size(), dialog.units().size(187, 95));
            EXPECT_EQ(dialog.parentWidget(), &shell);
            const struct
            {
                const char *name;
                QRect place;
            } controls[] = {{"FTPWOLD", {10, 12, 53, 12}},       {"SLEPWOLD", {81, 11, 100, 12}},
                            {"FTPWNEW", {10, 40, 53, 12}},       {"SLEPWNEW", {81, 38, 100, 12}},
                            {"FTPWNEWCONFIRM", {10, 56, 71, 12}}, {"SLEPWNEWCONFIRM", {81, 52, 100, 12}},
                            {"PBSAVE", {67, 75, 53, 12}},        {"PBCANCEL", {128, 74, 53, 12}},
                            {"GRB1", {10, 27, 172, 4}}};
            for (const auto &control : controls) {
                const QWidget *widget = dialog.findChild<QWidget *>(QString::fromLatin1(control.name));
                // The ASSERT ends the body at the first missing control instead of dereferencing
                // null.
                ASSERT_TRUE(widget) << control.name;
                const QRect &r = control.place;
                EXPECT_EQ(widget->geometry(), dialog.units().rect(r.x(), r.y(), r.width(), r.height())) << control.name;
            }
            for (const char *name : {"SLEPWOLD", "SLEPWNEW", "SLEPWNEWCONFIRM"})
                EXPECT_EQ(field(dialog, name)->echoMode(), QLineEdit::Password) << name;
            EXPECT_EQ(dialog.findChild<QLabel *>(QStringLiteral("FTPWOLD"))->text(), QStringLiteral("&Altes Passwort:"));
            EXPECT_EQ(dialog.findChild<QLabel *>(QStringLiteral("FTPWNEWCONFIRM"))->text(),
                      QStringLiteral("Passwort bestätigen"));
        });
    });
}

// The stored value starts as the clear text alt, which is accepted as the old password. After
// saving, neither the new password nor the quoted old value may appear in the registry files,
// traces, logs, boxes or prompts.
TEST_F(PasswordTest, ASavedPasswordIsStoredAsItsDigestOnlyAndGuardsTheNextOpening)
{
    storeValue(QStringLiteral("alt"));
    // Queued for the prompt expected when menu item 7723 is triggered after saving. Exactly one
    // object window afterwards shows that Kennwort7 opened it.
    ui.answerInput(QStringLiteral("Kennwort7"));
    run([&](MYSHELLWINDOW &shell) {
        withDialog(shell, [&](WDLGOBJVERWSECURITY &dialog) {
            QTest::keyClicks(field(dialog, "SLEPWOLD"), QStringLiteral("alt"));
            typingPauses(dialog);
            QTest::keyClicks(field(dialog, "SLEPWNEW"), QStringLiteral("Kennwort7"));
            QTest::keyClicks(field(dialog, "SLEPWNEWCONFIRM"), QStringLiteral("Kennwort7"));
            QTest::mouseClick(button(dialog, "PBSAVE"), Qt::LeftButton);
            EXPECT_FALSE(dialog.isVisible()) << "closed after saving";
        });
        const QString stored = storedValue().toString();
        EXPECT_TRUE(catalogue::isPasswordDigest(stored));
        EXPECT_FALSE(registryFiles().contains(QStringLiteral("Kennwort7")));
        // The old value is searched for with its quotes, the way a string value is written in the
        // registry file, so the letters alt elsewhere in the files do not count.
        EXPECT_FALSE(registryFiles().contains(QStringLiteral("\"alt\""))) << "the clear value is gone";
        EXPECT_FALSE(everythingShown().contains(QStringLiteral("Kennwort7")));

        shell.shellMenu()->itemAction(7723)->trigger();
        EXPECT_EQ(objectWindows(shell).size(), 1);
    });
}

TEST_F(PasswordTest, AnEmptyNewPasswordRemovesItAndTheNextOpeningAsksNothing)
{
    storeValue(catalogue::passwordDigest(QStringLiteral("alt")));
    run([&](MYSHELLWINDOW &shell) {
        withDialog(shell, [&](WDLGOBJVERWSECURITY &dialog) {
            QTest::keyClicks(field(dialog, "SLEPWOLD"), QStringLiteral("alt"));
            typingPauses(dialog);
            // A single blank in the confirmation, with the new field empty, trims to an empty new
            // password on both sides and enables Save. Saving then stores the empty text.
            QTest::keyClicks(field(dialog, "SLEPWNEWCONFIRM"), QStringLiteral(" "));
            ASSERT_TRUE(button(dialog, "PBSAVE")->isEnabled());
            QTest::mouseClick(button(dialog, "PBSAVE"), Qt::LeftButton);
        });
        EXPECT_EQ(storedValue(), QVariant(QString()));
        shell.shellMenu()->itemAction(7723)->trigger();
        EXPECT_EQ(objectWindows(shell).size(), 1);
        // No answer was queued here, so the second opening must have asked for nothing.
        EXPECT_TRUE(ui.prompts().isEmpty());
    });
}

TEST_F(PasswordTest, CancelEscapeAndTheCloseBoxWriteNothing)
{
    const QString digest = catalogue::passwordDigest(QStringLiteral("alt"));
    storeValue(digest);
    run([&](MYSHELLWINDOW &shell) {
        // Each way of closing gets its own opening of the dialog with the same typed passwords,
        // and the stored digest is checked after each one.
        for (const auto &end : std::initializer_list<std::function<void(WDLGOBJVERWSECURITY &)>>{
                 [](WDLGOBJVERWSECURITY &dialog) { QTest::mouseClick(button(dialog, "PBCANCEL"), Qt::LeftButton); },
                 [](WDLGOBJVERWSECURITY &dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); },
                 [](WDLGOBJVERWSECURITY &dialog) { dialog.close(); }}) {
            withDialog(shell, [&](WDLGOBJVERWSECURITY &dialog) {
                QTest::keyClicks(field(dialog, "SLEPWOLD"), QStringLiteral("alt"));
                typingPauses(dialog);
                QTest::keyClicks(field(dialog, "SLEPWNEW"), QStringLiteral("neu"));
                QTest::keyClicks(field(dialog, "SLEPWNEWCONFIRM"), QStringLiteral("neu"));
                end(dialog);
                EXPECT_FALSE(dialog.isVisible());
            });
            EXPECT_EQ(storedValue().toString(), digest);
        }
    });
}

TEST_F(PasswordTest, ARefusedWriteIsSaidAndTheDialogStays)
{
    storeValue(QString());
    run([&](MYSHELLWINDOW &shell) {
        ui.answerMessage(kv::MessageAnswer::Ok);
        withDialog(shell, [&](WDLGOBJVERWSECURITY &dialog) {
            QTest::keyClicks(field(dialog, "SLEPWNEW"), QStringLiteral("neu"));
            QTest::keyClicks(field(dialog, "SLEPWNEWCONFIRM"), QStringLiteral("neu"));
            // The file is damaged after the fields are filled and before Save, so the write fails
            // while the dialog is still open.
            damageRegistry();
            QTest::mouseClick(button(dialog, "PBSAVE"), Qt::LeftButton);
            EXPECT_TRUE(dialog.isVisible()) << "the dialog stays open";
            ASSERT_FALSE(ui.messages().isEmpty());
            EXPECT_EQ(ui.messages().last().text, QStringLiteral("Ich konnte das Passwort nicht speichern!"));
            EXPECT_EQ(ui.messages().last().caption, kCaption);
        });
    });
}

} // namespace
