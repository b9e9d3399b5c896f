// The schemas in the editor's schema box: typing a name, a new schema with
// its number from the counter, and deleting the shown schema.

#include "editorfixture.h"

#include "balances/editor/wdtaflbildef.h"
#include "balances/services/dbflbildef.h"

#include <QComboBox>

using namespace editortest;

namespace {

// Two areas: 1010 is placed in Alpha and 2010 in Beta.
const QList<Designation> kDesignations = {{"1010", "Wohngebiet"}, {"2010", "Straße"}};

// Alpha: Summe > 1010; Beta: S > G > 2010, and a record of Beta marked
// deleted without being emptied, as another program may leave one.
void writeAlphaAndBeta()
{
    writeSchema(1, QStringLiteral("Alpha"), {{"Summe", 0, "", "ROOT"}, {"1010 Wohngebiet", 1, "1010", "SUMME"}});
    writeSchema(2, QStringLiteral("Beta"),
                {{"S", 0, "", "ROOT"}, {"G", 0, "", "S"}, {"2010 Straße", 1, "2010", "G"}, {"Alt", 0, "", "S"}});
    dbFlBilDef elements;
    elements.orders().setOrder(QStringLiteral("NAME"));
    // "ALT" is the upper-cased name; this seek passes no Exact mode.
    ASSERT_TRUE(elements.orders().seek(dbFlBilDef::schemaKey(2) + QStringLiteral("ALT")));
    // The record is only marked deleted and keeps its schema number, so the delete tests can count
    // it with recordsOfSchemaEvenDeleted.
    elements.DeleteRecord();
}

// The combo box's text: what was typed as well as what was chosen.
QString shownSchemaName(const WDTAFLBILDEF &editor)
{
    return editor.findChild<QComboBox *>(QStringLiteral("CMBSCHEMA"))->currentText();
}

} // namespace

// Runs the schema delete once per answer to the question, Yes and No.
class SchemaDeleteTest : public EditorTest, public ::testing::WithParamInterface<kv::MessageAnswer>
{
};

TEST_P(SchemaDeleteTest, TheQuestionDecidesAndTheFirstSchemaIsShownAfterwards)
{
    writeDesignations(kDesignations);
    writeAlphaAndBeta();
    WDTAFLBILDEF *editor = openEditor();
    ASSERT_TRUE(editor);
    chooseSchema(*editor, QStringLiteral("Beta"));

    // The queued answer is the one the question gets.
    ui.answerMessage(GetParam());
    press(*editor, QStringLiteral("PBLOESCHEN"));
    ASSERT_EQ(ui.messages().size(), 1);
    const kv::MessageRequest &question = ui.messages().first();
    EXPECT_EQ(question.caption, "Flächenbilanzschema löschen");
    EXPECT_EQ(question.text, "Wollen Sie das Flächenbilanzschema \r\nBeta\r\nwirklich löschen?");
    EXPECT_EQ(question.icon, kv::MessageIcon::Warning);
    EXPECT_EQ(question.buttons, kv::MessageButtons::YesNo);
    EXPECT_EQ(question.defaultButton, kv::MessageAnswer::No);

    // Either way, Alpha, the first schema, is shown again, with Beta's 2010 as its only free area.
    EXPECT_EQ(shownSchemaName(*editor), "Alpha");
    EXPECT_EQ(treeLines(*editor), QStringList({"Summe [] 1 bold", "  1010 Wohngebiet [1010] 2"}));
    EXPECT_EQ(areaEntries(*editor), QStringList{"2010 Straße = 2010"});
    if (GetParam() == kv::MessageAnswer::Yes) {
        EXPECT_EQ(storedSchemas(), QStringList{"1 Alpha"});
        // Also the record that was marked deleted no longer carries the schema.
        EXPECT_EQ(recordsOfSchemaEvenDeleted(2), 0);
    } else {
        EXPECT_EQ(storedSchemas(), QStringList({"1 Alpha", "2 Beta"}));
        // Three: the record marked deleted is not read back.
        EXPECT_EQ(storedElements(2).size(), 3);
    }
    // Alpha's two records are untouched in both cases.
    EXPECT_EQ(storedElements(1).size(), 2);
}

// Names the two instances Yes and No.
INSTANTIATE_TEST_SUITE_P(Answers, SchemaDeleteTest, ::testing::Values(kv::MessageAnswer::Yes, kv::MessageAnswer::No),
                         [](const auto &info) { return info.param == kv::MessageAnswer::Yes ? "Yes" : "No"; });

TEST_F(EditorTest, AnElementLockedElsewhereIsSkippedByTheSchemaDeleteWithAWarning)
{
    writeDesignations(kDesignations);
    writeAlphaAndBeta();
    WDTAFLBILDEF *editor = openEditor();
    ASSERT_TRUE(editor);
    chooseSchema(*editor, QStringLiteral("Beta"));
    // A second handle locks G, the second of Beta's records, before the delete starts.
    dbFlBilDef other;
    other.orders().setOrder(QStringLiteral("NAME"));
    ASSERT_TRUE(other.orders().seek(dbFlBilDef::schemaKey(2) + QStringLiteral("G"), xbase::SeekMode::Exact));
    ASSERT_TRUE(other.lockRecord());

    // Yes for the question, then Ok for the warning that follows.
    ui.answerMessage(kv::MessageAnswer::Yes);
    ui.answerMessage(kv::MessageAnswer::Ok);
    press(*editor, QStringLiteral("PBLOESCHEN"));
    ASSERT_EQ(ui.messages().size(), 2);
    EXPECT_EQ(ui.messages().last().text, "Einige Elemente des Flächenbilanzschemas \"Beta\" konnten nicht gelöscht "
                                         "werden,\r\nweil sie an anderer Stelle bearbeitet werden!");
    EXPECT_EQ(ui.messages().last().caption, "Flächenbilanz");
    // The schema record is deleted despite the locked element.
    EXPECT_EQ(storedSchemas(), QStringList{"1 Alpha"});
    // Only the locked record stays; the others, also after it, are gone.
    EXPECT_EQ(recordsOfSchemaEvenDeleted(2), 1);
    EXPECT_EQ(shownSchemaName(*editor), "Alpha");
}

TEST_F(EditorTest, TypingANameEnablesNewOnlyForANameNoSchemaBears)
{
    writeDesignations(kDesignations);
    writeSchema(1, QStringLiteral("Bilanz A"), {{"Summe", 0, "", "ROOT"}});
    writeSchema(2, QStringLiteral("Bilanz B"), {{"S", 0, "", "ROOT"}});
    // The next new schema would get number 3.
    setSchemaCounter(3);
    WDTAFLBILDEF *editor = openEditor();
    ASSERT_TRUE(editor);

    // Names match regardless of case and trailing blanks, and an empty name counts as free.
    const QList<std::pair<QString, bool>> cases = {
        {"Bilanz A", false}, {"bilanz a", false}, {"BILANZ B", false}, {"Bilanz A   ", false},
        {"Bilanz", true},    {"Bilanz A1", true}, {"Bilanz C", true},  {"", true},
    };
    for (const auto &[typed, enabled] : cases) {
        SCOPED_TRACE(typed.toStdString());
        // The empty case is reached by typing x and then clearing the box.
        typeSchemaName(*editor, typed.isEmpty() ? QStringLiteral("x") : typed);
        if (typed.isEmpty())
            typeSchemaName(*editor, {});
        EXPECT_EQ(newEnabled(*editor), enabled);
    }

    // Typing does not change the shown schema: an area still goes into it.
    typeSchemaName(*editor, QStringLiteral("Bilanz C"));
    click(*editor, QStringLiteral("Summe"));
    doubleClickEntry(*editor, QStringLiteral("1010 Wohngebiet"));
    // Bilanz A is still shown and gets the area, now two records, and no element carries schema
    // number 0.
    EXPECT_EQ(storedElements(1).size(), 2);
    EXPECT_EQ(recordsOfSchemaEvenDeleted(0), 0);

    // A choice in the box puts an existing name there.
    chooseSchema(*editor, QStringLiteral("Bilanz B"));
    // New is off, as the chosen name is taken.
    EXPECT_FALSE(newEnabled(*editor));

    // A schema with an empty name can be made; its sum designation is asked for.
    typeSchemaName(*editor, QStringLiteral("x"));
    typeSchemaName(*editor, {});
    ui.cancelInput();
    press(*editor, QStringLiteral("PBNEU"));
    // The empty-named schema gets number 3 and sorts before the others in name order. Its one
    // prompt, for the sum name, was cancelled.
    EXPECT_EQ(storedSchemas(), QStringList({"3 ", "1 Bilanz A", "2 Bilanz B"}));
    EXPECT_EQ(ui.prompts().size(), 1);
}

TEST_F(EditorTest, NewRefusesASchemaNumberAbove999AndMakesNoRecord)
{
    writeDesignations(kDesignations);
    WDTAFLBILDEF *editor = openEditor();
    ASSERT_TRUE(editor);

    // The counter's next number is 999, the highest New accepts.
    setSchemaCounter(999);
    typeSchemaName(*editor, QStringLiteral("Letzte"));
    ui.answerInput(QStringLiteral("Summe"));
    press(*editor, QStringLiteral("PBNEU"));
    // Letzte gets number 999 and a sum node from the answered prompt.
    EXPECT_EQ(storedSchemas(), QStringList{"999 Letzte"});
    EXPECT_EQ(storedElements(999).size(), 1);
    EXPECT_EQ(shownSchemaName(*editor), "Letzte");

    typeSchemaName(*editor, QStringLiteral("Zu viel"));
    ui.answerMessage(kv::MessageAnswer::Ok);
    // The counter has passed 999, so New refuses and only asks for Ok on the warning.
    press(*editor, QStringLiteral("PBNEU"));
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_EQ(ui.messages().first().text, "Es können höchstens 999 Flächenbilanzschemata angelegt werden!\r\n"
                                          "Das Flächenbilanzschema \"Zu viel\" wurde nicht angelegt.");
    EXPECT_EQ(ui.messages().first().icon, kv::MessageIcon::Warning);
    EXPECT_EQ(storedSchemas(), QStringList{"999 Letzte"});
    // The typed name stays in the box, and the tree still shows Letzte's sum node.
    EXPECT_EQ(shownSchemaName(*editor), "Zu viel");
    EXPECT_EQ(treeLines(*editor), QStringList{"Summe [0] 1 bold"});
}
