#include "platform/text/codepage.h"

#include <gtest/gtest.h>

using kv::CodePage;

TEST(CodePage, EveryByteOfCp1252RoundTrips)
{
    QByteArray all(256, Qt::Uninitialized);
    for (int b = 0; b < 256; ++b)
        all[b] = static_cast<char>(b);
    for (CodePage page : {CodePage::Cp1252, CodePage::Cp437, CodePage::Cp850, CodePage::Cp866, CodePage::Cp1251}) {
        const QString text = kv::decode(all, page);
        ASSERT_EQ(text.size(), 256);
        EXPECT_EQ(kv::encode(text, page), all) << int(page);
    }
}

TEST(CodePage, Cp1252KnownCharacters)
{
    struct Case { unsigned char byte; char16_t unicode; };
    const Case cases[] = {
        {0xE4, u'ä'}, {0xC4, u'Ä'}, {0xDF, u'ß'}, {0xFC, u'ü'}, {0xD6, u'Ö'},
        {0x80, 0x20AC}, // euro sign
        {0x8A, 0x0160}, // Š
        {0x9F, 0x0178}, // Ÿ
        {0x81, 0x0081}, // undefined in cp1252: kept as itself
        {0x8D, 0x008D}, {0x8F, 0x008F}, {0x90, 0x0090}, {0x9D, 0x009D},
        {0xFF, u'ÿ'},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(kv::decodeByte(c.byte).unicode(), c.unicode) << int(c.byte);
        EXPECT_EQ(static_cast<unsigned char>(kv::encodeChar(QChar(c.unicode))), c.byte) << int(c.byte);
    }
}

TEST(CodePage, DosPagesDecodeTheirLetters)
{
    EXPECT_EQ(kv::decode("\x82", CodePage::Cp437), QStringLiteral("é"));
    EXPECT_EQ(kv::decode("\x85", CodePage::Cp850), QStringLiteral("à"));
    EXPECT_EQ(kv::decode("\x80", CodePage::Cp866), QStringLiteral("А"));
    EXPECT_EQ(kv::decode("\xC9", CodePage::Cp1251), QStringLiteral("Й"));
}

TEST(CodePage, UnrepresentableCharacterBecomesQuestionMark)
{
    EXPECT_EQ(kv::encode(QStringLiteral("a\u4E2Db")), QByteArray("a?b"));
}

// Text of plain ASCII (or Latin-1 in cp1252) takes a faster way than the table,
// eight or four bytes at a time with the last chunk overlapping: each byte, at
// each place of runs shorter and longer than a chunk, decodes as it does alone.
TEST(CodePage, RunsDecodeAsTheirSingleBytes)
{
    for (CodePage page : {CodePage::Cp1252, CodePage::Cp437, CodePage::Cp850, CodePage::Cp866, CodePage::Cp1251}) {
        for (int b = 0; b < 256; ++b) {
            for (int length : {1, 3, 4, 6, 8, 13, 19}) {
                for (int at : {0, 3, 7, 8, 15, 18}) {
                    if (at >= length)
                        continue;
                    QByteArray run = QByteArray("plain text ok 1234", 19).left(length); // 18 letters and a zero byte
                    run[at] = static_cast<char>(b);
                    QString expected;
                    for (char c : run)
                        expected.append(kv::decodeByte(static_cast<unsigned char>(c), page));
                    ASSERT_EQ(kv::decode(run, page), expected)
                        << "page " << int(page) << " byte " << b << " at " << at << " of " << length;
                }
            }
        }
    }
    EXPECT_TRUE(kv::decode(QByteArrayView()).isEmpty());
}

// The first character a code page cannot hold, as the user is told of it: a pair of
// surrogates is one character, a lone half reads as U+FFFD.
TEST(CodePage, FirstUnencodableNamesTheCharacter)
{
    struct Case
    {
        QString text;
        kv::CodePage page;
        std::optional<char32_t> expected;
    };
    const Case cases[] = {
        {QStringLiteral("Wohnbaufläche 12"), kv::CodePage::Cp1252, std::nullopt},
        {QStringLiteral("Größe €"), kv::CodePage::Cp1252, std::nullopt},
        {QStringLiteral("Größe €"), kv::CodePage::Cp850, U'€'},
        {QStringLiteral("Fläche Ω"), kv::CodePage::Cp1252, U'Ω'},
        {QString::fromUtf16(u"a\U0001F600b"), kv::CodePage::Cp1252, U'\U0001F600'},
        {QString(u'a') + QChar(0xD83D) + u'b', kv::CodePage::Cp1252, U'\uFFFD'},
        {QString(u'a') + QChar(0xDE00), kv::CodePage::Cp1252, U'\uFFFD'},
        {QString(), kv::CodePage::Cp1252, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(kv::firstUnencodable(c.text, c.page), c.expected) << c.text.toStdString();
}
