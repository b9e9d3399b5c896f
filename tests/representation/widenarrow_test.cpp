// The wide/narrow page "breite/schmale Darst." in the real window: which
// halves the owner's state switches on, the thumbnails of the blocks as the
// support path finds their drawings, the block and line-type choices, and the
// page without the drawing-thumbnail control.

#include "representationfixture.h"

#include "catalogue/services/designationtable.h"
#include "representation/wdtaobjverwdarstellungbs.h"

#include "frame/myshellwindow.h"
#include "gui/mytabcontrol.h"
#include "settings/isenabled.h"

#include "cadsim/acadapplication.h"
#include "platform/automation/automationref.h"
#include "platform/automation/progidregistry.h"
#include "platform/cadcontrols/controlsite.h"
#include "platform/cadcontrols/dwgthumbnailwidget.h"
#include "xbase/table.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {

namespace field = catalogue::field;

// Keys for the fixture's designations. The number passed with each in the constructor is its kind
// (0 for the group, 1 for the areas, 2 for the line), and the string is its mode. The trailing
// comments say where prepare puts their blocks.
const QString kGroup = QStringLiteral("46000");
const QString kBsFl = QStringLiteral("46110");   // b/w wide and narrow form: BAUM1, in the second folder
const QString kBsBs = QStringLiteral("46120");   // both: LINDE in the first folder, a block in none
const QString kFlBs = QStringLiteral("46130");   // colour only
const QString kRsRs = QStringLiteral("46140");   // an edge signature: not this page's
const QString kLine = QStringLiteral("46150");   // a line
// Same mode as kBsBs, but prepare writes no fields for it, so its halves come on while both
// thumbnails stay empty.
const QString kBsBare = QStringLiteral("46160"); // BS_BS without blocks

// window.page() counts one higher than these tab indexes: the edge page is tab 5 and page(6), and
// the wide page is tab 7 and page(8).
constexpr int kEdgeTab = 5;    // 0-based index of "Randsignaturen"
constexpr int kWideTab = 7;    // of "breite/schmale Darst."
constexpr int kSectionTab = 8; // of "Randsign. mit Polylinie"

// Windows path of the control file. openWithoutTheControl either writes it through the prefix or
// removes its host copy, and that decides whether the missing-file box comes before the
// registration warning.
const QString kControlFile = QStringLiteral("C:\\ZONARA\\DBK\\dwgthumbnail.ocx");

class WideNarrowTest : public RepresentationTest
{
protected:
    WideNarrowTest()
    {
        addDesignation(kGroup, 0, QString());
        addDesignation(kBsFl, 1, QStringLiteral("BS_FL"));
        addDesignation(kBsBs, 1, QStringLiteral("BS_BS"));
        addDesignation(kFlBs, 1, QStringLiteral("FL_BS"));
        addDesignation(kRsRs, 1, QStringLiteral("RS_RS"));
        addDesignation(kLine, 2, QStringLiteral("MARKI6"));
        addDesignation(kBsBare, 1, QStringLiteral("BS_BS"));
    }

    // Must run before the window opens so that its first record load already finds the drawing and
    // the fields. The simulated CAD's active document is saved as Linde.dwg into folder A, and the
    // thumbnail later reports it as kFolderA + "\LINDE.DWG". putFields writes the block and
    // line-type fields of three records.
    void prepare()
    {
        prepareSupportPath();
        kv::AutomationRef(cad->application())
            .getObject(QStringLiteral("ActiveDocument"))
            .call(QStringLiteral("SaveAs"), {kFolderA + QStringLiteral("\\Linde.dwg")});
        putFields(kBsFl, {{"RS_BLK", "BAUM1"}, {"BS_LIN_SW", "DASHED"}});
        putFields(kBsBs, {{"RS_BLK", "LINDE"}, {"RS_BLK_F", "FEHLT"}, {"BS_LIN_F", "HIDDEN"}});
        putFields(kRsRs, {{"RS_BLK", "BAUM1"}});
    }

    // Opens the window on the BS tab and gives one tick, so the halves and tab marks already match
    // the record. A null window is returned as it is for the caller's ASSERT.
    WDTAOBJVERW *openWidePage(MYSHELLWINDOW &shell, const QString &key)
    {
        prepare();
        WDTAOBJVERW *window = openOn(shell, key, QStringLiteral("BS"));
        if (window)
            window->CHKPBSAVE(); // the timer's tick
        return window;
    }

    static WDTAOBJVERWDARSTELLUNGBS *widePage(const WDTAOBJVERW &window)
    {
        // qobject_cast yields null when page 8 is not the wide page, so a wrong index fails the
        // callers' ASSERT_TRUE(page) rather than a bad cast.
        return qobject_cast<WDTAOBJVERWDARSTELLUNGBS *>(window.page(8));
    }

    static cadcontrols::ControlSite *site(const QWidget &page, const char *name)
    {
        return control<cadcontrols::ControlSite>(page, name);
    }

    // The drawing a half's thumbnail shows; "-" when the site holds no control.
    static QString shownDrawing(const QWidget &page, const char *name)
    {
        // control<T>() gives null when the site holds no control. An empty name instead means a
        // control showing no drawing, as for a block found in no folder.
        const auto *thumbnail = site(page, name)->control<cadcontrols::DwgThumbnailWidget>();
        return thumbnail ? thumbnail->DwgFileName() : QStringLiteral("-");
    }

    // Opens the page with the thumbnail control unregistered, the control file there or not.
    void openWithoutTheControl(bool controlFile);

    // Joins caption and text with ": " so the boxes below can be compared as whole strings, in
    // order.
    QStringList messageTexts() const
    {
        QStringList texts;
        for (const kv::MessageRequest &request : ui.messages())
            texts.append(request.caption + QStringLiteral(": ") + request.text);
        return texts;
    }
};

// Each case selects a record and ticks once. The last case returns to kBsFl to show that the
// halves come back, and no case writes the record.
TEST_F(WideNarrowTest, TheHalvesFollowTheKindAndTheBsFlags)
{
    const struct
    {
        QString key;
        QString sw;
        QString colour;
    } cases[] = {
        {kBsFl, "an", "aus"}, {kGroup, "aus", "aus"}, {kFlBs, "aus", "an"}, {kBsBs, "an", "an"},
        {kRsRs, "aus", "aus"}, {kLine, "aus", "aus"}, {kBsFl, "an", "aus"},
    };
    run([&](MYSHELLWINDOW &shell) {
        WDTAOBJVERW *window = openWidePage(shell, kBsFl);
        ASSERT_TRUE(window);
        WDTAOBJVERWDARSTELLUNGBS *page = widePage(*window);
        ASSERT_TRUE(page);
        EXPECT_TRUE(page->windowTitle().isEmpty());
        EXPECT_FALSE(ISENABLED(control<QWidget>(*page, "CHKDUMMY")));
        for (const auto &c : cases) {
            SCOPED_TRACE(qPrintable(c.key));
            window->SELECTOBJECT(c.key);
            window->CHKPBSAVE();
            EXPECT_EQ(halfState(*page, kWideSw), c.sw);
            EXPECT_EQ(halfState(*page, kWideColour), c.colour);
            // Tab image 2 when either half is on, else 1. For example, kFlBs (aus/an) gives 2 and
            // kRsRs (aus/aus) gives 1.
            EXPECT_EQ(tabImages(*window).at(kWideTab), c.sw == u"an" || c.colour == u"an" ? 2 : 1);
        }
        EXPECT_FALSE(table(*window).isChanged());
    });
}

TEST_F(WideNarrowTest, EachRecordShowsTheDrawingsOfItsBlocksAsTheSupportPathFindsThem)
{
    run([&](MYSHELLWINDOW &shell) {
        WDTAOBJVERW *window = openWidePage(shell, kBsFl);
        ASSERT_TRUE(window);
        WDTAOBJVERWDARSTELLUNGBS *page = widePage(*window);
        ASSERT_TRUE(page);
        // Loading a record must not move the focus into the block field; only a choice does, as
        // the next test checks.
        EXPECT_NE(window->focusWidget(), control<QWidget>(*page, "RS_BLK")) << "a record load leaves the focus";
        // BAUM1 is not in folder A, so the search goes on to folder B. The name comes back upper
        // case with .DWG.
        EXPECT_EQ(shownDrawing(*page, "OCXSW"), kFolderB + QStringLiteral("\\BAUM1.DWG"));
        EXPECT_FALSE(site(*page, "OCXSW")->control<cadcontrols::DwgThumbnailWidget>()->picture().isNull());
        // Empty rather than "-": the colour site holds its control, but kBsFl has no colour block.
        EXPECT_EQ(shownDrawing(*page, "OCXF"), QString());
        EXPECT_EQ(control<QLineEdit>(*page, "BS_LIN_SW")->text(), QStringLiteral("DASHED"));

        // From one BS area to another: the halves as they were, both thumbnails anew.
        window->SELECTOBJECT(kBsBs);
        EXPECT_EQ(shownDrawing(*page, "OCXSW"), kFolderA + QStringLiteral("\\LINDE.DWG"));
        EXPECT_EQ(shownDrawing(*page, "OCXF"), QString()) << "FEHLT lies in no folder";
        EXPECT_EQ(control<QLineEdit>(*page, "RS_BLK_F")->text(), QStringLiteral("FEHLT"));
        // The tick comes before kBsBare is chosen, so its thumbnail empties on the selection
        // alone, with no second tick.
        window->CHKPBSAVE();
        window->SELECTOBJECT(kBsBare);
        EXPECT_EQ(shownDrawing(*page, "OCXSW"), QString());
        EXPECT_EQ(halfState(*page, kWideSw), QStringLiteral("an"));
        EXPECT_EQ(halfState(*page, kWideColour), QStringLiteral("an"));
        EXPECT_FALSE(table(*window).isChanged());
    });
}

// Each chooser answer is scripted before its click. ScriptedChoosers records every call, whether
// answered or cancelled, and the count is checked at the end.
TEST_F(WideNarrowTest, TheChoicesTakeWhatTheyShouldAndRefreshTheirThumbnail)
{
    run([&](MYSHELLWINDOW &shell) {
        WDTAOBJVERW *window = openWidePage(shell, kBsBare);
        ASSERT_TRUE(window);
        WDTAOBJVERWDARSTELLUNGBS *page = widePage(*window);
        ASSERT_TRUE(page);
        // The window's record buffer: choices land here, while storedValue reads what is saved.
        xbase::Table &record = table(*window);

        // Trailing blanks as the chooser returns them: looked up without them.
        choosers.answerDrawing(QStringLiteral("BAUM1  "));
        click(control<QPushButton>(*page, "PBSUCHESW"));
        EXPECT_EQ(control<QLineEdit>(*page, "RS_BLK")->text(), QStringLiteral("BAUM1"));
        EXPECT_EQ(record.valueTrimmed(field::RS_BLK).toString(), QStringLiteral("BAUM1"));
        EXPECT_EQ(shownDrawing(*page, "OCXSW"), kFolderB + QStringLiteral("\\BAUM1.DWG"));
        EXPECT_EQ(shownDrawing(*page, "OCXF"), QString()) << "the other half is not touched";
        EXPECT_EQ(window->focusWidget(), control<QWidget>(*page, "RS_BLK")) << "the choice takes the focus";

        // A block in no folder: stored, no picture.
        choosers.answerDrawing(QStringLiteral("FEHLT"));
        click(control<QPushButton>(*page, "PBSUCHESW"));
        EXPECT_EQ(record.valueTrimmed(field::RS_BLK).toString(), QStringLiteral("FEHLT"));
        EXPECT_EQ(shownDrawing(*page, "OCXSW"), QString());
        EXPECT_TRUE(site(*page, "OCXSW")->control<cadcontrols::DwgThumbnailWidget>()->picture().isNull());

        // A name longer than the field: refused with a message, nothing changes.
        const qsizetype boxes = ui.messages().size();
        // Ok is queued for the refusal box that the overlong name raises.
        ui.answerMessage(kv::MessageAnswer::Ok);
        // 41 characters is more than RS_BLK takes, so the field keeps FEHLT and exactly one box is
        // added.
        choosers.answerDrawing(QString(41, u'X'));
        click(control<QPushButton>(*page, "PBSUCHESW"));
        EXPECT_EQ(record.valueTrimmed(field::RS_BLK).toString(), QStringLiteral("FEHLT"));
        EXPECT_EQ(ui.messages().size(), boxes + 1);

        // Cancelled: nothing changes.
        click(control<QPushButton>(*page, "PBSUCHEF"));
        // No drawing answer was queued, so this chooser counts as cancelled and RS_BLK_F stays
        // empty.
        EXPECT_EQ(record.valueTrimmed(field::RS_BLK_F).toString(), QString());
        choosers.answerDrawing(QStringLiteral("LINDE"));
        click(control<QPushButton>(*page, "PBSUCHEF"));
        EXPECT_EQ(record.valueTrimmed(field::RS_BLK_F).toString(), QStringLiteral("LINDE"));
        // LINDE lies in folder A from prepare, and only the colour thumbnail is refreshed.
        EXPECT_EQ(shownDrawing(*page, "OCXF"), kFolderA + QStringLiteral("\\LINDE.DWG"));
        EXPECT_EQ(window->focusWidget(), control<QWidget>(*page, "RS_BLK_F")) << "into the block chosen";

        // Line types: one character is no choice.
        const struct
        {
            const char *button;
            QString answer;
            QStringView field;
            QString stored;
        } lineTypes[] = {
            {"PBSUCHELTP_SW", " x ", field::BS_LIN_SW, ""},
            {"PBSUCHELTP_SW", "DASHED", field::BS_LIN_SW, "DASHED"},
            {"PBSUCHELTP_F", "", field::BS_LIN_F, ""},
            {"PBSUCHELTP_F", "HIDDEN", field::BS_LIN_F, "HIDDEN"},
        };
        for (const auto &c : lineTypes) {
            SCOPED_TRACE(qPrintable(c.answer));
            // The empty answer queues nothing, which cancels as PBSUCHEF did above. " x " trims to
            // one character and is refused, so BS_LIN_SW stays empty until DASHED.
            if (!c.answer.isEmpty())
                choosers.answerList(c.answer);
            click(control<QPushButton>(*page, c.button));
            EXPECT_EQ(record.valueTrimmed(c.field).toString(), c.stored);
        }
        const QList<testsupport::ScriptedChoosers::Call> &calls = choosers.calls();
        // Nine calls: five drawing choosers (BAUM1, FEHLT, the 41 X, the cancel, LINDE) and four
        // line-type lists, so index 5 is the first list.
        ASSERT_EQ(calls.size(), 9);
        EXPECT_EQ(calls.at(0).owner, page);
        // The drawing chooser is offered the support path's folders, A before B.
        EXPECT_EQ(calls.at(0).texts, (QStringList{kFolderA, kFolderB}));
        EXPECT_EQ(calls.at(5).title, QStringLiteral("Linientyp wählen..."));
        // The line-type list offers exactly the window's LINETYPES, under its own title.
        EXPECT_EQ(calls.at(5).texts, window->LINETYPES());
        EXPECT_EQ(storedValue(kBsBare, field::RS_BLK).toString(), QString()) << "the page never saves";
    });
}

// Without the thumbnail control the page tells the user once, after the
// control file's own warning when that file is missing, and works on.
void WideNarrowTest::openWithoutTheControl(bool controlFile)
{
    // Caption and text of the registration box, joined the way messageTexts joins them; the
    // caption ends before the first ": ".
    const QString warning =
        QStringLiteral("DWG-Voransicht - Systemfehler: Die Voransicht für Zeichnungen kann nicht angezeigt werden!\r\n"
                       "Das erforderliche OCX-Control ist nicht in der Windows-Registrierungsdatenbank eingetragen\r\n"
                       "Hinweis zur Fehlerbehebung:\r\n"
                       "Öffnen Sie eine MS-DOS-Eingabeaufforderung, wechseln Sie in das Verzeichnis C:\\ZONARA\\DBK\\ "
                       "und geben Sie folgenden Befehl ein:\r\n"
                       "'regsvr32 dwgthumbnail.ocx' und drücken Sie dann die Eingabe-Taste\r\n"
                       "Wenn Sie die Voransicht dennoch nicht anzeigen können, installieren Sie bitte Zonara neu");
    const QString missingFile = QStringLiteral("ActiveX-Control: C:\\ZONARA\\DBK\\dwgthumbnail.ocx ist nicht "
                                               "vorhanden!\r\nBitte installieren Sie Zonara neu!");
    // Unregistered before run, so the page cannot create its thumbnail control while the window
    // builds.
    kv::ProgIdRegistry::instance().unregisterClass(cadcontrols::kThumbnailClassId);
    run([&](MYSHELLWINDOW &shell) {
        // With the file present, only the registration warning comes; without it, the missing-file
        // box comes first.
        if (controlFile)
            prefix.writeFile(kControlFile, "OCX");
        else
            QFile::remove(prefix.host(kControlFile));
        // One Ok is queued per box the open will raise: one with the file, two without.
        ui.answerMessage(kv::MessageAnswer::Ok);
        if (!controlFile)
            ui.answerMessage(kv::MessageAnswer::Ok);
        const qsizetype before = ui.messages().size();
        WDTAOBJVERW *window = openWidePage(shell, kBsFl);
        ASSERT_TRUE(window);
        WDTAOBJVERWDARSTELLUNGBS *page = widePage(*window);
        ASSERT_TRUE(page);
        const QStringList expected = controlFile ? QStringList{warning} : QStringList{missingFile, warning};
        // mid(before) leaves out boxes from earlier steps and demands exactly these boxes in this
        // order.
        EXPECT_EQ(messageTexts().mid(before), expected);
        EXPECT_EQ(ui.messages().last().owner, page);
        // "-" on both sites: neither holds a control.
        EXPECT_EQ(shownDrawing(*page, "OCXSW"), QStringLiteral("-"));
        EXPECT_EQ(shownDrawing(*page, "OCXF"), QStringLiteral("-"));

        // The page works on: choices are stored, records change, no further box.
        const qsizetype shown = ui.messages().size();
        choosers.answerDrawing(QStringLiteral("LINDE"));
        click(control<QPushButton>(*page, "PBSUCHESW"));
        EXPECT_EQ(table(*window).valueTrimmed(field::RS_BLK).toString(), QStringLiteral("LINDE"));
        // A group and then a BS_BS record, each with its tick, turn the halves off and on again
        // without raising the warning a second time.
        window->SELECTOBJECT(kGroup);
        window->CHKPBSAVE();
        window->SELECTOBJECT(kBsBs);
        window->CHKPBSAVE();
        EXPECT_EQ(halfState(*page, kWideSw), QStringLiteral("an")) << "the thumbnails come with their halves";
        EXPECT_EQ(halfState(*page, kWideColour), QStringLiteral("an"));
        EXPECT_EQ(ui.messages().size(), shown);
    });
}

TEST_F(WideNarrowTest, WithoutTheThumbnailControlThePageWarnsOnceAndWorksWithoutThumbnails)
{
    openWithoutTheControl(true);
}

TEST_F(WideNarrowTest, WithoutTheControlFileItsWarningComesFirst)
{
    openWithoutTheControl(false);
}

// Registered by the second attempt: no warning, yet both thumbnails are off
// and the colour one stays without a control.
TEST_F(WideNarrowTest, AControlThatComesOnlyOnTheSecondAttemptLeavesTheColourThumbnailEmpty)
{
    // The first attempt of this page fails, whatever other pages embed before it.
    bool failed = false;
    // The factory fails once, on the first request made after a widget named OCXSW exists.
    // Controls that other pages create earlier succeed, and so does every request after the
    // failure.
    kv::ProgIdRegistry::instance().registerClass(
        cadcontrols::kThumbnailClassId, {cadcontrols::kThumbnailProgId}, [&]() -> QObject * {
            const QWidgetList widgets = QApplication::allWidgets();
            const bool pageBuilt = std::any_of(widgets.begin(), widgets.end(),
                                               [](const QWidget *w) { return w->objectName() == u"OCXSW"; });
            if (pageBuilt && !failed) {
                failed = true;
                return nullptr;
            }
            return new cadcontrols::DwgThumbnailWidget;
        });
    run([&](MYSHELLWINDOW &shell) {
        // The control file exists, so no missing-file box can come, and no answer is queued
        // because no box is expected.
        prefix.writeFile(kControlFile, "OCX");
        const qsizetype before = ui.messages().size();
        WDTAOBJVERW *window = openWidePage(shell, kBsBs);
        ASSERT_TRUE(window);
        WDTAOBJVERWDARSTELLUNGBS *page = widePage(*window);
        ASSERT_TRUE(page);
        EXPECT_TRUE(failed);
        EXPECT_EQ(ui.messages().size(), before);
        // OCXSW ends up showing LINDE from folder A, while OCXF holds no control ("-").
        EXPECT_EQ(shownDrawing(*page, "OCXSW"), kFolderA + QStringLiteral("\\LINDE.DWG"));
        EXPECT_EQ(shownDrawing(*page, "OCXF"), QStringLiteral("-"));
    });
}

// The blocks are the edge-signature page's edge blocks, the offset and the
// ideal spacing there the polyline-section page's: the last edit wins and
// shows on the other page when it is chosen, before any save.
TEST_F(WideNarrowTest, SharedFieldsShowTheLastEditOnTheOtherPage)
{
    // All edits go through the record buffer. The wide page's choice shows on the edge page, and
    // the edge page's retyping shows back on the wide page and on the section page, while
    // storedValue keeps what prepare saved.
    run([&](MYSHELLWINDOW &shell) {
        WDTAOBJVERW *window = openWidePage(shell, kBsBs);
        ASSERT_TRUE(window);
        WDTAOBJVERWDARSTELLUNGBS *wide = widePage(*window);
        // page(6) is the edge page, at tab index 5.
        catalogue::CataloguePage *edge = window->page(6);
        ASSERT_TRUE(wide && edge);
        choosers.answerDrawing(QStringLiteral("BAUM1"));
        click(control<QPushButton>(*wide, "PBSUCHESW"));

        window->TABCONTROL()->setCurrentIndex(kEdgeTab);
        EXPECT_EQ(control<QLineEdit>(*edge, "RS_BLK")->text(), QStringLiteral("BAUM1"));
        // FEHLT comes from prepare; it is the same field as the wide page's colour block.
        EXPECT_EQ(control<QLineEdit>(*edge, "RS_BLK_F")->text(), QStringLiteral("FEHLT"));
        retype(control<QLineEdit>(*edge, "RS_BLK_F"), QStringLiteral("LINDE"));
        retype(control<QLineEdit>(*edge, "RS_VSZ"), QStringLiteral("-2"));
        retype(control<QLineEdit>(*edge, "RS_EINH_F"), QStringLiteral("3.5"));

        window->TABCONTROL()->setCurrentIndex(kWideTab);
        EXPECT_EQ(control<QLineEdit>(*wide, "RS_BLK_F")->text(), QStringLiteral("LINDE"));
        // Choosing the tab again refreshes the colour thumbnail from the retyped block, now found
        // in folder A.
        EXPECT_EQ(shownDrawing(*wide, "OCXF"), kFolderA + QStringLiteral("\\LINDE.DWG"));
        window->TABCONTROL()->setCurrentIndex(kSectionTab);
        EXPECT_EQ(control<QLineEdit>(*sectionPage(*window), "RS_VSZ")->text(), QStringLiteral("-2"));
        EXPECT_EQ(control<QLineEdit>(*sectionPage(*window), "RS_EINH_F")->text(), QStringLiteral("3.5"));
        EXPECT_EQ(storedValue(kBsBs, field::RS_BLK_F).toString(), QStringLiteral("FEHLT")) << "not saved";
    });
}

} // namespace
