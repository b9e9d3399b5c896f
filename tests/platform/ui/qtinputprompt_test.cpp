/*
 * Drives the Qt input prompt service through a real QInputDialog. Each case arms a whenShown
 * callback before calling ask, because ask returns its answer only once that callback has closed
 * the dialog. The callback records the label and echo mode, types after any initial text, and
 * accepts or rejects the dialog. The test then compares the returned text, the label and the echo
 * mode with the case. A second test checks the window caption, which falls back to the application
 * display name when the caption is empty.
 */
#include "dialogdriver.h"
#include "typing.h"

#include "platform/ui/qtinputpromptservice.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QInputDialog>
#include <QLineEdit>

namespace {

// One row of the table. The expected value is nullopt only when the dialog is cancelled.
struct PromptCase
{
    const char *name;
    bool masked;
    QString initial;
    QString typed;   // appended to the initial text
    bool confirm;
    std::optional<QString> expected;
};

} // namespace

TEST(QtInputPrompt, ConfirmGivesTheTextAsTypedCancelGivesNone)
{
    // The confirmed-empty case expects an empty QString, not nullopt, so a caller can tell an
    // empty confirmed entry from a cancel.
    const PromptCase cases[] = {
        {"masked password", true, {}, QStringLiteral("Grün 7ß!"), true, QStringLiteral("Grün 7ß!")},
        {"plain with initial text", false, QStringLiteral("Projekt "), QStringLiteral("Süd"), true, QStringLiteral("Projekt Süd")},
        {"confirmed empty", true, {}, {}, true, QString()},
        {"cancelled", false, QStringLiteral("Vorgabe"), QStringLiteral("x"), false, std::nullopt},
    };
    for (const PromptCase &c : cases) {
        QString label;
        // Starts as NoEcho, which matches neither Password nor Normal, so the echo check fails if
        // the callback never ran.
        QLineEdit::EchoMode echo = QLineEdit::NoEcho;
        testsupport::whenShown<QInputDialog>([&](QInputDialog *dialog) {
            label = dialog->labelText();
            auto *edit = dialog->findChild<QLineEdit *>();
            ASSERT_NE(edit, nullptr);
            echo = edit->echoMode();
            // Moves the cursor to the end without selecting, so the typed text is added after the
            // initial text instead of replacing it: "Projekt " plus "Süd" gives "Projekt Süd".
            edit->end(false);
            testsupport::typeText(edit, c.typed);
            if (c.confirm)
                dialog->accept();
            else
                dialog->reject();
        });
        kv::QtInputPromptService service;
        const std::optional<QString> answer = service.ask(
            {.prompt = QStringLiteral("Bitte geben Sie das Passwort für die Topobase ein"),
             .masked = c.masked,
             .initialText = c.initial});
        EXPECT_EQ(answer, c.expected) << c.name;
        EXPECT_EQ(label, QStringLiteral("Bitte geben Sie das Passwort für die Topobase ein")) << c.name;
        EXPECT_EQ(echo, c.masked ? QLineEdit::Password : QLineEdit::Normal) << c.name;
    }
}

// The dialog bears the caption asked for; without one, the program's name.
TEST(QtInputPrompt, TheDialogBearsItsCaption)
{
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("Objektverwaltung - Sicherheit"), QStringLiteral("Objektverwaltung - Sicherheit")},
        {QString(), QGuiApplication::applicationDisplayName()},
    };
    // The empty caption must show the application display name, read at run time so the test does
    // not depend on its value.
    for (const auto &[caption, shown] : cases) {
        QString title;
        testsupport::whenShown<QInputDialog>([&](QInputDialog *dialog) {
            title = dialog->windowTitle();
            dialog->reject();
        });
        kv::QtInputPromptService service;
        service.ask({.caption = caption, .prompt = QStringLiteral("Bitte geben Sie das Passwort ein!"), .masked = true});
        EXPECT_EQ(title, shown) << qPrintable(caption);
    }
}
