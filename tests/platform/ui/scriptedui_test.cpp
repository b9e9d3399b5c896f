/*
 * Tests ScriptedUi, a test double that answers message boxes, input prompts, file and folder
 * choosers and desktop actions from queued answers and records each request. It also tests
 * UiScope, which installs services into kv::ui() for a block and restores the earlier ones on
 * exit. Answers are queued per service and taken in order. With nothing queued, a message box
 * gives its default button or else its first button, file and folder choosers give a cancel, and
 * desktop actions succeed. Unscripted calls are reported to a handler, except beeps, which are
 * only recorded.
 */
#include "platform/ui/scriptedui.h"

#include <gtest/gtest.h>

#include <QWidget>

using kv::MessageAnswer;
using kv::MessageButtons;

namespace {

// One message case. An empty scripted value means no answer is queued, so the default rule
// decides.
struct MessageCase
{
    const char *name;
    MessageButtons buttons;
    std::optional<MessageAnswer> defaultButton;
    std::optional<MessageAnswer> scripted;
    MessageAnswer expected;
};

} // namespace

TEST(ScriptedUi, MessageBoxAnswersAsScriptedElseWithItsDefaultButton)
{
    // A default of Cancel on a Yes/No box is not among its buttons, so the first button, Yes, is
    // used. On Yes/No/Cancel, Cancel is present and wins even though it is the third button.
    const MessageCase cases[] = {
        {"scripted yes", MessageButtons::YesNo, MessageAnswer::No, MessageAnswer::Yes, MessageAnswer::Yes},
        {"scripted retry", MessageButtons::AbortRetryIgnore, {}, MessageAnswer::Retry, MessageAnswer::Retry},
        {"default no", MessageButtons::YesNo, MessageAnswer::No, {}, MessageAnswer::No},
        {"no default: first button", MessageButtons::OkCancel, {}, {}, MessageAnswer::Ok},
        {"default not on the box: first", MessageButtons::YesNo, MessageAnswer::Cancel, {}, MessageAnswer::Yes},
        {"third button default", MessageButtons::YesNoCancel, MessageAnswer::Cancel, {}, MessageAnswer::Cancel},
    };
    for (const MessageCase &c : cases) {
        kv::ScriptedUi ui;
        if (c.scripted)
            ui.answerMessage(*c.scripted);
        QWidget owner;
        const kv::MessageRequest request{.owner = &owner,
                                         .text = QStringLiteral("Wollen Sie die Datei\r\nC:\\A.DWG\r\nwirklich löschen?"),
                                         .caption = QStringLiteral("Datei löschen"),
                                         .icon = kv::MessageIcon::Question,
                                         .buttons = c.buttons,
                                         .defaultButton = c.defaultButton};
        EXPECT_EQ(ui.show(request), c.expected) << c.name;
        // Each show records its request exactly once, whether a scripted answer or the default
        // rule produced the result.
        ASSERT_EQ(ui.messages().size(), 1) << c.name;
        EXPECT_EQ(ui.messages().first(), request) << c.name;
    }
}

TEST(ScriptedUi, ScriptedAnswersAreUsedInOrderPerService)
{
    kv::ScriptedUi ui;
    // Message and input answers are queued interleaved. Each service reads only its own queue, so
    // the second show gets Cancel even though an input answer was queued between them.
    // pendingAnswers counts all queues together.
    ui.answerMessage(MessageAnswer::Yes);
    ui.answerInput(QStringLiteral("erste"));
    ui.answerMessage(MessageAnswer::Cancel);
    ui.cancelInput();
    EXPECT_EQ(ui.pendingAnswers(), 4);

    EXPECT_EQ(ui.show({.buttons = MessageButtons::YesNoCancel}), MessageAnswer::Yes);
    EXPECT_EQ(ui.show({.buttons = MessageButtons::YesNoCancel}), MessageAnswer::Cancel);
    EXPECT_EQ(ui.ask({.prompt = QStringLiteral("A")}), std::optional<QString>(QStringLiteral("erste")));
    EXPECT_EQ(ui.ask({.prompt = QStringLiteral("B")}), std::nullopt);
    EXPECT_EQ(ui.pendingAnswers(), 0);
}

TEST(ScriptedUi, FileChoosersGiveScriptedPathsAndKeepTheRequestIndexOnCancel)
{
    kv::ScriptedUi ui;
    // answerFiles queues the paths together with the filter index to report. cancelFiles queues a
    // cancel.
    ui.answerFiles({QStringLiteral("C:\\ZONARA\\EXPORT.PED")}, 1);
    ui.cancelFiles();
    ui.answerFolder(QStringLiteral("C:\\PROJEKTE"));

    const kv::FileRequest save{.mode = kv::FileDialogMode::Save,
                               .title = QStringLiteral("Projekte exportieren"),
                               .filters = {{QStringLiteral("ZIP-Archiv"), QStringLiteral("*.PED")},
                                           {QStringLiteral("Tabelle"), QStringLiteral("*.DBF")}},
                               .filterIndex = 2,
                               .initialFolder = QStringLiteral("C:\\ZONARA\\DBK\\"),
                               .initialName = QStringLiteral("EXPORT.PED")};
    const kv::FileChoice chosen = ui.chooseFiles(save);
    EXPECT_EQ(chosen.files, QStringList{QStringLiteral("C:\\ZONARA\\EXPORT.PED")});
    EXPECT_EQ(chosen.filterIndex, 1);

    // A cancel, whether scripted or caused by an empty queue, reports the request's own
    // filterIndex, 2, unchanged.
    const kv::FileChoice cancelled = ui.chooseFiles(save);
    EXPECT_TRUE(cancelled.isCancelled());
    EXPECT_EQ(cancelled.filterIndex, 2);

    const kv::FileChoice unscripted = ui.chooseFiles(save);
    EXPECT_TRUE(unscripted.isCancelled());
    EXPECT_EQ(unscripted.filterIndex, 2);

    EXPECT_EQ(ui.chooseFolder({.title = QStringLiteral("Projektordner")}), QStringLiteral("C:\\PROJEKTE"));
    // The second folder call finds its queue empty and gives an empty string.
    EXPECT_EQ(ui.chooseFolder({.title = QStringLiteral("Projektordner")}), QString());

    // Every chooser call is recorded, including the cancelled and the unscripted ones.
    EXPECT_EQ(ui.fileRequests(), (QList<kv::FileRequest>{save, save, save}));
    ASSERT_EQ(ui.folderRequests().size(), 2);
    EXPECT_EQ(ui.folderRequests().first().title, QStringLiteral("Projektordner"));
}

TEST(ScriptedUi, DesktopActionsSucceedUnlessScriptedOtherwiseAndAreRecorded)
{
    kv::ScriptedUi ui;
    // One queued false is used up by startProgram. The later unscripted openDocument and openUrl
    // calls succeed.
    ui.answerDesktop(false);
    const kv::StartRequest start{.program = QStringLiteral("C:\\WINDOWS\\WINHLP32.EXE"),
                                 .arguments = {QStringLiteral("DDE")},
                                 .workingFolder = QStringLiteral("C:\\ZONARA\\HLP\\")};
    EXPECT_FALSE(ui.startProgram(start));
    EXPECT_TRUE(ui.openDocument(QStringLiteral("C:\\ZONARA\\SYS\\BAUGB.CHM")));
    EXPECT_TRUE(ui.openUrl(QUrl(QStringLiteral("mailto:support@example.invalid?subject=Support-Anfrage"))));

    EXPECT_EQ(ui.startedPrograms(), QList<kv::StartRequest>{start});
    EXPECT_EQ(ui.openedDocuments(), QStringList{QStringLiteral("C:\\ZONARA\\SYS\\BAUGB.CHM")});
    EXPECT_EQ(ui.openedUrls(), QList<QUrl>{QUrl(QStringLiteral("mailto:support@example.invalid?subject=Support-Anfrage"))});
}

TEST(ScriptedUi, UnscriptedCallsReachTheHandlerBeepsNever)
{
    kv::ScriptedUi ui;
    QStringList unscripted;
    // The handler receives a text describing each unscripted call, which includes its caption,
    // title or program.
    ui.setUnscriptedHandler([&](const QString &call) { unscripted << call; });

    // Beeps are recorded but never reach the handler, so the five calls after them make exactly
    // five handler entries.
    ui.beep(kv::BeepKind::Warning);
    ui.beep(kv::BeepKind::Error);
    EXPECT_EQ(ui.show({.text = QStringLiteral("Text"), .caption = QStringLiteral("Programmende")}), MessageAnswer::Ok);
    ui.chooseFiles({.title = QStringLiteral("Zeichnung öffnen")});
    ui.chooseFolder({.title = QStringLiteral("Ordner")});
    ui.ask({.prompt = QStringLiteral("Passwort"), .masked = true});
    ui.startProgram({.program = QStringLiteral("notepad")});

    EXPECT_EQ(ui.beeps(), (QList<kv::BeepKind>{kv::BeepKind::Warning, kv::BeepKind::Error}));
    ASSERT_EQ(unscripted.size(), 5);
    EXPECT_TRUE(unscripted[0].contains(QStringLiteral("Programmende")));
    EXPECT_TRUE(unscripted[1].contains(QStringLiteral("Zeichnung öffnen")));
    EXPECT_TRUE(unscripted[4].contains(QStringLiteral("notepad")));
    // An unscripted prompt is still recorded, with its masked flag kept.
    EXPECT_TRUE(ui.prompts().first().masked);
}

TEST(UiScope, InstallsTheDoubleAndRestoresWhatWasInForce)
{
    // Snapshot of the services in force. The null checks make sure a default set exists before any
    // scope replaces it.
    const kv::UiServices before = kv::ui();
    ASSERT_NE(before.messages, nullptr);
    ASSERT_NE(before.desktop, nullptr);

    kv::ScriptedUi outer;
    kv::ScriptedUi inner;
    {
        kv::UiScope outerScope(outer.services());
        {
            // This scope supplies only beeps. The other services stay as the outer scope set them,
            // so the show call below reaches outer, not inner.
            kv::UiScope innerScope({.beeps = &inner});
            kv::ui().beeps->beep(kv::BeepKind::Question);
            kv::ui().messages->show({.caption = QStringLiteral("außen")});
        }
        kv::ui().beeps->beep(kv::BeepKind::Simple);
    }
    // Once both scopes have closed, kv::ui() holds the same pointers as before the test.
    EXPECT_EQ(kv::ui().messages, before.messages);
    EXPECT_EQ(kv::ui().beeps, before.beeps);

    EXPECT_EQ(inner.beeps(), QList<kv::BeepKind>{kv::BeepKind::Question});
    EXPECT_EQ(outer.beeps(), QList<kv::BeepKind>{kv::BeepKind::Simple});
    ASSERT_EQ(outer.messages().size(), 1); // the inner scope left messages to the outer double
    EXPECT_TRUE(inner.messages().isEmpty());
}
