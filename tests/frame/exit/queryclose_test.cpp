#include "exitfixture.h"

#include "gui/registryaccess.h"
#include "settings/registrykeys.h"
#include "platform/ui/messageboxservice.h"

#include <QRect>

using kv::MessageAnswer;

namespace {

const QList<int> kEarlierWindow = {5, 6, 700, 500};

const QStringList kEndsCadSystem = {"AcadApplication.ListArx()",
                                    "AcadApplication.UnloadArx(\"AUTOTERR.ARX\")",
                                    "AcadApplication.Caption()",
                                    "maximiert: AutoCAD Map - [Zeichnung1.dwg]",
                                    "im Vordergrund: AutoCAD Map - [Zeichnung1.dwg]",
                                    "AcadApplication.Quit()",
                                    "beendet"};

const QStringList kShowsCadSystem = {"AcadApplication.Visible = True"};

struct ExitCase
{
    const char *name;
    bool withoutQuestion = false;           // LOHNEABFRAGE, set by the reorganisation
    std::optional<int> confirmEnd{};          // "Allgemein-Beenden_Bestätigen"; none: missing
    std::optional<MessageAnswer> confirmAnswer{};
    QRect geometry{100, 50, 1024, 768};
    std::optional<int> keepSize{};            // "Allgemein-Größe_merken"; none: missing
    bool cadRunning = false;
    std::optional<int> confirmCadEnd{};       // "Allgemein-ACADEnde_Bestätigen"; none: missing
    std::optional<MessageAnswer> cadAnswer{};
    // what follows
    bool result = true;
    QStringList captions{};
    QList<int> window{100, 50, 1024, 768};  // the Fenster values afterwards
    QStringList cadEvents{};
};

const ExitCase kCases[] = {
    {.name = "nothing set, no CAD system"},
    {.name = "confirmation declined", .confirmEnd = 1, .confirmAnswer = MessageAnswer::No, .cadRunning = true,
     .result = false, .captions = {"Zonara Korvanel 5"}, .window = kEarlierWindow},
    {.name = "confirmation given, bounds applied", .confirmEnd = 1, .confirmAnswer = MessageAnswer::Yes,
     .geometry = {-20, -5, 300, 200}, .captions = {"Zonara Korvanel 5"}, .window = {0, 0, 640, 480}},
    {.name = "confirmation switched off", .confirmEnd = 0},
    {.name = "reorganisation asks nothing", .withoutQuestion = true, .confirmEnd = 1, .cadRunning = true,
     .cadEvents = kEndsCadSystem},
    {.name = "size not kept", .keepSize = 0, .window = kEarlierWindow},
    {.name = "size kept", .geometry = {30, 40, 900, 700}, .keepSize = 1, .window = {30, 40, 900, 700}},
    {.name = "CAD system ended without question", .cadRunning = true, .cadEvents = kEndsCadSystem},
    {.name = "CAD system ended, question switched off", .cadRunning = true, .confirmCadEnd = 0,
     .cadEvents = kEndsCadSystem},
    {.name = "CAD system ended on Yes", .cadRunning = true, .confirmCadEnd = 1, .cadAnswer = MessageAnswer::Yes,
     .captions = {"Programmende"}, .cadEvents = kEndsCadSystem},
    {.name = "CAD system kept on No", .cadRunning = true, .confirmCadEnd = 1, .cadAnswer = MessageAnswer::No,
     .captions = {"Programmende"}, .cadEvents = kShowsCadSystem},
    {.name = "question switched on, no CAD system", .confirmCadEnd = 1},
};

} // namespace

class CloseQuery : public ExitTest, public ::testing::WithParamInterface<ExitCase>
{
};

TEST_P(CloseQuery, FollowsTheOptionsTheAnswersAndTheCadSystem)
{
    const ExitCase &c = GetParam();
    SCOPED_TRACE(c.name);
    const QStringList names{"X", "Y", "Breite", "Hoehe"};
    for (int i = 0; i < 4; ++i)
        RegistryWrite(QStringLiteral("CU"), frame::kProductKey + QStringLiteral("\\Fenster"), names.at(i),
                      kEarlierWindow.at(i));
    if (c.confirmEnd)
        setOption(QStringLiteral("Allgemein-Beenden_Bestätigen"), *c.confirmEnd);
    if (c.keepSize)
        setOption(QStringLiteral("Allgemein-Größe_merken"), *c.keepSize);
    if (c.confirmCadEnd)
        setOption(QStringLiteral("Allgemein-ACADEnde_Bestätigen"), *c.confirmCadEnd);
    if (c.confirmAnswer)
        ui.answerMessage(*c.confirmAnswer);
    if (c.cadAnswer)
        ui.answerMessage(*c.cadAnswer);
    if (c.cadRunning)
        runCadSystem();
    shell->LOHNEABFRAGE(c.withoutQuestion);
    shell->move(c.geometry.topLeft());
    shell->resize(c.geometry.size());

    EXPECT_EQ(shell->QUERYCLOSE(), c.result);

    EXPECT_EQ(captions(), c.captions);
    EXPECT_EQ(windowValues(), c.window);
    EXPECT_EQ(cadEvents(), c.cadEvents);
    EXPECT_EQ(system->isRunning(), c.cadRunning && c.cadEvents != kEndsCadSystem);
    EXPECT_EQ(globalsReleased(), c.result);
    EXPECT_EQ(ui.pendingAnswers(), 0);
    EXPECT_TRUE(handled.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Cases, CloseQuery, ::testing::ValuesIn(kCases));

TEST_F(ExitTest, TheCadQuestionNamesTheVersionAndDefaultsToNo)
{
    setOption(QStringLiteral("Allgemein-ACADEnde_Bestätigen"), 1);
    runCadSystem();
    ui.answerMessage(MessageAnswer::No);

    EXPECT_TRUE(shell->QUERYCLOSE());

    ASSERT_EQ(ui.messages().size(), 1);
    const kv::MessageRequest &question = ui.messages().first();
    EXPECT_EQ(question.owner, shell.get());
    EXPECT_EQ(question.text, "Soll ich auch AutoCAD Map 2000, Release 15.0.57 beenden?");
    EXPECT_EQ(question.icon, kv::MessageIcon::Question);
    EXPECT_EQ(question.buttons, kv::MessageButtons::YesNo);
    EXPECT_EQ(question.defaultButton, MessageAnswer::No);
}

TEST_F(ExitTest, ABusyCadSystemIsGivenUpQuietlyAndTheProgramStillEnds)
{
    runCadSystem();
    system->setBusyUntil(std::numeric_limits<qint64>::max());

    EXPECT_TRUE(shell->QUERYCLOSE());

    EXPECT_TRUE(ui.messages().isEmpty());
    EXPECT_GT(clock.nowMs(), 3 * 60000);  // the list, the caption and the quit each had their minute
    EXPECT_TRUE(system->isRunning());
    EXPECT_TRUE(globalsReleased());
    EXPECT_TRUE(handled.isEmpty());
}

namespace {

// Message boxes as the scripted UI shows them, except that the CAD question
// fails as a hanging CAD system's input prompt would.
class FailingQuestion : public kv::MessageBoxService
{
public:
    explicit FailingQuestion(kv::ScriptedUi &ui) : mUi(ui) {}

    kv::MessageAnswer show(const kv::MessageRequest &request) override
    {
        if (request.caption == u"Programmende")
            kv::raise(kv::Error(QStringLiteral("AutoCAD"), 1, QStringLiteral("Eingabe erwartet")));
        return mUi.show(request);
    }

private:
    kv::ScriptedUi &mUi;
};

} // namespace

TEST_F(ExitTest, AnErrorOnTheWayOutIsReportedInFiveLinesAndTheHandlerBeforeComesBack)
{
    setOption(QStringLiteral("Allgemein-ACADEnde_Bestätigen"), 1);
    runCadSystem();
    FailingQuestion failing(ui);
    kv::UiScope failingScope({.messages = &failing});
    ui.answerMessage(MessageAnswer::Ok);

    EXPECT_TRUE(shell->QUERYCLOSE());

    ASSERT_EQ(ui.messages().size(), 1);
    const kv::MessageRequest &warning = ui.messages().first();
    EXPECT_EQ(warning.caption, "AutoCAD Map");
    EXPECT_EQ(warning.owner, shell.get());
    EXPECT_EQ(warning.icon, kv::MessageIcon::Warning);
    EXPECT_EQ(warning.text.split(QStringLiteral("\r\n")),
              QStringList({"AutoCAD Map reagiert nicht auf Befehle!", "(Eingabe erwartet)",
                           "Bitte überprüfen Sie, ob AutoCAD Map", "noch eine Eingabe erwartet",
                           "und drücken Sie dann 'OK'"}));
    EXPECT_TRUE(globalsReleased());
    EXPECT_TRUE(handled.isEmpty());  // the exit's own handler took it

    // The exit's handler is gone with the query: errors reach the one before again.
    try {
        kv::raise(kv::Error(QStringLiteral("TEST"), 2, QStringLiteral("danach")));
    } catch (const kv::Error &) {
    }
    ASSERT_EQ(handled.size(), 1);
    EXPECT_EQ(handled.first().description(), "danach");
}
