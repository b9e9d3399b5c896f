// The key-code tables of outside data sets: made from the shipped dictionary
// when missing, and looked up by the whole code.

#include "registerfixture.h"

#include "tables/dbnutzzuord.h"
#include "tables/dbstadtbau.h"
#include "tables/dbwslc.h"
#include "tables/ensuredictionarytables.h"

#include "xbase/orderset.h"

namespace {

using registertest::kWork;

class KeyCodeTest : public RegisterTest
{
protected:
    KeyCodeTest() { tables::ensureDictionaryTables(); }
};

TEST_F(KeyCodeTest, EachTableIsMadeEmptyFromTheDictionaryWithItsCodeOrder)
{
    const QList<xbase::FieldDef> expected{{QStringLiteral("CODE_NR"), 'C', 20}, {QStringLiteral("DESCRIPT"), 'C', 100},
                                          {QStringLiteral("FREMD_CODE"), 'C', 20}, {QStringLiteral("SPECIFY"), 'C', 100}};
    const std::pair<QString, std::function<std::unique_ptr<tables::KeyCodeTable>()>> tables[] = {
        {QStringLiteral("NUTZZORD"), [] { return std::make_unique<dbNutzZuOrd>(); }},
        {QStringLiteral("STADTBAU"), [] { return std::make_unique<dbStadtbau>(); }},
        {QStringLiteral("WSLC"), [] { return std::make_unique<dbWSLC>(); }},
    };
    for (const auto &[name, make] : tables) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(registertest::fileExists(kWork + name + QStringLiteral(".DBF")));
        const std::unique_ptr<tables::KeyCodeTable> table = make();
        EXPECT_TRUE(registertest::fileExists(kWork + name + QStringLiteral(".DBF")));
        EXPECT_TRUE(registertest::fileExists(kWork + name + QStringLiteral(".CDX")));
        EXPECT_EQ(table->RECCOUNT(), 0);
        ASSERT_EQ(table->structure().size(), expected.size());
        for (qsizetype i = 0; i < expected.size(); ++i)
            EXPECT_TRUE(table->structure().at(i).sameStructure(expected.at(i))) << expected.at(i).name.toStdString();
        EXPECT_EQ(table->orders().orderName(), QStringLiteral("FREMD_CODE"));
        EXPECT_EQ(table->orders().orderKey(), QStringLiteral("UPPER(FREMD_CODE)"));
    }
}

TEST_F(KeyCodeTest, ACodeIsFoundByItsWholeTextWithoutRegardToCaseOrBlanks)
{
    registertest::makeTable(kWork + QStringLiteral("WSLC.DBF"),
                            {{QStringLiteral("FREMD_CODE"), 'C', 20}, {QStringLiteral("CODE_NR"), 'C', 20},
                             {QStringLiteral("DESCRIPT"), 'C', 100}, {QStringLiteral("SPECIFY"), 'C', 100}},
                            {{{{"FREMD_CODE", "ABC"}, {"CODE_NR", "  10100"}, {"DESCRIPT", "Wohnbaufläche"}}},
                             {{{"FREMD_CODE", "AB"}, {"CODE_NR", "10200"}, {"DESCRIPT", "Mischgebiet"}}},
                             {{{"FREMD_CODE", "straße"}, {"CODE_NR", "10300"}}},
                             {{{"FREMD_CODE", ""}, {"CODE_NR", "99999"}}}});
    dbWSLC table;
    struct Case
    {
        const char *code;
        const char *keyNumber; // nullptr: not found
    };
    const Case cases[] = {
        {"ABC", "10100"}, {" abc ", "10100"}, {"AB", "10200"}, {"ab", "10200"},
        {"A", nullptr},   {"ABCD", nullptr},  {"STRAßE", "10300"}, {"", nullptr}, {"   ", nullptr},
    };
    for (const Case &c : cases) {
        const QString code = QString::fromUtf8(c.code);
        const bool found = table.SeekCode(code);
        EXPECT_EQ(found, c.keyNumber != nullptr) << c.code;
        EXPECT_EQ(found ? table.fieldText(QStringLiteral("CODE_NR")) : QString(), QString::fromUtf8(c.keyNumber)) << c.code;
    }
    ASSERT_TRUE(table.SeekCode(QStringLiteral("AB")));
    EXPECT_EQ(table.fieldText(QStringLiteral("DESCRIPT")), QStringLiteral("Mischgebiet"));
    EXPECT_EQ(table.fieldText(QStringLiteral("KEINFELD")), QString());
}

} // namespace
