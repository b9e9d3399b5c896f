// Reading archives that come from elsewhere: what the zip program made
// extracts byte for byte into a private folder; names that could lead out of
// that folder or clash, encrypted entries, a directory at odds with the
// entries, and damaged entries are refused, say why in German and leave
// nothing.

#include "encryptedzip.h"
#include "handmadezip.h"
#include "runprogram.h"
#include "zipfixture.h"

#include "platform/zip/zipfolder.h"
#include "platform/zip/zipreader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <zip.h>

namespace {

using kv::ZipEntry;
using kv::ZipReader;

TEST_F(ZipTest, AnArchiveOfTheZipProgramExtractsByteForByteIntoAPrivateFolder)
{
    const QByteArray table = sampleBytes(400);
    const QByteArray memo = sampleBytes(3);
    put(QStringLiteral("Plan.DBF"), table);
    put(QStringLiteral("Plan.FPT"), memo);
    const QString archive = prefix.host(kFolder + QStringLiteral("plan.zip"));
    ASSERT_EQ(testsupport::runProgram(QStringLiteral("zip"), {QStringLiteral("-q"), QStringLiteral("-j"), archive,
                                                              prefix.host(kFolder + QStringLiteral("Plan.DBF")),
                                                              prefix.host(kFolder + QStringLiteral("Plan.FPT"))})
                  .exitCode,
              0);

    ZipReader reader(kFolder + QStringLiteral("PLAN.ZIP"));
    ASSERT_TRUE(reader.isReadable()) << qPrintable(reader.error());
    EXPECT_TRUE(reader.isArchive());
    EXPECT_EQ(reader.entries(), (QList<ZipEntry>{{QStringLiteral("Plan.DBF"), table.size()},
                                                 {QStringLiteral("Plan.FPT"), memo.size()}}));

    QString folderHost;
    {
        // Entries are found without regard to case.
        const std::unique_ptr<kv::ZipFolder> folder =
            reader.extract({QStringLiteral("PLAN.FPT"), QStringLiteral("plan.dbf")}, kFolder);
        ASSERT_TRUE(folder) << qPrintable(reader.error());
        folderHost = folder->hostPath();
        EXPECT_TRUE(folder->path().startsWith(kFolder + u'~'));
        // Its owner's alone.
        const QFileDevice::Permissions rights = QFileInfo(folderHost).permissions();
        EXPECT_TRUE(rights.testFlags(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        EXPECT_EQ(int(rights) & 0x00FF, 0);
        EXPECT_EQ(bytesOf(folder->filePath(QStringLiteral("Plan.DBF"))), table);
        EXPECT_EQ(bytesOf(folder->filePath(QStringLiteral("Plan.FPT"))), memo);
        // A second extraction gets a folder of its own.
        const std::unique_ptr<kv::ZipFolder> second = reader.extract({QStringLiteral("Plan.DBF")}, kFolder);
        ASSERT_TRUE(second);
        EXPECT_NE(second->path(), folder->path());
    }
    // Its holder removes the folder by letting it go.
    EXPECT_FALSE(QFileInfo::exists(folderHost));
    EXPECT_EQ(folderListing(), (QStringList{"Plan.DBF", "Plan.FPT", "plan.zip"}));
}

TEST_F(ZipTest, NamesThatLeadOutOfTheFolderOrClashMakeTheArchiveUnreadable)
{
    const QList<QList<QByteArray>> cases{
        {"../x"}, {"/tmp/x"}, {"C:\\x"}, {"C:x"}, {"a/b"}, {"a\\b"}, {".."}, {"."}, {""}, {"a\x01" "b"},
        {"X.DBF", "x.dbf"}, {"\xc3\x84rger.txt", "\xc3\xa4RGER.TXT"},
    };
    for (const QList<QByteArray> &names : cases) {
        QList<HandmadeEntry> entries{{"ok.txt", "harmless"}};
        for (const QByteArray &name : names)
            entries.append({name, "hostile"});
        put(QStringLiteral("hostile.zip"), handmadeZip(entries));
        const QString label = QString::fromUtf8(names.join(" + "));

        ZipReader reader(kFolder + QStringLiteral("hostile.zip"));
        EXPECT_FALSE(reader.isReadable()) << qPrintable(label);
        EXPECT_TRUE(reader.isArchive()) << qPrintable(label) << ": refused, but an archive all the same";
        EXPECT_TRUE(reader.entries().isEmpty()) << qPrintable(label);
        EXPECT_FALSE(reader.error().isEmpty()) << qPrintable(label);
        EXPECT_FALSE(reader.extract({QStringLiteral("ok.txt")}, kFolder)) << qPrintable(label);
        EXPECT_EQ(folderListing(), QStringList{"hostile.zip"}) << qPrintable(label);
    }
    EXPECT_FALSE(QFileInfo::exists(prefix.host(QStringLiteral("C:\\x"))));
    EXPECT_FALSE(QFileInfo::exists(prefix.host(QStringLiteral("C:\\ZONARA\\x"))));

    // The same archive with plain names only is read.
    put(QStringLiteral("hostile.zip"), handmadeZip({{"ok.txt", "harmless"}, {"x", "fine"}}));
    EXPECT_TRUE(ZipReader(kFolder + QStringLiteral("hostile.zip")).isReadable());
}

TEST_F(ZipTest, AnArchiveThatIsEncryptedOrReadsOtherwiseInOtherProgramsIsUnreadableAndSaysWhy)
{
    struct Case
    {
        const char *what;
        QByteArray bytes;
        QString error;
    };
    const QString archive = kFolder + QStringLiteral("r.zip");
    const QList<Case> cases{
        {"a name twice", handmadeZip({{"Plan.DBF", "a"}, {"PLAN.dbf", "b"}}),
         QStringLiteral("Das Archiv %1 enthält die Datei \"PLAN.dbf\" mehr als einmal.").arg(archive)},
        // A name from the archive reaches the box bounded, with its length.
        {"a long name twice", handmadeZip({{QByteArray(10000, 'n'), "a"}, {QByteArray(10000, 'N'), "b"}}),
         QStringLiteral("Das Archiv %1 enthält die Datei \"%2… (10000 Zeichen)\" mehr als einmal.")
             .arg(archive, QString(200, u'N'))},
        {"encrypted", encryptedZip({{"Plan.DBF", "Tabelle"}, {"Plan.FPT", "Memo"}}),
         QStringLiteral("Die Datei Plan.DBF im Archiv %1 ist verschlüsselt; verschlüsselte Archive nimmt der Import "
                        "nicht an.")
             .arg(archive)},
        // The directory names the entry one way, its own header another:
        // which one a program extracts depends on the program.
        {"the entry's header at odds with the directory",
         handmadeZip({{"Plan.DBF", "Tabelle", {}, {}, false, "../Plan.DBF"}, {"Plan.FPT", "Memo"}}),
         QStringLiteral("Das Archiv %1 lässt sich nicht lesen: Das Verzeichnis des Archivs passt nicht zu seinen "
                        "Einträgen.")
             .arg(archive)},
    };
    for (const Case &c : cases) {
        put(QStringLiteral("r.zip"), c.bytes);
        ZipReader reader(archive);
        EXPECT_FALSE(reader.isReadable()) << c.what;
        EXPECT_TRUE(reader.isArchive()) << c.what;
        EXPECT_EQ(reader.error(), c.error) << c.what;
        EXPECT_FALSE(reader.extract({QStringLiteral("Plan.DBF")}, kFolder)) << c.what;
        EXPECT_EQ(folderListing(), QStringList{"r.zip"}) << c.what;
    }
}

TEST(LibzipErrorText, EveryErrorOfTheLibraryIsToldInGerman)
{
    for (int code = ZIP_ER_MULTIDISK; code <= ZIP_ER_CANCELLED; ++code) {
        const QString text = kv::libzipErrorText(code);
        EXPECT_FALSE(text.contains(QStringLiteral("Unbekannter"))) << code << ": " << qPrintable(text);
    }
    EXPECT_EQ(kv::libzipErrorText(ZIP_ER_NOPASSWD),
              QStringLiteral("Die Datei ist verschlüsselt, und es ist kein Kennwort angegeben"));
    EXPECT_EQ(kv::libzipErrorText(ZIP_ER_WRONGPASSWD), QStringLiteral("Das Kennwort ist falsch"));
    EXPECT_EQ(kv::libzipErrorText(ZIP_ER_ENCRNOTSUPP),
              QStringLiteral("Das Verschlüsselungsverfahren wird nicht unterstützt"));
    EXPECT_EQ(kv::libzipErrorText(4711), QStringLiteral("Unbekannter Fehler der ZIP-Bibliothek (Nummer 4711)"));
}

TEST_F(ZipTest, DamagedEntriesAreReportedAndLeaveNothingBehind)
{
    struct Case
    {
        const char *what;
        HandmadeEntry entry;
        QString error;
    };
    const QString damaged = QStringLiteral("Die Datei a.dbf im Archiv C:\\TAUSCH\\damaged.zip ist beschädigt");
    const QList<Case> cases{
        {"wrong checksum", {"a.dbf", "0123456789", 0x12345678u}, damaged + QStringLiteral(": die Prüfsumme stimmt nicht.")},
        {"longer than stated", {"a.dbf", "0123456789", std::nullopt, 3u},
         damaged + QStringLiteral(": sie ist länger als angegeben.")},
        {"shorter than stated", {"a.dbf", "0123456789", std::nullopt, 50u}, damaged},
    };
    for (const Case &c : cases) {
        put(QStringLiteral("damaged.zip"), handmadeZip({{"b.fpt", "good"}, c.entry}));
        ZipReader reader(kFolder + QStringLiteral("damaged.zip"));
        if (reader.isReadable()) {
            EXPECT_FALSE(reader.extract({QStringLiteral("b.fpt"), QStringLiteral("a.dbf")}, kFolder)) << c.what;
        }
        EXPECT_TRUE(reader.error().startsWith(c.error)) << c.what << ": " << qPrintable(reader.error());
        EXPECT_EQ(folderListing(), QStringList{"damaged.zip"}) << c.what;
    }

    put(QStringLiteral("damaged.zip"), handmadeZip({{"b.fpt", "good"}}));
    ZipReader reader(kFolder + QStringLiteral("damaged.zip"));
    EXPECT_FALSE(reader.extract({QStringLiteral("a.dbf")}, kFolder));
    EXPECT_EQ(reader.error(), QStringLiteral("Die Datei a.dbf ist nicht im Archiv C:\\TAUSCH\\damaged.zip."));

    put(QStringLiteral("table.ped"), sampleBytes(2));
    const ZipReader table(kFolder + QStringLiteral("table.ped"));
    EXPECT_EQ(table.error(), QStringLiteral("Die Datei C:\\TAUSCH\\table.ped ist kein ZIP-Archiv."));
    EXPECT_FALSE(table.isArchive());
}

} // namespace
