// The start shows the welcome page with its progress texts and closes it
// before it shows the shell.

#include "frame/myshellwindow.h"
#include "frame/start/startsequence.h"
#include "frame/welcome/animationcontrol.h"

#include "acad/getacadversion.h"

#include <QLabel>

#include "../start/startfixture.h"

namespace {

TEST_F(StartTest, ShowsTheWelcomePageWithItsProgressUntilTheShellComes)
{
    KOR2000 &app = makeApplication();
    struct Seen
    {
        int step;
        bool welcomeShown;
        bool animationPlays;
        bool shellShown;
    };
    QList<Seen> seen;
    QStringList texts;
    app.setStepObserver([&](int step, const QString &) {
        const WDTAWELCOME *welcome = app.startSequence()->welcome();
        const MYSHELLWINDOW *shell = app.APPLICATIONWINDOW();
        const bool shown = welcome && welcome->isVisible();
        seen.append({step, shown, shown && welcome->animation() && welcome->animation()->isPlaying(),
                     shell && shell->isVisible()});
        if (shown && (texts.isEmpty() || texts.last() != welcome->TXTACTION()))
            texts.append(welcome->TXTACTION());
    });
    app.setMessageLoop([&] { app.APPLICATIONWINDOW()->close(); });
    app.START();

    for (const Seen &s : seen) {
        EXPECT_EQ(s.welcomeShown, s.step >= 11 && s.step < 28) << "step " << s.step;
        if (s.welcomeShown)
            EXPECT_TRUE(s.animationPlays) << "without a player the animation plays; step " << s.step;
        if (s.shellShown)
            EXPECT_GT(s.step, 28) << "the shell comes after the welcome page went";
    }
    EXPECT_EQ(texts, (QStringList{QStringLiteral("Loading..."), QStringLiteral("Ich prüfe Datenkonsistenz..."),
                                  QStringLiteral("Ich lade ") + GETACADVERSION(),
                                  QStringLiteral("Ich prüfe die Umgebung...")}));
}

// Without a CAD system the welcome page names none, the status bar shows no
// empty release, and one box tells the user.
TEST_F(StartTest, WithoutACadSystemTheStartSaysSoOnce)
{
    cad->uninstall();
    KOR2000 &app = makeApplication();
    QStringList texts;
    QString statusText;
    app.setStepObserver([&](int, const QString &) {
        const WDTAWELCOME *welcome = app.startSequence()->welcome();
        if (welcome && welcome->isVisible() && (texts.isEmpty() || texts.last() != welcome->TXTACTION()))
            texts.append(welcome->TXTACTION());
    });
    app.setMessageLoop([&] {
        statusText = app.APPLICATIONWINDOW()->findChild<QLabel *>(QStringLiteral("MAPVERSION"))->text();
        app.APPLICATIONWINDOW()->close();
    });
    ui.answerMessage(kv::MessageAnswer::Ok);
    app.START();

    EXPECT_EQ(texts, (QStringList{QStringLiteral("Loading..."), QStringLiteral("Ich prüfe Datenkonsistenz..."),
                                  QStringLiteral("Ich suche das CAD-System..."),
                                  QStringLiteral("Ich prüfe die Umgebung...")}));
    EXPECT_EQ(messageTexts(), QStringList{QStringLiteral("Ich habe keine gültige AutoCAD Map oder LDDT-Version "
                                                         "gefunden!\r\nBitte überprüfen Sie die Installation!")});
    EXPECT_EQ(statusText, QStringLiteral("CAD: "));
}

} // namespace
