// The legend and balance page "Legende/Bilanz" as the user meets it in the
// object-management window: the legend block found on the CAD system's
// support path and previewed, chosen with "...", the two legend boxes, the
// statute text in the memo file and the weightings.

#include "pagesfixture.h"

#include "catalogue/services/dbfestsetz.h"
#include "catalogue/services/designationtable.h"

#include "gui/mytabcontrol.h"
#include "frame/myshellwindow.h"

#include "acad/acadsetprop.h"
#include "acad/wdlgdwgchoice.h"
#include "cadsim/acadapplication.h"
#include "platform/automation/automationref.h"
#include "platform/automation/progidregistry.h"
#include "platform/cadcontrols/controlsite.h"
#include "platform/cadcontrols/dwgthumbnailwidget.h"
#include "xbase/table.h"

#include "typing.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace {

namespace field = catalogue::field;

// Folder A has no trailing backslash and folder B has one. Either way, the expected preview path
// is the folder, a backslash and the file name, as the B cases show. kMissingFolder is on the
// support path but is never created.
const QString kFolderA = QStringLiteral("C:\\ZONARA\\SUPPORT\\A");
const QString kMissingFolder = QStringLiteral("C:\\ZONARA\\FEHLT");
const QString kFolderB = QStringLiteral("C:\\ZONARA\\SUPPORT\\B\\");

// Legend records: area designations with their legend block.
const QString kLinde = QStringLiteral("08110");   // LINDE, in folder A
const QString kEiche = QStringLiteral("08120");   // EICHE, in folder B behind the missing one
const QString kNone = QStringLiteral("08130");    // no block, and its box cleared
const QString kMissing = QStringLiteral("08140"); // a block no folder holds
const QString kRoot = QStringLiteral("08150");    // WURZEL, only at the root of the drive
const QString kBroken = QStringLiteral("08160");  // KAPUTT, a file the preview cannot read

// The six legend records are added before each test; prepare() then fills in their folders,
// drawings and blocks.
class LegendPageTest : public ObjectPagesTest
{
protected:
    LegendPageTest()
    {
        for (const QString &key : {kLinde, kEiche, kNone, kMissing, kRoot, kBroken})
            addDesignation(key, 1, QStringLiteral("HA_FL"));
    }

    // The support folders and their drawings, saved by the CAD system; the
    // legend records with their blocks. For the body of run(), before the window opens.
    void prepare()
    {
        // prefix.host maps the Windows path to the folder the test really writes to.
        for (const QString &folder : {kFolderA, kFolderB})
            ASSERT_TRUE(QDir().mkpath(prefix.host(folder)));
        // The drawings are written through the simulated CAD system's SaveAs, so the files are
        // real drawings that the preview can read.
        const kv::AutomationRef document = kv::AutomationRef(cad->application()).getObject(QStringLiteral("ActiveDocument"));
        // Linde.dwg is in mixed case while its block is "LINDE", so the search must ignore case.
        // WURZEL.DWG sits at the drive root and is on no support folder.
        for (const QString &file : {kFolderA + QStringLiteral("\\Linde.dwg"), kFolderB + QStringLiteral("EICHE.DWG"),
                                    QStringLiteral("C:\\WURZEL.DWG")})
            document.call(QStringLiteral("SaveAs"), {file});
        // The order A, missing, B is the order of the search; the missing folder lies between the
        // two that exist.
        ACADSETPROP(QStringLiteral("SUPPORTPATH"), QStringList{kFolderA, kMissingFolder, kFolderB}.join(u';'));

        const struct
        {
            QString key;
            const char *block;
        } blocks[] = {{kLinde, "LINDE"}, {kEiche, "EICHE"}, {kNone, ""}, {kMissing, "FEHLT"}, {kRoot, "WURZEL"},
                      {kBroken, "KAPUTT"}};
        // Every record gets its block with the block box set. kNone's box is then cleared to "0",
        // and its block stays empty.
        for (const auto &[key, block] : blocks)
            putFields(key, {{"LEGPUTBLK", QStringLiteral("1")}, {"LEGBLOCK", QString::fromLatin1(block)}});
        putFields(kNone, {{"LEGPUTBLK", QStringLiteral("0")}});
    }

    // Opens the window on a key with the legend page in front.
    WDTAOBJVERW *openLegend(MYSHELLWINDOW &shell, const QString &key)
    {
        // prepare() must run before openOn, so that the page finds the folders and blocks when it
        // first shows.
        prepare();
        WDTAOBJVERW *window = openOn(shell, key, QStringLiteral("INFO"));
        // Marks how many messages were shown when the window opened, so that messages() reports
        // only the ones after it.
        mShownBefore = ui.messages().size();
        return window;
    }

    static cadcontrols::DwgThumbnailWidget *thumbnail(const WDTAOBJVERW &window)
    {
        // Null when the thumbnail control is not registered, as in the test without it.
        return legendPage(window)->thumbnail();
    }

    // The messages shown since the window opened: caption and text.
    QStringList messages() const
    {
        QStringList texts;
        for (const kv::MessageRequest &message : ui.messages().mid(mShownBefore))
            texts.append(message.caption + u'|' + message.text);
        return texts;
    }

    // Runs the action once the block-drawing choice that comes next is on screen.
    static void whenBlockChoiceShows(const std::function<void(WDLGDWGCHOICE &)> &action)
    {
        // The zero-delay timer fires inside the modal dialog's own event loop, once the click has
        // opened the dialog, so activeModalWidget is that dialog.
        QTimer::singleShot(0, [action] {
            auto *dialog = qobject_cast<WDLGDWGCHOICE *>(QApplication::activeModalWidget());
            ASSERT_TRUE(dialog);
            action(*dialog);
            // If the action left the dialog open, it is cancelled so that the click that opened it
            // can return.
            if (dialog->isVisible())
                dialog->PBABBRUCH();
        });
    }

    qsizetype mShownBefore = 0;
};

// The system warning a drawing the preview cannot read must produce: caption and text joined by
// "|".
const QString kPreviewWarning =
    QStringLiteral("Systemmeldung|Ungültiges Dateiformat\r\nIch kann die Voransicht nicht anzeigen!");

TEST_F(LegendPageTest, ChoosingThePageShowsTheBlockFromTheSupportFoldersWithTheFocusInItsField)
{
    const struct
    {
        const char *what;
        QString key;
        QString shown;   // the preview's drawing
        bool blockFocus; // the focus in the block field
    } cases[] = {
        {"in the first folder", kLinde, kFolderA + QStringLiteral("\\LINDE.DWG"), true},
        {"behind a missing folder", kEiche, kFolderB + QStringLiteral("\\EICHE.DWG"), true},
        {"no block", kNone, QString(), false},
        {"a block no folder holds", kMissing, QString(), false},
        {"only at the root of the current drive", kRoot, QStringLiteral("\\WURZEL.DWG"), true},
    };
    run([&](MYSHELLWINDOW &shell) {
        // Opens on kNone, so the first case's preview follows a field that was empty before.
        WDTAOBJVERW *window = openLegend(shell, kNone);
        ASSERT_TRUE(window);
        WDTAOBJVERWINFO *page = legendPage(*window);
        ASSERT_TRUE(page && thumbnail(*window));
        for (const auto &c : cases) {
            SCOPED_TRACE(c.what);
            // Leaving the page and choosing it again after SELECTOBJECT is what makes the page
            // look up the block and fill the preview.
            window->TABCONTROL()->setCurrentIndex(0);
            window->SELECTOBJECT(c.key);
            window->TABCONTROL()->setCurrentIndex(10); // the user chooses "Legende/Bilanz"
            EXPECT_EQ(thumbnail(*window)->DwgFileName(), c.shown);
            // The preview has a picture exactly when a drawing was found.
            EXPECT_EQ(thumbnail(*window)->picture().isNull(), c.shown.isEmpty());
            // The preview first follows the name the field showed before: a block
            // found then takes the focus too, so only a found block is asked here.
            if (c.blockFocus) {
                EXPECT_EQ(window->focusWidget(), control<QWidget>(*page, "SLEBLOCK"));
            }
            // The field shows the record's block with trailing blanks trimmed, whether found or
            // not.
            EXPECT_EQ(control<QLineEdit>(*page, "SLEBLOCK")->text(), table(*window).valueTrimmed(field::LEGBLOCK).toString());
        }
        // Neither a missing folder nor a block that no folder holds produces a message.
        EXPECT_EQ(messages(), QStringList());
    });
}

TEST_F(LegendPageTest, TheDotsButtonTakesAChosenBlockAndACancelChangesNothing)
{
    run([&](MYSHELLWINDOW &shell) {
        WDTAOBJVERW *window = openLegend(shell, kEiche);
        ASSERT_TRUE(window);
        WDTAOBJVERWINFO *page = legendPage(*window);
        ASSERT_TRUE(page);
        QPushButton *dots = control<QPushButton>(*page, "PBBLOCK");
        EXPECT_EQ(dots->text(), QStringLiteral("..."));
        const QString eiche = kFolderB + QStringLiteral("\\EICHE.DWG");

        // Cancelled: block, field and preview stay.
        QStringList offered;
        whenBlockChoiceShows([&](WDLGDWGCHOICE &dialog) {
            const auto *list = dialog.findChild<QTreeWidget *>(QStringLiteral("LVDWG"));
            for (int row = 0; row < list->topLevelItemCount(); ++row)
                offered.append(list->topLevelItem(row)->text(0));
            dialog.PBABBRUCH();
        });
        click(dots);
        // The choice offers the drawings of all support folders by name: "EICHE.DWG" from B comes
        // before "Linde.dwg" from A, and WURZEL.DWG at the root is not offered.
        EXPECT_EQ(offered, (QStringList{"EICHE.DWG", "Linde.dwg"}));
        EXPECT_EQ(control<QLineEdit>(*page, "SLEBLOCK")->text(), QStringLiteral("EICHE"));
        EXPECT_EQ(table(*window).valueTrimmed(field::LEGBLOCK).toString(), QStringLiteral("EICHE"));
        EXPECT_EQ(thumbnail(*window)->DwgFileName(), eiche);
        // A cancel must leave the record unchanged, not just showing the same text.
        EXPECT_FALSE(table(*window).isChanged());

        // Chosen: the name in upper case into the field and the record, the preview follows.
        whenBlockChoiceShows([](WDLGDWGCHOICE &dialog) {
            dialog.OCXDWG2CLICK(); // Linde.dwg, the second in name order
            dialog.PBOK();
        });
        click(dots);
        // The file name without its extension, in upper case: Linde.dwg gives LINDE.
        EXPECT_EQ(control<QLineEdit>(*page, "SLEBLOCK")->text(), QStringLiteral("LINDE"));
        EXPECT_EQ(table(*window).valueTrimmed(field::LEGBLOCK).toString(), QStringLiteral("LINDE"));
        EXPECT_EQ(thumbnail(*window)->DwgFileName(), kFolderA + QStringLiteral("\\LINDE.DWG"));
        EXPECT_FALSE(thumbnail(*window)->picture().isNull());
        EXPECT_EQ(storedValue(kEiche, field::LEGBLOCK).toString(), QStringLiteral("EICHE")) << "not saved yet";
        // After the timer's check, the save button is on because the record changed.
        window->CHKPBSAVE();
        EXPECT_TRUE(window->findChild<QPushButton *>(QStringLiteral("PBSAVE"))->isEnabled());
        EXPECT_EQ(messages(), QStringList());
    });
}

// The table would cut the name or store "?" for a character: the legend would
// name a block that does not exist.
TEST_F(LegendPageTest, ADrawingWhoseNameTheBlockFieldCannotHoldIsRefused)
{
    // 41 characters, one more than the 40 the LEGBLOCK field holds according to the expected
    // warning.
    const QString longName = QStringLiteral("STRASSENBEGLEITGRUEN_MIT_BAUMREIHE_NORD_1");
    ASSERT_EQ(longName.size(), 41);
    const struct
    {
        const char *what;
        QString file;
        QString warning;
    } cases[] = {
        {"longer than the field", longName + QStringLiteral(".dwg"),
         QStringLiteral("Objektverwaltung|Der Blockname ") + longName
             + QStringLiteral(" ist zu lang: es hat 41 Zeichen, das Feld LEGBLOCK fasst höchstens 40 Zeichen.\r\n"
                              "Der Block bleibt, wie er ist.")},
        {"a character outside the table's code page", QStringLiteral("ŁĄKA.dwg"),
         QStringLiteral("Objektverwaltung|Das Feld \"Block\" enthält das Zeichen \"Ł\" (U+0141), das die Tabellen "
                        "nicht speichern können.\r\nBitte ersetzen Sie es durch ein Zeichen des Zeichensatzes "
                        "Windows-1252.\r\nDer Block bleibt, wie er ist.")},
    };
    run([&](MYSHELLWINDOW &shell) {
        WDTAOBJVERW *window = openLegend(shell, kEiche);
        ASSERT_TRUE(window);
        WDTAOBJVERWINFO *page = legendPage(*window);
        ASSERT_TRUE(page);
        const kv::AutomationRef document = kv::AutomationRef(cad->application()).getObject(QStringLiteral("ActiveDocument"));
        QStringList expected;
        for (const auto &c : cases) {
            SCOPED_TRACE(c.what);
            // Each odd drawing is saved into folder A so that the choice offers it. The Ok answer
            // is for the warning box that the choice must bring up.
            document.call(QStringLiteral("SaveAs"), {kFolderA + u'\\' + c.file});
            ui.answerMessage(kv::MessageAnswer::Ok);
            whenBlockChoiceShows([&](WDLGDWGCHOICE &dialog) {
                const auto *list = dialog.findChild<QTreeWidget *>(QStringLiteral("LVDWG"));
                const QList<QTreeWidgetItem *> rows = list->findItems(c.file, Qt::MatchExactly);
                ASSERT_EQ(rows.size(), 1);
                // Selects the row the way a mouse press on it would, then confirms.
                dialog.LISTVIEWMOUSEBUTTONDOWN(rows.first());
                dialog.PBOK();
            });
            click(control<QPushButton>(*page, "PBBLOCK"));
            // messages() counts from the window's opening, so the second case expects both
            // warnings.
            expected.append(c.warning);
            EXPECT_EQ(messages(), expected);
            // A refused name changes nothing: field, record, preview and changed state all stay at
            // EICHE.
            EXPECT_EQ(control<QLineEdit>(*page, "SLEBLOCK")->text(), QStringLiteral("EICHE"));
            EXPECT_EQ(table(*window).valueTrimmed(field::LEGBLOCK).toString(), QStringLiteral("EICHE"));
            EXPECT_EQ(thumbnail(*window)->DwgFileName(), kFolderB + QStringLiteral("\\EICHE.DWG"));
            EXPECT_FALSE(table(*window).isChanged());
        }
    });
}

TEST_F(LegendPageTest, TheBlockFieldTakesNoTyping)
{
    run([&](MYSHELLWINDOW &shell) {
        WDTAOBJVERW *window = openLegend(shell, kLinde);
        ASSERT_TRUE(window);
        QLineEdit *block = control<QLineEdit>(*legendPage(*window), "SLEBLOCK");
        EXPECT_TRUE(block->isEnabled());
        block->setFocus();
        // Typing "X" and pressing Backspace must both be ignored, leaving text, record and preview
        // as they were.
        QTest::keyClick(block, Qt::Key_End);
        testsupport::typeText(block, QStringLiteral("X"));
        QTest::keyClick(block, Qt::Key_Backspace);
        EXPECT_EQ(block->text(), QStringLiteral("LINDE"));
        EXPECT_FALSE(table(*window).isChanged());
        EXPECT_EQ(thumbnail(*window)->DwgFileName(), kFolderA + QStringLiteral("\\LINDE.DWG"));
    });
}

TEST_F(LegendPageTest, ClearingABoxSwitchesItsControlsOffAndKeepsItsContent)
{
    run([&](MYSHELLWINDOW &shell) {
        putFields(kLinde, {{"LEGPUTSATZ", QStringLiteral("1")}, {"LEGSATZUNG", QStringLiteral("Satzung")}});
        WDTAOBJVERW *window = openLegend(shell, kLinde);
        ASSERT_TRUE(window);
        WDTAOBJVERWINFO *page = legendPage(*window);
        ASSERT_TRUE(page);
        const QStringList legend{"CHKSATZUNG", "LEGSATZUNG", "CHKBLOCK", "SLEBLOCK", "PBBLOCK", "OCXPREVIEW"};
        // The timer's check sets which controls are on; with both boxes set, everything in the
        // legend list is on.
        window->CHKPBSAVE();
        EXPECT_EQ(enabled(*page, legend), legend);

        // Clearing the two boxes turns off the statute text, the block field and its button, while
        // the boxes themselves and the preview stay on.
        click(control<QCheckBox>(*page, "CHKBLOCK"));
        click(control<QCheckBox>(*page, "CHKSATZUNG"));
        window->CHKPBSAVE();
        EXPECT_EQ(enabled(*page, legend), (QStringList{"CHKSATZUNG", "CHKBLOCK", "OCXPREVIEW"}));
        // The flags drop to "0", but block name, statute text and preview are kept, so setting a
        // box again brings them back.
        EXPECT_EQ(table(*window).value(field::LEGPUTBLK).toString(), QStringLiteral("0"));
        EXPECT_EQ(table(*window).value(field::LEGPUTSATZ).toString(), QStringLiteral("0"));
        EXPECT_EQ(table(*window).valueTrimmed(field::LEGBLOCK).toString(), QStringLiteral("LINDE"));
        EXPECT_EQ(table(*window).value(field::LEGSATZUNG).toString(), QStringLiteral("Satzung"));
        EXPECT_EQ(thumbnail(*window)->DwgFileName(), kFolderA + QStringLiteral("\\LINDE.DWG"));

        // Only the block box is set again: its field and button come back, while the statute text
        // stays off because its box is still cleared.
        click(control<QCheckBox>(*page, "CHKBLOCK"));
        EXPECT_EQ(table(*window).value(field::LEGPUTBLK).toString(), QStringLiteral("1"));
        EXPECT_EQ(enabled(*page, legend), (QStringList{"CHKSATZUNG", "CHKBLOCK", "SLEBLOCK", "PBBLOCK", "OCXPREVIEW"}));
    });
}

TEST_F(LegendPageTest, OnAGroupEverythingIsOffAndComesBackAsTheBoxesSay)
{
    run([&](MYSHELLWINDOW &shell) {
        putFields(kNone, {{"LEGPUTSATZ", QStringLiteral("1")}});
        WDTAOBJVERW *window = openLegend(shell, kLinde);
        ASSERT_TRUE(window);
        WDTAOBJVERWINFO *page = legendPage(*window);
        ASSERT_TRUE(page);
        // On a group, every control of the page is off.
        window->SELECTOBJECT(QStringLiteral("01000"));
        EXPECT_TRUE(page->ALLCONTROLSDISABLED());

        // kNone has its statute box set but its block box cleared, so only the block field, its
        // button and the preview stay off.
        window->SELECTOBJECT(kNone);
        window->CHKPBSAVE();
        const QStringList visible{"TXTRECHT", "RECHT", "TXTRECHT2", "RECHT2", "FTWERTE", "FTWERT1", "WERT1", "FTWERT2",
                                  "WERT2", "FTWERT3", "WERT3", "CHKSATZUNG", "LEGSATZUNG", "CHKBLOCK", "SLEBLOCK",
                                  "PBBLOCK", "OCXPREVIEW"};
        QStringList expected = visible;
        for (const char *off : {"SLEBLOCK", "PBBLOCK", "OCXPREVIEW"})
            expected.removeOne(QString::fromLatin1(off));
        EXPECT_EQ(enabled(*page, visible), expected);
        // What the page hides stays off.
        EXPECT_TRUE(enabled(*page, {"CHKDUMMY", "FTINFO", "BESCHR", "TXT5"}).isEmpty());
    });
}

TEST_F(LegendPageTest, ADamagedDrawingIsReportedOnceAndThePageShowsTheNewRecord)
{
    run([&](MYSHELLWINDOW &shell) {
        WDTAOBJVERW *window = openLegend(shell, kLinde);
        ASSERT_TRUE(window);
        WDTAOBJVERWINFO *page = legendPage(*window);
        ASSERT_TRUE(page);
        // A file that is no drawing, under the block name KAPUTT, in the first support folder. The
        // Ok answer is for the warning that the selection below must show.
        prefix.writeFile(kFolderA + QStringLiteral("\\KAPUTT.DWG"), "keine Zeichnung");
        ui.answerMessage(kv::MessageAnswer::Ok);
        window->SELECTOBJECT(kBroken);
        EXPECT_EQ(messages(), QStringList{kPreviewWarning});
        // The field still shows the record's block, while the preview is left empty with no file
        // name.
        EXPECT_EQ(control<QLineEdit>(*page, "SLEBLOCK")->text(), QStringLiteral("KAPUTT"));
        EXPECT_TRUE(thumbnail(*window)->DwgFileName().isEmpty());
        EXPECT_TRUE(thumbnail(*window)->picture().isNull());

        // The next record shows as usual; coming back tells once more.
        window->SELECTOBJECT(kEiche);
        EXPECT_EQ(thumbnail(*window)->DwgFileName(), kFolderB + QStringLiteral("\\EICHE.DWG"));
        ui.answerMessage(kv::MessageAnswer::Ok);
        // Coming back to the broken record warns again, so two warnings in all.
        window->SELECTOBJECT(kBroken);
        EXPECT_EQ(messages(), (QStringList{kPreviewWarning, kPreviewWarning}));
    });
}

TEST_F(LegendPageTest, WithoutTheThumbnailControlThePageWorksWithoutAPreview)
{
    // Unregistered before the window is built, so the page is created without a thumbnail control;
    // the site OCXPREVIEW still exists but holds none.
    kv::ProgIdRegistry::instance().unregisterClass(cadcontrols::kThumbnailClassId);
    run([&](MYSHELLWINDOW &shell) {
        WDTAOBJVERW *window = openLegend(shell, kLinde);
        ASSERT_TRUE(window);
        WDTAOBJVERWINFO *page = legendPage(*window);
        ASSERT_TRUE(page);
        EXPECT_EQ(page->thumbnail(), nullptr);
        EXPECT_EQ(control<cadcontrols::ControlSite>(*page, "OCXPREVIEW")->control(), nullptr);
        window->SELECTOBJECT(kEiche);
        EXPECT_EQ(control<QLineEdit>(*page, "SLEBLOCK")->text(), QStringLiteral("EICHE"));
        // Without a preview, a found block still puts the focus in the block field, and no message
        // is shown.
        EXPECT_EQ(window->focusWidget(), control<QWidget>(*page, "SLEBLOCK"));
        EXPECT_EQ(messages(), QStringList());
    });
}

TEST_F(LegendPageTest, AStatuteTextOfThreeLinesIsStoredInTheMemoFileAsTheOtherReadersExpect)
{
    run([&](MYSHELLWINDOW &shell) {
        putFields(kNone, {{"LEGPUTSATZ", QStringLiteral("1")}});
        WDTAOBJVERW *window = openLegend(shell, kNone);
        ASSERT_TRUE(window);
        auto *statute = control<QPlainTextEdit>(*legendPage(*window), "LEGSATZUNG");
        ASSERT_TRUE(statute->isEnabled());
        // The statute field's scroll bar is always shown.
        EXPECT_EQ(statute->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        statute->setFocus();
        testsupport::typeText(statute, QStringLiteral("Grünflächen sind"));
        // Return makes a line break in the editor; the record must hold each break as CR LF, as
        // the expected text shows.
        QTest::keyClick(statute, Qt::Key_Return);
        testsupport::typeText(statute, QStringLiteral("öffentlich zugänglich;"));
        QTest::keyClick(statute, Qt::Key_Return);
        testsupport::typeText(statute, QStringLiteral("Maße in m²."));
        const QString text = QStringLiteral("Grünflächen sind\r\nöffentlich zugänglich;\r\nMaße in m².");
        EXPECT_EQ(table(*window).value(field::LEGSATZUNG).toString(), text);

        table(*window).save();
        EXPECT_EQ(storedValue(kNone, field::LEGSATZUNG).toString(), text);
        // A separate reader sees the raw memo bytes: each umlaut, ß and ² is one byte of the
        // Windows-1252 code page the tables use, and each line break is CR LF.
        DBOBJVERW reader;
        ASSERT_TRUE(catalogue::seekKey(reader, kNone));
        EXPECT_EQ(reader.memoBytes(reader.fieldPos(field::LEGSATZUNG)),
                  QByteArray("Gr\xFC" "nfl\xE4" "chen sind\r\n\xF6" "ffentlich zug\xE4" "nglich;\r\nMa\xDF" "e in m\xB2."));

        // Read back into the page and edited again: each break stays one CR LF.
        window->SELECTOBJECT(kLinde);
        window->SELECTOBJECT(kNone);
        // The editor shows the reloaded breaks as LF, yet after the next edit the record again
        // holds CR LF and no doubled breaks.
        EXPECT_EQ(statute->toPlainText(), QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        statute->setFocus();
        statute->moveCursor(QTextCursor::End);
        testsupport::typeText(statute, QStringLiteral(" Ende"));
        EXPECT_EQ(table(*window).value(field::LEGSATZUNG).toString(), text + QStringLiteral(" Ende"));
    });
}

TEST_F(LegendPageTest, TheWeightingsTakeTheWholeNumbersTheirColumnHolds)
{
    const struct
    {
        const char *typed;
        const char *shown;
        double stored;
    } cases[] = {
        {"85", "85", 85}, {"1234", "123", 123}, {"-7", "-7", -7}, {"-100", "-10", -10}, {"4.5", "45", 45}, {"x", "", 0},
    };
    run([&](MYSHELLWINDOW &shell) {
        WDTAOBJVERW *window = openLegend(shell, kLinde);
        ASSERT_TRUE(window);
        auto *weighting = control<QLineEdit>(*legendPage(*window), "WERT2");
        for (const auto &c : cases) {
            SCOPED_TRACE(c.typed);
            weighting->setFocus();
            weighting->selectAll();
            QTest::keyClick(weighting, Qt::Key_Delete);
            testsupport::typeText(weighting, QString::fromLatin1(c.typed));
            EXPECT_EQ(weighting->text(), QString::fromLatin1(c.shown));
            // The record holds the weighting as a number, compared as a double.
            EXPECT_EQ(table(*window).value(field::WERT2).toDouble(), c.stored);
        }
        // Refused characters are dropped without a message.
        EXPECT_EQ(messages(), QStringList());
    });
}

TEST_F(LegendPageTest, TheFormHasItsControlsAndHidesTheDescription)
{
    run([&](MYSHELLWINDOW &shell) {
        WDTAOBJVERW *window = openLegend(shell, kLinde);
        ASSERT_TRUE(window);
        WDTAOBJVERWINFO *page = legendPage(*window);
        ASSERT_TRUE(page);
        // The size is given in the page's own units, 399 by 173.
        EXPECT_EQ(page->sizeHint(), page->units().size(399, 173));
        EXPECT_EQ(page->windowTitle(), QStringLiteral("Infofenster"));
        EXPECT_EQ(window->TABCONTROL()->tabText(10), QStringLiteral("Legende/Bilanz"));
        const struct
        {
            const char *name;
            const char *text;
            bool shown;
        } labels[] = {
            {"TXTRECHT", "Rechtsgrundlage 1:", true}, {"TXTRECHT2", "Rechtsgrundlage 2:", true},
            {"FTINFO", "&Beschreibung:", false},      {"TXT5", "zusätzliche Informationen", false},
            {"FTWERTE", "&Wertigkeiten", true},       {"FTWERT1", "Wertigkeit 1:", true},
            {"FTWERT2", "Wertigkeit 2:", true},       {"FTWERT3", "Wertigkeit 3:", true},
        };
        for (const auto &[name, text, shown] : labels) {
            EXPECT_EQ(control<QLabel>(*page, name)->text(), QString::fromUtf8(text)) << name;
            // isVisibleTo(page) judges each label against the page alone, whether or not the
            // window itself is on screen.
            EXPECT_EQ(control<QLabel>(*page, name)->isVisibleTo(page), shown) << name;
        }
        EXPECT_FALSE(control<QWidget>(*page, "TXT6")->isVisibleTo(page));
        EXPECT_FALSE(control<QWidget>(*page, "BESCHR")->isVisibleTo(page));
        EXPECT_FALSE(control<QCheckBox>(*page, "CHKDUMMY")->isVisibleTo(page));
        EXPECT_FALSE(control<QCheckBox>(*page, "CHKDUMMY")->isEnabled());
        EXPECT_EQ(control<QCheckBox>(*page, "CHKDUMMY")->text(), QStringLiteral("CheckBox"));
        EXPECT_EQ(control<QCheckBox>(*page, "CHKSATZUNG")->text(), QStringLiteral("Satzungstext einfügen"));
        EXPECT_EQ(control<QCheckBox>(*page, "CHKBLOCK")->text(), QStringLiteral("Block einfügen"));

        // The legal bases and the weightings are bound; the generated accessors go through the field access.
        putFields(kEiche, {{"RECHT", QStringLiteral("§ 9 Abs. 1 Nr. 25 BauGB")}, {"WERT3", 40.0}});
        window->SELECTOBJECT(kEiche);
        EXPECT_EQ(control<QLineEdit>(*page, "RECHT")->text(), QStringLiteral("§ 9 Abs. 1 Nr. 25 BauGB"));
        EXPECT_EQ(control<QLineEdit>(*page, "WERT3")->text(), QStringLiteral("40"));
        // The generated accessors read through the field access: SLEBLOCK gives the block and
        // WERT3 the weighting, 40.
        EXPECT_EQ(page->SLEBLOCK().toString(), QStringLiteral("EICHE"));
        EXPECT_EQ(page->WERT3().toInt(), 40);
        // The setter writes both the control and the record.
        page->RECHT2(QStringLiteral("§ 1a BauGB"));
        EXPECT_EQ(control<QLineEdit>(*page, "RECHT2")->text(), QStringLiteral("§ 1a BauGB"));
        EXPECT_EQ(table(*window).valueTrimmed(field::RECHT2).toString(), QStringLiteral("§ 1a BauGB"));
    });
}

} // namespace
