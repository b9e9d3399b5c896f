// Writing an archive from a list of files: plain names, deflated at the
// highest level, read back by the unzip program and by our reader; a target
// is replaced whole when the archive is complete and left alone otherwise.

#include "runprogram.h"
#include "zipfixture.h"

#include "platform/zip/zipfolder.h"
#include "platform/zip/zipreader.h"
#include "platform/zip/zipwriter.h"

namespace {

QStringList lines(const QByteArray &out)
{
    return QString::fromUtf8(out).split(u'\n', Qt::SkipEmptyParts);
}

TEST_F(ZipTest, TheArchiveHoldsTheFilesUnderTheirPlainNamesDeflated)
{
    const QByteArray table = sampleBytes(300);
    const QByteArray memo = sampleBytes(1);
    put(QStringLiteral("Daten\\Plan.DBF"), table);
    put(QStringLiteral("Memo\\PLAN.FPT"), memo);
    QString why;
    ASSERT_TRUE(kv::writeZip(kFolder + QStringLiteral("plan.ped"),
                             {kFolder + QStringLiteral("DATEN\\plan.dbf"), kFolder + QStringLiteral("memo\\plan.fpt")},
                             &why))
        << qPrintable(why);

    const QString host = prefix.host(kFolder + QStringLiteral("plan.ped"));
    // Stored as the files are spelled on disk.
    EXPECT_EQ(lines(testsupport::runProgram(QStringLiteral("unzip"), {QStringLiteral("-Z1"), host}).out),
              (QStringList{"Plan.DBF", "PLAN.FPT"}));
    // "Defl:X": deflated at the highest level.
    const QStringList verbose = lines(testsupport::runProgram(QStringLiteral("unzip"), {QStringLiteral("-v"), host}).out);
    EXPECT_EQ(verbose.filter(QStringLiteral("Defl:X")).size(), 2) << qPrintable(verbose.join(u'\n'));
    auto inside = [&](const QString &entry) {
        return testsupport::runProgram(QStringLiteral("unzip"), {QStringLiteral("-p"), host, entry}).out;
    };
    EXPECT_EQ(inside(QStringLiteral("Plan.DBF")), table);
    EXPECT_EQ(inside(QStringLiteral("PLAN.FPT")), memo);

    kv::ZipReader reader(kFolder + QStringLiteral("plan.ped"));
    ASSERT_TRUE(reader.isReadable());
    EXPECT_EQ(reader.entries(), (QList<kv::ZipEntry>{{QStringLiteral("Plan.DBF"), table.size()},
                                                     {QStringLiteral("PLAN.FPT"), memo.size()}}));
    const std::unique_ptr<kv::ZipFolder> folder = reader.extract({QStringLiteral("Plan.DBF")}, kFolder);
    ASSERT_TRUE(folder);
    EXPECT_EQ(bytesOf(folder->filePath(QStringLiteral("Plan.DBF"))), table);
}

TEST_F(ZipTest, ATargetIsReplacedWholeOrLeftAsItWas)
{
    put(QStringLiteral("a.dbf"), sampleBytes(5));
    put(QStringLiteral("a.fpt"), sampleBytes(1));
    const QStringList files{kFolder + QStringLiteral("a.dbf"), kFolder + QStringLiteral("a.fpt")};
    const QString target = kFolder + QStringLiteral("x.ped");
    const QString host = prefix.host(target);
    auto listing = [&] {
        return lines(testsupport::runProgram(QStringLiteral("unzip"), {QStringLiteral("-Z1"), host}).out);
    };

    // An archive with a third entry, and a file that is no archive, become the new archive.
    put(QStringLiteral("old.txt"), "old");
    ASSERT_EQ(testsupport::runProgram(QStringLiteral("zip"), {QStringLiteral("-q"), QStringLiteral("-j"), host,
                                                              prefix.host(kFolder + QStringLiteral("a.dbf")),
                                                              prefix.host(kFolder + QStringLiteral("a.fpt")),
                                                              prefix.host(kFolder + QStringLiteral("old.txt"))})
                  .exitCode,
              0);
    ASSERT_EQ(listing().size(), 3);
    ASSERT_TRUE(kv::writeZip(target, files));
    EXPECT_EQ(listing(), (QStringList{"a.dbf", "a.fpt"}));
    put(QStringLiteral("x.ped"), "no archive at all");
    ASSERT_TRUE(kv::writeZip(target, files));
    EXPECT_EQ(listing(), (QStringList{"a.dbf", "a.fpt"}));

    // Failures leave the target's bytes and no temporary file.
    struct Case
    {
        const char *what;
        QString target;
        QStringList files;
        QString why;
    };
    prefix.writeFile(kFolder + QStringLiteral("ordner.ped\\inhalt.txt"), "x");
    const QList<Case> cases{
        {"missing file", target, {files[0], kFolder + QStringLiteral("fehlt.fpt")},
         QStringLiteral("Die Datei C:\\TAUSCH\\fehlt.fpt gibt es nicht.")},
        {"one name twice", target, {files[0], kFolder + QStringLiteral("ordner.ped\\..\\A.DBF")},
         QStringLiteral("Der Name a.dbf kann im Archiv nicht stehen.")},
        {"no files", target, {}, QStringLiteral("Für das Archiv C:\\TAUSCH\\x.ped ist keine Datei angegeben.")},
        {"a folder of that name", kFolder + QStringLiteral("ordner.ped"), files,
         QStringLiteral("C:\\TAUSCH\\ordner.ped ist ein Ordner.")},
    };
    const QByteArray before = bytesOf(target);
    const QStringList folderBefore = folderListing();
    for (const Case &c : cases) {
        QString why;
        EXPECT_FALSE(kv::writeZip(c.target, c.files, &why)) << c.what;
        EXPECT_EQ(why, c.why) << c.what;
        EXPECT_EQ(bytesOf(target), before) << c.what;
        EXPECT_EQ(folderListing(), folderBefore) << c.what;
    }
}

} // namespace
