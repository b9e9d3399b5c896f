#include "platform/cadcontrols/hatchpatternfile.h"
#include "platform/cadcontrols/hatchpatternfolders.h"

#include "platform/error/error.h"

#include "fifo.h"
#include "tempprefix.h"

#include <QFile>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "qtprinters.h"

using namespace cadcontrols;

inline void PrintTo(const ListBoxEntry &entry, std::ostream *out)
{
    *out << '{' << '"' << entry.text.toStdString() << "\", \"" << entry.value.toStdString() << "\"}";
}

namespace {

const QString kFile = QStringLiteral("C:\\ZONARA\\SYS\\eigen.pat");

// Our own patterns: 45-degree lines, a cross, dashes, dots.
const QByteArray kOwnPatterns = "; Muster des Planungsamts\r\n"
                                "*SCHRAEG,Linien unter 45 Grad\r\n"
                                "45, 0,0, 0,.125\r\n"
                                "*Kreuz ,Gitter, eng\r\n"
                                "0, 0,0, 0,.25\r\n"
                                "90, 0,0, 0,.25\r\n"
                                "*Strich,   \r\n"
                                "0, 0,0, .5,.5, .25,-.125, 0,-.125\r\n"
                                "*Gr\xfc" "nfl\xe4" "che\r\n"
                                "0, 0,0, 0,1, 0,-.5";

} // namespace

class HatchPatternFileTest : public ::testing::Test
{
protected:
    QList<ListBoxEntry> listing(const QString &file) const
    {
        return hatchPatternEntries(readHatchPatternFile(file));
    }

    // The error reading the file raises; an empty one when it reads.
    kv::Error refusal(const QString &file) const
    {
        try {
            readHatchPatternFile(file);
        } catch (const kv::Error &error) {
            return error;
        }
        return {};
    }

    testsupport::TempPrefix prefix;
};

TEST_F(HatchPatternFileTest, TheListingTakesEachHeaderToTheLetter)
{
    const struct
    {
        const char *content;
        QList<ListBoxEntry> entries;
    } cases[] = {
        {"*A,desc\n", {{"A (desc)", "A"}}},
        {"*A ,desc\n", {{"A  (desc)", "A "}}},
        {"*A,   \n", {{"A", "A"}}},
        {"*A\n", {{"A", "A"}}},
        {"*A b  \n", {{"A b", "A b"}}},
        {"*A,  desc  \r\n*B\r\n0,0,0,0,1\r\n", {{"A (desc)", "A"}, {"B", "B"}}},
        {"*Gr\xfcnfl\xe4" "che,Fl\xe4" "che mit Gr\xfcn\n", {{"Grünfläche (Fläche mit Grün)", "Grünfläche"}}},
        {"*K,eins, zwei,drei\n", {{"K (eins, zwei,drei)", "K"}}},
        {"*k,klein\n*K,gro\xdf\n*k,klein", {{"k (klein)", "k"}, {"K (groß)", "K"}, {"k (klein)", "k"}}},
        {"; nur Kommentar\n0, 0,0, 0,1\n *NICHT,eingerueckt\n\n", {}},
        {"", {}},
    };
    for (const auto &c : cases) {
        prefix.writeFile(kFile, c.content);
        EXPECT_EQ(listing(kFile), c.entries) << c.content;
    }
}

TEST_F(HatchPatternFileTest, AWriteProtectedFileIsRead)
{
    prefix.writeFile(kFile, kOwnPatterns);
    ASSERT_EQ(::chmod(QFile::encodeName(prefix.host(kFile)).constData(), 0444), 0);

    const QList<ListBoxEntry> expected{{"SCHRAEG (Linien unter 45 Grad)", "SCHRAEG"},
                                       {"Kreuz  (Gitter, eng)", "Kreuz "},
                                       {"Strich", "Strich"},
                                       {"Grünfläche", "Grünfläche"}};
    EXPECT_EQ(listing(QStringLiteral("c:\\zonara\\sys\\EIGEN.PAT")), expected);
}

TEST_F(HatchPatternFileTest, WhatItRefusesIsAnErrorNamingTheFileAndWhy)
{
    const QString folder = QStringLiteral("C:\\ZONARA\\SYS\\");
    QByteArray random(64 * 1024, '\0');
    QRandomGenerator generator(56);
    generator.fillRange(reinterpret_cast<quint32 *>(random.data()), random.size() / 4);
    QByteArray manyDashes = "*S\n0,0,0,0,1";
    for (int i = 0; i <= hatchlimits::kDashesPerFamily; ++i)
        manyDashes += ",1";
    QByteArray manyFamilies = "*F\n";
    for (int i = 0; i <= hatchlimits::kFamiliesPerPattern; ++i)
        manyFamilies += "0,0,0,0,1\n";
    QByteArray manyPatterns;
    for (int i = 0; i <= hatchlimits::kPatterns; ++i)
        manyPatterns += "*P\n";
    QByteArray tooLarge = "*A,gross\n";
    tooLarge += QByteArray(hatchlimits::kFileBytes, '\n');

    const struct
    {
        const char *name;
        QByteArray content;
        int genCode;
        const char *why;
    } cases[] = {
        {"zufall.pat", random, kv::GenCode::Data, "Binärdaten"},
        {"gross.pat", tooLarge, kv::GenCode::Data, "größer als 4 MB"},
        {"zeile.pat", "*A,lang\n" + QByteArray(hatchlimits::kLineBytes + 1, '1') + '\n', kv::GenCode::Data, "Zeile mit mehr als 4096 Zeichen"},
        {"striche.pat", manyDashes, kv::GenCode::Data, "mehr als 64 Strichlängen"},
        {"linien.pat", manyFamilies, kv::GenCode::Data, "mehr als 1024 Linien"},
        {"muster.pat", manyPatterns, kv::GenCode::Data, "mehr als 16384 Muster"},
    };
    for (const auto &c : cases) {
        const QString file = folder + QString::fromLatin1(c.name);
        prefix.writeFile(file, c.content);
        const kv::Error error = refusal(file);
        EXPECT_EQ(error.subSystem(), "HATCHPATTERN") << c.name;
        EXPECT_EQ(error.genCode(), c.genCode) << c.name;
        EXPECT_EQ(error.fileName(), file);
        EXPECT_TRUE(error.description().contains(file)) << error.description().toStdString();
        EXPECT_TRUE(error.description().contains(QString::fromUtf8(c.why))) << error.description().toStdString();
    }

    // A file just inside the limits still reads.
    QByteArray inside = "*S\n0,0,0,0,1";
    for (int i = 0; i < hatchlimits::kDashesPerFamily; ++i)
        inside += ",1";
    prefix.writeFile(kFile, inside);
    EXPECT_EQ(readHatchPatternFile(kFile).value(0).families.value(0).dashes.size(), hatchlimits::kDashesPerFamily);
}

TEST_F(HatchPatternFileTest, AMissingFileAFolderOrAFifoCannotBeOpened)
{
    const QString fifo = QStringLiteral("C:\\ZONARA\\SYS\\rohr.pat");
    writeFifo(prefix, fifo);
    prefix.writeFile(QStringLiteral("C:\\ZONARA\\SYS\\ordner.pat\\x"), "");

    for (const QString &file : {QStringLiteral("C:\\ZONARA\\SYS\\fehlt.pat"), QStringLiteral("Q:\\fehlt.pat"), fifo,
                                QStringLiteral("C:\\ZONARA\\SYS\\ordner.pat")}) {
        const kv::Error error = refusal(file);
        EXPECT_EQ(error.genCode(), kv::GenCode::Open) << file.toStdString();
        EXPECT_EQ(error.fileName(), file);
        EXPECT_TRUE(error.description().contains(file));
    }
}

TEST_F(HatchPatternFileTest, FamilyLinesReadAsNumbersInTheCLocaleAndMalformedOnesAreSkipped)
{
    const QList<HatchPattern> patterns = parseHatchPatterns("0,0,0,0,1\n"
                                                            "*ZAHLEN,Schreibweisen\n"
                                                            "  45 , .125 ,-.5, 1e-1,+2 ; Kommentar\n"
                                                            "0,0,0,0\n"
                                                            "a,0,0,0,1\n"
                                                            "0,0,0,0,1,\n"
                                                            "0,0,0,0,1,,2\n"
                                                            "0,0,0,0,inf\n"
                                                            "0,0,0,0,1e999\n"
                                                            "0,0,0,0,1 2\n"
                                                            "1,0,0,0,1,2.5,-.5,0",
                                                            kFile);
    ASSERT_EQ(patterns.size(), 1);
    const QList<HatchLineFamily> expected{{45, {0.125, -0.5}, {0.1, 2}, {}}, {1, {0, 0}, {0, 1}, {2.5, -0.5, 0}}};
    EXPECT_EQ(patterns[0].families, expected);
}

TEST_F(HatchPatternFileTest, TheLookupComparesNamesTrimmedAndWithoutCase)
{
    const QList<HatchPattern> patterns = parseHatchPatterns(kOwnPatterns + "\n*KREUZ,zweites\n0,0,0,0,1\n", kFile);

    const std::optional<HatchPattern> cross = findHatchPattern(patterns, u"kreuz");
    ASSERT_TRUE(cross);
    EXPECT_EQ(cross->name, "Kreuz ") << "the first of that name";
    EXPECT_EQ(cross->families.size(), 2);
    EXPECT_EQ(findHatchPattern(patterns, u" KREUZ ")->name, "Kreuz ");
    EXPECT_EQ(findHatchPattern(patterns, u"GRÜNFLÄCHE")->families.value(0).dashes, QList<double>({0, -0.5}))
        << "the last pattern counts without a final line break";
    EXPECT_FALSE(findHatchPattern(patterns, u"Kreu"));
    EXPECT_FALSE(findHatchPattern(patterns, u"Gitter"));
}

TEST_F(HatchPatternFileTest, ThePatternFilesOfTheFoldersSortLikeAListBox)
{
    prefix.writeFile(QStringLiteral("C:\\MUSTER\\A\\muster.pat"), "*A\n");
    prefix.writeFile(QStringLiteral("C:\\MUSTER\\A\\Zaun.PAT"), "*Z\n");
    prefix.writeFile(QStringLiteral("C:\\MUSTER\\A\\linien.lin"), "*L,x\n");
    prefix.writeFile(QStringLiteral("C:\\MUSTER\\B\\MUSTER.pat"), "*B\n");
    prefix.writeFile(QStringLiteral("C:\\MUSTER\\B\\acad.pat"), "*C\n");

    const QList<ListBoxEntry> expected{{"acad.pat", "C:\\MUSTER\\B\\"},
                                       {"muster.pat", "C:\\MUSTER\\A\\"},
                                       {"MUSTER.pat", "C:\\MUSTER\\B\\"},
                                       {"Zaun.PAT", "C:\\MUSTER\\A\\"}};
    EXPECT_EQ(patternFileEntries({QStringLiteral("C:\\MUSTER\\A\\"), QStringLiteral("C:\\FEHLT\\"),
                                  QStringLiteral("C:\\MUSTER\\B\\")}),
              expected);

    // Each entry reads the file of its own folder.
    for (const ListBoxEntry &entry : expected.mid(1, 2))
        EXPECT_EQ(listing(entry.value + entry.text).value(0).text, entry.value.contains(u"\\A\\") ? "A" : "B");
    EXPECT_TRUE(patternFileEntries({}).isEmpty());
}
