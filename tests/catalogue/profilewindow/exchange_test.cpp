// Exporting a profile into an ".OED" file in both its forms and importing
// one as a new profile: what is written, what is asked, and what a file that
// cannot be read leaves behind (nothing).

#include "profilewindowfixture.h"

#include "../../platform/zip/handmadezip.h"

#include "xbase/createtable.h"
#include "xbase/table.h"

#include "platform/winpath/freespace.h"
#include "platform/winpath/winpath.h"
#include "platform/winpath/usertempfolder.h"
#include "platform/zip/zipwriter.h"

#include "runprogram.h"

#include <QDir>
#include <QFile>

namespace {

// Both export and import point their dialogs at files in this Windows-style folder. The fixture
// creates its host counterpart before each test.
const QString kExchange = QStringLiteral("C:\\TAUSCH\\");
const QString kExportCaption = QStringLiteral("Objektprofil exportieren");
// The save dialog and the question about free space carry this caption, while the reports and the
// replace question carry kExportCaption.
const QString kShortCaption = QStringLiteral("Objekprofil exportieren");
const QString kImportCaption = QStringLiteral("Objektdaten importieren");
// %1 takes the full Windows path of the chosen file, as in kReplace.arg(taken).
const QString kReplace = QStringLiteral("Dieser Ordner enthält bereits eine Datei namens %1.\r\n"
                                        "Soll die vorhandene Datei ersetzt werden?");
const QString kSpace = QStringLiteral("Auf dem gewählten Datenträger steht nicht genügend Speicherplatz zur Verfügung.");

// Adds exchange-folder setup and helpers for building expected message requests on top of the
// profile window fixture.
class ExchangeTest : public ProfileWindowTest
{
protected:
    // Without this folder on the host, the chosen files under C:\TAUSCH could not be written or
    // pre-seeded.
    ExchangeTest() { QDir().mkpath(prefix.host(kExchange)); }

    // The window with Alt (ZANT0007) marked.
    WDTAOBJEKTPROFIL *windowOnAlt()
    {
        // openWindow can return null; the caller asserts on that, so marking is skipped rather
        // than dereferencing null.
        WDTAOBJEKTPROFIL *window = openWindow();
        if (window)
            mark(*window, QStringLiteral("Alt"));
        return window;
    }

    QByteArray bytesOf(const QString &path) const
    {
        QFile file(prefix.host(path));
        // An unreadable or missing file yields an empty array, so a comparison with "alt" fails
        // instead of throwing.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Writes Alt's table as an archive of the first form.
    void writeArchive(const QString &file) const
    {
        // Zips ZANT0007's table and memo file from the work folder, in that order, giving an
        // importable archive without going through the export dialog.
        ASSERT_TRUE(kv::writeZip(file, {kWork + QStringLiteral("ZANT0007.DBF"), kWork + QStringLiteral("ZANT0007.FPT")}));
    }

    // Tests compare whole requests, so every field matters: Warning icon, Ok unless buttons are
    // given, and no default button unless one is named.
    kv::MessageRequest warning(QWidget *owner, const QString &caption, const QString &text,
                               kv::MessageButtons buttons = kv::MessageButtons::Ok,
                               std::optional<kv::MessageAnswer> defaultButton = {}) const
    {
        return {.owner = owner, .text = text, .caption = caption, .icon = kv::MessageIcon::Warning,
                .buttons = buttons, .defaultButton = defaultButton};
    }
};

// Filter 1 writes a zip archive and filter 2 a plain table copy plus its memo file; each run ends
// in one report box.
TEST_F(ExchangeTest, TheExportWritesTheArchiveOrThePlainPairAndSaysWhatItWrote)
{
    // The plain-form export below writes into this folder, so it must exist first.
    QDir().mkpath(prefix.host(QStringLiteral("C:\\BOEDEN")));
    WDTAOBJEKTPROFIL *window = windowOnAlt();
    ASSERT_TRUE(window);

    // The second argument is the filter the dialog reports as chosen; 1 selects the archive form.
    // The queued Ok answers the final report.
    ui.answerFiles({kExchange + QStringLiteral("Alt.OED")}, 1);
    ui.answerMessage(kv::MessageAnswer::Ok);
    click(*window, "PBEXPORT");
    ASSERT_EQ(ui.fileRequests().size(), 1);
    // The initial name is the marked profile's name plus .OED, and filter 1 is preselected.
    EXPECT_EQ(ui.fileRequests().first(),
              (kv::FileRequest{.owner = window, .mode = kv::FileDialogMode::Save, .title = kShortCaption,
                               .filters = {{QStringLiteral("Objektprofil-Export-Datei"), QStringLiteral("*.OED")},
                                           {QStringLiteral("Objektprofil-Export-Datei (Format 7700q)"),
                                            QStringLiteral("*.OED")}},
                               .filterIndex = 1,
                               .initialName = QStringLiteral("Alt.OED")}));
    EXPECT_EQ(ui.messages().last(),
              warning(window, kExportCaption,
                      QStringLiteral("Ich habe das Objektprofil in die Datei C:\\TAUSCH\\Alt.OED exportiert.")));
    // unzip -Z1 prints only member names, one per line, so the next check proves the archive holds
    // exactly these two entries in this order.
    const testsupport::ProgramOutput listing =
        testsupport::runProgram(QStringLiteral("unzip"), {QStringLiteral("-Z1"), prefix.host(kExchange + QStringLiteral("Alt.OED"))});
    EXPECT_EQ(listing.exitCode, 0);
    EXPECT_EQ(listing.out, "ZANT0007.DBF\nZANT0007.FPT\n");

    // The plain form: a table under the chosen name, its memo file beside it,
    // named after the chosen name's extension alone.
    ui.answerFiles({QStringLiteral("C:\\BOEDEN\\x")}, 2);
    // The chosen name "x" has no extension; the export adds .OED and names the memo file x.FPT.
    ui.answerMessage(kv::MessageAnswer::Ok);
    click(*window, "PBEXPORT");
    EXPECT_EQ(ui.messages().last(),
              warning(window, kExportCaption,
                      QStringLiteral("Die Datei C:\\BOEDEN\\x.OED wurde erstellt.\r\n"
                                     "Bitte beachten Sie, dass Sie bei der Weitergabe Ihres \r\n"
                                     "Objektprofils folgende Dateien berücksichtigen müssen:\r\n\r\n"
                                     "C:\\BOEDEN\\x.OED und \r\nC:\\BOEDEN\\x.FPT")));
    // Exactly two files appear, listed in sorted order.
    EXPECT_EQ(filesIn(QStringLiteral("C:\\BOEDEN")), (QStringList{"x.FPT", "x.OED"}));
    // Records are compared by content, so the copy must match the marked profile's table row for
    // row.
    EXPECT_EQ(records(QStringLiteral("C:\\BOEDEN\\x.OED")), records(kWork + QStringLiteral("ZANT0007")));
    // Two reports and no replace question, because neither target existed before.
    EXPECT_EQ(ui.messages().size(), 2);
}

TEST_F(ExchangeTest, TheExportAsksBeforeReplacingAndWhenTheChosenFileSystemIsShortOfSpace)
{
    WDTAOBJEKTPROFIL *window = windowOnAlt();
    ASSERT_TRUE(window);
    // This file is pre-seeded with the three bytes "alt", so an overwrite can be detected.
    const QString taken = kExchange + QStringLiteral("Alt.OED");
    prefix.writeFile(taken, "alt");
    QDir().mkpath(prefix.host(QStringLiteral("C:\\KLEIN")));
    QStringList asked;
    // While the scope lives, every free-space lookup goes to this lambda. It records the path and
    // reports 100 bytes under C:\KLEIN and a billion elsewhere.
    const winpath::FreeSpaceScope space([&](const QString &path) -> std::optional<qint64> {
        asked.append(path);
        return path.startsWith(QStringLiteral("C:\\KLEIN")) ? 100 : 1'000'000'000;
    });

    // Replace? No: choose again; too little room, another? Yes: choose again;
    // replace? Yes: written.
    ui.answerFiles({taken});
    ui.answerMessage(kv::MessageAnswer::No);
    ui.answerFiles({QStringLiteral("C:\\KLEIN\\Alt.OED")});
    ui.answerMessage(kv::MessageAnswer::Yes);
    ui.answerFiles({taken});
    ui.answerMessage(kv::MessageAnswer::Yes);
    // The last Ok answers the success report. The answers are consumed in queue order, matching
    // the dialog sequence described above.
    ui.answerMessage(kv::MessageAnswer::Ok);
    click(*window, "PBEXPORT");
    // The replace question offers Yes, No and Cancel with No preselected; both times it is asked
    // it must be identical.
    const kv::MessageRequest replace =
        warning(window, kExportCaption, kReplace.arg(taken), kv::MessageButtons::YesNoCancel, kv::MessageAnswer::No);
    // Exactly four boxes: the space question uses the short caption and Yes/No with no default.
    // The export never wrote into C:\KLEIN.
    EXPECT_EQ(ui.messages(),
              (QList<kv::MessageRequest>{
                  replace,
                  warning(window, kShortCaption, kSpace + QStringLiteral("\r\nWollen Sie einen anderen Datenträger wählen?"),
                          kv::MessageButtons::YesNo),
                  replace,
                  warning(window, kExportCaption,
                          QStringLiteral("Ich habe das Objektprofil in die Datei C:\\TAUSCH\\Alt.OED exportiert."))}));
    // The lookup must receive the chosen file's full path; on failure every asked path is printed,
    // joined by commas.
    EXPECT_TRUE(asked.contains(QStringLiteral("C:\\KLEIN\\Alt.OED"))) << qPrintable(asked.join(u','));
    // One dialog for each choice: taken, KLEIN, taken again.
    EXPECT_EQ(ui.fileRequests().size(), 3);
    // After Yes to replace, the old content is gone.
    EXPECT_NE(bytesOf(taken), "alt");

    // Cancel, or No to another choice, ends the export.
    prefix.writeFile(taken, "alt");
    // Restores the old content so the cancelled export can be shown to leave it untouched.
    ui.answerFiles({taken});
    // Cancel on the replace question ends the export with no further dialog.
    ui.answerMessage(kv::MessageAnswer::Cancel);
    click(*window, "PBEXPORT");
    ui.answerFiles({QStringLiteral("C:\\KLEIN\\Alt.OED")});
    // No to choosing another drive ends the export; nothing is written to KLEIN.
    ui.answerMessage(kv::MessageAnswer::No);
    click(*window, "PBEXPORT");
    EXPECT_EQ(bytesOf(taken), "alt");
    EXPECT_EQ(filesIn(QStringLiteral("C:\\KLEIN")), QStringList{});
    // Every queued answer was consumed, so both runs asked exactly the questions queued and no
    // more.
    EXPECT_EQ(ui.pendingAnswers(), 0);
}

TEST_F(ExchangeTest, AnExportThatFailsSaysSoAndLeavesTheFileAsItWas)
{
    WDTAOBJEKTPROFIL *window = windowOnAlt();
    ASSERT_TRUE(window);
    // Each case gives the form to choose, the file picked, and the path the replace question must
    // name.
    struct Case
    {
        const char *what;
        int filter;
        QString file;
        QString replaceNamed;
    };
    // A folder of the chosen name; a plain copy whose memo file's name is a folder.
    QDir().mkpath(prefix.host(kExchange + QStringLiteral("ordner.OED")));
    // y.OED exists as a file, so the plain copy asks before replacing it. Its memo target y.FPT is
    // a folder and cannot be written.
    prefix.writeFile(kExchange + QStringLiteral("y.OED"), "alt");
    QDir().mkpath(prefix.host(kExchange + QStringLiteral("y.FPT")));
    const Case cases[] = {
        {"archive", 1, kExchange + QStringLiteral("ordner.OED"), kExchange + QStringLiteral("ordner.OED")},
        {"plain copy", 2, kExchange + QStringLiteral("y.OED"), kExchange + QStringLiteral("y.OED")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // This snapshot shows that a failed export adds or removes nothing in the folder.
        const QStringList before = filesIn(kExchange);
        ui.answerFiles({c.file}, c.filter);
        // Yes answers the replace question; Ok answers the failure report.
        ui.answerMessage(kv::MessageAnswer::Yes);
        ui.answerMessage(kv::MessageAnswer::Ok);
        click(*window, "PBEXPORT");
        // The next-to-last box is the replace question, because the target name already exists,
        // even as a folder.
        EXPECT_EQ(ui.messages().at(ui.messages().size() - 2).text, kReplace.arg(c.replaceNamed));
        const kv::MessageRequest &result = ui.messages().last();
        // Only the opening of the failure text is fixed; the rest is printed if it differs.
        EXPECT_TRUE(result.text.startsWith(QStringLiteral("Ich konnte die Datei ") + c.file + QStringLiteral(" nicht schreiben!\r\n")))
            << qPrintable(result.text);
        EXPECT_EQ(result.caption, kExportCaption);
        // No leftover or partial files appear beside the target.
        EXPECT_EQ(filesIn(kExchange), before);
    }
    // Even with Yes to replace, the plain copy's failure leaves the old table's bytes in place.
    EXPECT_EQ(bytesOf(kExchange + QStringLiteral("y.OED")), "alt");
}

TEST_F(ExchangeTest, AnImportBecomesAProfileNamedAfterTheFileInEitherForm)
{
    // What the export of Alt wrote.
    WDTAOBJEKTPROFIL *window = windowOnAlt();
    ASSERT_TRUE(window);
    // The real export of Alt in archive form serves as the import's input.
    ui.answerFiles({kExchange + QStringLiteral("Altbestand.OED")}, 1);
    ui.answerMessage(kv::MessageAnswer::Ok);
    click(*window, "PBEXPORT");
    ASSERT_EQ(ui.messages().size(), 1);
    QStringList asked;
    // The lambda only records which paths are checked for space; it always reports plenty.
    const winpath::FreeSpaceScope space([&](const QString &path) -> std::optional<qint64> {
        asked.append(path);
        return 1'000'000'000;
    });

    ui.answerFiles({kExchange + QStringLiteral("Altbestand.OED")});
    // No answer is queued, because a successful first import shows no box.
    click(*window, "PBIMPORT");
    // The open dialog offers a single filter, and its initial name is the wildcard itself.
    EXPECT_EQ(ui.fileRequests().last(),
              (kv::FileRequest{.owner = window, .mode = kv::FileDialogMode::Open, .title = kImportCaption,
                               .filters = {{QStringLiteral("Objektdaten-Export-Datei"), QStringLiteral("*.OED")}},
                               .initialName = QStringLiteral("*.OED")}));
    // The work folder is checked first, then the user's temp folder, and each only once.
    EXPECT_EQ(asked, (QStringList{kWork, winpath::userTempFolder()}))
        << "the new table goes to the work folder, the archive is unpacked in the user's own folder";
    // The profile takes the file's base name, without folder or extension.
    const std::optional<Profile> imported = profile(QStringLiteral("Altbestand"));
    ASSERT_TRUE(imported);
    EXPECT_EQ(imported->info, QStringLiteral("Altbestand (importiert am 14.12.2026)"));
    // The new table takes the counter's next number after Alt's ZANT0007.
    EXPECT_EQ(imported->table, QStringLiteral("ZANT0008"));
    EXPECT_EQ(records(kWork + QStringLiteral("ZANT0008")), records(kWork + QStringLiteral("ZANT0007")));
    EXPECT_EQ(statusText(), QStringLiteral("ZANT0008 wurde erzeugt!"));
    // The imported profile becomes the marked row.
    EXPECT_EQ(markedName(*window), QStringLiteral("Altbestand"));
    EXPECT_EQ(ui.messages().size(), 1) << "no box";

    // Again: the name is taken.
    ui.answerFiles({kExchange + QStringLiteral("Altbestand.OED")});
    // This Ok answers the notice that the name is taken.
    ui.answerMessage(kv::MessageAnswer::Ok);
    click(*window, "PBIMPORT");
    // A taken name gets "1" appended to it.
    EXPECT_EQ(ui.messages().last().text,
              QStringLiteral("Der von Ihnen eingegebene Name ist bereits vorhanden!\r\nIch ändere den Namen zu Altbestand1"));
    ASSERT_TRUE(profile(QStringLiteral("Altbestand1")));
    EXPECT_EQ(profile(QStringLiteral("Altbestand1"))->info, QStringLiteral("Altbestand (importiert am 14.12.2026)"));
    // Each import draws a fresh number, so the second one lands in ZANT0009.
    EXPECT_EQ(records(kWork + QStringLiteral("ZANT0009")), records(kWork + QStringLiteral("ZANT0007")));

    // The plain form, its memo file found without regard to case.
    ASSERT_TRUE(QFile::copy(prefix.host(kWork + QStringLiteral("ZANT0002.DBF")), prefix.host(kExchange + QStringLiteral("Plan.OED"))));
    ASSERT_TRUE(QFile::copy(prefix.host(kWork + QStringLiteral("ZANT0002.FPT")), prefix.host(kExchange + QStringLiteral("plan.fpt"))));
    ui.answerFiles({kExchange + QStringLiteral("Plan.OED")});
    ui.answerMessage(kv::MessageAnswer::Ok); // Plan is taken: Plan1, taken too: Plan12
    ui.answerMessage(kv::MessageAnswer::Ok);
    click(*window, "PBIMPORT");
    ASSERT_TRUE(profile(QStringLiteral("Plan12")));
    EXPECT_EQ(records(kWork + profile(QStringLiteral("Plan12"))->table), records(kWork + QStringLiteral("ZANT0002")));
    // The import's private unpacking folder would carry '~' in its name; none remains in the work
    // folder.
    EXPECT_FALSE(filesIn(kWork).join(u' ').contains(u'~')) << "no private folder stays";
}

TEST_F(ExchangeTest, AFileThatCannotBeReadMakesNoProfileDrawsNoNumberAndWritesNothingOutsideItsPrivateFolder)
{
    // One entry's name leads to the parent folder, so an import that honoured it would write
    // outside its unpacking folder.
    prefix.writeFile(kExchange + QStringLiteral("feindlich.OED"),
                     handmadeZip({{"ZANT0007.DBF", "table"}, {"../x.DBF", "hostile"}, {"ZANT0007.FPT", "memo"}}));
    // An archive with a third entry beside the table pair.
    prefix.writeFile(kExchange + QStringLiteral("drei.OED"), handmadeZip({{"a.DBF", "a"}, {"a.FPT", "b"}, {"c.txt", "c"}}));
    // The pair's names are right, but the table entry is not a table.
    prefix.writeFile(kExchange + QStringLiteral("kaputt.OED"), handmadeZip({{"a.DBF", "keine Tabelle"}, {"a.FPT", "b"}}));
    // Neither an archive nor a table.
    prefix.writeFile(kExchange + QStringLiteral("text.OED"), "keine Tabelle und kein Archiv");
    // A readable archive, imported after the refusals, shows that no number was consumed.
    writeArchive(kExchange + QStringLiteral("Altbestand.OED"));
    WDTAOBJEKTPROFIL *window = openWindow();
    ASSERT_TRUE(window);
    // These snapshots let each refusal be shown to add no profile and leave both folders
    // unchanged.
    const QStringList names = profileNames();
    const QStringList work = filesIn(kWork);
    const QStringList exchange = filesIn(kExchange);
    qsizetype shown = 0;
    for (const char *name : {"feindlich.OED", "drei.OED", "kaputt.OED", "text.OED"}) {
        SCOPED_TRACE(name);
        const QString file = kExchange + QString::fromLatin1(name);
        ui.answerFiles({file});
        ui.answerMessage(kv::MessageAnswer::Ok);
        click(*window, "PBIMPORT");
        // Exactly one new box per refused file, the queued Ok being its answer.
        ASSERT_EQ(ui.messages().size(), ++shown);
        EXPECT_TRUE(ui.messages().last().text.startsWith(QStringLiteral("Ich kann die Datei ") + file
                                                         + QStringLiteral(" nicht importieren!\r\n")))
            << qPrintable(ui.messages().last().text);
        EXPECT_EQ(profileNames(), names);
        EXPECT_EQ(filesIn(kWork), work);
        EXPECT_EQ(filesIn(kExchange), exchange);
        // The marking stays on the profile that was marked when the window opened.
        EXPECT_EQ(markedName(*window), QStringLiteral("Standard"));
    }
    // This is where the parent-folder entry would have landed had it been extracted.
    EXPECT_FALSE(QFileInfo::exists(prefix.host(QStringLiteral("C:\\ZONARA\\x.DBF"))));

    // No refusal drew a number: the next file read takes the one after Alt's.
    ui.answerFiles({kExchange + QStringLiteral("Altbestand.OED")});
    // No Ok is queued: a successful import shows no box.
    click(*window, "PBIMPORT");
    ASSERT_TRUE(profile(QStringLiteral("Altbestand")));
    EXPECT_EQ(profile(QStringLiteral("Altbestand"))->table, QStringLiteral("ZANT0008"));
    EXPECT_EQ(statusText(), QStringLiteral("ZANT0008 wurde erzeugt!"));
}

TEST_F(ExchangeTest, TooLittleRoomInTheWorkFolderEndsTheImport)
{
    writeArchive(kExchange + QStringLiteral("Altbestand.OED"));
    WDTAOBJEKTPROFIL *window = openWindow();
    ASSERT_TRUE(window);
    // Every lookup reports 10 bytes, too little for any table.
    const winpath::FreeSpaceScope space([](const QString &) -> std::optional<qint64> { return 10; });
    ui.answerFiles({kExchange + QStringLiteral("Altbestand.OED")});
    ui.answerMessage(kv::MessageAnswer::Ok);
    const QStringList names = profileNames();
    click(*window, "PBIMPORT");
    // A single space warning, with the import caption and Ok only, and no file dialog beyond the
    // one answered.
    EXPECT_EQ(ui.messages(), QList<kv::MessageRequest>{warning(window, kImportCaption, kSpace)});
    EXPECT_EQ(profileNames(), names);
}

TEST_F(ExchangeTest, ATableWithoutItsMemoFileIsImportedWithoutWritingBesideIt)
{
    // A table with a memo field whose memo file did not come along, on a
    // folder that cannot be written.
    const QString folder = QStringLiteral("C:\\CDROM\\");
    QDir().mkpath(prefix.host(folder));
    // The memo field makes createTable also write Y.FPT, which the remove below relies on.
    const QList<xbase::FieldDef> fields{{QStringLiteral("CODE_NR"), 'C', 20, 0},
                                        {QStringLiteral("TYPUS"), 'C', 60, 0},
                                        {QStringLiteral("LEGSATZUNG"), 'M', 10, 0}};
    xbase::createTable(folder + QStringLiteral("Y.DBF"), fields);
    {
        xbase::Table table;
        table.open(folder + QStringLiteral("Y.DBF"));
        // Two records, neither setting the memo field.
        for (const char *key : {"01110", "01120"}) {
            table.append();
            table.setValue(u"CODE_NR", QString::fromLatin1(key));
            table.setValue(u"TYPUS", QStringLiteral("Wohngebiet"));
        }
        table.close();
    }
    // The expected rows are read while the memo file still exists.
    const QStringList expected = records(folder + QStringLiteral("Y.DBF"));
    ASSERT_TRUE(QFile::remove(prefix.host(folder + QStringLiteral("Y.FPT"))));
    // Only the renamed table stays, as y.OED, with no memo file beside it.
    ASSERT_TRUE(QFile::rename(prefix.host(folder + QStringLiteral("Y.DBF")), prefix.host(folder + QStringLiteral("y.OED"))));
    const QString hostFolder = prefix.host(folder);
    // The owner keeps read and execute access but loses write access, so any attempt to create a
    // memo file beside the table fails.
    ASSERT_TRUE(QFile::setPermissions(hostFolder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));

    WDTAOBJEKTPROFIL *window = openWindow();
    ASSERT_TRUE(window);
    ui.answerFiles({folder + QStringLiteral("y.OED")});
    // No answer is queued: the import must succeed without any box.
    click(*window, "PBIMPORT");
    // Write access is restored before any ASSERT can return early, so the fixture can still remove
    // the folder.
    QFile::setPermissions(hostFolder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ASSERT_TRUE(profile(QStringLiteral("y")));
    EXPECT_EQ(records(kWork + profile(QStringLiteral("y"))->table), expected);
    EXPECT_EQ(statusText(), profile(QStringLiteral("y"))->table + QStringLiteral(" wurde erzeugt!"));
    // Nothing was created beside the imported file.
    EXPECT_EQ(filesIn(folder), QStringList{"y.OED"});
}

} // namespace
