// The pattern files of the hatch page on the real window: the files of the
// support folders in LSTFILES, the patterns of the chosen file in LSTMUSTER,
// and what a pattern file the page cannot read leaves behind.

#include "hatchfixture.h"

#include "catalogue/services/designationtable.h"

#include "gui/closewindow.h"
#include "frame/myshellwindow.h"
#include "representation/representationpages.h"

#include "acad/acadsetprop.h"
#include "cadsim/cadsystem.h"
#include "platform/cadcontrols/controlsite.h"
#include "platform/cadcontrols/hatchpatternwidget.h"
#include "xbase/table.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QLoggingCategory>
#include <QPushButton>
#include <QRandomGenerator>

namespace {

namespace field = catalogue::field;

// Registered as HA_FL in the constructor; both tests open the hatch page on it.
const QString kHatched = QStringLiteral("45110");

// The debug trace of the representation pages, kept while it lives.
class TraceCapture
{
public:
    // The debug category is enabled first, then a handler keeps only lines of that category; other
    // messages are dropped, not passed on to the previous handler.
    TraceCapture()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("korvanel.representation.debug=true"));
        sLines = &mLines;
        // A capturing lambda cannot become a QtMessageHandler function pointer, so the handler
        // reaches the list through the static sLines.
        mPrevious = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &context, const QString &text) {
            if (sLines && QByteArray(context.category) == "korvanel.representation")
                sLines->append(text);
        });
    }
    // The previous handler is restored before sLines is cleared, so no later message reaches a
    // handler that uses the pointer.
    ~TraceCapture()
    {
        qInstallMessageHandler(mPrevious);
        sLines = nullptr;
        QLoggingCategory::setFilterRules(QString());
    }
    // Returns the lines gathered so far and empties the list, so each check counts only the lines
    // of its own step.
    QStringList takeLines() { return std::exchange(mLines, {}); }

private:
    // Shared by every instance, so only one capture can collect at a time.
    static inline QStringList *sLines = nullptr;
    QStringList mLines;
    QtMessageHandler mPrevious = nullptr;
};

class HatchFilesTest : public HatchPageTest
{
protected:
    HatchFilesTest() { addDesignation(kHatched, 1, QStringLiteral("HA_FL")); }

    // EXPECT_TRUE records a failure but does not stop the test, so a null result is returned for
    // the caller's ASSERT_TRUE.
    WDTAOBJVERW *openHatchPage(MYSHELLWINDOW &shell)
    {
        WDTAOBJVERW *window = openOn(shell, kHatched, QStringLiteral("SCHRAFFUR"));
        EXPECT_TRUE(window && hatchPage(*window));
        return window && hatchPage(*window) ? window : nullptr;
    }
};

TEST_F(HatchFilesTest, EachHeaderIsListedToTheLetterAndAFileThatCannotBeReadListsNothing)
{
    // A valid header followed by 5 MiB of blanks; the case expects no patterns and one trace line.
    QByteArray tooLarge(5 * 1024 * 1024, ' ');
    tooLarge.prepend("*GROSS,zu gross\r\n");
    QByteArray noise(4096, '\0');
    // A fixed seed, so every run writes the same noise bytes.
    QRandomGenerator random(56);
    for (char &byte : noise)
        byte = char(random.bounded(256));
    const struct
    {
        const char *file;
        QByteArray bytes;
        // The trailing blank in a name before a comma is kept ("A " from "*A ,desc"), blanks
        // without a comma are dropped ("B" from "*B  "), and a blank comment leaves the brackets
        // out.
        QStringList shown; // "text|value"
        bool traced = false;
    } cases[] = {
        {"desc.pat", "*A,desc\n0, 0,0, 0,1\n", {"A (desc)|A"}},
        {"blank.pat", "*A ,desc\n", {"A  (desc)|A "}},
        {"bare.pat", "*A,   \n", {"A|A"}},
        {"nocomma.pat", "*A\n0, 0,0, 0,1\n*B  \n", {"A|A", "B|B"}},
        {"crlf.pat", "*X,eins\r\n0, 0,0, 0,1\r\n*Y,zwei\r\n", {"X (eins)|X", "Y (zwei)|Y"}},
        {"umlaut.pat", "*Gr\xfc" "nfl\xe4" "che,f\xfc" "r Gr\xfcnanlagen\r\n",
         {"Grünfläche (für Grünanlagen)|Grünfläche"}},
        {"commas.pat", "*A, eins, zwei,drei \n", {"A (eins, zwei,drei)|A"}},
        {"sorted.pat", "*b,x\n*A,y\n*a,z\n*A,y\n*SCHRAEG,45\n", {"A (y)|A", "A (y)|A", "a (z)|a", "b (x)|b",
                                                                  "SCHRAEG (45)|SCHRAEG"}},
        {"lastline.pat", "*A,x\n0, 0,0, 0,1\n*B,y", {"A (x)|A", "B (y)|B"}},
        {"noheader.pat", "; nur ein Kommentar\n0, 0,0, 0,1\n", {}},
        {"toolarge.pat", tooLarge, {}, true},
        {"noise.pat", noise, {}, true},
    };
    run([&](MYSHELLWINDOW &shell) {
        prepareSupportPath();
        // Every file is written into kFolderA before the window opens, so all of them appear in
        // the file list.
        for (const auto &c : cases)
            writePatternFile(kFolderA, QString::fromLatin1(c.file), c.bytes);
        writePatternFile(kFolderA, QStringLiteral("readonly.pat"), "*FEST,schreibgesch\xfctzt\n");
        ASSERT_TRUE(QFile::setPermissions(prefix.host(kFolderA + QStringLiteral("\\readonly.pat")),
                                          QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        // Written now so it is listed, and removed later before it is chosen.
        writePatternFile(kFolderA, QStringLiteral("gone.pat"), "*WEG,bald weg\n");
        WDTAOBJVERW *window = openHatchPage(shell);
        ASSERT_TRUE(window);
        WDTAOBJVERWSCHRAFF &page = *hatchPage(*window);
        // Started after the window opens, so lines logged while opening are not counted.
        TraceCapture trace;
        for (const auto &c : cases) {
            SCOPED_TRACE(c.file);
            chooseFile(page, QString::fromLatin1(c.file));
            EXPECT_EQ(entries(page, "LSTMUSTER"), c.shown);
            // The chosen path is folder, backslash and file name, even for a file that gives no
            // patterns.
            EXPECT_EQ(page.MUSTERDATEI(), kFolderA + u'\\' + QString::fromLatin1(c.file));
            const QStringList traced = trace.takeLines();
            // A file listed with patterns or no headers logs nothing; only the cases marked traced
            // log exactly one line.
            EXPECT_EQ(traced.size(), c.traced ? 1 : 0) << qPrintable(traced.join(u'\n'));
            if (c.traced && !traced.isEmpty()) {
                EXPECT_TRUE(traced.first().contains(QString::fromLatin1(c.file), Qt::CaseInsensitive));
            }
        }

        // A write-protected file, as on a shared installation, is read.
        chooseFile(page, QStringLiteral("readonly.pat"));
        EXPECT_EQ(entries(page, "LSTMUSTER"), QStringList{"FEST (schreibgeschützt)|FEST"});

        // A file gone since the list was made: no patterns, its path kept.
        ASSERT_TRUE(QFile::remove(prefix.host(kFolderA + QStringLiteral("\\gone.pat"))));
        chooseFile(page, QStringLiteral("gone.pat"));
        EXPECT_TRUE(entries(page, "LSTMUSTER").isEmpty());
        EXPECT_EQ(page.MUSTERDATEI(), kFolderA + QStringLiteral("\\gone.pat"));
        // The missing file logs one line, like the unreadable ones.
        EXPECT_EQ(trace.takeLines().size(), 1);

        // The blank before the comma stays in what is written.
        chooseFile(page, QStringLiteral("blank.pat"));
        pickPattern(page, QStringLiteral("A "));
        // The blank of "A " stays before the comma; valueTrimmed does not remove it.
        EXPECT_EQ(table(*window).valueTrimmed(field::HPNAME).toString(), QStringLiteral("A ,_O"));
        // Picking the pattern changes only the record in the window; the stored value stays empty.
        EXPECT_EQ(storedValue(kHatched, field::HPNAME).toString(), QString()) << "written, not saved";
    });
}

TEST_F(HatchFilesTest, TheFilesOfEverySupportFolderAreListedEachWithItsOwnFolder)
{
    // The folder name contains a blank and a parenthesis, and is later given in the support path
    // without its drive.
    const QString folderC = QStringLiteral("C:\\ZONARA\\SUPPORT\\Muster (alt)");
    run([&](MYSHELLWINDOW &shell) {
        prepareSupportPath();
        ASSERT_TRUE(QDir().mkpath(prefix.host(folderC)));
        writePatternFile(kFolderA, QStringLiteral("GEMEINDE.PAT"), "*KREUZ,aus A\n0, 0,0, 0,1\n90, 0,0, 0,1\n");
        writePatternFile(kFolderA, QStringLiteral("muster.pat"), "*M\n");
        writePatternFile(kFolderA, QStringLiteral("liesmich.txt"), "*KEIN,Muster\n");
        writePatternFile(kFolderB, QStringLiteral("GEMEINDE.PAT"), "*SCHRAEG,aus B\n45, 0,0, 0,1\n");
        writePatternFile(folderC, QStringLiteral("ohne.Pat"), "*O,offen\n0, 0,0, 0,1\n");
        // A missing folder, one without drive and an empty part between the others.
        ACADSETPROP(QStringLiteral("SUPPORTPATH"),
                    QStringList{kFolderA, QStringLiteral("C:\\ZONARA\\FEHLT"), kFolderB + u';',
                                QStringLiteral("\\ZONARA\\SUPPORT\\Muster (alt)")}
                        .join(u';'));
        WDTAOBJVERW *window = openHatchPage(shell);
        ASSERT_TRUE(window);
        WDTAOBJVERWSCHRAFF &page = *hatchPage(*window);
        // kFolderA's GEMEINDE.PAT comes before kFolderB's, following the path order; the .txt file
        // is left out, the ".Pat" file is kept, and the missing folder and the empty part add
        // nothing.
        const QStringList listed{"GEMEINDE.PAT|" + kFolderA + u'\\', "GEMEINDE.PAT|" + kFolderB + u'\\',
                                 "muster.pat|" + kFolderA + u'\\', "ohne.Pat|" + folderC + u'\\'};
        EXPECT_EQ(entries(page, "LSTFILES"), listed);
        EXPECT_EQ(control<QListWidget>(page, "LSTFILES")->currentRow(), -1) << "nothing chosen";

        // A folder holding "(" still shows its pattern.
        chooseFile(page, QStringLiteral("ohne.Pat"));
        pickPattern(page, QStringLiteral("O"));
        const auto *preview = control<cadcontrols::ControlSite>(page, "OLEHATCHSW")
                                  ->control<cadcontrols::HatchPatternWidget>();
        ASSERT_TRUE(preview && preview->shownPattern());
        // The file path and the pattern name in parentheses, read correctly even though the folder
        // itself contains "(".
        EXPECT_EQ(preview->Pattern(), folderC + QStringLiteral("\\ohne.Pat(O)"));
        EXPECT_EQ(preview->shownPattern()->name, QStringLiteral("O"));
        // Clearing and saving the fields that picking a pattern wrote leaves the record unchanged,
        // which the refresh check at the end relies on.
        table(*window).setValue(field::HPNAME, QString());
        table(*window).setValue(field::HPCOLOR, QString());
        table(*window).save();

        // The folder argument chooses between the two files that share a name.
        chooseFile(page, QStringLiteral("GEMEINDE.PAT"), kFolderB);
        EXPECT_EQ(entries(page, "LSTMUSTER"), QStringList{"SCHRAEG (aus B)|SCHRAEG"});
        chooseFile(page, QStringLiteral("GEMEINDE.PAT"), kFolderA);
        EXPECT_EQ(entries(page, "LSTMUSTER"), QStringList{"KREUZ (aus A)|KREUZ"});
        EXPECT_EQ(page.MUSTERDATEI(), kFolderA + QStringLiteral("\\GEMEINDE.PAT"));

        // "Liste aktualisieren" asks the CAD system again: the path as it is
        // now, with a file added since; the patterns shown stay.
        writePatternFile(kFolderB, QStringLiteral("NEU.PAT"), "*N\n");
        // Only the CAD system's path changes here; the page keeps its list until the button is
        // pressed.
        ACADSETPROP(QStringLiteral("SUPPORTPATH"), kFolderB);
        EXPECT_EQ(entries(page, "LSTFILES"), listed) << "not before the button";
        click(control<QPushButton>(page, "PBLISTE"));
        EXPECT_EQ(entries(page, "LSTFILES"),
                  (QStringList{"GEMEINDE.PAT|" + kFolderB + u'\\', "NEU.PAT|" + kFolderB + u'\\'}));
        // The refresh leaves no file chosen but keeps the patterns and path from before.
        EXPECT_EQ(control<QListWidget>(page, "LSTFILES")->currentRow(), -1);
        EXPECT_EQ(entries(page, "LSTMUSTER"), QStringList{"KREUZ (aus A)|KREUZ"});
        EXPECT_EQ(page.MUSTERDATEI(), kFolderA + QStringLiteral("\\GEMEINDE.PAT"));
        EXPECT_FALSE(table(*window).isChanged()) << "the refresh writes nothing";
    });
}

// The opening takes the folders the window read from the CAD system: a CAD
// system that is slow to answer is waited for no longer than without the page.
TEST_F(HatchFilesTest, OpeningAsksTheCadSystemForItsFoldersNoMoreOftenThanTheWindowDoes)
{
    // Counts only calls of SupportPath in the CAD simulator's journal, with case ignored in the
    // member name.
    const auto reads = [this] {
        qsizetype count = 0;
        for (const cadsim::Journal::Entry &entry : cad->journal().entries())
            count += entry.member.compare(u"SupportPath", Qt::CaseInsensitive) == 0 && entry.kind == cadsim::Journal::Kind::Call;
        return count;
    };
    run([&](MYSHELLWINDOW &shell) {
        prepareSupportPath();
        writePatternFile(kFolderA, QStringLiteral("GEMEINDE.PAT"), "*KREUZ\n");
        // Without this registration the window opens without the hatch page, which gives the
        // baseline number of reads.
        catalogue::PageRegistry::instance().remove(u"WDTAOBJVERWSCHRAFF");
        qsizetype before = reads();
        WDTAOBJVERW *placeholder = openOn(shell, kHatched, QStringLiteral("SCHRAFFUR"));
        ASSERT_TRUE(placeholder);
        ASSERT_FALSE(hatchPage(*placeholder));
        const qsizetype withoutPage = reads() - before;
        ASSERT_GT(withoutPage, 0);
        frame::closeWindow(placeholder);
        // The placeholder window is closed and deleted before the page is registered again, so its
        // reads do not mix with the second count.
        deleteClosedWindows();

        representation::registerRepresentationPages();
        before = reads();
        WDTAOBJVERW *window = openHatchPage(shell);
        ASSERT_TRUE(window);
        // Opening with the hatch page makes exactly as many reads as opening without it, and its
        // list still comes from those folders.
        EXPECT_EQ(reads() - before, withoutPage);
        EXPECT_EQ(entries(*hatchPage(*window), "LSTFILES"), QStringList{"GEMEINDE.PAT|" + kFolderA + u'\\'});
    });
}

} // namespace
