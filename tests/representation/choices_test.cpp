// The shared choices of the pages (block drawing, line type, colour) and the
// shared drawing preview, on a page of the test's own in the real window.

#include "representationfixture.h"

#include "catalogue/pages/drawingpreview.h"
#include "catalogue/services/designationtable.h"

#include "frame/myshellwindow.h"

#include "cadsim/acadapplication.h"
#include "platform/automation/automationref.h"
#include "platform/automation/automationtags.h"
#include "platform/cadcontrols/controlsite.h"
#include "platform/cadcontrols/dwgthumbnailwidget.h"
#include "xbase/table.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <optional>

namespace field = catalogue::field;

// A page with one edit per choice, its "..." button and a preview of its block.
class ChoicePage : public catalogue::CataloguePage
{
    Q_OBJECT

public:
    // Three edits named like their fields, three "..." buttons named like the commands below and a
    // preview in a control site; connectControls binds the edits, and the test's clicks reach the
    // commands by those names.
    explicit ChoicePage(QWidget *owner)
        : catalogue::CataloguePage(owner, 0, QStringLiteral("WDTAOBJVERWSYMBOLE_FRM"))
    {
        block = edit("SYMB", 10);
        lineType = edit("BS_LIN_SW", 30);
        colour = edit("HPCOLOR", 50);
        // Each button's y comes from buttons.size() before its append: 10, 30 and 50, the rows of
        // the three edits.
        for (const char *name : {"PBBLOCK", "PBLINIE", "PBFARBE"}) {
            auto *button = new QPushButton(QStringLiteral("..."), this);
            units().place(button, QString::fromLatin1(name), 130, 10 + 20 * (buttons.size()), 14, 12);
            buttons.append(button);
        }
        auto *site = new cadcontrols::ControlSite(this);
        units().place(site, QStringLiteral("OCXPREVIEW"), 160, 10, 100, 100);
        // The preview is built only once the site is placed; until this line the optional is
        // empty, so showPreview must not run earlier.
        preview.emplace(site);
        connectControls();
    }

    // Redraws the preview only when chooseBlock reports a choice; a cancelled or blank answer
    // leaves it as it was.
    Q_INVOKABLE KV_COMMAND void PBBLOCK()
    {
        if (chooseBlock(block, field::SYMB))
            showPreview();
    }
    Q_INVOKABLE KV_COMMAND void PBLINIE() { chooseLineType(lineType, field::BS_LIN_SW); }
    // The two flags reach the chooser as byLayer true and byBlock false, as the test checks on its
    // last call.
    Q_INVOKABLE KV_COMMAND void PBFARBE() { chooseColour(colour, field::HPCOLOR, true, false); }

    // The widget the preview draws into; the tests read its file name and picture.
    cadcontrols::DwgThumbnailWidget *thumbnail() const { return preview->thumbnail(); }

    QLineEdit *block;
    QLineEdit *lineType;
    QLineEdit *colour;
    QList<QPushButton *> buttons;
    std::optional<catalogue::DrawingPreview> preview;

protected:
    // Each record load refreshes the preview from the new record's SYMB.
    void loadRecord() override { showPreview(); }

private:
    QLineEdit *edit(const char *name, int y)
    {
        auto *line = new QLineEdit(this);
        units().place(line, QString::fromLatin1(name), 10, y, 110, 12);
        return line;
    }

    // Reads SYMB from the record, not from the edit, and looks it up under the support path.
    void showPreview() { preview->showBlock(supportPath(), FieldGet(field::SYMB).toString()); }
};

namespace {

// An area record and a point record; in the second test the point record carries the block BAUM1.
const QString kArea = QStringLiteral("42110");
const QString kTree = QStringLiteral("42120");

class ChoicesTest : public RepresentationTest
{
protected:
    ChoicesTest()
    {
        registerTestPage([](QWidget *owner) { return new ChoicePage(owner); });
        addDesignation(kArea, 1, QStringLiteral("HA_FL"));
        addDesignation(kTree, 3, QStringLiteral("PUNKT"));
    }

    // Unregisters the test page so later tests get the window's own page.
    ~ChoicesTest() override { catalogue::PageRegistry::instance().remove(u"WDTAOBJVERWSYMBOLE"); }

    ChoicePage *openChoicePage(MYSHELLWINDOW &shell, const QString &key, WDTAOBJVERW *&window)
    {
        // Runs before the window opens, so the support folders are in place for the first preview.
        prepareSupportPath();
        window = openOn(shell, key, QStringLiteral("SBL"));
        return window ? qobject_cast<ChoicePage *>(window->page(4)) : nullptr;
    }
};

TEST_F(ChoicesTest, EachChoiceTakesWhatItShouldAndWritesNothingWhileItsChooserIsOpen)
{
    using Script = std::function<void(testsupport::ScriptedChoosers &, const std::function<void()> &)>;
    const struct
    {
        const char *what;
        const char *button;
        // Gives the choosers the answer for the next call, together with open, to run while the
        // chooser is open; an empty script gives no answer, which the first case expects to act as
        // a cancel.
        Script script;
        const char *edit;
        QStringView field;
        QString shown;  // the edit afterwards
        QString stored; // the field afterwards, trailing blanks removed
    } cases[] = {
        {"block cancelled", "PBBLOCK", [](auto &, auto &) {}, "SYMB", field::SYMB, "", ""},
        {"block of blanks", "PBBLOCK", [](auto &c, auto &open) { c.answerDrawing("   ", open); }, "SYMB", field::SYMB,
         "", ""},
        {"block BAUM1", "PBBLOCK", [](auto &c, auto &open) { c.answerDrawing("BAUM1", open); }, "SYMB", field::SYMB,
         "BAUM1", "BAUM1"},
        {"line type of one character", "PBLINIE", [](auto &c, auto &open) { c.answerList("x", open); }, "BS_LIN_SW",
         field::BS_LIN_SW, "", ""},
        {"line type DASHED", "PBLINIE", [](auto &c, auto &open) { c.answerList("DASHED", open); }, "BS_LIN_SW",
         field::BS_LIN_SW, "DASHED", "DASHED"},
        {"colour 7", "PBFARBE", [](auto &c, auto &open) { c.answerColour(7, open); }, "HPCOLOR", field::HPCOLOR, "7",
         "  7"},
        {"colour cancelled", "PBFARBE", [](auto &c, auto &open) { c.answerColour(-1, open); }, "HPCOLOR",
         field::HPCOLOR, "7", "  7"},
    };
    run([&](MYSHELLWINDOW &shell) {
        WDTAOBJVERW *window = nullptr;
        ChoicePage *page = openChoicePage(shell, kArea, window);
        ASSERT_TRUE(page);
        ASSERT_TRUE(page->thumbnail());
        for (const auto &c : cases) {
            SCOPED_TRACE(c.what);
            // The timer ticks while the chooser is open; the record is not touched yet.
            bool changedWhileOpen = false;
            // Ticks the save timer and records whether the record changed while the chooser was
            // open.
            c.script(choosers, [&] {
                window->CHKPBSAVE();
                changedWhileOpen = changedWhileOpen || table(*window).isChanged();
            });
            const bool changedBefore = table(*window).isChanged();
            const qsizetype callsBefore = choosers.calls().size();
            click(control<QPushButton>(*page, c.button));
            // Exactly one chooser call per click, owned by the page.
            ASSERT_EQ(choosers.calls().size(), callsBefore + 1);
            EXPECT_EQ(choosers.calls().last().owner, page);
            // Once an earlier case has changed the record it stays changed, so the open-time check
            // only counts while the record was unchanged beforehand.
            if (!changedBefore) {
                EXPECT_FALSE(changedWhileOpen);
            }
            // Blanks and a one-character line type leave edit and field empty; colour 7 shows "7"
            // but stores "  7", and the cancelled colour keeps it.
            EXPECT_EQ(control<QLineEdit>(*page, c.edit)->text(), c.shown);
            EXPECT_EQ(table(*window).valueTrimmed(c.field).toString(), c.stored);
        }
        // The last preview is BAUM1 from the block case, found in the second support folder.
        EXPECT_EQ(page->thumbnail()->DwgFileName(), kFolderB + QStringLiteral("\\BAUM1.DWG"));
        EXPECT_FALSE(page->thumbnail()->picture().isNull());

        // What each chooser was given.
        const QList<testsupport::ScriptedChoosers::Call> &calls = choosers.calls();
        // Call 0, the first block chooser, lists both support folders; calls 3 and 5 are the first
        // line-type and colour calls.
        EXPECT_EQ(calls.at(0).texts, (QStringList{kFolderA, kFolderB}));
        EXPECT_EQ(calls.at(3).title, QStringLiteral("Linientyp wählen..."));
        EXPECT_EQ(calls.at(3).texts, window->LINETYPES());
        EXPECT_EQ(calls.at(3).texts.value(0), QStringLiteral("continuous"));
        // The first colour chooser starts at 0 from the empty edit, the second at 7 from the edit.
        EXPECT_EQ(calls.at(5).colour, 0);
        EXPECT_EQ(calls.at(6).colour, 7) << "the edit's number";
        EXPECT_TRUE(calls.at(6).byLayer);
        EXPECT_FALSE(calls.at(6).byBlock);
        // The record changed but was not saved; the tick then turns the save button on.
        EXPECT_EQ(storedValue(kArea, field::SYMB).toString(), QString()) << "the page never saves";
        window->CHKPBSAVE();
        EXPECT_TRUE(saveButtonOn(*window));
    });
}

// A block name from an imported record that names more than a drawing is
// looked up nowhere: the preview is cleared and the field keeps its text.
TEST_F(ChoicesTest, ABlockNameWithAFolderPartShowsNoPreviewAndStaysInTheField)
{
    // Names with a parent step, a back slash, a slash, a drive and a line break.
    const QStringList names{QStringLiteral("..\\BAUM1"), QStringLiteral("A\\B"), QStringLiteral("A/B"),
                            QStringLiteral("C:X"), QStringLiteral("BAUM1\nX")};
    run([&](MYSHELLWINDOW &shell) {
        WDTAOBJVERW *window = nullptr;
        prepareSupportPath();
        // Drawings each name would reach outside the support folders, or inside one of them.
        const kv::AutomationRef document =
            kv::AutomationRef(cad->application()).getObject(QStringLiteral("ActiveDocument"));
        // prefix.host turns the folder into a host path; folder A must exist for SaveAs to write
        // B.DWG into it.
        ASSERT_TRUE(QDir().mkpath(prefix.host(kFolderB + QStringLiteral("\\A"))));
        // Drawings exist where these names could lead, so an empty preview below comes from the
        // name being refused, not from a missing file.
        for (const QString &file : {QStringLiteral("C:\\ZONARA\\SUPPORT\\BAUM1.DWG"),
                                    kFolderB + QStringLiteral("\\A\\B.DWG"), QStringLiteral("C:\\X.DWG")})
            document.call(QStringLiteral("SaveAs"), {file});
        putFields(kTree, {{"SYMB", "BAUM1"}});
        window = openOn(shell, kTree, QStringLiteral("SBL"));
        auto *page = window ? qobject_cast<ChoicePage *>(window->page(4)) : nullptr;
        ASSERT_TRUE(page);
        for (const QString &name : names) {
            SCOPED_TRACE(qPrintable(name));
            // Each round starts from BAUM1, whose preview must be there.
            window->SELECTOBJECT(kTree);
            ASSERT_EQ(page->thumbnail()->DwgFileName(), kFolderB + QStringLiteral("\\BAUM1.DWG"));
            table(*window).setValue(field::SYMB, name); // as an imported record brings it
            // Saved so that the reload reads the name from the stored record.
            table(*window).save();
            // Selecting another record and back reloads the page.
            window->SELECTOBJECT(kArea);
            window->SELECTOBJECT(kTree);
            EXPECT_TRUE(page->thumbnail()->DwgFileName().isEmpty());
            EXPECT_TRUE(page->thumbnail()->picture().isNull());
            // Neither the field nor the edit cleans or refuses the name; only the preview does.
            EXPECT_EQ(table(*window).valueTrimmed(field::SYMB).toString(), name);
            EXPECT_EQ(page->block->text(), name);
            // Restores and saves BAUM1 for the next round.
            table(*window).setValue(field::SYMB, QStringLiteral("BAUM1"));
            table(*window).save();
        }
        // Blanks and a dot still make a bare block name.
        EXPECT_TRUE(catalogue::isBareBlockName(u"BAUM1"));
        EXPECT_TRUE(catalogue::isBareBlockName(u"BAUM 1.A"));
    });
}

} // namespace

#include "choices_test.moc"
