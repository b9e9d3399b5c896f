// Language tables: the choice by the language name, the text format, the four
// shipped tables, and the defaults when no table is loaded.

#include "frame/start/languagelibrary.h"

#include "settings/globals.h"
#include "settings/loadlangstring.h"

#include "../framefixture.h"

#include <QFile>

namespace {

struct Choice
{
    const char *language; // as gcLanguage holds it: upper case
    const char *library;
};

void PrintTo(const Choice &c, std::ostream *out)
{
    *out << '"' << c.language << '"';
}

class LanguageChoice : public ::testing::TestWithParam<Choice>
{
};

TEST_P(LanguageChoice, ChoosesTheTableByTheNameItBeginsWith)
{
    EXPECT_EQ(frame::languageLibraryFor(QString::fromUtf8(GetParam().language)),
              QString::fromUtf8(GetParam().library));
}

INSTANTIATE_TEST_SUITE_P(Names, LanguageChoice,
                         ::testing::Values(Choice{"DEUTSCH", "ZA_DEUTSCH.TXT"}, Choice{"ENGLISH", "ZA_ENGLISH.TXT"},
                                           Choice{"ITALIANO", "ZA_ITALIANO.TXT"},
                                           Choice{"FRANCAIS", "ZA_FRANCAIS.TXT"},
                                           Choice{"ENGLISH (UK)", "ZA_ENGLISH.TXT"},
                                           Choice{"FRANCAISE", "ZA_FRANCAIS.TXT"}, Choice{"ENGLISCH", "ZA_DEUTSCH.TXT"},
                                           Choice{"SPANISH", "ZA_DEUTSCH.TXT"}, Choice{"", "ZA_DEUTSCH.TXT"},
                                           Choice{" ENGLISH", "ZA_DEUTSCH.TXT"}));

TEST(LanguageTableFormat, ReadsNumbersWithQuotedTextsAndTheirEscapes)
{
    const frame::LanguageTable table = frame::parseLanguageTable(
        "# comment\n"
        "\n"
        "5001\t\"Ich lade \"\r\n"
        "  60801   \"%text1% fehlt!\\r\\nBitte neu installieren.\"\n"
        "7 \"Sie sagte \\\"Ja\\\" \\\\ \\tTab\"\n"
        "8 \"\"\n"
        "9 \"ohne Ende\n"
        "x10 \"keine Nummer\"\n"
        "11 \"falsches \\q Zeichen\"\n"
        "12 \"ein \" Anführungszeichen\"\n"
        "13 \"Größe\"\n");
    EXPECT_EQ(table.text(5001), QStringLiteral("Ich lade "));
    EXPECT_EQ(table.text(60801), QStringLiteral("%text1% fehlt!\r\nBitte neu installieren."));
    EXPECT_EQ(table.text(7), QStringLiteral("Sie sagte \"Ja\" \\ \tTab"));
    EXPECT_TRUE(table.text(8).isEmpty());
    EXPECT_FALSE(table.text(8).isNull()) << "an empty text is a text of its own";
    EXPECT_EQ(table.text(13), QStringLiteral("Größe"));
    for (int unread : {9, 10, 11, 12})
        EXPECT_TRUE(table.text(unread).isNull()) << unread;
    EXPECT_EQ(table.count(), 5);
}

class ShippedTables : public FrameTest
{
protected:
    ~ShippedTables() override { globals().ghLanguageLib.reset(); }
};

TEST_F(ShippedTables, EachHoldsEveryNumberOfTheGermanDefaults)
{
    const auto german = frame::loadLanguageLibrary(QStringLiteral("ZA_DEUTSCH.TXT"));
    ASSERT_TRUE(german);
    EXPECT_EQ(german->text(5001), QStringLiteral("Ich lade "));
    EXPECT_EQ(german->text(5003), QStringLiteral("Ich prüfe die Umgebung..."));
    EXPECT_EQ(german->text(61001), QStringLiteral("Loading..."));
    EXPECT_EQ(german->text(60801), QStringLiteral("%text1% ist nicht vorhanden!\r\nBitte installieren Sie Zonara neu!"));
    const QList<int> numbers{5001,  5003,  5005,  5007,  5011,  5013,  5015,  5017,  5019,  5021,  5023,
                             5025,  5026,  5027,  60801, 61001, 61002, 61003, 61004, 61005, 61006, 61007,
                             61008, 61009, 61010, 61011, 61012, 61013, 61014, 61015, 61016, 61017, 61018};
    EXPECT_EQ(german->count(), numbers.size());
    for (const char *name : {"ZA_ENGLISH.TXT", "ZA_ITALIANO.TXT", "ZA_FRANCAIS.TXT"}) {
        const auto table = frame::loadLanguageLibrary(QString::fromLatin1(name));
        ASSERT_TRUE(table) << name;
        for (int number : numbers)
            EXPECT_FALSE(table->text(number).isNull()) << name << " " << number;
    }
}

TEST_F(ShippedTables, TextsComeFromTheLoadedTableElseFromTheDefault)
{
    Globals &g = globals();
    g.ghLanguageLib = frame::loadLanguageLibrary(QStringLiteral("ZA_ENGLISH.TXT"));
    EXPECT_EQ(LOADLANGSTRING(QStringLiteral("Ich lade "), 5001), QStringLiteral("Loading "));
    EXPECT_EQ(LOADLANGSTRING(QStringLiteral("Vorgabe"), 4711), QStringLiteral("Vorgabe"));

    // A table that is not in the installation loads nothing: every default holds.
    QFile::remove(prefix.host(QStringLiteral("C:\\ZONARA\\DBK\\ZA_ENGLISH.TXT")));
    g.ghLanguageLib = frame::loadLanguageLibrary(QStringLiteral("ZA_ENGLISH.TXT"));
    EXPECT_FALSE(g.ghLanguageLib);
    EXPECT_EQ(LOADLANGSTRING(QStringLiteral("Ich lade "), 5001), QStringLiteral("Ich lade "));
}

} // namespace
