// The start and end block sub-page of the line page, in the real window: the
// start block's edit shows SYMB only for a line and never writes its empty
// text back, the copy takes an empty start block too, the choosers.

#include "subpagefixture.h"

#include "catalogue/services/designationtable.h"
#include "representation/wdtasubaeblock.h"

#include "frame/myshellwindow.h"
#include "gui/mytabcontrol.h"

#include "xbase/table.h"

#include <QLineEdit>
#include <QPushButton>

namespace field = catalogue::field;

namespace {

// Keys of the four records the tests switch between; only the first line record carries a start
// block in SYMB.
const QString kLine = QStringLiteral("03110");
const QString kBareLine = QStringLiteral("03120"); // a line without a start block
const QString kPoint = QStringLiteral("03130");
const QString kArea = QStringLiteral("03140");

// Each test calls putBlocks before opening the window, so the records it loads already hold their
// block fields.
class StartEndBlockTest : public SubPageTest
{
protected:
    StartEndBlockTest()
    {
        addDesignation(kLine, 2, QStringLiteral("MARKI3"));
        addDesignation(kBareLine, 2, QStringLiteral("MARKI3"));
        addDesignation(kPoint, 3, QStringLiteral("PUNKT"));
        addDesignation(kArea, 1, QStringLiteral("HA_FL"));
    }

    // The point and the area get SYMB values of their own, so the tests can check that the start
    // edit stays empty for them while the record still holds them; the bare line has only an end
    // block.
    void putBlocks()
    {
        putFields(kLine, {{"SYMB", "START"}, {"SYMB2", "ENDE"}});
        putFields(kBareLine, {{"SYMB2", "ENDE"}});
        putFields(kPoint, {{"SYMB", "BAUM1"}});
        putFields(kArea, {{"SYMB", "SPIELPLATZ"}, {"MITSYMB", "1"}});
    }

    // The start block's edit is named SLESWABLOCK yet shows the SYMB field; the end block's edit
    // bears its field's name.
    static QLineEdit *startBlock(const WDTASUBAEBLOCK &page) { return control<QLineEdit>(page, "SLESWABLOCK"); }
    static QLineEdit *endBlock(const WDTASUBAEBLOCK &page) { return control<QLineEdit>(page, "SYMB2"); }
};

TEST_F(StartEndBlockTest, AnotherKindsSymbolIsNotShownAndItsEmptyTextIsNeverWrittenBack)
{
    run([&](MYSHELLWINDOW &shell) {
        putBlocks();
        WDTAOBJVERW *window = nullptr;
        catalogue::CataloguePage *page = openLinePage(shell, kLine, window);
        ASSERT_TRUE(page);
        // Asserted before dereferencing, since subPage only records a failure and still returns
        // null.
        ASSERT_TRUE(subPage<WDTASUBAEBLOCK>(*page));
        const WDTASUBAEBLOCK &blocks = *subPage<WDTASUBAEBLOCK>(*page);
        // Records visited in turn, the line before and after the other kinds, so a value left on
        // the edit or a write-back of its empty text would show on the next record.
        const struct
        {
            QString key;
            QString start;
            QString symbol; // SYMB in the record buffer
        } records[] = {{kLine, "START", "START"}, {kPoint, "", "BAUM1"},   {kArea, "", "SPIELPLATZ"},
                       {kLine, "START", "START"}, {kArea, "", "SPIELPLATZ"}, {kBareLine, "", ""}};
        for (const auto &c : records) {
            window->SELECTOBJECT(c.key);
            EXPECT_EQ(startBlock(blocks)->text(), c.start) << qPrintable(c.key);
            EXPECT_EQ(table(*window).valueTrimmed(field::SYMB).toString(), c.symbol) << qPrintable(c.key);
            // Unchanged for every kind: showing nothing for a point or an area never stores the
            // empty edit into SYMB.
            EXPECT_FALSE(table(*window).isChanged()) << qPrintable(c.key);
        }

        // Bound anew on a point: binding shows SYMB, the rule follows at once.
        window->SELECTOBJECT(kPoint);
        window->TABCONTROL()->setCurrentIndex(6);
        window->TABCONTROL()->setCurrentIndex(2);
        // Right after the new binding the edit is already empty, not the point's BAUM1.
        EXPECT_EQ(startBlock(blocks)->text(), QString());
        // One timer tick finds nothing to save, so the save button stays off.
        window->CHKPBSAVE();
        EXPECT_FALSE(saveButtonOn(*window));
        // Leaving the point; storedValue reads the saved data, which still holds both kinds' own
        // symbols.
        window->SELECTOBJECT(kLine);
        EXPECT_EQ(storedValue(kPoint, field::SYMB).toString(), QStringLiteral("BAUM1"));
        EXPECT_EQ(storedValue(kArea, field::SYMB).toString(), QStringLiteral("SPIELPLATZ"));
    });
}

TEST_F(StartEndBlockTest, TheCopyTakesTheStartBlockAsItStandsAlsoWhenEmpty)
{
    run([&](MYSHELLWINDOW &shell) {
        putBlocks();
        WDTAOBJVERW *window = nullptr;
        // Opened on the bare line, whose SYMB is empty, so the copy moves an empty start block
        // into SYMB2.
        catalogue::CataloguePage *page = openLinePage(shell, kBareLine, window);
        ASSERT_TRUE(page);
        ASSERT_TRUE(subPage<WDTASUBAEBLOCK>(*page));
        const WDTASUBAEBLOCK &blocks = *subPage<WDTASUBAEBLOCK>(*page);
        EXPECT_EQ(endBlock(blocks)->text(), QStringLiteral("ENDE"));
        click(control<QPushButton>(blocks, "PBNEHMEABLOCK"));
        EXPECT_EQ(endBlock(blocks)->text(), QString());
        EXPECT_EQ(table(*window).valueTrimmed(field::SYMB2).toString(), QString());
        // Copying the empty start block over ENDE is a real change of the record.
        EXPECT_TRUE(table(*window).isChanged());
        window->PBSAVE();

        // On the line the copy puts START into the end edit and SYMB2 and leaves SYMB as it was.
        window->SELECTOBJECT(kLine);
        click(control<QPushButton>(blocks, "PBNEHMEABLOCK"));
        EXPECT_EQ(endBlock(blocks)->text(), QStringLiteral("START"));
        EXPECT_EQ(table(*window).valueTrimmed(field::SYMB2).toString(), QStringLiteral("START"));
        EXPECT_EQ(table(*window).valueTrimmed(field::SYMB).toString(), QStringLiteral("START"));
    });
}

TEST_F(StartEndBlockTest, EachBlockComesFromTheChooserAndACancelChangesNothing)
{
    run([&](MYSHELLWINDOW &shell) {
        putBlocks();
        WDTAOBJVERW *window = nullptr;
        catalogue::CataloguePage *page = openLinePage(shell, kLine, window);
        ASSERT_TRUE(page);
        ASSERT_TRUE(subPage<WDTASUBAEBLOCK>(*page));
        const WDTASUBAEBLOCK &blocks = *subPage<WDTASUBAEBLOCK>(*page);
        // Cancels come first, so both edits still show the loaded blocks; then a start and an end
        // choice follow, each leaving the other block alone.
        const struct
        {
            const char *button;
            QString answer; // empty: cancelled
            QString start;
            QString end;
        } cases[] = {{"PBSWABLOCK", "", "START", "ENDE"},
                     {"PBSWEBLOCK", "", "START", "ENDE"},
                     {"PBSWABLOCK", "BAUM1", "BAUM1", "ENDE"},
                     {"PBSWEBLOCK", "BAUM2", "BAUM1", "BAUM2"}};
        for (const auto &c : cases) {
            SCOPED_TRACE(c.button);
            // Taken per case, because earlier choices have already changed the record; a cancel
            // must leave that flag as it found it.
            const bool changedBefore = table(*window).isChanged();
            if (!c.answer.isEmpty())
                choosers.answerDrawing(c.answer);
            click(control<QPushButton>(blocks, c.button));
            // Every chooser call is owned by the sub-page and is offered both support folders.
            EXPECT_EQ(choosers.calls().last().owner, &blocks);
            EXPECT_EQ(choosers.calls().last().texts, (QStringList{kFolderA, kFolderB}));
            EXPECT_EQ(startBlock(blocks)->text(), c.start);
            EXPECT_EQ(endBlock(blocks)->text(), c.end);
            EXPECT_EQ(table(*window).valueTrimmed(field::SYMB).toString(), c.start);
            EXPECT_EQ(table(*window).valueTrimmed(field::SYMB2).toString(), c.end);
            if (c.answer.isEmpty()) {
                EXPECT_EQ(table(*window).isChanged(), changedBefore);
            }
        }
        // One chooser call per case, cancels included.
        EXPECT_EQ(choosers.calls().size(), 4);

        // SYMB2 would cut the name and name a block that does not exist: refused, as on every page.
        const QString longName = QStringLiteral("STRASSENBEGLEITGRUEN_MIT_BAUMREIHE_NORD_1");
        // Counted first, so exactly one new message shows the refusal.
        const qsizetype messagesBefore = ui.messages().size();
        choosers.answerDrawing(longName);
        ui.answerMessage(kv::MessageAnswer::Ok);
        click(control<QPushButton>(blocks, "PBSWEBLOCK"));
        // The 41-character name exceeds the 40 that SYMB2 holds, so the end edit and the field
        // keep BAUM2 once the message is confirmed with Ok.
        EXPECT_EQ(endBlock(blocks)->text(), QStringLiteral("BAUM2"));
        EXPECT_EQ(table(*window).valueTrimmed(field::SYMB2).toString(), QStringLiteral("BAUM2"));
        ASSERT_EQ(ui.messages().size(), messagesBefore + 1);
        EXPECT_EQ(ui.messages().last().text,
                  QStringLiteral("Der Blockname ") + longName
                      + QStringLiteral(" ist zu lang: es hat 41 Zeichen, das Feld SYMB2 fasst höchstens 40 Zeichen.\r\n"
                                       "Der Block bleibt, wie er ist."));
    });
}

} // namespace
