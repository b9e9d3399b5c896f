// The parking-space sub-page of the line page, in the real window: the size
// variant, the bay widths under a comma locale, the two block choices and
// the bay block's preview.

#include "subpagefixture.h"

#include "catalogue/services/designationtable.h"
#include "representation/wdtasubstellplatz.h"

#include "frame/myshellwindow.h"
#include "gui/mytabcontrol.h"

#include "platform/cadcontrols/dwgthumbnailwidget.h"
#include "xbase/table.h"

#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>

namespace field = catalogue::field;

namespace {

// All three are lines with MARK10 and differ only in ST_ANPASS.
const QString kFitted = QStringLiteral("09150");
const QString kFixed = QStringLiteral("09160");
const QString kOdd = QStringLiteral("09170"); // ST_ANPASS neither "1" nor "0"

// The three width edits, whose enabling enabled() reports.
const QStringList kWidths{"ST_MINBR", "ST_MAXBR", "ST_IDLBR"};

class ParkingTest : public SubPageTest
{
protected:
    ParkingTest()
    {
        for (const QString &key : {kFitted, kFixed, kOdd})
            addDesignation(key, 2, QStringLiteral("MARK10"));
    }

    // The file the preview loads for BAUM1: BAUM1.DWG in kFolderB, the second folder the chooser
    // is given.
    QString bayBlockFile() const { return kFolderB + QStringLiteral("\\BAUM1.DWG"); }
};

TEST_F(ParkingTest, TheVariantIsStoredAsOneOrZeroAndSwitchesTheWidths)
{
    run([&](MYSHELLWINDOW &shell) {
        putFields(kFitted, {{"ST_ANPASS", "1"}});
        putFields(kFixed, {{"ST_ANPASS", "0"}});
        putFields(kOdd, {{"ST_ANPASS", "X"}});
        WDTAOBJVERW *window = nullptr;
        catalogue::CataloguePage *page = openLinePage(shell, kFitted, window);
        ASSERT_TRUE(page);
        ASSERT_TRUE(subPage<WDTASUBSTELLPLATZ>(*page));
        WDTASUBSTELLPLATZ &parking = *subPage<WDTASUBSTELLPLATZ>(*page);
        // "1" enables the minimum and maximum widths; "0" enables only ST_IDLBR.
        const QStringList fitted{"ST_MINBR", "ST_MAXBR"};
        const QStringList fixed{"ST_IDLBR"};

        // Browsing in the tree: "1" and "0" switch the widths, another value leaves them.
        const struct
        {
            QString key;
            QStringList on;
        } records[] = {{kFitted, fitted}, {kOdd, fitted}, {kFixed, fixed}, {kOdd, fixed}, {kFitted, fitted}};
        for (const auto &c : records) {
            // Selected in the tree as a user would, not by SELECTOBJECT.
            clickItem(*window, c.key);
            ASSERT_EQ(currentKey(*window), c.key);
            EXPECT_EQ(enabled(parking, kWidths), c.on) << qPrintable(c.key);
        }

        // Clicking: each button stores its code.
        window->SELECTOBJECT(kOdd);
        const struct
        {
            const char *button;
            QString stored;
            QStringList on;
        } clicks[] = {{"RDBIDEAL", "0", fixed}, {"RDBOPTIMAL", "1", fitted}, {"RDBIDEAL", "0", fixed}};
        for (const auto &c : clicks) {
            clickRadio(control<QRadioButton>(parking, c.button));
            EXPECT_EQ(table(*window).valueTrimmed(field::ST_ANPASS).toString(), c.stored) << c.button;
            EXPECT_EQ(enabled(parking, kWidths), c.on) << c.button;
        }
        EXPECT_EQ(storedValue(kOdd, field::ST_ANPASS).toString(), QStringLiteral("X")) << "the sub-page never saves";
    });
}

TEST_F(ParkingTest, ANewRecordsWidthsShowWithAPointUnderACommaLocaleAndATypedWidthIsStored)
{
    // A locale that uses a comma as the decimal separator. It is reset after run, which a failed
    // ASSERT inside the lambda does not skip.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    run([&](MYSHELLWINDOW &shell) {
        WDTAOBJVERW *window = nullptr;
        catalogue::CataloguePage *page = openLinePage(shell, kFitted, window);
        ASSERT_TRUE(page);
        // A new designation made a line with parking bays, as the user does.
        window->PBNEU(QStringLiteral("09180"));
        ASSERT_EQ(currentKey(*window), QStringLiteral("09180"));
        click(control<QAbstractButton>(*typePage(*window), "RDBLINIE"));
        window->TABCONTROL()->setCurrentIndex(2);
        // Choosing the parking code shows the parking sub-page.
        clickRadio(control<QRadioButton>(*page, "RDBSWPOLYSTP"));
        ASSERT_TRUE(subPage<WDTASUBSTELLPLATZ>(*page)->isVisible());
        // The new record's widths show with a decimal point, not a comma: 2.30, 2.50 and 2.50,
        // with RDBOPTIMAL checked.
        EXPECT_EQ(control<QLineEdit>(*subPage<WDTASUBSTELLPLATZ>(*page), "ST_MINBR")->text(), QStringLiteral("2.30"));
        EXPECT_EQ(control<QLineEdit>(*subPage<WDTASUBSTELLPLATZ>(*page), "ST_MAXBR")->text(), QStringLiteral("2.50"));
        EXPECT_EQ(control<QLineEdit>(*subPage<WDTASUBSTELLPLATZ>(*page), "ST_IDLBR")->text(), QStringLiteral("2.50"));
        EXPECT_TRUE(control<QRadioButton>(*subPage<WDTASUBSTELLPLATZ>(*page), "RDBOPTIMAL")->isChecked());

        // A width typed with a point is stored as the number 2.4.
        retype(control<QLineEdit>(*subPage<WDTASUBSTELLPLATZ>(*page), "ST_MINBR"), QStringLiteral("2.4"));
        EXPECT_DOUBLE_EQ(table(*window).value(field::ST_MINBR).toDouble(), 2.4);
    });
    QLocale::setDefault(QLocale::c());
}

TEST_F(ParkingTest, TheBayBlockIsPreviewedTheTreeBlockIsNotAndATypedNameIsStoredUnchecked)
{
    run([&](MYSHELLWINDOW &shell) {
        WDTAOBJVERW *window = nullptr;
        catalogue::CataloguePage *page = openLinePage(shell, kFitted, window);
        ASSERT_TRUE(page);
        ASSERT_TRUE(subPage<WDTASUBSTELLPLATZ>(*page));
        WDTASUBSTELLPLATZ &parking = *subPage<WDTASUBSTELLPLATZ>(*page);
        ASSERT_TRUE(parking.thumbnail());
        auto *bayBlock = control<QLineEdit>(parking, "ST_BLK");
        auto *treeBlock = control<QLineEdit>(parking, "ST_BAUMBLK");

        // A cancel changes nothing; the tree block gets no preview.
        click(control<QPushButton>(parking, "PBSUCHEDWGBAUM"));
        EXPECT_EQ(treeBlock->text(), QString());
        EXPECT_FALSE(table(*window).isChanged());
        // Queues BAUM1 as the answer for the next chooser, so this click picks it.
        choosers.answerDrawing(QStringLiteral("BAUM1"));
        click(control<QPushButton>(parking, "PBSUCHEDWGBAUM"));
        EXPECT_EQ(treeBlock->text(), QStringLiteral("BAUM1"));
        EXPECT_EQ(table(*window).valueTrimmed(field::ST_BAUMBLK).toString(), QStringLiteral("BAUM1"));
        // The tree block never fills the preview.
        EXPECT_TRUE(parking.thumbnail()->DwgFileName().isEmpty());

        // The bay block: field, edit, preview and the focus.
        choosers.answerDrawing(QStringLiteral("BAUM1"));
        click(control<QPushButton>(parking, "PBSUCHEDWG"));
        EXPECT_EQ(bayBlock->text(), QStringLiteral("BAUM1"));
        EXPECT_EQ(table(*window).valueTrimmed(field::ST_BLK).toString(), QStringLiteral("BAUM1"));
        EXPECT_EQ(parking.thumbnail()->DwgFileName(), bayBlockFile());
        EXPECT_FALSE(parking.thumbnail()->picture().isNull());
        EXPECT_TRUE(bayBlock->hasFocus());
        // Three choosers so far: the cancelled one, the tree block and the bay block.
        ASSERT_EQ(choosers.calls().size(), 3);
        // The last chooser is owned by the sub-page and is given the two folders in the order
        // kFolderA, kFolderB.
        EXPECT_EQ(choosers.calls().last().owner, &parking);
        EXPECT_EQ(choosers.calls().last().texts, (QStringList{kFolderA, kFolderB}));

        // Typed by hand: stored as it is, the preview stays until the next record change.
        retype(bayBlock, QStringLiteral("GIBTESNICHT"));
        // A typed name is stored as typed. The preview keeps showing BAUM1's file until the record
        // changes.
        EXPECT_EQ(table(*window).valueTrimmed(field::ST_BLK).toString(), QStringLiteral("GIBTESNICHT"));
        EXPECT_EQ(parking.thumbnail()->DwgFileName(), bayBlockFile());
        window->PBSAVE();
        // Saving and then leaving and coming back reloads the record: the stored name is kept, the
        // edit shows it, and the preview is empty.
        window->SELECTOBJECT(kFixed);
        window->SELECTOBJECT(kFitted);
        EXPECT_EQ(storedValue(kFitted, field::ST_BLK).toString(), QStringLiteral("GIBTESNICHT"));
        EXPECT_TRUE(parking.thumbnail()->DwgFileName().isEmpty());
        EXPECT_EQ(bayBlock->text(), QStringLiteral("GIBTESNICHT"));
    });
}

TEST_F(ParkingTest, ARecordChangeShowsTheStoredBayBlock)
{
    run([&](MYSHELLWINDOW &shell) {
        // Only kFixed has a bay block, so the preview fills for it and empties for kFitted.
        putFields(kFixed, {{"ST_BLK", "BAUM1"}});
        WDTAOBJVERW *window = nullptr;
        catalogue::CataloguePage *page = openLinePage(shell, kFixed, window);
        ASSERT_TRUE(page);
        EXPECT_EQ(subPage<WDTASUBSTELLPLATZ>(*page)->thumbnail()->DwgFileName(), bayBlockFile());
        window->SELECTOBJECT(kFitted);
        EXPECT_TRUE(subPage<WDTASUBSTELLPLATZ>(*page)->thumbnail()->DwgFileName().isEmpty());
        window->SELECTOBJECT(kFixed);
        EXPECT_EQ(subPage<WDTASUBSTELLPLATZ>(*page)->thumbnail()->DwgFileName(), bayBlockFile());
        // Loading a preview wrote nothing into the table.
        EXPECT_FALSE(table(*window).isChanged());
    });
}

} // namespace
