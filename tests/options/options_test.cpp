#include "options/fontchooser.h"
#include "options/wdlgextras.h"

#include "frame/kv/font.h"
#include "frame/kv/registryaccess.h"
#include "platform/ui/scriptedui.h"

#include "tempprefix.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>

#include "qtprinters.h"

namespace {

const QString kCurrentUser = QStringLiteral("CU");
const QString kExtras = QStringLiteral("SOFTWARE\\Meridal\\Zonara\\Korvanel5\\Extras");
const QString kFonts = kExtras + QStringLiteral("\\Fonts");

// Every value the least dialog stores, as text, in a fixed order; "-" for a missing one.
QStringList storedOptions()
{
    QStringList values;
    for (const char *name : {"Allgemein-Beenden_Bestätigen", "Allgemein-Größe_merken", "Allgemein-ACADEnde_Bestätigen",
                             "Allgemein-EditFont", "PROJEKT_PFAD", "OnlineUpdate"}) {
        const QString value = QString::fromUtf8(name);
        values.append(RegistryValueExists(kCurrentUser, kExtras, value) ? RegistryReadString(kCurrentUser, kExtras, value)
                                                                         : QStringLiteral("-"));
    }
    return values;
}

} // namespace

// A fresh prefix with the work folder current, a scripted UI that fails the
// test on a dialog it did not expect, and a font chooser that must not be asked.
class OptionsTest : public ::testing::Test
{
protected:
    OptionsTest()
    {
        ui.setUnscriptedHandler([](const QString &call) { ADD_FAILURE() << "unexpected dialog: " << qPrintable(call); });
    }

    template<typename T>
    T *control(const WDLGEXTRAS &dialog, const char *name) const
    {
        T *found = dialog.findChild<T *>(QString::fromLatin1(name));
        EXPECT_TRUE(found) << name;
        return found;
    }

    QTabWidget *tabs(const WDLGEXTRAS &dialog) const { return control<QTabWidget>(dialog, "TABSYSTEM"); }
    bool applyEnabled(const WDLGEXTRAS &dialog) const { return control<QPushButton>(dialog, "PBSAVE")->isEnabled(); }

    testsupport::TempPrefix prefix;
    kv::ScriptedUi ui;
    kv::UiScope uiScope{ui.services()};
    options::FontChooserScope fonts{[](QWidget *, const QFont &) -> std::optional<QFont> {
        ADD_FAILURE() << "unexpected font dialog";
        return std::nullopt;
    }};
};

TEST_F(OptionsTest, TheDialogOpensOnTheFirstOfItsSixPagesWithApplyDisabled)
{
    WDLGEXTRAS dialog(nullptr);

    EXPECT_EQ(dialog.windowTitle(), "Voreinstellungen");
    EXPECT_TRUE(dialog.isModal());
    QTabWidget *pages = tabs(dialog);
    QStringList captions;
    QStringList tips;
    for (int i = 0; i < pages->count(); ++i) {
        captions.append(pages->tabText(i));
        tips.append(pages->tabToolTip(i));
    }
    EXPECT_EQ(captions, QStringList({"Allgemein", "AutoCAD", "Zusatz", "Verzeichnisse", "Online", "Topobase"}));
    EXPECT_EQ(tips.first(), "Allgemeine Einstellungen für den Zonara Korvanel-Manager");
    EXPECT_EQ(tips.at(2), "Einstellungen für Zusatzsoftware (Raster, SICAD)");
    EXPECT_EQ(pages->currentIndex(), 0);
    EXPECT_FALSE(applyEnabled(dialog));
    EXPECT_TRUE(control<QPushButton>(dialog, "PBOK")->isDefault());
    EXPECT_FALSE(dialog.CHANGED());
}

TEST_F(OptionsTest, OpeningAndCancellingWritesOnlyTheMissingOnlineChoice)
{
    WDLGEXTRAS dialog(nullptr);
    EXPECT_TRUE(control<QCheckBox>(dialog, "CHKONLINE")->isChecked());

    dialog.PBABBRUCH();

    EXPECT_EQ(storedOptions(), QStringList({"-", "-", "-", "-", "-", "1"}));
    EXPECT_FALSE(dialog.CHANGED());
    EXPECT_FALSE(dialog.REGISTRY());
    EXPECT_FALSE(dialog.INIFILE());
}

TEST_F(OptionsTest, ApplySavesEveryPageShowsTheSamePageAgainAndWaitsForTheNextChange)
{
    WDLGEXTRAS dialog(nullptr);
    tabs(dialog)->setCurrentIndex(4);
    control<QCheckBox>(dialog, "CHKB_CONFIRMCLOSE")->click();
    control<QRadioButton>(dialog, "RDBZONARA")->click();
    control<QLineEdit>(dialog, "SLEZPFAD")->setText(QStringLiteral("D:\\Projekte"));
    control<QCheckBox>(dialog, "CHKONLINE")->click();
    EXPECT_TRUE(applyEnabled(dialog));

    control<QPushButton>(dialog, "PBSAVE")->click();

    EXPECT_EQ(storedOptions(), QStringList({"1", "0", "0", "2", "D:\\Projekte\\", "0"}));
    EXPECT_EQ(tabs(dialog)->currentIndex(), 4);
    EXPECT_FALSE(applyEnabled(dialog));
    EXPECT_TRUE(dialog.CHANGED());
    EXPECT_EQ(dialog.result(), 0);
    EXPECT_TRUE(dialog.REGISTRY());  // still open
}

TEST_F(OptionsTest, EscapeAndEnterInAPageActOnTheDialogAndLeaveThePageInPlace)
{
    struct Case
    {
        const char *name;
        Qt::Key key;
        QString stored;  // PROJEKT_PFAD afterwards; "-": not written
    };
    const Case cases[] = {
        {"Escape cancels", Qt::Key_Escape, QStringLiteral("-")},
        {"Enter is OK", Qt::Key_Return, QStringLiteral("D:\\Projekte\\")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        WDLGEXTRAS dialog(nullptr);
        dialog.show();
        tabs(dialog)->setCurrentIndex(3);
        auto *field = control<QLineEdit>(dialog, "SLEZPFAD");
        field->setText(QStringLiteral("D:\\Projekte"));
        field->setFocus();

        QTest::keyClick(field, c.key);

        EXPECT_FALSE(dialog.isVisible());
        EXPECT_FALSE(tabs(dialog)->currentWidget()->isHidden()) << "the page itself stays";
        EXPECT_FALSE(dialog.REGISTRY()) << "the dialog ended";
        EXPECT_EQ(storedOptions().at(4), c.stored);
    }
}

TEST_F(OptionsTest, OkSavesAndEndsAndTheNextOpeningShowsWhatWasStored)
{
    {
        WDLGEXTRAS dialog(nullptr);
        control<QCheckBox>(dialog, "CHKB_SIZE")->click();
        control<QCheckBox>(dialog, "CHKCLOSEACAD")->click();
        control<QCheckBox>(dialog, "CHKONLINE")->click();
        control<QLineEdit>(dialog, "SLEZPFAD")->clear();
        dialog.PBOK();
        EXPECT_TRUE(dialog.CHANGED());
        EXPECT_FALSE(dialog.REGISTRY());
    }
    EXPECT_EQ(storedOptions(), QStringList({"0", "1", "1", "1", "\\", "0"}));

    WDLGEXTRAS again(nullptr);
    EXPECT_FALSE(control<QCheckBox>(again, "CHKB_CONFIRMCLOSE")->isChecked());
    EXPECT_TRUE(control<QCheckBox>(again, "CHKB_SIZE")->isChecked());
    EXPECT_TRUE(control<QCheckBox>(again, "CHKCLOSEACAD")->isChecked());
    EXPECT_TRUE(control<QRadioButton>(again, "RDBWINDOWS")->isChecked());
    EXPECT_FALSE(control<QCheckBox>(again, "CHKONLINE")->isChecked());
    EXPECT_EQ(control<QLineEdit>(again, "SLEZPFAD")->text(), "\\");
}

TEST_F(OptionsTest, TheGeneralPageReadsTheIniSectionWhileNoFontChoiceIsStored)
{
    struct Case
    {
        const char *name;
        QString storedChoice;  // empty: none stored
        QStringList expected;  // the three boxes as "1"/"0", then the chosen radio button
    };
    const Case cases[] = {
        {"no choice stored: INI", {}, {"0", "1", "1", "RDBANDERE"}},
        {"choice stored: registry", QStringLiteral("2"), {"1", "0", "0", "RDBZONARA"}},
        {"0 reads as the first choice", QStringLiteral("0"), {"1", "0", "0", "RDBWINDOWS"}},
    };
    prefix.writeFile(QStringLiteral("C:\\ZONARA\\DBK\\Zonara.INI"),
                     QStringLiteral("[Allgemein]\r\nBeenden_Bestätigen=0\r\nGröße_merken=1\r\nACADEnde_Bestätigen=1\r\n"
                                    "EditFont=3\r\n")
                         .toLatin1());
    RegistryWrite(kCurrentUser, kExtras, QStringLiteral("Allgemein-Beenden_Bestätigen"), 1);
    RegistryWrite(kCurrentUser, kExtras, QStringLiteral("Allgemein-Größe_merken"), 0);
    RegistryWrite(kCurrentUser, kExtras, QStringLiteral("Allgemein-ACADEnde_Bestätigen"), 0);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RegistryWrite(kCurrentUser, kExtras, QStringLiteral("Allgemein-EditFont"), c.storedChoice);

        WDLGEXTRAS dialog(nullptr);

        QStringList shown;
        for (const char *box : {"CHKB_CONFIRMCLOSE", "CHKB_SIZE", "CHKCLOSEACAD"})
            shown.append(control<QCheckBox>(dialog, box)->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
        for (const char *radio : {"RDBWINDOWS", "RDBZONARA", "RDBANDERE"}) {
            if (control<QRadioButton>(dialog, radio)->isChecked())
                shown.append(QString::fromLatin1(radio));
        }
        EXPECT_EQ(shown, c.expected);
        EXPECT_EQ(control<QPushButton>(dialog, "PBFONT")->isEnabled(), c.expected.last() == u"RDBANDERE");
    }
}

TEST_F(OptionsTest, AnotherFontIsChosenOnlyWithAndereAndStoredAtOnce)
{
    QList<QFont> offered;
    std::optional<QFont> answer;
    options::FontChooserScope chooser([&](QWidget *, const QFont &initial) {
        offered.append(initial);
        return answer;
    });
    WDLGEXTRAS dialog(nullptr);
    auto *button = control<QPushButton>(dialog, "PBFONT");
    auto *sample = control<QLineEdit>(dialog, "SLEANDERE");
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(control<QLineEdit>(dialog, "SLEZONARA")->font().family(), "Courier");
    EXPECT_EQ(sample->text(), "Beispieltext");

    control<QRadioButton>(dialog, "RDBANDERE")->click();
    ASSERT_TRUE(button->isEnabled());
    button->click();  // cancelled
    EXPECT_FALSE(RegistryValueExists(kCurrentUser, kFonts, QStringLiteral("EditFont")));

    answer = QFont(QStringLiteral("Serif"), 14);
    button->click();
    dialog.PBABBRUCH();

    EXPECT_EQ(offered.size(), 2);
    Font stored;
    ASSERT_TRUE(stored.GetReg(kFonts, QStringLiteral("EditFont")));
    EXPECT_EQ(stored.family(), "Serif");
    EXPECT_EQ(stored.pointSize(), 14);
    EXPECT_EQ(sample->font().family(), "Serif");
    EXPECT_FALSE(RegistryValueExists(kCurrentUser, kExtras, QStringLiteral("Allgemein-EditFont")));
}

TEST_F(OptionsTest, TheBaseFolderIsChosenInTheSharedFolderDialogAndACancelChangesNothing)
{
    RegistryWrite(kCurrentUser, kExtras, QStringLiteral("PROJEKT_PFAD"), QStringLiteral("C:\\PROJEKTE\\"));
    WDLGEXTRAS dialog(nullptr);
    auto *field = control<QLineEdit>(dialog, "SLEZPFAD");
    EXPECT_EQ(field->text(), "C:\\PROJEKTE\\");

    ui.answerFolder(QString());
    control<QPushButton>(dialog, "PBZPFAD")->click();
    EXPECT_EQ(field->text(), "C:\\PROJEKTE\\");
    EXPECT_FALSE(applyEnabled(dialog));

    ui.answerFolder(QStringLiteral("D:\\DATEN"));
    control<QPushButton>(dialog, "PBZPFAD")->click();
    EXPECT_EQ(field->text(), "D:\\DATEN");
    EXPECT_TRUE(applyEnabled(dialog));

    // The library asked the program's one UI service, with no owner.
    ASSERT_EQ(ui.folderRequests().size(), 2);
    EXPECT_EQ(ui.folderRequests().first().title, "Standardverzeichnis für Projektdaten");
    EXPECT_EQ(ui.folderRequests().first().owner, nullptr);
}
