// The export and import of single designations as the user runs them from
// the key tree's context menu: the files written and read, the boxes shown,
// the records made, and the current folder afterwards.

#include "windowfixture.h"

#include "catalogue/services/dbfestsetz.h"
#include "catalogue/services/dbobjprof.h"
#include "catalogue/services/designationtable.h"
#include "catalogue/window/mnuobjverw.h"

#include "frame/emptyshellmenu.h"

#include "platform/winpath/freespace.h"
#include "platform/winpath/winpath.h"
#include "xbase/createtable.h"
#include "xbase/table.h"
#include "xbase/tablecopy.h"

#include "../../platform/zip/handmadezip.h"

#include <QAction>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace {

// Caption of the export's dialog and boxes; boxes() filters the messages by it.
const QString kExport = QStringLiteral("Festsetzung exportieren");
const QString kImport = QStringLiteral("Festsetzung importieren");
// The work folder, checked for leftover ~zip folders and listed before and after imports.
const QString kWork = QStringLiteral("C:\\ZONARA\\DBK\\");

class Exchange : public ObjectWindowTest
{
protected:
    // Opens the object window through shell menu item 7723; null when no window opened.
    static WDTAOBJVERW *openFromMenu(MYSHELLWINDOW &shell)
    {
        shell.shellMenu()->itemAction(7723)->trigger();
        return openedWindow(shell);
    }

    // Runs a command of the tree's context menu.
    static void contextCommand(const WDTAOBJVERW &window, int item)
    {
        // Triggers an item of the window's MNUOBJVERW; in these tests 20035 brings up the export's
        // save dialog and 20036 the import's open dialog.
        window.findChild<MNUOBJVERW *>()->itemAction(item)->trigger();
    }

    // Maps a Windows-style path into the temporary prefix on the host.
    QString host(const QString &path) const { return prefix.host(path); }

    QStringList listing(const QString &folder) const
    {
        // Names are sorted, hidden ones are included and . and .. are left out, so a leftover
        // hidden folder would show.
        return QDir(host(folder)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    }

    // A failed ASSERT returns only from this helper, not from the test.
    void makeFolder(const QString &folder) const { ASSERT_TRUE(QDir().mkpath(host(folder))); }

    // The entry names of an archive as the zip program's lister gives them.
    QStringList members(const QString &archive) const
    {
        // Needs an unzip program on the search path; -Z1 lists one entry name per line.
        QProcess unzip;
        unzip.start(QStringLiteral("unzip"), {QStringLiteral("-Z1"), host(archive)});
        // Uses the default timeout of waitForFinished; a failure is recorded and the output is
        // read anyway.
        EXPECT_TRUE(unzip.waitForFinished());
        return QString::fromLocal8Bit(unzip.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    }

    // SHA-256 of the whole file, to show that a file kept its bytes; when the open fails, the
    // failure is recorded and empty content is hashed.
    QByteArray digest(const QString &path) const
    {
        QFile file(host(path));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(path);
        return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
    }

    // A designation table of the profile's structure at path with a record
    // per key, copied from designation 01110 and given the key, a name and
    // USERMOD false.
    void makeDesignations(const QString &path, const QStringList &keys) const
    {
        DBOBJVERW profile;
        ASSERT_TRUE(catalogue::seekKey(profile, QStringLiteral("01110")));
        // Copies from the profile positioned on 01110; the new table is then opened exclusively so
        // it can be edited.
        xbase::copyTable(profile, path, 1);
        xbase::Table table;
        table.open(path, xbase::OpenOptions().setShared(false));
        table.goTop();
        // Values of the first record by 1-based field number, copied into each further record.
        const QList<QVariant> first = [&] {
            QList<QVariant> values;
            for (int i = 1; i <= table.fieldCount(); ++i)
                values.append(table.value(i));
            return values;
        }();
        // For example, with keys 01110 and 77777 the first record is changed in place and the
        // second is appended as a copy; both then get their own key, TYPUS and USERMOD.
        for (int k = 0; k < keys.size(); ++k) {
            if (k > 0) {
                table.append();
                for (int i = 1; i <= table.fieldCount(); ++i)
                    table.setValue(i, first.at(i - 1));
            }
            table.setValue(catalogue::field::CODE_NR, keys.at(k));
            table.setValue(catalogue::field::TYPUS, QStringLiteral("Importiert ") + keys.at(k));
            table.setValue(catalogue::field::USERMOD, false);
            table.save();
        }
    }

    // An exchange file made by the zip program from a table pair.
    void zipWithTheZipProgram(const QString &archive, const QStringList &files) const
    {
        // -j stores bare file names without folders and -q keeps the program quiet; an exit code
        // of 0 is required.
        QStringList arguments{QStringLiteral("-j"), QStringLiteral("-q"), host(archive)};
        for (const QString &file : files)
            arguments.append(host(file));
        ASSERT_EQ(QProcess::execute(QStringLiteral("zip"), arguments), 0);
    }

    QByteArray readBytes(const QString &path) const
    {
        QFile file(host(path));
        // Empty bytes when the file cannot be opened, as for a missing file.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The boxes shown under one caption, in the order they appeared.
    QList<kv::MessageRequest> boxes(const QString &caption) const
    {
        QList<kv::MessageRequest> found;
        for (const kv::MessageRequest &request : ui.messages()) {
            if (request.caption == caption)
                found.append(request);
        }
        return found;
    }
};

TEST_F(Exchange, TheExportProposesTheKeyAndWritesEachFormAsChosen)
{
    // A record whose key the save dialog proposes as 12345.FED.
    addDesignation(QStringLiteral("12345"), 1, QStringLiteral("F"), QStringLiteral("Testfläche"));
    struct Case
    {
        const char *chosen;
        int filter;
        QStringList folder;  // what the folder holds afterwards
        QString archive;     // the archive written; empty: none
        bool reported;       // the success box
    } cases[] = {
        {"C:\\EXPORT1\\abc", 1, {"abc.FED"}, QStringLiteral("C:\\EXPORT1\\abc.FED"), true},
        {"C:\\EXPORT2\\abc.fed", 1, {"abc.fed"}, QStringLiteral("C:\\EXPORT2\\abc.fed"), true},
        {"C:\\EXPORT3\\abc", 2, {"abc.DBF", "abc.FPT"}, QString(), false},
    };
    run([&](MYSHELLWINDOW &shell) {
        WDTAOBJVERW *window = openFromMenu(shell);
        ASSERT_TRUE(window);
        window->SELECTOBJECT(QStringLiteral("12345"));
        const QString current = winpath::Environment::instance().currentDir();
        for (const Case &c : cases) {
            const QString chosen = QString::fromUtf8(c.chosen);
            // Each case writes into a folder of its own, so the listing shows only that case's
            // files.
            makeFolder(winpath::folderOf(chosen));
            // The dialog starts elsewhere: the command must give back the folder it found.
            ui.answerFiles({chosen}, c.filter);
            // Only the archive form reports success, so only then is an Ok queued.
            if (c.reported)
                ui.answerMessage(kv::MessageAnswer::Ok);
            // Boxes counted before the command, to tell how many it adds.
            const qsizetype shown = ui.messages().size();
            contextCommand(*window, 20035);

            const kv::FileRequest &request = ui.fileRequests().last();
            EXPECT_EQ(request.mode, kv::FileDialogMode::Save);
            EXPECT_EQ(request.title, kExport);
            // The key with .FED is proposed whatever was chosen before.
            EXPECT_EQ(request.initialName, QStringLiteral("12345.FED"));
            const kv::FileFilter fed{QStringLiteral("Festsetzungs-Export-Datei"), QStringLiteral("*.FED")};
            // The two filter entries are alike; the answer's filter index, 1 or 2, chooses between
            // the archive and the plain table pair, not the label.
            EXPECT_EQ(request.filters, (QList<kv::FileFilter>{fed, fed}));
            EXPECT_EQ(request.filterIndex, 1);

            // abc gets .FED added, abc.fed keeps its own case, and filter 2 writes abc.DBF with
            // its memo abc.FPT instead of an archive.
            EXPECT_EQ(listing(winpath::folderOf(chosen)), c.folder) << c.chosen;
            if (!c.archive.isEmpty())
                EXPECT_EQ(members(c.archive), (QStringList{"abc.DBF", "abc.FPT"})) << c.chosen;
            ASSERT_EQ(ui.messages().size(), shown + (c.reported ? 1 : 0)) << c.chosen;
            if (c.reported)
                EXPECT_EQ(ui.messages().last(),
                          (kv::MessageRequest{window,
                                              QStringLiteral("Ich habe die Festsetzung in die Datei ") + c.archive
                                                  + QStringLiteral(" exportiert."),
                                              kExport, kv::MessageIcon::Warning, kv::MessageButtons::Ok}));
            // The command restores the current folder after each export.
            EXPECT_EQ(winpath::Environment::instance().currentDir(), current);
        }

        // What was written is the designation, one record with its fields.
        xbase::Table pair;
        // The plain pair from the third case is read back read-only.
        pair.open(QStringLiteral("C:\\EXPORT3\\abc.DBF"), xbase::OpenOptions().setReadOnly());
        EXPECT_EQ(pair.recCount(), 1);
        pair.goTop();
        // Character fields come back padded, hence the trimming.
        EXPECT_EQ(pair.value(catalogue::field::CODE_NR).toString().trimmed(), QStringLiteral("12345"));
        EXPECT_EQ(pair.value(catalogue::field::TYPUS).toString().trimmed(), QStringLiteral("Testfläche"));
    });
}

TEST_F(Exchange, AnExportNamedLikeAProfileTableLeavesThatTableAlone)
{
    run([&](MYSHELLWINDOW &shell) {
        // The profile's own table; its base name in kWork is the name exported to below.
        const QString profileTable = GetCurrentProfile(true);
        const QString base = kWork + winpath::fileName(profileTable);
        // Digests taken before the export show afterwards that neither file of the pair changed.
        const QByteArray table = digest(base + QStringLiteral(".DBF"));
        const QByteArray memo = digest(base + QStringLiteral(".FPT"));
        WDTAOBJVERW *window = openFromMenu(shell);
        ASSERT_TRUE(window);
        // Exporting as an archive under the base name of the profile table writes base.FED with
        // two members.
        ui.answerFiles({base}, 1);
        ui.answerMessage(kv::MessageAnswer::Ok);
        contextCommand(*window, 20035);
        EXPECT_EQ(digest(base + QStringLiteral(".DBF")), table);
        EXPECT_EQ(digest(base + QStringLiteral(".FPT")), memo);
        EXPECT_EQ(members(base + QStringLiteral(".FED")).size(), 2);
        EXPECT_FALSE(listing(kWork).join(u' ').contains(QStringLiteral("~zip"))) << "the private folder goes";

        // The plain form over the profile's own pair is refused, naming it; the dialog comes again.
        ui.answerFiles({base}, 2);
        // The plain form would write over the profile's own pair, so it is refused with a box that
        // is answered Ok; the dialog then returns and is cancelled to end the command.
        ui.answerMessage(kv::MessageAnswer::Ok);
        ui.cancelFiles();
        contextCommand(*window, 20035);
        EXPECT_TRUE(ui.messages().last().text.contains(base + QStringLiteral(".DBF"))) << qPrintable(ui.messages().last().text);
        EXPECT_EQ(digest(base + QStringLiteral(".DBF")), table);
    });
}

TEST_F(Exchange, TheReplaceAndRoomQuestionsAndAFolderInTheWay)
{
    // The question asked before writing over an existing name, where %1 is the full path.
    const QString replace = QStringLiteral("Dieser Ordner enthält bereits eine Datei namens %1.\r\n"
                                           "Soll die vorhandene Datei ersetzt werden?");
    run([&](MYSHELLWINDOW &shell) {
        WDTAOBJVERW *window = openFromMenu(shell);
        ASSERT_TRUE(window);
        // A folder sits where the archive would go, so the command asks and then fails to write.
        makeFolder(QStringLiteral("C:\\EXPORT\\taken.FED\\"));
        // A memo file with no table beside it, for the plain-form question.
        prefix.writeFile(QStringLiteral("C:\\EXPORT\\pair.FPT"), "memo of another table");

        // A folder of the name: asked, Yes, then the failure, never the success.
        ui.answerFiles({QStringLiteral("C:\\EXPORT\\taken.FED")}, 1);
        // Answers queued in order: Yes to the replace question, then Ok to the failure box.
        ui.answerMessage(kv::MessageAnswer::Yes);
        ui.answerMessage(kv::MessageAnswer::Ok);
        contextCommand(*window, 20035);
        QList<kv::MessageRequest> shown = boxes(kExport);
        ASSERT_EQ(shown.size(), 2);
        EXPECT_EQ(shown[0].text, replace.arg(QStringLiteral("C:\\EXPORT\\taken.FED")));
        // Three buttons, with No as the default.
        EXPECT_EQ(shown[0].buttons, kv::MessageButtons::YesNoCancel);
        EXPECT_EQ(shown[0].defaultButton, kv::MessageAnswer::No);
        EXPECT_TRUE(shown[1].text.startsWith(QStringLiteral("Ich konnte die Datei C:\\EXPORT\\taken.FED nicht schreiben!")))
            << qPrintable(shown[1].text);

        // The plain form asks about the table it writes when its memo file is there; No shows the dialog again.
        ui.answerFiles({QStringLiteral("C:\\EXPORT\\pair")}, 2);
        // The plain form asks about pair.DBF although only pair.FPT is present; No leaves the memo
        // untouched and shows the dialog again, which is cancelled here.
        ui.answerMessage(kv::MessageAnswer::No);
        ui.cancelFiles();
        contextCommand(*window, 20035);
        shown = boxes(kExport);
        ASSERT_EQ(shown.size(), 3);
        EXPECT_EQ(shown[2].text, replace.arg(QStringLiteral("C:\\EXPORT\\pair.DBF")));
        EXPECT_EQ(readBytes(QStringLiteral("C:\\EXPORT\\pair.FPT")), "memo of another table");

        // Too little room: Yes to another medium shows the dialog again, No ends.
        const winpath::FreeSpaceScope full([](const QString &) { return std::optional<qint64>(999); });
        // Yes to another medium shows the dialog again; the same name is chosen, the room question
        // comes again and No ends the command, which makes two more boxes and five in all.
        ui.answerFiles({QStringLiteral("C:\\EXPORT\\room")}, 1);
        ui.answerMessage(kv::MessageAnswer::Yes);
        ui.answerFiles({QStringLiteral("C:\\EXPORT\\room")}, 1);
        ui.answerMessage(kv::MessageAnswer::No);
        contextCommand(*window, 20035);
        shown = boxes(kExport);
        ASSERT_EQ(shown.size(), 5);
        EXPECT_EQ(shown[4].text, QStringLiteral("Auf dem gewählten Datenträger steht nicht genügend Speicherplatz zur "
                                                "Verfügung.\r\nWollen Sie einen anderen Datenträger wählen?"));
        EXPECT_EQ(shown[4].buttons, kv::MessageButtons::YesNo);
        // Nothing is written when the user gives up for lack of room.
        EXPECT_FALSE(winpath::Environment::instance().exists(QStringLiteral("C:\\EXPORT\\room.FED")));
    });
}

TEST_F(Exchange, AnArchiveOfTheZipProgramIsImportedRecordByRecordThroughTheNewCommand)
{
    run([&](MYSHELLWINDOW &shell) {
        makeFolder(QStringLiteral("C:\\IMPORT\\"));
        // Two records: 01110 is already stored and 77777 is new.
        makeDesignations(QStringLiteral("C:\\IMPORT\\zwei.DBF"), {QStringLiteral("01110"), QStringLiteral("77777")});
        zipWithTheZipProgram(QStringLiteral("C:\\IMPORT\\zwei.FED"),
                             {QStringLiteral("C:\\IMPORT\\zwei.DBF"), QStringLiteral("C:\\IMPORT\\zwei.FPT")});
        // Only the archive stays, so nothing can be read from loose files.
        QFile::remove(host(QStringLiteral("C:\\IMPORT\\zwei.DBF")));
        QFile::remove(host(QStringLiteral("C:\\IMPORT\\zwei.FPT")));
        WDTAOBJVERW *window = openFromMenu(shell);
        ASSERT_TRUE(window);
        const QString current = winpath::Environment::instance().currentDir();
        // Keys before the import, to count what it adds.
        const QStringList before = storedKeys();

        // 01110 is there: the key prompt, given up with No; 77777 is made.
        ui.answerFiles({QStringLiteral("C:\\IMPORT\\zwei.FED")});
        // Queued answers: the file, a cancelled key prompt for 01110 and No to the box that
        // follows, so 01110 is skipped.
        ui.cancelInput();
        ui.answerMessage(kv::MessageAnswer::No);
        contextCommand(*window, 20036);
        const kv::FileRequest &request = ui.fileRequests().last();
        EXPECT_EQ(request.mode, kv::FileDialogMode::Open);
        EXPECT_EQ(request.title, kImport);
        EXPECT_EQ(request.initialName, QStringLiteral("*.FED"));
        EXPECT_EQ(request.filters,
                  (QList<kv::FileFilter>{{QStringLiteral("Festsetzungs-Export-Datei"), QStringLiteral("*.FED")}}));
        // Only 01110 prompts; 77777 is free and is made without asking.
        ASSERT_EQ(ui.prompts().size(), 1);
        // The prompt says why a key is asked for, in the caption of the new command.
        EXPECT_EQ(ui.prompts().first().prompt, QStringLiteral("Ein Objekt mit der Schlüsselnummer 01110 ist bereits "
                                                              "vorhanden!\r\nBitte neue Schlüsselnummer eingeben"));
        EXPECT_EQ(ui.prompts().first().caption, QStringLiteral("Neues Zonara Korvanel 5 - Objekt"));
        EXPECT_EQ(storedKeys().size(), before.size() + 1);
        EXPECT_EQ(storedValue(QStringLiteral("77777"), catalogue::field::TYPUS).toString().trimmed(),
                  QStringLiteral("Importiert 77777"));
        EXPECT_EQ(storedValue(QStringLiteral("77777"), catalogue::field::USERMOD), QVariant(true))
            << "set by the save of the new record";
        // Fields that makeDesignations does not set keep their copied values, MODE among them.
        EXPECT_EQ(storedValue(QStringLiteral("77777"), catalogue::field::MODE),
                  storedValue(QStringLiteral("01110"), catalogue::field::MODE));
        // The window selects the record that was made.
        EXPECT_EQ(currentKey(*window), QStringLiteral("77777"));
        // The current folder is restored after the import as well.
        EXPECT_EQ(winpath::Environment::instance().currentDir(), current);

        // The same file again: both keys are there now; the second gets a new one.
        ui.answerFiles({QStringLiteral("C:\\IMPORT\\zwei.FED")});
        // On the second run both keys clash: the first prompt is cancelled and its box answered
        // No, and the second prompt is answered 77778, which gets the copy of 77777.
        ui.cancelInput();
        ui.answerMessage(kv::MessageAnswer::No);
        ui.answerInput(QStringLiteral("77778"));
        contextCommand(*window, 20036);
        EXPECT_EQ(storedKeys().size(), before.size() + 2);
        EXPECT_EQ(storedValue(QStringLiteral("77778"), catalogue::field::TYPUS).toString().trimmed(),
                  QStringLiteral("Importiert 77777"));
        // Nothing is unpacked next to the archive.
        EXPECT_EQ(listing(QStringLiteral("C:\\IMPORT\\")), QStringList{"zwei.FED"});
        EXPECT_FALSE(listing(kWork).join(u' ').contains(QStringLiteral("~zip"))) << "the private folder goes";
    });
}

TEST_F(Exchange, AForeignTableWithALogicalFieldAsTextAndItsMemoNamedInOtherCaseIsImported)
{
    run([&](MYSHELLWINDOW &shell) {
        makeFolder(QStringLiteral("C:\\IMPORT\\"));
        // A table of two fields only, USERMOD as text: the rest stays empty.
        {
            // Three fields: the key, USERMOD as one-character text and TYPUS as a memo; every
            // other profile field stays empty on import.
            xbase::createTable(QStringLiteral("C:\\IMPORT\\fremd.DBF"),
                               {{QStringLiteral("CODE_NR"), 'C', 10}, {QStringLiteral("USERMOD"), 'C', 1},
                                {QStringLiteral("TYPUS"), 'M', 10}});
            xbase::Table foreign;
            foreign.open(QStringLiteral("C:\\IMPORT\\fremd.DBF"), xbase::OpenOptions().setShared(false));
            foreign.append();
            foreign.setValue(catalogue::field::CODE_NR, QStringLiteral("88888"));
            // The file holds the text F, yet the record is stored with USERMOD true, as in the
            // previous test.
            foreign.setValue(catalogue::field::USERMOD, QStringLiteral("F"));
            foreign.setValue(catalogue::field::TYPUS, QStringLiteral("Aus einem Memo"));
            foreign.save();
        }
        // Its memo file named in other case, as another system may write it.
        ASSERT_TRUE(QFile::rename(host(QStringLiteral("C:\\IMPORT\\fremd.FPT")),
                                  QFileInfo(host(QStringLiteral("C:\\IMPORT\\fremd.DBF"))).path()
                                      + QStringLiteral("/FREMD.fpt")));
        // The memo, now FREMD.fpt beside fremd.DBF, is zipped with the table; the TYPUS read below
        // shows the import finds it despite the other case.
        zipWithTheZipProgram(QStringLiteral("C:\\IMPORT\\fremd.FED"),
                             {QStringLiteral("C:\\IMPORT\\fremd.DBF"), QStringLiteral("C:\\IMPORT\\FREMD.fpt")});
        WDTAOBJVERW *window = openFromMenu(shell);
        ASSERT_TRUE(window);
        ui.answerFiles({QStringLiteral("C:\\IMPORT\\fremd.FED")});
        contextCommand(*window, 20036);
        EXPECT_EQ(storedValue(QStringLiteral("88888"), catalogue::field::TYPUS).toString().trimmed(),
                  QStringLiteral("Aus einem Memo"));
        EXPECT_EQ(storedValue(QStringLiteral("88888"), catalogue::field::USERMOD), QVariant(true));
    });
}

TEST_F(Exchange, HostileAndForeignArchivesImportNothingAndWriteNothingOutside)
{
    run([&](MYSHELLWINDOW &shell) {
        makeFolder(QStringLiteral("C:\\IMPORT\\"));
        // Five archives: one with an entry that steps into the parent folder, one with a third
        // member, one with entries inside a subfolder, one whose DBF is not a table, and one with
        // no table pair at all.
        const QList<QList<HandmadeEntry>> archives{
            {{"../x.DBF", "table"}, {"x.FPT", "memo"}},
            {{"a.DBF", "table"}, {"a.FPT", "memo"}, {"b.TXT", "third"}},
            {{"a/b.DBF", "table"}, {"a/b.FPT", "memo"}},
            {{"a.DBF", "no table at all"}, {"a.FPT", "memo"}},
            {{"a.TXT", "text"}, {"b.TXT", "text"}},
        };
        WDTAOBJVERW *window = openFromMenu(shell);
        ASSERT_TRUE(window);
        const QStringList keys = storedKeys();
        const QStringList work = listing(kWork);
        // The parent of the work folder, so an entry unpacked above kWork would show in its
        // listing.
        const QStringList above = listing(QStringLiteral("C:\\ZONARA\\"));
        const qsizetype shown = ui.messages().size();
        for (int i = 0; i < archives.size(); ++i) {
            const QString file = QStringLiteral("C:\\IMPORT\\h%1.FED").arg(i);
            // Written by handmadeZip, so the entry names reach the import exactly as given.
            prefix.writeFile(file, handmadeZip(archives[i]));
            ui.answerFiles({file});
            // Ok for the refusal box that each archive brings.
            ui.answerMessage(kv::MessageAnswer::Ok);
            contextCommand(*window, 20036);
            // After each archive no key is added and no file is left in kWork or its parent.
            EXPECT_EQ(storedKeys(), keys) << i;
            EXPECT_EQ(listing(kWork), work) << i;
            EXPECT_EQ(listing(QStringLiteral("C:\\ZONARA\\")), above) << i;
            // Each says why in a box of its own, a table the layer cannot read too.
            ASSERT_EQ(ui.messages().size(), shown + i + 1) << i;
            EXPECT_TRUE(ui.messages().last().text.startsWith(QStringLiteral("Ich kann die Datei ") + file
                                                             + QStringLiteral(" nicht importieren!\r\n")))
                << qPrintable(ui.messages().last().text);
        }
        // The import folder holds only the five archives, with nothing unpacked beside them.
        EXPECT_EQ(listing(QStringLiteral("C:\\IMPORT\\")).size(), archives.size());
    });
}

TEST_F(Exchange, TooLittleRoomInTheWorkFolderStopsTheImport)
{
    run([&](MYSHELLWINDOW &shell) {
        makeFolder(QStringLiteral("C:\\IMPORT\\"));
        // 5000 bytes of x, which is not a valid archive; the room message below shows that the
        // room check comes first.
        prefix.writeFile(QStringLiteral("C:\\IMPORT\\gross.FED"), QByteArray(5000, 'x'));
        WDTAOBJVERW *window = openFromMenu(shell);
        ASSERT_TRUE(window);
        // 4999 bytes free, one less than the size of the archive, is already too little.
        const winpath::FreeSpaceScope small([](const QString &) { return std::optional<qint64>(4999); });
        ui.answerFiles({QStringLiteral("C:\\IMPORT\\gross.FED")});
        ui.answerMessage(kv::MessageAnswer::Ok);
        contextCommand(*window, 20036);
        // Exactly one import box appears, and it is the room message.
        ASSERT_EQ(boxes(kImport).size(), 1);
        EXPECT_EQ(boxes(kImport).first().text,
                  QStringLiteral("Auf dem gewählten Datenträger steht nicht genügend Speicherplatz zur Verfügung."));
    });
}

} // namespace
