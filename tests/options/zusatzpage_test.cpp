#include "optionsfixture.h"

#include "gui/registryaccess.h"
#include "platform/registry/registry.h"
#include "platform/winpath/winpath.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace optionstest;

namespace {

const QString kTessel = QStringLiteral("Tessel (CAD Raster PRO)");
const QString kAutodesk = QStringLiteral("Autodesk (CAD Overlay)");

// The raster values of the page: program, the two paths.
QStringList storedRasterOptions()
{
    return stored({"Zusatz-Rasterprogramm", "Zusatz-CADRaster", "Zusatz-CADOverlay"});
}

// Chooses a list item as the user does, with the keyboard.
void choose(QComboBox *list, int index)
{
    list->setFocus();
    while (list->currentIndex() < index)
        QTest::keyClick(list, Qt::Key_Down);
    while (list->currentIndex() > index)
        QTest::keyClick(list, Qt::Key_Up);
}

} // namespace

TEST_F(OptionsTest, ThePathFieldBelongsToTheRasterProgramChosenAndOnlyItsPathIsStored)
{
    struct Case
    {
        const char *name;
        QString program;   // stored "Zusatz-Rasterprogramm"
        int choose;        // the item the user chooses after typing; -1: none
        int selected;      // the item selected after loading
        QString shown;     // the path field after the choice
        QStringList after; // program and the two paths after Apply
    };
    const QString raster = QStringLiteral("C:\\TESSEL\\CADRASTER.ARX");
    const QString overlay = QStringLiteral("C:\\ADESK\\OVERLAY.ARX");
    const QString typed = QStringLiteral("X:\\NEU.ARX");
    const Case cases[] = {
        {"a typed path is the program's", kTessel, -1, 0, typed, {kTessel, typed, overlay}},
        {"another program shows its stored path", kTessel, 1, 0, overlay, {kAutodesk, raster, overlay}},
        {"and back", kAutodesk, 0, 1, raster, {kTessel, raster, overlay}},
        {"an unknown program selects nothing", QStringLiteral("tessel (cad raster pro)"), -1, -1, typed,
         {"", raster, overlay}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RegistryWrite(kCurrentUser, kExtras, QStringLiteral("Zusatz-Rasterprogramm"), c.program);
        RegistryWrite(kCurrentUser, kExtras, QStringLiteral("Zusatz-CADRaster"), raster);
        RegistryWrite(kCurrentUser, kExtras, QStringLiteral("Zusatz-CADOverlay"), overlay);
        WDLGEXTRAS dialog(nullptr);
        dialog.show();
        tabs(dialog)->setCurrentIndex(2);
        auto *list = control<QComboBox>(dialog, "CBRASTER");
        auto *field = control<QLineEdit>(dialog, "SLERASTER");
        EXPECT_EQ(list->count(), 2);
        EXPECT_EQ(list->itemText(0), kTessel);
        EXPECT_EQ(list->itemText(1), kAutodesk);
        EXPECT_EQ(list->currentIndex(), c.selected);
        EXPECT_EQ(field->text(), c.selected == 0 ? raster : c.selected == 1 ? overlay : QString());
        EXPECT_FALSE(applyEnabled(dialog));

        field->setText(typed);
        if (c.choose >= 0)
            choose(list, c.choose);

        EXPECT_EQ(field->text(), c.shown);
        dialog.PBSAVE();
        EXPECT_EQ(storedRasterOptions(), c.after);
    }
}

TEST_F(OptionsTest, WithoutARasterProgramNothingIsSelectedAndApplyWritesNeitherPath)
{
    RegistryWrite(kCurrentUser, kExtras, QStringLiteral("Zusatz-Rasterprogramm"), QString());
    WDLGEXTRAS dialog(nullptr);
    EXPECT_EQ(control<QComboBox>(dialog, "CBRASTER")->currentIndex(), -1);
    EXPECT_EQ(control<QLineEdit>(dialog, "SLERASTER")->text(), "");

    control<QLineEdit>(dialog, "SLESICAD")->setText(QStringLiteral("C:\\SICAD\\KONVERT.EXE"));
    control<QPushButton>(dialog, "PBSAVE")->click();

    EXPECT_EQ(storedRasterOptions(), QStringList({"", "-", "-"}));
    EXPECT_EQ(stored("Zusatz-SICAD"), "C:\\SICAD\\KONVERT.EXE");
}

TEST_F(OptionsTest, AProgramPickedWithTheButtonsShowsInUpperCaseAndTheWorkFolderIsCurrentAgain)
{
    struct Case
    {
        const char *button;
        const char *field;
        QStringList answer;  // empty: cancelled
        QString shown;
        QString request;
    };
    const Case cases[] = {
        {"PBRASTER", "SLERASTER", {"d:\\Tessel\\cadraster.arx"}, "D:\\TESSEL\\CADRASTER.ARX",
         "CAD Raster suchen... | ARX-Datei *.ARX |  | *.ARX"},
        {"PBSICAD", "SLESICAD", {"d:\\sicad\\Konvert.exe"}, "D:\\SICAD\\KONVERT.EXE",
         "SICAD-Konvertierungsprogramm suchen... | EXE-Dateien *.EXE, Batch-Dateien *.BAT, COM-Dateien *.COM, "
         "<alle Dateien> *.* |  | *.EXE"},
        {"PBSICAD", "SLESICAD", {}, "D:\\SICAD\\KONVERT.EXE",
         "SICAD-Konvertierungsprogramm suchen... | EXE-Dateien *.EXE, Batch-Dateien *.BAT, COM-Dateien *.COM, "
         "<alle Dateien> *.* |  | *.EXE"},
    };
    // A second drive the user browses on.
    QDir(prefix.path()).mkpath(QStringLiteral("drive_d/Tessel"));
    winpath::Environment &environment = winpath::Environment::instance();
    environment.mapDrive(u'D', prefix.path() + QStringLiteral("/drive_d"));
    WDLGEXTRAS dialog(nullptr);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.request.toStdString());
        dialog.CHKSAVE(false);
        ASSERT_TRUE(environment.setCurrentDir(QStringLiteral("D:\\Tessel")));
        if (c.answer.isEmpty())
            ui.cancelFiles();
        else
            ui.answerFiles(c.answer);

        control<QPushButton>(dialog, c.button)->click();

        EXPECT_EQ(control<QLineEdit>(dialog, c.field)->text(), c.shown);
        EXPECT_EQ(applyEnabled(dialog), !c.answer.isEmpty());
        EXPECT_EQ(describe(ui.fileRequests().last()), c.request);
        EXPECT_EQ(ui.fileRequests().last().owner, tabs(dialog)->widget(2));
        EXPECT_EQ(environment.currentDrive(), u'C');
        EXPECT_EQ(environment.currentDir(), "C:\\ZONARA\\DBK\\");
    }
}

TEST_F(OptionsTest, TheLoadBoxIsADwordAndItAndAListChoiceEnableApply)
{
    RegistryWrite(kCurrentUser, kExtras, QStringLiteral("Zusatz-Rasterladen"), 1);
    {
        WDLGEXTRAS dialog(nullptr);
        dialog.show();
        tabs(dialog)->setCurrentIndex(2);
        auto *box = control<QCheckBox>(dialog, "CHKRASTER");
        EXPECT_TRUE(box->isChecked());
        box->click();
        EXPECT_TRUE(applyEnabled(dialog));
        control<QPushButton>(dialog, "PBSAVE")->click();
        EXPECT_EQ(kv::Registry::instance().value(kv::RegRoot::CurrentUser, kExtras, QStringLiteral("Zusatz-Rasterladen")),
                  QVariant(0u));

        ASSERT_FALSE(applyEnabled(dialog));
        choose(control<QComboBox>(dialog, "CBRASTER"), 1);
        EXPECT_TRUE(applyEnabled(dialog));
        box->click();
        control<QPushButton>(dialog, "PBSAVE")->click();
    }
    EXPECT_EQ(kv::Registry::instance().value(kv::RegRoot::CurrentUser, kExtras, QStringLiteral("Zusatz-Rasterladen")),
              QVariant(1u));
    EXPECT_EQ(storedRasterOptions(), QStringList({kAutodesk, "-", ""}));
}
