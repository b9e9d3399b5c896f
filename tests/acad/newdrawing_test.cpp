#include "dialogfixture.h"

#include "acad/newdrawingowner.h"
#include "acad/wdlgacadstart.h"

#include "gui/registryaccess.h"
#include "options/extrasoptions.h"
#include "typing.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <optional>

namespace {

const QString kTemplate = QStringLiteral("C:\\ZONARA\\SYS\\Korvanel.DWT");
const QString kMissing = QStringLiteral("C:\\ZONARA\\SYS\\Fehlt.DWT");

// The project window's part: what the dialog hands back, and what was there before.
struct Owner : acad::NewDrawingOwner
{
    QWidget window;
    QString name = QStringLiteral("<vorher>");
    std::optional<bool> useTemplate;

    QWidget *ownerWindow() override { return &window; }
    void CZEICHNUNG(const QString &text) override { name = text; }
    void LPROTOTYP(bool value) override { useTemplate = value; }
};

} // namespace

class NewDrawingTest : public AcadDialogTest
{
protected:
    NewDrawingTest() { prefix.writeFile(kTemplate, "Vorlage"); }

    template<typename T>
    static T *control(const WDLGACADSTART &dialog, const char *name)
    {
        T *found = dialog.findChild<T *>(QString::fromLatin1(name));
        EXPECT_TRUE(found) << name;
        return found;
    }

    static QLineEdit *nameField(const WDLGACADSTART &d) { return control<QLineEdit>(d, "SLE_ZEICHNUNGSNAME"); }
    static QLineEdit *templateField(const WDLGACADSTART &d) { return control<QLineEdit>(d, "SLE_PROTOTYP"); }
    static QCheckBox *ignoreBox(const WDLGACADSTART &d) { return control<QCheckBox>(d, "CHKB_PROTOTYP"); }
    static QPushButton *button(const WDLGACADSTART &d, const char *name) { return control<QPushButton>(d, name); }

    // Replaces a field's text as the user does: select everything, delete, type.
    static void retype(QLineEdit *field, const QString &text)
    {
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        testsupport::typeText(field, text);
    }

    // Clicks a check box on its box, which the user aims at.
    static void tick(QCheckBox *box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2)); }

    static void setExtrasTemplate(const QString &file)
    {
        RegistryWrite(QStringLiteral("CU"), options::kExtrasKey, options::kCadTemplate, file);
    }

    Owner owner;
};

TEST_F(NewDrawingTest, WhatTheCallerReceivesByTheWayTheDialogCloses)
{
    enum class Close { Ok, Abbrechen, Escape, CloseBox };
    const QString warning = QStringLiteral("Zeichnungsvorlagendatei: Die eingestellte Zeichnungsvorlagendatei\r\n")
                            + kMissing
                            + QStringLiteral("\r\nexistiert nicht!\r\n"
                                             "Ich starte die neue Zeichnung ohne Zeichnungsvorlagendatei!");
    const struct
    {
        const char *what;
        QString templateText;
        bool ignore;
        Close close;
        int result;
        QString ownerName;
        std::optional<bool> ownerTemplate;
        QString templateAfter;
        QStringList messages;
    } cases[] = {
        {"OK, ignored, even a missing template", kMissing, true, Close::Ok, 1, "Plan Süd ", false, kMissing, {}},
        {"OK, no template", "", false, Close::Ok, 1, "Plan Süd ", true, "", {}},
        {"OK, the template exists", kTemplate, false, Close::Ok, 1, "Plan Süd ", true, kTemplate, {}},
        {"OK, the template is missing", kMissing, false, Close::Ok, 1, "Plan Süd ", true, "", {warning}},
        {"OK, trailing blanks on an existing template", kTemplate + "  ", false, Close::Ok, 1, "Plan Süd ", true,
         kTemplate + "  ", {}},
        {"Abbrechen after editing", kMissing, false, Close::Abbrechen, 0, "", std::nullopt, kMissing, {}},
        {"Escape", kMissing, false, Close::Escape, 0, "<vorher>", std::nullopt, kMissing, {}},
        {"the close box", kMissing, true, Close::CloseBox, 0, "<vorher>", std::nullopt, kMissing, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Owner owner;
        const qsizetype shownBefore = ui.messages().size();
        if (!c.messages.isEmpty())
            ui.answerMessage(kv::MessageAnswer::Ok);
        WDLGACADSTART dialog(owner);
        dialog.ZEICHNUNGSNAME(QStringLiteral("ZEICHNG"));
        const int shown = showWith(dialog, [&] {
            retype(nameField(dialog), QStringLiteral("Plan Süd "));
            retype(templateField(dialog), c.templateText);
            if (c.ignore)
                tick(ignoreBox(dialog));
            switch (c.close) {
            case Close::Ok: QTest::mouseClick(button(dialog, "PB_OK"), Qt::LeftButton); break;
            case Close::Abbrechen: QTest::mouseClick(button(dialog, "PB_ABBRUCH"), Qt::LeftButton); break;
            case Close::Escape: QTest::keyClick(&dialog, Qt::Key_Escape); break;
            case Close::CloseBox: dialog.close(); break;
            }
        });
        EXPECT_EQ(shown, c.result);
        EXPECT_EQ(dialog.Result(), c.result);
        EXPECT_EQ(dialog.ZEICHNUNGSNAME(), "Plan Süd ");
        EXPECT_EQ(dialog.PROTOTYP(), c.templateAfter);
        EXPECT_EQ(owner.name, c.ownerName);
        EXPECT_EQ(owner.useTemplate, c.ownerTemplate);
        EXPECT_EQ(messages().mid(shownBefore), c.messages);
        if (!c.messages.isEmpty()) {
            EXPECT_EQ(ui.messages().last().owner, &dialog);
        }
    }
}

TEST_F(NewDrawingTest, TheTemplateStartsFromTheOptionsElseFromTheIniFile)
{
    writeIni("[ACAD]\r\nPrototyp=C:\\ZONARA\\SYS\\Aus der INI.DWT\r\n");
    setExtrasTemplate(kTemplate);
    {
        WDLGACADSTART dialog(owner);
        EXPECT_EQ(dialog.windowTitle(), "Zonara Korvanel - Neue Zeichnung");
        EXPECT_EQ(dialog.size(), dialog.units().size(244, 116));
        EXPECT_EQ(dialog.parentWidget(), &owner.window);
        EXPECT_EQ(dialog.ZEICHNUNGSNAME(), "NAMENLOS");
        EXPECT_EQ(dialog.PROTOTYP(), kTemplate);
        EXPECT_TRUE(ignoreBox(dialog)->isEnabled());
        EXPECT_TRUE(button(dialog, "PB_OK")->isDefault());
    }
    setExtrasTemplate(QString());
    {
        WDLGACADSTART dialog(owner);
        EXPECT_EQ(dialog.PROTOTYP(), "C:\\ZONARA\\SYS\\Aus der INI.DWT");
        EXPECT_TRUE(ignoreBox(dialog)->isEnabled());
    }
    writeIni("[ACAD]\r\n");
    {
        WDLGACADSTART dialog(owner);
        EXPECT_EQ(dialog.PROTOTYP(), "");
        EXPECT_FALSE(ignoreBox(dialog)->isEnabled());
    }
}

TEST_F(NewDrawingTest, TheControlsFollowTheNameTheTemplateAndTheIgnoreBox)
{
    setExtrasTemplate(kTemplate);
    WDLGACADSTART dialog(owner);
    showWith(dialog, [&] {
        QPushButton *ok = button(dialog, "PB_OK");
        retype(nameField(dialog), QString());
        EXPECT_FALSE(ok->isEnabled());
        testsupport::typeText(nameField(dialog), QStringLiteral(" "));
        EXPECT_TRUE(ok->isEnabled());

        tick(ignoreBox(dialog));
        EXPECT_FALSE(templateField(dialog)->isEnabled());
        EXPECT_FALSE(button(dialog, "PB_PROTOTYP")->isEnabled());
        tick(ignoreBox(dialog));
        EXPECT_TRUE(templateField(dialog)->isEnabled());
        EXPECT_TRUE(button(dialog, "PB_PROTOTYP")->isEnabled());

        retype(templateField(dialog), QString());
        EXPECT_FALSE(ignoreBox(dialog)->isEnabled());
        testsupport::typeText(templateField(dialog), QStringLiteral("C"));
        EXPECT_TRUE(ignoreBox(dialog)->isEnabled());
        dialog.reject();
    });
}

TEST_F(NewDrawingTest, TheTemplateChooserReplacesTheFieldAlsoWhenCancelled)
{
    setExtrasTemplate(kTemplate);
    WDLGACADSTART dialog(owner);
    ui.answerFiles({QStringLiteral("C:\\ZONARA\\SYS\\Gewählt.DWT")});
    ui.cancelFiles();
    showWith(dialog, [&] {
        QTest::mouseClick(button(dialog, "PB_PROTOTYP"), Qt::LeftButton);
        EXPECT_EQ(dialog.PROTOTYP(), "C:\\ZONARA\\SYS\\Gewählt.DWT");
        EXPECT_TRUE(ignoreBox(dialog)->isEnabled());
        QTest::mouseClick(button(dialog, "PB_PROTOTYP"), Qt::LeftButton);
        EXPECT_EQ(dialog.PROTOTYP(), "");
        EXPECT_FALSE(ignoreBox(dialog)->isEnabled());
        dialog.reject();
    });
    ASSERT_EQ(ui.fileRequests().size(), 2);
    const kv::FileRequest expected{.owner = &dialog,
                                   .title = QStringLiteral("Zeichnungsvorlagendatei suchen..."),
                                   .filters = {{QStringLiteral("Zeichnungsvorlagendatei"), QStringLiteral("*.DWT")}},
                                   .initialFolder = QStringLiteral("C:\\ZONARA\\SYS\\"),
                                   .initialName = QStringLiteral("*.DWT")};
    EXPECT_EQ(ui.fileRequests().first(), expected);
}
