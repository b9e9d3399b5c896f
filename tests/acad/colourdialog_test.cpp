#include "dialogfixture.h"

#include "acad/wdlgacadclrwahl.h"

#include "platform/automation/progidregistry.h"
#include "platform/cadcontrols/acicolorpicker.h"
#include "platform/cadcontrols/acipalettepanel.h"
#include "platform/cadcontrols/aciswatchgrid.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

using cadcontrols::AciColorPicker;

class ColourDialogTest : public AcadDialogTest
{
protected:
    static AciColorPicker *picker(const WDLGACADCLRWAHL &dialog)
    {
        auto *found = dialog.findChild<AciColorPicker *>();
        EXPECT_TRUE(found);
        return found;
    }

    static QString shownNumber(const WDLGACADCLRWAHL &dialog)
    {
        return dialog.findChild<QLabel *>(QStringLiteral("FTFARBNR"))->text();
    }

    static void click(const WDLGACADCLRWAHL &dialog, const char *button)
    {
        QTest::mouseClick(dialog.findChild<QPushButton *>(QString::fromLatin1(button)), Qt::LeftButton);
    }

    // Chooses a colour in the palette as the user does: opens it, clicks the
    // swatch or the button of a logical colour.
    static void choose(AciColorPicker *control, int colour)
    {
        QTest::mousePress(control, Qt::LeftButton);
        cadcontrols::AciPalettePanel *palette = control->paletteWindow();
        ASSERT_TRUE(palette->isVisible());
        if (colour == 0 || colour == 256) {
            auto *button = palette->findChild<QPushButton *>(colour == 0 ? "ByBlock" : "ByLayer");
            ASSERT_TRUE(button->isVisible());
            QTest::mouseClick(button, Qt::LeftButton);
        } else {
            cadcontrols::AciSwatchGrid *grid = palette->grid();
            QTest::mouseClick(grid, Qt::LeftButton, {}, grid->swatchRect(colour).center());
        }
    }
};

TEST_F(ColourDialogTest, ChoicesAreTakenOrRefusedByWhatTheCallerAllows)
{
    const QString vonLayer =
        QStringLiteral("Farbauswahl: VonLayer ist keine gültige Auswahl!\r\nIch setze den Farbwert statt dessen auf 7");
    const QString vonBlock =
        QStringLiteral("Farbauswahl: VonBlock ist keine gültige Auswahl!\r\nIch setze den Farbwert statt dessen auf 7");
    const struct
    {
        const char *what;
        int start;
        bool byLayer;
        QList<int> choices;
        const char *button;
        int result;
        int colour;
        QStringList messages;
    } cases[] = {
        {"hatch page: VonLayer is taken", 3, true, {256}, "PBOK", 1, 256, {}},
        {"hatch page: VonBlock is refused", 3, true, {0}, "PBOK", 1, 7, {vonBlock}},
        {"a colour, then another", 0, false, {12, 255}, "PBOK", 1, 255, {}},
        {"start colour 0, OK at once", 0, false, {}, "PBOK", 1, 0, {}},
        {"Abbrechen keeps the last colour", 5, false, {12}, "PBCANCEL", 2, 12, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const qsizetype shownBefore = ui.messages().size();
        for (int i = 0; i < c.messages.size(); ++i)
            ui.answerMessage(kv::MessageAnswer::Ok);
        WDLGACADCLRWAHL dialog(nullptr, c.start, c.byLayer, false);
        const int shown = showWith(dialog, [&] {
            for (int colour : c.choices)
                choose(picker(dialog), colour);
            EXPECT_EQ(picker(dialog)->GetSelColorIndex(), c.colour);
            EXPECT_EQ(shownNumber(dialog), QString::number(c.colour));
            click(dialog, c.button);
        });
        EXPECT_EQ(shown, c.result);
        EXPECT_EQ(dialog.Result(), c.result);
        EXPECT_EQ(dialog.FARBE(), c.colour);
        EXPECT_EQ(messages().mid(shownBefore), c.messages);
    }
}

// The layer page allows neither logical colour, so the palette does not offer
// them; should the control report one all the same, it is refused.
TEST_F(ColourDialogTest, WithoutPermissionsTheLogicalColoursAreNeitherOfferedNorTaken)
{
    WDLGACADCLRWAHL dialog(nullptr, 7);
    AciColorPicker *control = picker(dialog);
    EXPECT_FALSE(control->AllowMetaColor());
    const struct
    {
        int reported;
        QString name;
    } cases[] = {{256, "VonLayer"}, {0, "VonBlock"}};
    for (const auto &c : cases) {
        ui.answerMessage(kv::MessageAnswer::Ok);
        control->SetSelColorIndex(c.reported);
        emit control->OnSelChange();
        EXPECT_EQ(dialog.FARBE(), 7);
        EXPECT_EQ(control->GetSelColorIndex(), 7);
        EXPECT_EQ(shownNumber(dialog), "7");
        ASSERT_FALSE(ui.messages().isEmpty());
        EXPECT_EQ(ui.messages().last().text.left(c.name.size()), c.name);
        EXPECT_EQ(ui.messages().last().owner, &dialog);
        EXPECT_EQ(ui.messages().last().icon, kv::MessageIcon::Warning);
    }
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(ColourDialogTest, TheFormShowsTheStartColourWithoutBlanks)
{
    WDLGACADCLRWAHL dialog(nullptr, 7, true, true);
    EXPECT_EQ(dialog.windowTitle(), "AutoCAD-Farbauswahl");
    EXPECT_EQ(dialog.size(), dialog.units().size(190, 108));
    EXPECT_EQ(shownNumber(dialog), "7");
    EXPECT_EQ(dialog.FARBE(), 7);
    EXPECT_EQ(picker(dialog)->GetSelColorIndex(), 7);
    EXPECT_TRUE(picker(dialog)->AllowMetaColor());
    EXPECT_EQ(dialog.findChild<QWidget *>(QStringLiteral("OCXACADCOLOR")), picker(dialog)->parentWidget());
}

TEST_F(ColourDialogTest, EscapeAndTheCloseBoxCancel)
{
    for (const bool escape : {true, false}) {
        WDLGACADCLRWAHL dialog(nullptr, 30);
        const int shown = showWith(dialog, [&] {
            if (escape)
                QTest::keyClick(&dialog, Qt::Key_Escape);
            else
                dialog.close();
        });
        EXPECT_EQ(shown, 2);
        EXPECT_EQ(dialog.FARBE(), 30);
    }
}

TEST_F(ColourDialogTest, WithoutTheColourControlTheDialogEndsAtOnceWithTwo)
{
    kv::ProgIdRegistry::instance().unregisterClass(cadcontrols::kColorPickerClassId);
    ui.answerMessage(kv::MessageAnswer::Ok);
    WDLGACADCLRWAHL dialog(nullptr, 42, true, false);
    EXPECT_EQ(dialog.Show(), 2);
    EXPECT_EQ(dialog.Result(), 2);
    EXPECT_EQ(dialog.FARBE(), 42);
    EXPECT_FALSE(dialog.findChild<AciColorPicker *>());
    ASSERT_EQ(ui.messages().size(), 1);
    const kv::MessageRequest expected{.text = QStringLiteral("Ich konnte das Modul für die Farbauswahl nicht initialisieren!"),
                                      .caption = QStringLiteral("Fehler")};
    EXPECT_EQ(ui.messages().first(), expected);
}
