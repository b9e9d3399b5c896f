#include "cadfixture.h"

#include "platform/automation/windowdirectory.h"
#include "platform/dde/ddeclient.h"

using kv::AutomationFault;
using kv::AutomationRef;

TEST_F(CadFixture, SendsThroughBothChannelsMeetInOneJournalInOrder)
{
    makeSystem(cadsim::Release::R14);
    const AutomationRef acad = createAcad();
    const AutomationRef document = acad.getObject(QStringLiteral("ActiveDocument"));
    struct Send
    {
        bool dde;
        QString text;
    };
    const QList<Send> script = {
        {true, QStringLiteral("(arxload \"objectdcl.arx\") ")},
        {false, QStringLiteral("(vl-load-all \"start.lsp\") ")},
        {true, QStringLiteral("za-fläche 12345 ")},
        {false, QStringLiteral("(F:NEU) ")},
        {true, QStringLiteral("(C:MENUINIT) ")},
    };
    for (const Send &send : script) {
        if (send.dde) {
            // Each DDE send opens, uses and closes its own conversation, so order must come from
            // the journal, not from one connection.
            kv::DdeClient client(cadsim::CadSystem::kDdeService);
            client.connect(cadsim::CadSystem::kDdeTopic);
            client.execute(send.text);
            client.close();
        } else {
            document.call(QStringLiteral("SendCommand"), {send.text});
        }
    }
    QStringList expected;
    for (const Send &send : script)
        expected.append(send.text);
    // The commands list keeps the text in send order whichever channel carried it.
    EXPECT_EQ(system->journal().commands(), expected);

    const auto ddeEntries = system->journal().entries({cadsim::Journal::Kind::DdeExecute});
    ASSERT_EQ(ddeEntries.size(), 3);
    // DDE entries also keep the bytes that crossed the channel; the second DDE send's umlaut
    // arrives as the single byte shown.
    EXPECT_EQ(ddeEntries.at(1).bytes, QByteArray("za-fl\xE4" "che 12345 "));
}

TEST_F(CadFixture, Release15SendsThroughSendCommandAndHasNoDdeService)
{
    makeSystem(cadsim::Release::R15);
    const AutomationRef acad = createAcad();
    acad.getObject(QStringLiteral("ActiveDocument")).call(QStringLiteral("SendCommand"), {QStringLiteral("za ")});
    EXPECT_EQ(system->journal().commands(), QStringList{"za "});
    // Release 15 offers no DDE service, so connecting to the topic throws.
    EXPECT_THROW(kv::DdeClient(cadsim::CadSystem::kDdeService).connect(cadsim::CadSystem::kDdeTopic), kv::Error);
}

TEST_F(CadFixture, TheLispResponderAnswersTheUsers1FormsOfBothChannels)
{
    makeSystem(cadsim::Release::R14);
    system->lisp().setMapVersion(QStringLiteral("3.0"));
    system->lisp().setMenuGroups({QStringLiteral("KORVANEL")});
    const AutomationRef document = createAcad().getObject(QStringLiteral("ActiveDocument"));
    kv::DdeClient client(cadsim::CadSystem::kDdeService);
    client.connect(cadsim::CadSystem::kDdeTopic);
    struct Case
    {
        const char *command;
        const char *users1;
    };
    // Escapes inside the LISP string are undone: doubled backslashes become one and \" becomes a
    // quote.
    const Case cases[] = {
        {"(setvar \"users1\" (map_version)) ", "3.0"},
        {"(setvar \"users1\" \"C:\\\\ZONARA\\\\a \\\"b\\\"\") ", "C:\\ZONARA\\a \"b\""},
        {"(SETVAR \"USERS1\" (menugroup \"korvanel\")) ", "KORVANEL"},
        {"(setvar \"users1\" (menugroup \"quadral\")) ", "KORVANEL"},  // nil: setvar refuses, USERS1 stays
        {"(setvar \"users1\" \"\") ", ""},
        {"(setvar \"users2\" \"x\") ", ""},
        {"(F:NEU) ", ""},
    };
    // Sends alternate between SendCommand and DDE, starting with SendCommand, so every form is
    // tried on both channels over the run.
    bool viaDde = false;
    for (const Case &c : cases) {
        const QString command = QString::fromLatin1(c.command);
        if (viaDde)
            client.execute(command);
        else
            document.call(QStringLiteral("SendCommand"), {command});
        viaDde = !viaDde;
        // USERS1 carries over between cases; the users2 and (F:NEU) cases expect the empty string
        // left by the case before them.
        EXPECT_EQ(document.call(QStringLiteral("GetVariable"), {QStringLiteral("users1")}),
                  QVariant(QString::fromLatin1(c.users1)))
            << c.command;
    }
}

TEST_F(CadFixture, TheWindowIsFoundByItsCaptionAndItsOperationsAreRecorded)
{
    makeSystem();
    const AutomationRef acad = createAcad();
    const QString caption = acad.get(QStringLiteral("Caption")).toString();
    EXPECT_EQ(caption, QStringLiteral("AutoCAD Map - [Zeichnung1.dwg]"));
    auto &windows = kv::WindowDirectory::instance();
    // find returns 0 when no window has that caption; after Quit the same caption finds nothing.
    const quintptr handle = windows.find(caption);
    ASSERT_NE(handle, 0u);
    windows.showMaximized(handle);
    windows.bringToFront(handle);
    // The two window operations are journaled in call order, each prefixed with its German label
    // and the caption.
    const auto entries = system->journal().entries({cadsim::Journal::Kind::Window});
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries.at(0).text, QStringLiteral("maximiert: ") + caption);
    EXPECT_EQ(entries.at(1).text, QStringLiteral("im Vordergrund: ") + caption);

    acad.call(QStringLiteral("Quit"));
    EXPECT_EQ(windows.find(caption), 0u);
}
