// The double and triple polyline sub-pages of the line page, in the real
// window: the side stored as a number and shown from the record, the offsets
// typed as their picture allows and stored as typed.

#include "subpagefixture.h"

#include "catalogue/services/designationtable.h"
#include "representation/wdtaobjverwdarstellunglin.h"
#include "representation/wdtasubdoppoly.h"
#include "representation/wdtasubdreipoly.h"

#include "frame/myshellwindow.h"
#include "gui/mytabcontrol.h"

#include "xbase/table.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>

namespace field = catalogue::field;

namespace {

// kRight, kLeft and kOld are registered as MARKI9 and kDoubleRight as MARKI2; each test writes the
// side fields it needs.
const QString kRight = QStringLiteral("05110");
const QString kLeft = QStringLiteral("05120");
const QString kOld = QStringLiteral("05130"); // a record from before the table update: side 0
const QString kDoubleRight = QStringLiteral("05140");

class ExtraPolylineTest : public SubPageTest
{
protected:
    ExtraPolylineTest()
    {
        for (const QString &key : {kRight, kLeft, kOld})
            addDesignation(key, 2, QStringLiteral("MARKI9"));
        addDesignation(kDoubleRight, 2, QStringLiteral("MARKI2"));
    }

    // Which side button of a sub-page is checked: "rechts", "links" or "" for none.
    static QString shownSide(const QWidget &subPage, const char *right, const char *left)
    {
        // The right button is checked first, so it wins; the result is empty when neither is
        // checked, as for a stored side of 0.
        if (control<QRadioButton>(subPage, right)->isChecked())
            return QStringLiteral("rechts");
        return control<QRadioButton>(subPage, left)->isChecked() ? QStringLiteral("links") : QString();
    }
};

TEST_F(ExtraPolylineTest, TheGroupsShowTheStoredSideAndASideClickStoresItsNumber)
{
    run([&](MYSHELLWINDOW &shell) {
        // RSFP1VSZ drives the double sub-page and RSFP3VSZ the triple one; 1 shows "rechts" and -1
        // "links".
        putFields(kRight, {{"RSFP1VSZ", 1.0}, {"RSFP3VSZ", -1.0}});
        putFields(kLeft, {{"RSFP1VSZ", -1.0}, {"RSFP3VSZ", 1.0}});
        putFields(kOld, {{"RSFP1VSZ", 0.0}, {"RSFP3VSZ", 0.0}});
        WDTAOBJVERW *window = nullptr;
        catalogue::CataloguePage *page = openLinePage(shell, kRight, window);
        ASSERT_TRUE(page);
        auto *doubleLine = subPage<WDTASUBDOPPOLY>(*page);
        auto *tripleLine = subPage<WDTASUBDREIPOLY>(*page);
        ASSERT_TRUE(doubleLine && tripleLine);
        const struct
        {
            QString key;
            QString doubleSide;
            QString tripleSide;
        } shown[] = {{kRight, "rechts", "links"}, {kLeft, "links", "rechts"}, {kOld, "", ""}, {kRight, "rechts", "links"}};
        for (const auto &c : shown) {
            window->SELECTOBJECT(c.key);
            EXPECT_EQ(shownSide(*doubleLine, "RDBVERSRECHTS", "RDBVERSLINKS"), c.doubleSide) << qPrintable(c.key);
            EXPECT_EQ(shownSide(*tripleLine, "RDBVERSRECHTS3", "RDBVERSLINKS3"), c.tripleSide)
                << qPrintable(c.key);
        }

        // The clicks start from kOld, so every click moves from no side to a side.
        window->SELECTOBJECT(kOld);
        const struct
        {
            QWidget *subPage;
            const char *button;
            QStringView field;
            double stored;
        } clicks[] = {{doubleLine, "RDBVERSLINKS", field::RSFP1VSZ, -1},
                      {tripleLine, "RDBVERSRECHTS3", field::RSFP3VSZ, 1},
                      {doubleLine, "RDBVERSRECHTS", field::RSFP1VSZ, 1},
                      {tripleLine, "RDBVERSLINKS3", field::RSFP3VSZ, -1}};
        for (const auto &c : clicks) {
            auto *button = control<QRadioButton>(*c.subPage, c.button);
            clickRadio(button);
            const QVariant value = table(*window).value(c.field);
            // The side is stored as a double, +1 or -1, not as text or an integer.
            EXPECT_EQ(value.typeId(), QMetaType::Double) << c.button;
            EXPECT_EQ(value.toDouble(), c.stored) << c.button;
            EXPECT_TRUE(button->isChecked()) << c.button;
        }
        
    });
}

TEST_F(ExtraPolylineTest, TheLinePagesPreviewFollowsASideClickOfTheDoublePolyline)
{
    run([&](MYSHELLWINDOW &shell) {
        putFields(kDoubleRight, {{"RSFP1VSZ", 1.0}});
        WDTAOBJVERW *window = nullptr;
        auto *page = qobject_cast<WDTAOBJVERWDARSTELLUNGLIN *>(openLinePage(shell, kDoubleRight, window));
        ASSERT_TRUE(page);
        auto *doubleLine = subPage<WDTASUBDOPPOLY>(*page);
        ASSERT_TRUE(doubleLine);
        // Side 1 shows this picture; a click on "links" switches to the same name ending in "LI",
        // and "rechts" switches back.
        ASSERT_EQ(page->shownPicture(), QStringLiteral("BMPOVDARSTDOPPPOLY"));
        const struct
        {
            const char *button;
            QString picture;
        } clicks[] = {{"RDBVERSLINKS", "BMPOVDARSTDOPPPOLYLI"}, {"RDBVERSRECHTS", "BMPOVDARSTDOPPPOLY"}};
        // What the screen shows in the preview's place, against the picture drawn afresh.
        const QRect place = control<QWidget>(*page, "BMPSW")->geometry();
        const auto onScreen = [&] {
            const QPoint topLeft = page->mapTo(page->window(), place.topLeft());
            return page->screen()
                ->grabWindow(page->window()->winId(), topLeft.x(), topLeft.y(), place.width(), place.height())
                .toImage();
        };
        for (const auto &c : clicks) {
            const QImage before = onScreen();
            clickRadio(control<QRadioButton>(*doubleLine, c.button));
            // Delivers the queued events so the repaint reaches the screen before the second grab.
            QCoreApplication::sendPostedEvents(); // the repaint the click asked for
            const QImage after = onScreen();
            EXPECT_EQ(page->shownPicture(), c.picture) << c.button;
            EXPECT_NE(after, before) << c.button;
            // QImage equality also compares formats, so the fresh rendering is converted to the
            // grabbed image's format first.
            EXPECT_EQ(after, page->grab(place).toImage().convertToFormat(after.format())) << c.button;
        }
    });
}

TEST_F(ExtraPolylineTest, TheSubPagesAreBoundWithTheLinePageAndFollowTheRecordOnlyWhileItIsInFront)
{
    run([&](MYSHELLWINDOW &shell) {
        putFields(kRight, {{"RSFP1VSZ", 1.0}});
        putFields(kLeft, {{"RSFP1VSZ", -1.0}});
        WDTAOBJVERW *window = nullptr;
        catalogue::CataloguePage *page = openLinePage(shell, kRight, window);
        ASSERT_TRUE(page);
        auto *doubleLine = subPage<WDTASUBDOPPOLY>(*page);
        auto *tripleLine = subPage<WDTASUBDREIPOLY>(*page);
        ASSERT_TRUE(doubleLine && tripleLine);
        // While the line page is in front, both sub-pages share the window's server.
        EXPECT_EQ(doubleLine->SERVER(), window->SERVER());
        EXPECT_EQ(tripleLine->SERVER(), window->SERVER());

        window->TABCONTROL()->setCurrentIndex(6); // the offset-polyline page
        // With another page in front, the sub-pages have no server and stop following the record.
        EXPECT_FALSE(doubleLine->SERVER());
        EXPECT_FALSE(tripleLine->SERVER());
        window->SELECTOBJECT(kLeft);
        // kLeft is selected, but the double sub-page still shows kRight's side.
        EXPECT_EQ(shownSide(*doubleLine, "RDBVERSRECHTS", "RDBVERSLINKS"), "rechts");

        window->TABCONTROL()->setCurrentIndex(2);
        EXPECT_EQ(doubleLine->SERVER(), window->SERVER());
        // Back on tab 2, the sub-page is bound again and catches up with kLeft's stored -1.
        EXPECT_EQ(shownSide(*doubleLine, "RDBVERSRECHTS", "RDBVERSLINKS"), "links");
    });
}

TEST_F(ExtraPolylineTest, AnOffsetTakesWhatItsPictureAllowsAndEveryEditStoresTheTextAsTyped)
{
    run([&](MYSHELLWINDOW &shell) {
        WDTAOBJVERW *window = nullptr;
        catalogue::CataloguePage *page = openLinePage(shell, kRight, window);
        ASSERT_TRUE(page);
        auto *doubleLine = subPage<WDTASUBDOPPOLY>(*page);
        auto *tripleLine = subPage<WDTASUBDREIPOLY>(*page);
        ASSERT_TRUE(doubleLine && tripleLine);
        // The offset edits keep only what fits their picture: "1234.567" loses its fourth whole
        // digit and third decimal, giving "123.56", and "-0,75" loses the sign and the comma,
        // giving "075"; the width edits keep any text.
        const struct
        {
            QWidget *subPage;
            const char *edit;
            QString typed;
            QString stored;
        } cases[] = {
            {doubleLine, "RSFP1ABR", "12.5", "12.5"},   {doubleLine, "RSFP1ABR", "1234.567", "123.56"},
            {doubleLine, "RSFP1ABR", "-0,75", "075"},   {tripleLine, "RSFP3ABR", "0.5", "0.5"},
            {doubleLine, "RSFP1BREIT", "0,35", "0,35"}, {tripleLine, "RSFP3BREIT", "1.25 m", "1.25 m"},
        };
        for (const auto &c : cases) {
            auto *edit = control<QLineEdit>(*c.subPage, c.edit);
            retype(edit, c.typed);
            EXPECT_EQ(edit->text(), c.stored) << c.edit << " " << qPrintable(c.typed);
            // The record field has the same name as the edit; the value is trimmed before it is
            // compared with the typed text.
            EXPECT_EQ(table(*window).value(QString::fromLatin1(c.edit)).toString().trimmed(), c.stored)
                << c.edit << " " << qPrintable(c.typed);
        }
    });
}

} // namespace
