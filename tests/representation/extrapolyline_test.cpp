// The double and triple polyline sub-pages of the line page, in the real
// window: the side stored as a number and shown from the record, the offsets
// typed as their picture allows and stored as typed.

#include "subpagefixture.h"

#include "catalogue/services/designationtable.h"
#include "representation/wdtasubdoppoly.h"
#include "representation/wdtasubdreipoly.h"

#include "frame/myshellwindow.h"
#include "frame/mytabcontrol.h"

#include "xbase/table.h"

#include <QButtonGroup>
#include <QLineEdit>
#include <QRadioButton>

namespace field = catalogue::field;

namespace {

const QString kRight = QStringLiteral("05110");
const QString kLeft = QStringLiteral("05120");
const QString kOld = QStringLiteral("05130"); // a record from before the table update: side 0

class ExtraPolylineTest : public SubPageTest
{
protected:
    ExtraPolylineTest()
    {
        for (const QString &key : {kRight, kLeft, kOld})
            addDesignation(key, 2, QStringLiteral("MARKI9"));
    }

    // Which side button of a sub-page is checked: "rechts", "links" or "" for none.
    static QString shownSide(const QWidget &subPage, const char *right, const char *left)
    {
        if (control<QRadioButton>(subPage, right)->isChecked())
            return QStringLiteral("rechts");
        return control<QRadioButton>(subPage, left)->isChecked() ? QStringLiteral("links") : QString();
    }
};

TEST_F(ExtraPolylineTest, TheGroupsShowTheStoredSideAndASideClickStoresItsNumber)
{
    run([&](MYSHELLWINDOW &shell) {
        putFields(kRight, {{"RSFP1VSZ", 1.0}, {"RSFP3VSZ", -1.0}});
        putFields(kLeft, {{"RSFP1VSZ", -1.0}, {"RSFP3VSZ", 1.0}});
        putFields(kOld, {{"RSFP1VSZ", 0.0}, {"RSFP3VSZ", 0.0}});
        WDTAOBJVERW *window = nullptr;
        SubPageHost *page = openLinePage(shell, kRight, window);
        ASSERT_TRUE(page);
        const struct
        {
            QString key;
            QString doubleSide;
            QString tripleSide;
        } shown[] = {{kRight, "rechts", "links"}, {kLeft, "links", "rechts"}, {kOld, "", ""}, {kRight, "rechts", "links"}};
        for (const auto &c : shown) {
            window->SELECTOBJECT(c.key);
            EXPECT_EQ(shownSide(*page->doubleLine, "RDBVERSRECHTS", "RDBVERSLINKS"), c.doubleSide) << qPrintable(c.key);
            EXPECT_EQ(shownSide(*page->tripleLine, "RDBVERSRECHTS3", "RDBVERSLINKS3"), c.tripleSide)
                << qPrintable(c.key);
        }

        window->SELECTOBJECT(kOld);
        const struct
        {
            QWidget *subPage;
            const char *button;
            QStringView field;
            double stored;
        } clicks[] = {{page->doubleLine, "RDBVERSLINKS", field::RSFP1VSZ, -1},
                      {page->tripleLine, "RDBVERSRECHTS3", field::RSFP3VSZ, 1},
                      {page->doubleLine, "RDBVERSRECHTS", field::RSFP1VSZ, 1},
                      {page->tripleLine, "RDBVERSLINKS3", field::RSFP3VSZ, -1}};
        for (const auto &c : clicks) {
            auto *button = control<QRadioButton>(*c.subPage, c.button);
            clickRadio(button);
            const QVariant value = table(*window).value(c.field);
            EXPECT_EQ(value.typeId(), QMetaType::Double) << c.button;
            EXPECT_EQ(value.toDouble(), c.stored) << c.button;
            EXPECT_TRUE(button->isChecked()) << c.button;
        }
        // The sub-pages' controls are theirs: no click reaches the line page.
        EXPECT_EQ(page->clicks, QStringList());
    });
}

TEST_F(ExtraPolylineTest, TheSubPagesAreBoundWithTheLinePageAndFollowTheRecordOnlyWhileItIsInFront)
{
    run([&](MYSHELLWINDOW &shell) {
        putFields(kRight, {{"RSFP1VSZ", 1.0}});
        putFields(kLeft, {{"RSFP1VSZ", -1.0}});
        WDTAOBJVERW *window = nullptr;
        SubPageHost *page = openLinePage(shell, kRight, window);
        ASSERT_TRUE(page);
        EXPECT_EQ(page->doubleLine->SERVER(), window->SERVER());
        EXPECT_EQ(page->tripleLine->SERVER(), window->SERVER());

        window->TABCONTROL()->setCurrentIndex(6); // the offset-polyline page
        EXPECT_FALSE(page->doubleLine->SERVER());
        EXPECT_FALSE(page->tripleLine->SERVER());
        window->SELECTOBJECT(kLeft);
        EXPECT_EQ(shownSide(*page->doubleLine, "RDBVERSRECHTS", "RDBVERSLINKS"), "rechts");

        window->TABCONTROL()->setCurrentIndex(2);
        EXPECT_EQ(page->doubleLine->SERVER(), window->SERVER());
        EXPECT_EQ(shownSide(*page->doubleLine, "RDBVERSRECHTS", "RDBVERSLINKS"), "links");
    });
}

TEST_F(ExtraPolylineTest, AnOffsetTakesWhatItsPictureAllowsAndEveryEditStoresTheTextAsTyped)
{
    run([&](MYSHELLWINDOW &shell) {
        WDTAOBJVERW *window = nullptr;
        SubPageHost *page = openLinePage(shell, kRight, window);
        ASSERT_TRUE(page);
        const struct
        {
            QWidget *subPage;
            const char *edit;
            QString typed;
            QString stored;
        } cases[] = {
            {page->doubleLine, "RSFP1ABR", "12.5", "12.5"},   {page->doubleLine, "RSFP1ABR", "1234.567", "123.56"},
            {page->doubleLine, "RSFP1ABR", "-0,75", "075"},   {page->tripleLine, "RSFP3ABR", "0.5", "0.5"},
            {page->doubleLine, "RSFP1BREIT", "0,35", "0,35"}, {page->tripleLine, "RSFP3BREIT", "1.25 m", "1.25 m"},
        };
        for (const auto &c : cases) {
            auto *edit = control<QLineEdit>(*c.subPage, c.edit);
            retype(edit, c.typed);
            EXPECT_EQ(edit->text(), c.stored) << c.edit << " " << qPrintable(c.typed);
            EXPECT_EQ(table(*window).value(QString::fromLatin1(c.edit)).toString().trimmed(), c.stored)
                << c.edit << " " << qPrintable(c.typed);
        }
    });
}

} // namespace
