// The area page "flächenhaft" on the real window: what a record's MODE and
// neutral fields show, and what the user's clicks write into the record and
// the window's flags.

#include "representationfixture.h"

#include "representation/wdtaobjverwdarstellung.h"

#include "catalogue/services/designationtable.h"

#include "gui/mytabcontrol.h"
#include "frame/myshellwindow.h"

#include "settings/isenabled.h"
#include "xbase/table.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

namespace {

namespace field = catalogue::field;

const QString kHatchFill = QStringLiteral("45110");  // HA_FL
const QString kNothing = QStringLiteral("45120");    // KO_KO
const QString kOutline = QStringLiteral("45130");    // UM_HF
const QString kEmpty = QStringLiteral("45140");      // an area without MODE
const QString kLine = QStringLiteral("45150");       // MARKI
const QString kHatchWide = QStringLiteral("45160");  // HA_BS
const QString kMisjoined = QStringLiteral("45170");  // HAxFL: not joined by "_"
const QString kLowerCase = QStringLiteral("45180");  // ha_FL: codes match exactly

constexpr int kRed = 1;
constexpr int kGreen = 2;
constexpr int kTab = 1; // 0-based index of "flächenhaft"

class AreaPageTest : public RepresentationTest
{
protected:
    AreaPageTest()
    {
        addDesignation(kHatchFill, 1, QStringLiteral("HA_FL"));
        addDesignation(kNothing, 1, QStringLiteral("KO_KO"));
        addDesignation(kOutline, 1, QStringLiteral("UM_HF"));
        addDesignation(kEmpty, 1, QString());
        addDesignation(kLine, 2, QStringLiteral("MARKI"));
        addDesignation(kHatchWide, 1, QStringLiteral("HA_BS"));
        addDesignation(kMisjoined, 1, QStringLiteral("HAxFL"));
        addDesignation(kLowerCase, 1, QStringLiteral("ha_FL"));
    }

    // Opens the window on a key with the area page in front.
    static WDTAOBJVERWDARSTELLUNG *openAreaPage(MYSHELLWINDOW &shell, const QString &key, WDTAOBJVERW *&window)
    {
        window = openOn(shell, key, QStringLiteral("DARSTELLUNG"));
        return window ? qobject_cast<WDTAOBJVERWDARSTELLUNG *>(window->page(2)) : nullptr;
    }

    // The name of the pressed button of a side ("RDBSW" or "RDBF"); "keiner" when none is.
    static QString pressed(const QWidget &page, const QString &prefix)
    {
        for (const QRadioButton *button : page.findChildren<QRadioButton *>()) {
            if (button->objectName().startsWith(prefix) && button->isChecked())
                return button->objectName();
        }
        return QStringLiteral("keiner");
    }

    // Whether a visible button of a side is pressed.
    static bool visiblePressed(const QWidget &page, const QString &prefix)
    {
        for (const QRadioButton *button : page.findChildren<QRadioButton *>()) {
            if (button->objectName().startsWith(prefix) && button->isChecked() && !button->isHidden())
                return true;
        }
        return false;
    }

    // The colour the page shows in the middle of a picture place.
    static QColor pictureColour(QWidget &page, const char *place)
    {
        const QRect rect = control<QWidget>(page, place)->geometry();
        return page.grab().toImage().pixelColor(rect.center());
    }

    // The variant flags of a version that are set, by name.
    static QStringList flags(const WDTAOBJVERW &w, bool colour)
    {
        const QList<QPair<const char *, bool>> all{
            {"SCHRAFF", colour ? w.LFARBSCHRAFF() : w.LSWSCHRAFF()}, {"RS", colour ? w.LFARBRS() : w.LSWRS()},
            {"PO", colour ? w.LFARBPO() : w.LSWPO()},                {"BS", colour ? w.LFARBBS() : w.LSWBS()},
            {"PS", colour ? w.LFARBPS() : w.LSWPS()},                {"US", colour ? w.LFARBUS() : w.LSWUS()},
            {"KO", colour ? w.LFARBKO() : w.LSWKO()},                {"UM", colour ? w.LFARBUM() : w.LSWUM()}};
        QStringList set;
        for (const auto &[name, on] : all) {
            if (on)
                set.append(QString::fromLatin1(name));
        }
        return set;
    }
    static QStringList swFlags(const WDTAOBJVERW &w) { return flags(w, false); }
    static QStringList colourFlags(const WDTAOBJVERW &w) { return flags(w, true); }

    // Clicks a radio button on its round box, where a click always counts.
    static void choose(QRadioButton *button)
    {
        ASSERT_TRUE(button);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }

    static QString mode(const WDTAOBJVERW &window)
    {
        return table(window).valueTrimmed(field::MODE).toString();
    }
};

TEST_F(AreaPageTest, EachModeShowsItsButtonsPicturesAndNeutralBoxes)
{
    const QColor grey(192, 192, 192);
    const struct
    {
        QString key;
        QString sw, colour;          // the pressed buttons
        int swPicture, colourPicture; // positions in the code list
        bool swNeutral, colourNeutral; // the neutral boxes enabled
        int mark;
    } cases[] = {
        {kHatchFill, "RDBSWSCHRAFF", "RDBFFFUELL", 2, 1, true, true, kGreen},
        {kNothing, "RDBSWKEINE", "RDBFKEINE", 10, 10, true, true, kGreen},
        {kOutline, "RDBSWNURUMGRENZUNG", "RDBFSCHRAFFFUELL", 8, 3, false, false, kGreen},
        {kEmpty, "keiner", "keiner", 1, 1, true, true, kGreen},
        {kLine, "keiner", "keiner", 9, 9, false, false, kRed},
        {kLowerCase, "keiner", "RDBFFFUELL", 9, 1, true, true, kGreen},
    };
    run([&](MYSHELLWINDOW &shell) {
        putFields(kHatchFill, {{"DARST_N_SW", "1"}, {"DARST_N_F", "0"}});
        putFields(kNothing, {{"DARST_N_SW", "x"}, {"DARST_N_F", "1"}});
        WDTAOBJVERW *window = nullptr;
        WDTAOBJVERWDARSTELLUNG *page = openAreaPage(shell, kLine, window);
        ASSERT_TRUE(page);
        for (const auto &c : cases) {
            SCOPED_TRACE(qPrintable(c.key));
            window->SELECTOBJECT(c.key);
            window->CHKPBSAVE(); // the timer's tick
            EXPECT_EQ(pressed(*page, "RDBSW"), c.sw);
            EXPECT_EQ(pressed(*page, "RDBF"), c.colour);
            EXPECT_EQ(page->shownPicture(u"SW"), c.swPicture);
            EXPECT_EQ(page->shownPicture(u"F"), c.colourPicture);
            EXPECT_EQ(ISENABLED(control<QCheckBox>(*page, "CHKNEUTRAL_SW")), c.swNeutral);
            EXPECT_EQ(ISENABLED(control<QCheckBox>(*page, "CHKNEUTRAL_F")), c.colourNeutral);
            EXPECT_EQ(window->TABCONTROL()->tabImage(QStringLiteral("DARSTELLUNG")), c.mark);
            EXPECT_EQ(page->ALLCONTROLSDISABLED(), c.mark == kRed);
            EXPECT_EQ(control<QLabel>(*page, "FTDB")->text(), storedValue(c.key, field::MODE).toString());
            // "keine" comes from the record only: its buttons stay hidden.
            EXPECT_TRUE(control<QRadioButton>(*page, "RDBSWKEINE")->isHidden());
            EXPECT_TRUE(control<QRadioButton>(*page, "RDBFKEINE")->isHidden());
            EXPECT_EQ(pictureColour(*page, "BMPSW") == grey, c.swPicture == 10);
            EXPECT_EQ(pictureColour(*page, "BMPF") == grey, c.colourPicture == 10);
        }
        EXPECT_FALSE(visiblePressed(*page, "RDBSW")) << "KO_KO presses no visible button";

        // The neutral boxes: only "1" ticks them.
        window->SELECTOBJECT(kHatchFill);
        EXPECT_TRUE(page->CHKNEUTRAL_SW().toBool());
        EXPECT_FALSE(page->CHKNEUTRAL_F().toBool());
        window->SELECTOBJECT(kNothing);
        EXPECT_FALSE(page->CHKNEUTRAL_SW().toBool()) << "x";
        EXPECT_TRUE(page->CHKNEUTRAL_F().toBool());

        // Loading leaves the window's flags to the window.
        window->LFARBRS(true);
        page->NOTIFY(catalogue::kRecordChanged);
        EXPECT_TRUE(window->LFARBRS());
        EXPECT_FALSE(table(*window).isChanged());
    });
}

// Each visible variant button of each version, clicked in turn: the flags of
// its version, its picture, its neutral box and MODE follow in the click.
TEST_F(AreaPageTest, EachVariantClickSetsTheFlagsOfItsVersionAndWritesMode)
{
    const struct
    {
        const char *sw, *colour; // the buttons of one variant
        QString code;
        QStringList flags;
        int picture;
        bool neutral;
    } cases[] = {
        {"RDBSWNURUMGRENZUNG", "RDBFNURUMGRENZUNG", "UM", {"UM"}, 8, false},
        {"RDBSWFFUELL", "RDBFFFUELL", "FL", {}, 1, true},
        {"RDBSWSCHRAFF", "RDBFSCHRAFF", "HA", {"SCHRAFF"}, 2, true},
        {"RDBSWSCHRAFFFUELL", "RDBFSCHRAFFFUELL", "HF", {"SCHRAFF"}, 3, false},
        {"RDBSWRS", "RDBFRS", "RS", {"RS"}, 4, true},
        {"RDBSWVPOLY", "RDBFVPOLY", "PO", {"PO"}, 5, true},
        {"RDBSWBREITSCHMAL", "RDBFBREITSCHMAL", "BS", {"BS"}, 6, true},
        {"RDBSWUMGRENZUNG", "RDBFUMGRENZUNG", "US", {"US"}, 7, true},
        {"RDBSWRSPOLY", "RDBFRSPOLY", "PS", {"PS"}, 9, true},
    };
    run([&](MYSHELLWINDOW &shell) {
        WDTAOBJVERW *window = nullptr;
        WDTAOBJVERWDARSTELLUNG *page = openAreaPage(shell, kNothing, window);
        ASSERT_TRUE(page);
        window->CHKPBSAVE();
        QString colour = QStringLiteral("KO");
        for (const auto &c : cases) {
            SCOPED_TRACE(qPrintable(c.code));
            choose(control<QRadioButton>(*page, c.sw));
            EXPECT_EQ(swFlags(*window), c.flags);
            EXPECT_EQ(page->shownPicture(u"SW"), c.picture);
            EXPECT_EQ(ISENABLED(control<QCheckBox>(*page, "CHKNEUTRAL_SW")), c.neutral);
            EXPECT_EQ(mode(*window), c.code + u'_' + colour);
            EXPECT_EQ(control<QLabel>(*page, "FTRB")->text(), c.code + u'_' + colour);

            const QStringList swBefore = swFlags(*window);
            choose(control<QRadioButton>(*page, c.colour));
            colour = c.code;
            EXPECT_EQ(colourFlags(*window), c.flags);
            EXPECT_EQ(swFlags(*window), swBefore) << "the other version stays";
            EXPECT_EQ(page->shownPicture(u"F"), c.picture);
            EXPECT_EQ(ISENABLED(control<QCheckBox>(*page, "CHKNEUTRAL_F")), c.neutral);
            EXPECT_EQ(mode(*window), c.code + u'_' + c.code);
        }
        window->CHKPBSAVE();
        EXPECT_TRUE(saveButtonOn(*window)) << "within a tick";
        EXPECT_EQ(storedValue(kNothing, field::MODE).toString(), QStringLiteral("KO_KO")) << "nothing saved";
        EXPECT_TRUE(window->CFASSUNG().isEmpty()) << "CFASSUNG is not the page's";
    });
}

TEST_F(AreaPageTest, ClicksOnNeutralBoxesWhileBusyAndAfterTheOtherVariant)
{
    run([&](MYSHELLWINDOW &shell) {
        WDTAOBJVERW *window = nullptr;
        WDTAOBJVERWDARSTELLUNG *page = openAreaPage(shell, kHatchWide, window);
        ASSERT_TRUE(page);
        window->CHKPBSAVE();
        ASSERT_TRUE(window->LFARBBS());

        // "Randsignatur mit Blöcken" after "breite/schmale Darstellung": one click.
        choose(control<QRadioButton>(*page, "RDBFRS"));
        EXPECT_TRUE(window->LFARBRS());
        EXPECT_FALSE(window->LFARBBS());
        EXPECT_EQ(mode(*window), QStringLiteral("HA_RS"));

        // A click while the window is busy writes nothing and sets no flag.
        window->BUSY(true);
        choose(control<QRadioButton>(*page, "RDBSWRS"));
        click(control<QCheckBox>(*page, "CHKNEUTRAL_F"));
        window->BUSY(false);
        EXPECT_EQ(mode(*window), QStringLiteral("HA_RS"));
        EXPECT_FALSE(window->LSWRS());
        EXPECT_TRUE(window->LSWSCHRAFF());
        EXPECT_FALSE(window->LFARBNEUTRAL());
        EXPECT_EQ(table(*window).valueTrimmed(field::DARST_N_F).toString(), QString());

        // A neutral box writes "1" or "0" and rewrites MODE from the groups.
        window->SELECTOBJECT(kMisjoined);
        ASSERT_EQ(pressed(*page, "RDBSW"), QStringLiteral("RDBSWSCHRAFF"));
        ASSERT_EQ(pressed(*page, "RDBF"), QStringLiteral("RDBFFFUELL"));
        const auto neutral = [&](QStringView name) {
            return table(*window).valueTrimmed(name).toString();
        };
        click(control<QCheckBox>(*page, "CHKNEUTRAL_SW"));
        EXPECT_EQ(neutral(field::DARST_N_SW), QStringLiteral("1"));
        EXPECT_TRUE(window->LSWNEUTRAL());
        EXPECT_EQ(mode(*window), QStringLiteral("HA_FL"));
        click(control<QCheckBox>(*page, "CHKNEUTRAL_SW"));
        EXPECT_EQ(neutral(field::DARST_N_SW), QStringLiteral("0"));
        EXPECT_FALSE(window->LSWNEUTRAL());
        click(control<QCheckBox>(*page, "CHKNEUTRAL_F"));
        EXPECT_EQ(neutral(field::DARST_N_F), QStringLiteral("1"));
        EXPECT_TRUE(window->LFARBNEUTRAL());
        EXPECT_EQ(swFlags(*window), QStringList{"SCHRAFF"}) << "a neutral box sets no variant flag";
    });
}

// A colour choice on an area without a b/w code keeps the colour code in
// characters 4 and 5, where the window and the page read it again.
TEST_F(AreaPageTest, AColourChoiceWithoutBlackAndWhiteCodeKeepsItsPlaceInMode)
{
    run([&](MYSHELLWINDOW &shell) {
        WDTAOBJVERW *window = nullptr;
        WDTAOBJVERWDARSTELLUNG *page = openAreaPage(shell, kEmpty, window);
        ASSERT_TRUE(page);
        choose(control<QRadioButton>(*page, "RDBFSCHRAFF"));
        EXPECT_EQ(mode(*window), QStringLiteral("  _HA"));
        EXPECT_EQ(page->CMODE(), QStringLiteral("  _HA"));
        window->PBSAVE();
        EXPECT_EQ(storedValue(kEmpty, field::MODE).toString(), QStringLiteral("  _HA"));

        window->SELECTOBJECT(kHatchFill);
        window->SELECTOBJECT(kEmpty);
        EXPECT_EQ(pressed(*page, "RDBF"), QStringLiteral("RDBFSCHRAFF"));
        EXPECT_EQ(pressed(*page, "RDBSW"), QStringLiteral("keiner"));
        EXPECT_EQ(page->shownPicture(u"F"), 2);
        EXPECT_TRUE(window->LFARBSCHRAFF()) << "derived by the window from characters 4 and 5";
        EXPECT_EQ(swFlags(*window), QStringList());
    });
}

} // namespace
